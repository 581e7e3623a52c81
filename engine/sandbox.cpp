#include "sandbox.h"

#include "enginelog.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/landlock.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// Newer than the kernel headers of the oldest system we build on.
#ifndef LANDLOCK_ACCESS_FS_REFER
#define LANDLOCK_ACCESS_FS_REFER (1ULL << 13)
#endif
#ifndef LANDLOCK_ACCESS_FS_TRUNCATE
#define LANDLOCK_ACCESS_FS_TRUNCATE (1ULL << 14)
#endif

namespace {

// Address space: a decoder with a thread per core reserves far more than it
// touches (a 4K H.264 picture decoded with 16 threads: 1.5 GiB).
constexpr rlim_t SandboxAddressSpace = rlim_t(16) << 30;
// Processor time: decoding the sound of a video takes a hundredth of its
// length or so; a second per second leaves room for the slowest machine,
// the floor for start-up, a cover frame and many short inputs.
constexpr rlim_t SandboxCpuFloorSeconds = 600;
// Between the soft limit (SIGXCPU) and the hard one (SIGKILL).
constexpr rlim_t SandboxCpuGraceSeconds = 10;
// File size: uncompressed 7.1 sound at 192 kHz in 32 bits is 6 MiB a
// second; a cover picture and container come on top.
constexpr rlim_t SandboxFileBytesPerSecond = rlim_t(16) << 20;
constexpr rlim_t SandboxFileFloor = rlim_t(1) << 30;
// Media of unknown length count as this long.
constexpr qint64 SandboxUnknownLengthMs = 6LL * 3600 * 1000;

// What Landlock handles (and so refuses unless a rule allows it): every
// kind of change to the file system. Reading and executing are not handled,
// so they stay open everywhere.
__u64 handledAccess(int abi)
{
    __u64 access = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR | LANDLOCK_ACCESS_FS_REMOVE_FILE
                   | LANDLOCK_ACCESS_FS_MAKE_CHAR | LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG
                   | LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO | LANDLOCK_ACCESS_FS_MAKE_BLOCK
                   | LANDLOCK_ACCESS_FS_MAKE_SYM;
    if (abi >= 2)
        access |= LANDLOCK_ACCESS_FS_REFER;
    if (abi >= 3)
        access |= LANDLOCK_ACCESS_FS_TRUNCATE;
    return access;
}

// A writable file: written and truncated.
constexpr __u64 SandboxFileAccess = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_TRUNCATE;
// A writable folder: files and folders made, written, moved and removed in
// it; no devices, sockets, pipes or links.
constexpr __u64 SandboxFolderAccess = SandboxFileAccess | LANDLOCK_ACCESS_FS_REMOVE_DIR | LANDLOCK_ACCESS_FS_REMOVE_FILE
                                      | LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG
                                      | LANDLOCK_ACCESS_FS_REFER;
// The folder of a file still to be made: made and written, never removed.
constexpr __u64 SandboxNewFileAccess = SandboxFileAccess | LANDLOCK_ACCESS_FS_MAKE_REG;

// Devices any program may write to.
const char *const SandboxDevices[] = {"/dev/null"};

#if defined(__x86_64__)
constexpr __u32 SandboxNativeArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr __u32 SandboxNativeArch = AUDIT_ARCH_AARCH64;
#elif defined(__riscv) && __riscv_xlen == 64
constexpr __u32 SandboxNativeArch = AUDIT_ARCH_RISCV64;
#elif defined(__powerpc64__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr __u32 SandboxNativeArch = AUDIT_ARCH_PPC64LE;
#elif defined(__s390x__)
constexpr __u32 SandboxNativeArch = AUDIT_ARCH_S390X;
#elif defined(__i386__)
constexpr __u32 SandboxNativeArch = AUDIT_ARCH_I386;
#elif defined(__arm__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr __u32 SandboxNativeArch = AUDIT_ARCH_ARM;
#else
#define SANDBOX_NO_FILTER
constexpr __u32 SandboxNativeArch = 0;
#endif

// The low 32 bits of the first argument (a socket's family).
constexpr __u32 SandboxFirstArgument =
    offsetof(seccomp_data, args) + (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? 0 : 4);

#define SANDBOX_LOAD(offset) BPF_STMT(BPF_LD | BPF_W | BPF_ABS, (offset))
#define SANDBOX_JEQ(value, jt, jf) BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, (value), (jt), (jf))
#define SANDBOX_RETURN(action) BPF_STMT(BPF_RET | BPF_K, (action))

// The network filter. Calls of another ABI (32-bit calls on a 64-bit
// kernel) are refused whole: their numbers mean other calls.
const sock_filter SandboxFilter[] = {
    SANDBOX_LOAD(offsetof(seccomp_data, arch)),
    SANDBOX_JEQ(SandboxNativeArch, 1, 0),
    SANDBOX_RETURN(SECCOMP_RET_ERRNO | EACCES),
    SANDBOX_LOAD(offsetof(seccomp_data, nr)),
#if defined(__x86_64__)
    // The x32 ABI's numbers have their own bit.
    BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, 0x40000000, 0, 1),
    SANDBOX_RETURN(SECCOMP_RET_ERRNO | ENOSYS),
#endif
#ifdef __NR_io_uring_setup
    // A ring opens sockets without a socket call; programs fall back to
    // plain calls without one.
    SANDBOX_JEQ(__NR_io_uring_setup, 0, 1),
    SANDBOX_RETURN(SECCOMP_RET_ERRNO | ENOSYS),
#endif
#ifdef __NR_socketcall
    // Hides its arguments behind a pointer the filter cannot follow.
    SANDBOX_JEQ(__NR_socketcall, 0, 1),
    SANDBOX_RETURN(SECCOMP_RET_ERRNO | EACCES),
#endif
    SANDBOX_JEQ(__NR_socket, 2, 0),
    SANDBOX_JEQ(__NR_socketpair, 1, 0),
    SANDBOX_RETURN(SECCOMP_RET_ALLOW),
    SANDBOX_LOAD(SandboxFirstArgument),
    SANDBOX_JEQ(AF_UNIX, 0, 1),
    SANDBOX_RETURN(SECCOMP_RET_ALLOW),
    SANDBOX_RETURN(SECCOMP_RET_ERRNO | EACCES),
};

