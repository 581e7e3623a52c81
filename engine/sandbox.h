#pragma once

// Sandbox: the confinement of a child process that reads media (the encoder,
// a reader helper). A crafted file that takes over a decoder gets no more
// than the job needs:
//   - no new privileges (PR_SET_NO_NEW_PRIVS: a set-user-id program gains nothing);
//   - Landlock: reading stays open everywhere, writing only where the policy
//     says (the job's scratch folder, its temporary output) and to /dev/null;
//   - no network: a seccomp filter refuses sockets of every family but
//     AF_UNIX, and io_uring, which could open them past the filter;
//   - resource limits: address space, processor time and file size, the last
//     two in proportion to the length of the media.
// Everything is prepared in the parent (the ruleset, the filter, the limits);
// the child only applies it between its creation and exec, with plain
// system calls (enter()). Nothing of it ever touches the parent.
//
// Where the kernel lacks Landlock (or has an older version of it) or seccomp
// filters, that part is left out and said once in the log
// (quillstone.engine). QUILLSTONE_SANDBOX=off in the environment switches
// the whole sandbox off, for debugging.

#include <QString>
#include <QStringList>

#include <sys/resource.h>

// What one child may do beyond reading.
struct SandboxPolicy
{
    // Files and folders the child may write. A file may be written and
    // truncated; where it does not exist yet, files may be made and written
    // in its folder. In a folder, files and folders may be made, written
    // and removed.
    QStringList writable;
    // The length of the media the child works through (ms), 0 when unknown:
    // its processor time and file size grow with it.
    qint64 mediaMs = 0;
};

struct SandboxLimits
{
    rlim_t addressSpace = RLIM_INFINITY; // bytes
    rlim_t cpuSeconds = RLIM_INFINITY;
    rlim_t fileSize = RLIM_INFINITY; // bytes, of any one file

    // The limits for `mediaMs` of media (0 or less: unknown, counted as a
    // long film).
    static SandboxLimits forMedia(qint64 mediaMs);
};

class Sandbox
{
public:
    // Prepares the confinement of one child (opens the Landlock ruleset).
    explicit Sandbox(const SandboxPolicy &policy);
    ~Sandbox();
    Sandbox(const Sandbox &) = delete;
    Sandbox &operator=(const Sandbox &) = delete;

    // False when switched off by the environment.
    bool isActive() const { return m_active; }
    // The error code of a failed preparation (0: none). A child must not
    // start unconfined because of it.
    int error() const { return m_error; }

    // Confines the calling process. For the child between its creation and
    // exec: async-signal-safe, allocates nothing. Returns 0 or an error code.
    int enter() const;

    // QUILLSTONE_SANDBOX is "off" (or "0", "no", "false").
    static bool isSwitchedOff();

private:
    bool m_active = false;
    bool m_filter = false;
    int m_ruleset = -1;
    int m_error = 0;
    rlimit m_addressSpace = {RLIM_INFINITY, RLIM_INFINITY};
    rlimit m_cpu = {RLIM_INFINITY, RLIM_INFINITY};
    rlimit m_fileSize = {RLIM_INFINITY, RLIM_INFINITY};
};
