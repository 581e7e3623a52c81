#pragma once

// ChildProcess: starts, watches and ends one child process (the encoder).
//
// The child is started from an argument vector with a vfork-like clone,
// then exec; no shell ever sees the command, so file names reach it intact.
// A program name without '/' is looked up on PATH.
//
// With ProcessOption::Pipes the child's standard output and error are pipes
// to the parent (output(), errorOutput()) and its standard input reads
// /dev/null; MergeStderr sends standard error into the output pipe. Without
// Pipes the child shares the parent's streams. Every descriptor the parent
// opens is close-on-exec, so nothing but the three standard ones reaches the
// child. The child is killed when the thread that started it ends
// (PR_SET_PDEATHSIG), so it never outlives a parent that dies.
// NewSession starts the child in a session of its own, without a
// controlling terminal: a terminal's signals (Ctrl+C, a hang-up) reach only
// this program, which ends its children its own way.
// Every child runs in a sandbox (see Sandbox): it writes only where its
// policy allows, reaches no network and has resource limits; by default it
// may write nowhere but /dev/null.
// InputPipe makes the child's standard input a pipe the parent writes to
// (inputHandle()). OutlivesThread leaves out the death signal for a child
// kept across the threads that use it (a helper serving many jobs): such a
// child must end by itself when its input pipe closes, as it does when this
// program ends in any way.

#include "pipestream.h"
#include "sandbox.h"

#include <QFlags>
#include "engine/reason.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>

class ProcessError : public std::runtime_error
{
public:
    explicit ProcessError(const Reason &reason)
        : std::runtime_error(reason.english().toLocal8Bit().toStdString())
        , m_reason(reason)
    {
    }
    const Reason &reason() const { return m_reason; }

private:
    Reason m_reason;
};

enum class ProcessOption : quint8 {
    Pipes = 0x1,
    MergeStderr = 0x2,
    NewSession = 0x4,
    InputPipe = 0x8,
    OutlivesThread = 0x10,
};
Q_DECLARE_FLAGS(ProcessOptions, ProcessOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(ProcessOptions)

class ChildProcess
{
public:
    ChildProcess() = default;
    // Closes the parent's pipe ends; a child that still runs is killed and
    // collected, so none is left behind as a zombie.
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    void setProgram(const QString &program) { m_program = program; }
    // Arguments after the program name, each passed as one whole word.
    void setArguments(const QStringList &arguments) { m_arguments = arguments; }
    void setOptions(ProcessOptions options) { m_options = options; }
    // What the child may write and how long its media is (its limits).
    void setSandbox(const SandboxPolicy &policy) { m_sandbox = policy; }

    // Starts the child (a child of an earlier start is ended and collected
    // first). Throws ProcessError "Cannot execute empty command-line" when
    // there is no program and "Failed to execute <command> : <errno>" when
    // it cannot be started.
    void start();

    // True from a successful start until the child is seen to have ended.
    bool isRunning();
    // The child's exit code once it has ended (128 + signal number when a
    // signal ended it); nothing while it runs or before a start.
    std::optional<int> exitCode();
    // Ends a running child: with graceMs > 0 it first gets SIGTERM and that
    // long to finish its files, then SIGKILL. Returns false when the child
    // had already ended.
    bool terminate(int graceMs = 0);

    PipeReader *output() const { return m_output.get(); }
    // Empty with MergeStderr: standard error then arrives through output().
    PipeReader *errorOutput() const { return m_errorOutput.get(); }

    // The write end of the child's standard input with InputPipe, else -1;
    // owned here, closed with closeInput() or when this object goes.
    int inputHandle() const { return m_input; }
    void closeInput();

    qint64 processId() const { return m_processId; }

    // An argument vector (program first) as one quoted line for messages
    // and display. Never executed as text.
    static QString quoteArguments(const QStringList &args);

private:
    void endChild();
    void noteWaitStatus(int status);
    bool reapNoHang();

    QString m_program;
    QStringList m_arguments;
    ProcessOptions m_options;
    SandboxPolicy m_sandbox;
    qint64 m_processId = 0;
    bool m_running = false;
    bool m_reaped = true; // no child, or its status has been collected
    std::optional<int> m_exitCode;
    std::unique_ptr<PipeReader> m_output;
    std::unique_ptr<PipeReader> m_errorOutput;
    int m_input = -1;
};