const sock_fprog SandboxFilterProgram = {
    static_cast<unsigned short>(sizeof SandboxFilter / sizeof SandboxFilter[0]),
    const_cast<sock_filter *>(SandboxFilter),
};

// What this kernel offers; looked at once per process.
struct KernelSupport
{
    int landlockAbi = 0;
    bool seccompFilter = false;
};

const KernelSupport &kernelSupport()
{
    static const KernelSupport support = [] {
        KernelSupport s;
        const long abi = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
        if (abi > 0)
            s.landlockAbi = int(abi);
        else
            qCWarning(lcEngine).noquote() << "the kernel offers no Landlock (" << ::strerror(errno)
                                          << "): children may write wherever the user can";
        if (abi > 0 && abi < 3)
            qCWarning(lcEngine) << "Landlock version" << abi
                                << "of the kernel cannot refuse truncating files; everything else is refused";
#ifdef SANDBOX_NO_FILTER
        qCWarning(lcEngine) << "no network filter for this processor: children may use the network";
#else
        __u32 action = SECCOMP_RET_ERRNO;
        s.seccompFilter = ::syscall(SYS_seccomp, SECCOMP_GET_ACTION_AVAIL, 0, &action) == 0;
        if (!s.seccompFilter)
            qCWarning(lcEngine).noquote()
                << "the kernel offers no seccomp filter (" << ::strerror(errno) << "): children may use the network";
#endif
        qCDebug(lcEngine) << "Landlock version" << s.landlockAbi << "seccomp filter" << s.seccompFilter;
        return s;
    }();
    return support;
}

// Tightens the current limit to `value` (soft) and `hard`, never loosens it.
rlimit tightened(int resource, rlim_t value, rlim_t hard)
{
    rlimit current = {RLIM_INFINITY, RLIM_INFINITY};
    ::getrlimit(resource, &current);
    rlimit wanted;
    wanted.rlim_max = std::min(current.rlim_max, hard);
    wanted.rlim_cur = std::min({current.rlim_cur, value, wanted.rlim_max});
    return wanted;
}

bool addRule(int ruleset, int fd, __u64 access)
{
    landlock_path_beneath_attr rule = {};
    rule.allowed_access = access;
    rule.parent_fd = fd;
    return ::syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &rule, 0) == 0;
}

