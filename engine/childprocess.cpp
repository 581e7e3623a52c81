#include "childprocess.h"

#include "localpath.h"

#include "enginelog.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// Owns a descriptor; closing is safe in any state.
struct Fd
{
    int fd = -1;
    Fd() = default;
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd() { close(); }
    void close()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    int release()
    {
        const int f = fd;
        fd = -1;
        return f;
    }
};

bool makePipe(Fd &readEnd, Fd &writeEnd)
{
    int p[2];
    if (::pipe2(p, O_CLOEXEC) != 0)
        return false;
    readEnd.fd = p[0];
    writeEnd.fd = p[1];
    return true;
}

bool isExecutableFile(const std::string &path)
{
    struct stat st = {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Finds a program the way a shell would, without a shell. Returns the path
// to pass to execve, or an empty string with the error code in `error`.
std::string resolveProgram(const std::string &program, int &error)
{
    if (program.find('/') != std::string::npos)
        return program;
    const char *env = ::getenv("PATH");
    const std::string path = env && *env ? env : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    error = ENOENT;
    while (start <= path.size()) {
        size_t end = path.find(':', start);
        if (end == std::string::npos)
            end = path.size();
        std::string dir = path.substr(start, end - start);
        if (dir.empty())
            dir.assign(1, '.');
        std::string candidate;
        candidate.reserve(dir.size() + 1 + program.size());
        candidate.append(dir).append(1, '/').append(program);
        if (isExecutableFile(candidate))
            return candidate;
        if (::access(candidate.c_str(), F_OK) == 0)
            error = EACCES;
        start = end + 1;
    }
    return {};
}

// Writes the whole buffer; for the child's error report (async-signal-safe).
void writeAll(int fd, const void *data, size_t size)
{
    const char *p = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        p += n;
        size -= static_cast<size_t>(n);
    }
}

[[noreturn]] void childFail(int reportFd, int error)
{
    writeAll(reportFd, &error, sizeof error);
    ::_exit(127);
}

// What the child needs between its creation and exec, prepared beforehand.
struct ChildSetup
{
    pid_t parent = 0;
    bool newSession = false, usePipes = false, inputPipe = false, dieWithThread = true;
    int report = -1, childIn = -1, childOut = -1, childErr = -1;
    const char *program = nullptr;
    char *const *argv = nullptr;
    char *const *envp = nullptr;
    const Sandbox *sandbox = nullptr;
};

// The child's side up to exec. Only plain system calls: it runs either in a
// forked copy of a threaded program or on the parent's memory (vfork-like).
[[noreturn]] void childMain(const ChildSetup &c)
{
    // Die with the thread that started us; if the parent is already gone,
    // the signal would never come.
    if (c.dieWithThread)
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != c.parent)
        ::_exit(127);

    // Handlers of the parent must never run here (on shared memory they
    // would act on the parent's state); exec resets them anyway. The usual
    // termination signals start at their defaults, also when ignored.
    struct sigaction dfl = {};
    dfl.sa_handler = SIG_DFL;
    for (int sig = 1; sig < NSIG; ++sig) {
        struct sigaction current = {};
        if (::sigaction(sig, nullptr, &current) == 0 && current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN)
            ::sigaction(sig, &dfl, nullptr);
    }
    for (int sig : {SIGPIPE, SIGINT, SIGTERM, SIGQUIT, SIGHUP, SIGCHLD})
        ::sigaction(sig, &dfl, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    if (c.newSession)
        ::setsid();

    if (c.usePipes) {
        // Move the ends above 2 first so no dup2 overwrites another one.
        const int a = ::fcntl(c.childIn, F_DUPFD_CLOEXEC, 3);
        const int b = ::fcntl(c.childOut, F_DUPFD_CLOEXEC, 3);
        const int e = ::fcntl(c.childErr, F_DUPFD_CLOEXEC, 3);
        if (a < 0 || b < 0 || e < 0 || ::dup2(a, 0) < 0 || ::dup2(b, 1) < 0 || ::dup2(e, 2) < 0)
            childFail(c.report, errno);
    } else if (c.inputPipe) {
        const int a = ::fcntl(c.childIn, F_DUPFD_CLOEXEC, 3);
        if (a < 0 || ::dup2(a, 0) < 0)
            childFail(c.report, errno);
    }
    // Anything another thread opened without close-on-exec stays here.
    ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);

    if (c.sandbox) {
        if (const int error = c.sandbox->enter())
            childFail(c.report, error);
    }
    ::execve(c.program, c.argv, c.envp);
    childFail(c.report, errno);
}