// Allows `access` on `path` (what the ruleset handles of it); false when
// the path cannot be opened.
bool allow(int ruleset, const QByteArray &path, __u64 access, __u64 handled, int *error)
{
    const int fd = ::open(path.constData(), O_PATH | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (!addRule(ruleset, fd, access & handled))
        *error = errno;
    ::close(fd);
    return true;
}

} // namespace

SandboxLimits SandboxLimits::forMedia(qint64 mediaMs)
{
    const qint64 ms = mediaMs > 0 ? mediaMs : SandboxUnknownLengthMs;
    const rlim_t seconds = rlim_t((ms + 999) / 1000);
    SandboxLimits limits;
    limits.addressSpace = SandboxAddressSpace;
    limits.cpuSeconds = std::max(SandboxCpuFloorSeconds, seconds);
    limits.fileSize = std::max(SandboxFileFloor, seconds * SandboxFileBytesPerSecond);
    return limits;
}

bool Sandbox::isSwitchedOff()
{
    const QByteArray value = qgetenv("QUILLSTONE_SANDBOX").trimmed().toLower();
    const bool off = value == "off" || value == "0" || value == "no" || value == "false";
    if (off) {
        static std::once_flag said;
        std::call_once(said, [] {
            qCWarning(lcEngine) << "switched off by QUILLSTONE_SANDBOX: children run with the user's full rights";
        });
    }
    return off;
}

Sandbox::Sandbox(const SandboxPolicy &policy)
{
    if (isSwitchedOff())
        return;
    m_active = true;
    const KernelSupport &kernel = kernelSupport();

    const SandboxLimits limits = SandboxLimits::forMedia(policy.mediaMs);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // A checked build may start checked helpers, whose shadow memory takes
    // terabytes of address space: the limit stays as it is.
    m_addressSpace = tightened(RLIMIT_AS, RLIM_INFINITY, RLIM_INFINITY);
#else
    m_addressSpace = tightened(RLIMIT_AS, limits.addressSpace, limits.addressSpace);
#endif
    m_cpu = tightened(RLIMIT_CPU, limits.cpuSeconds, limits.cpuSeconds + SandboxCpuGraceSeconds);
    m_fileSize = tightened(RLIMIT_FSIZE, limits.fileSize, limits.fileSize);
    m_filter = kernel.seccompFilter;

    if (kernel.landlockAbi <= 0)
        return;
    const __u64 handled = handledAccess(kernel.landlockAbi);
    landlock_ruleset_attr attributes = {};
    attributes.handled_access_fs = handled;
    m_ruleset = int(::syscall(SYS_landlock_create_ruleset, &attributes, sizeof attributes, 0));
    if (m_ruleset < 0) {
        m_error = errno;
        qCWarning(lcEngine).noquote() << "cannot make a Landlock ruleset:" << ::strerror(m_error);
        return;
    }
    for (const char *device : SandboxDevices)
        allow(m_ruleset, device, SandboxFileAccess, handled, &m_error);
    for (const QString &path : policy.writable) {
        if (path.isEmpty())
            continue;
        const QByteArray encoded = QFile::encodeName(path);
        struct stat st = {};
        if (::stat(encoded.constData(), &st) == 0) {
            allow(m_ruleset, encoded, S_ISDIR(st.st_mode) ? SandboxFolderAccess : SandboxFileAccess, handled, &m_error);
        } else if (!allow(m_ruleset, QFile::encodeName(QFileInfo(path).absolutePath()), SandboxNewFileAccess, handled,
                          &m_error)) {
            // Then the child cannot write it either; its own error says so.
            qCInfo(lcEngine).noquote() << "no folder for" << path;
        }
    }
    if (m_error != 0)
        qCWarning(lcEngine).noquote() << "cannot add a Landlock rule:" << ::strerror(m_error);
}

Sandbox::~Sandbox()
{
    if (m_ruleset >= 0)
        ::close(m_ruleset);
}

int Sandbox::enter() const
{
    if (!m_active)
        return 0;
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return errno;
    if (::setrlimit(RLIMIT_AS, &m_addressSpace) != 0 || ::setrlimit(RLIMIT_CPU, &m_cpu) != 0
        || ::setrlimit(RLIMIT_FSIZE, &m_fileSize) != 0)
        return errno;
    if (m_ruleset >= 0 && ::syscall(SYS_landlock_restrict_self, m_ruleset, 0) != 0)
        return errno;
    if (m_filter && ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &SandboxFilterProgram) != 0)
        return errno;
    return 0;
}