int childEntry(void *arg)
{
    childMain(*static_cast<const ChildSetup *>(arg));
}

// Starts the child. It runs on the parent's memory until exec (the calling
// thread waits meanwhile), which spares copying the page tables of a large
// program for every job; other threads go on.
pid_t spawnChild(const ChildSetup &setup)
{
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps its own record of every stack and warns about
    // (or mistakes) frames on one it did not see made: a checked build
    // always starts children with a real copy.
    constexpr bool onSharedMemory = false;
#else
    constexpr bool onSharedMemory = true;
#endif
    if (!onSharedMemory) {
        const pid_t pid = ::fork();
        if (pid == 0)
            childMain(setup);
        return pid;
    }

    constexpr size_t StackSize = 256 * 1024;
    void *stack = ::mmap(nullptr, StackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED) {
        const pid_t pid = ::fork();
        if (pid == 0)
            childMain(setup);
        return pid;
    }
    // No signal may reach a handler in the child before it has reset them.
    sigset_t all, previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t pid = ::clone(childEntry, static_cast<char *>(stack) + StackSize, CLONE_VM | CLONE_VFORK | SIGCHLD,
                              const_cast<ChildSetup *>(&setup));
    const int cloneError = errno;
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    ::munmap(stack, StackSize);
    errno = cloneError;
    return pid;
}

} // namespace

ChildProcess::~ChildProcess()
{
    closeInput();
    m_errorOutput.reset();
    m_output.reset();
    endChild();
}

void ChildProcess::closeInput()
{
    if (m_input >= 0)
        ::close(m_input);
    m_input = -1;
}

void ChildProcess::endChild()
{
    // Nobody waits for this child any more: end it and collect its status
    // here, or it would linger as a zombie.
    if (!m_reaped && m_processId > 0) {
        ::kill(pid_t(m_processId), SIGKILL);
        while (::waitpid(pid_t(m_processId), nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    m_reaped = true;
    m_running = false;
}

QString ChildProcess::quoteArguments(const QStringList &args)
{
    QStringList quoted;
    for (const QString &a : args) {
        if (!a.isEmpty() && !a.contains(QLatin1Char(' ')) && !a.contains(QLatin1Char('\t'))
            && !a.contains(QLatin1Char('"')) && !a.contains(QLatin1Char('\n'))) {
            quoted << a;
            continue;
        }
        QString q = a;
        q.replace(QLatin1Char('"'), QLatin1String("\"\"\""));
        quoted << QLatin1Char('"') + q + QLatin1Char('"');
    }
    return quoted.join(QLatin1Char(' '));
}

void ChildProcess::start()
{
    if (m_program.isEmpty()) {
        qCWarning(lcEngine) << "cannot start a process without a program";
        throw ProcessError(Reason(ReasonKind::EmptyCommandLine));
    }
    const QStringList args = QStringList{m_program} << m_arguments;
    const QString shown = quoteArguments(args);
    auto failure = [&shown](int code) {
        qCWarning(lcEngine).noquote() << "cannot start" << shown << "-" << ::strerror(code);
        return ProcessError(Reason(ReasonKind::ExecuteFailed, {shown, QString::number(code)}));
    };

    // Everything the child needs is prepared before it is made: between its
    // creation and exec only async-signal-safe calls are allowed.
    std::vector<std::string> argStore;
    argStore.reserve(size_t(args.size()));
    for (const QString &a : args)
        argStore.push_back(LocalPath::encode(a).toStdString());
    std::vector<char *> argv;
    argv.reserve(argStore.size() + 1);
    for (auto &s : argStore)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    int resolveError = 0;
    const std::string program = resolveProgram(argStore.front(), resolveError);
    if (program.empty())
        throw failure(resolveError);

    const bool usePipes = bool(m_options & ProcessOption::Pipes);
    const bool merge = bool(m_options & ProcessOption::MergeStderr);
    const bool inputPipe = bool(m_options & ProcessOption::InputPipe);
    Fd nullInput, outRead, outWrite, errRead, errWrite, inWrite;
    if (inputPipe && !makePipe(nullInput, inWrite))
        throw failure(errno);
    if (usePipes) {
        if (!inputPipe)
            nullInput.fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (nullInput.fd < 0 || !makePipe(outRead, outWrite) || (!merge && !makePipe(errRead, errWrite)))
            throw failure(errno);
    }
    Fd reportRead, reportWrite;
    if (!makePipe(reportRead, reportWrite))
        throw failure(errno);
    // Never started unconfined for want of a ruleset.
    const Sandbox sandbox(m_sandbox);
    if (sandbox.error() != 0)
        throw failure(sandbox.error());

    // A child of an earlier start is not left behind.
    endChild();
    closeInput();
    m_output.reset();
    m_errorOutput.reset();

    ChildSetup setup;
    setup.parent = ::getpid();
    setup.newSession = bool(m_options & ProcessOption::NewSession);
    setup.usePipes = usePipes;
    setup.inputPipe = inputPipe;
    setup.dieWithThread = !(m_options & ProcessOption::OutlivesThread);
    setup.report = reportWrite.fd;
    setup.childIn = nullInput.fd;
    setup.childOut = outWrite.fd;
    setup.childErr = merge ? outWrite.fd : errWrite.fd;
    setup.program = program.c_str();
    setup.argv = argv.data();
    setup.envp = environ;
    setup.sandbox = &sandbox;

    pid_t pid = spawnChild(setup);
    if (pid < 0)
        throw failure(errno);
    reportWrite.close();
    // The report pipe closes on a successful exec; an error code arrives
    // when setting up or exec failed.
    int code = 0;
    ssize_t n;
    do {
        n = ::read(reportRead.fd, &code, sizeof code);
    } while (n < 0 && errno == EINTR);
    if (n == ssize_t(sizeof code)) {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        throw failure(code);
    }

    if (inputPipe)
        m_input = inWrite.release();
    if (usePipes) {
        m_output = std::make_unique<PipeReader>(outRead.release());
        if (!merge)
            m_errorOutput = std::make_unique<PipeReader>(errRead.release());
    }
    m_processId = pid;
    m_reaped = false;
    m_exitCode.reset();
    m_running = true;
}

void ChildProcess::noteWaitStatus(int status)
{
    m_reaped = true;
    if (WIFEXITED(status))
        m_exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        m_exitCode = 128 + WTERMSIG(status);
    else
        m_exitCode = 1;
}

bool ChildProcess::reapNoHang()
{
    if (m_reaped)
        return true;
    int status = 0;
    pid_t r;
    do {
        r = ::waitpid(pid_t(m_processId), &status, WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == pid_t(m_processId)) {
        noteWaitStatus(status);
        return true;
    }
    if (r < 0) {
        // Someone else collected it (ECHILD): it has ended, code unknown.
        m_reaped = true;
        m_exitCode = 1;
        return true;
    }
    return false;
}

bool ChildProcess::isRunning()
{
    if (m_running && reapNoHang())
        m_running = false;
    return m_running;
}

std::optional<int> ChildProcess::exitCode()
{
    isRunning();
    return m_exitCode;
}

bool ChildProcess::terminate(int graceMs)
{
    if (!isRunning())
        return false;
    if (graceMs > 0 && ::kill(pid_t(m_processId), SIGTERM) == 0) {
        for (int waited = 0; waited < graceMs; waited += 10) {
            if (!isRunning())
                return true;
            ::usleep(10000);
        }
    }
    ::kill(pid_t(m_processId), SIGKILL);
    return true;
}
