#pragma once

// ChildProcess: describes, starts, watches and ends one child process.
//
// The child is started from an argument vector (a vfork-like clone, or fork
// for a suspended start, then exec); no shell ever
// sees the command. What runs:
//   - applicationName set: that program; its arguments are Parameters, or, when
//     Parameters is empty and commandLine is set, commandLine split into words
//     (double quotes group words; the first word is the program's own name).
//   - applicationName empty: commandLine split into words (first word = program,
//     looked up on PATH when it holds no '/'), followed by Parameters.
// Prefer applicationName + Parameters: file names then reach the child intact.
//
// With ProcessUsePipes the child's standard input, output and error are pipes to
// the parent (Input, Output, errorOutput); ProcessStderrToOutput sends standard error
// into the output pipe. Without ProcessUsePipes the child shares the parent's.
// Every descriptor the parent opens is close-on-exec, so nothing but the three
// standard ones reaches the child. The child is killed when the thread that
// started it ends (PR_SET_PDEATHSIG), so it never outlives a parent that dies.
//
// ProcessNoConsole starts the child in a new session without a controlling
// terminal, ProcessNewGroup in a new process group, ProcessIdlePriority at the
// lowest scheduling priority (nice 19).

#include "pipestream.h"

#include <QFlags>
#include <QObject>
#include "engine/reason.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

class ProcessError : public std::runtime_error
{
public:
    explicit ProcessError(const Reason &reason)
        : std::runtime_error(reason.english().toLocal8Bit().toStdString()), m_reason(reason)
    {
    }
    const Reason &reason() const { return m_reason; }

private:
    Reason m_reason;
};

enum ProcessOption : quint16 {
    ProcessRunSuspended = 0x0001,
    ProcessWaitOnExit = 0x0002,
    ProcessUsePipes = 0x0004,
    ProcessStderrToOutput = 0x0008,
    ProcessNoConsole = 0x0010,
    ProcessNewGroup = 0x0020,
    ProcessIdlePriority = 0x0040,
};
Q_DECLARE_FLAGS(ProcessOptions, ProcessOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(ProcessOptions)

class ChildProcess : public QObject
{
    Q_OBJECT

public:
    // Exit status reported while the child still runs.
    static constexpr qint32 StillActive = 259;

    explicit ChildProcess(QObject *owner = nullptr);
    // Closes the parent's pipe ends (standard error first unless merged, then
    // output, then input). A child that still runs is left running.
    ~ChildProcess() override;

    // Starts the child. Throws ProcessError "Cannot execute empty command-line"
    // when there is nothing to run and "Failed to execute <command> : <errno>"
    // when the program cannot be started.
    virtual void execute();
    virtual void closeInput();
    virtual void closeOutput();
    virtual void closeStderr();
    // Continue / stop the child; return the previous suspend count.
    virtual int resume();
    virtual int suspend();
    // Ends a running child; afterwards exitStatus reads exitCode. With
    // graceMs > 0 the child first gets SIGTERM and that long to finish its
    // files, then SIGKILL. Returns false when the child had already ended.
    virtual bool terminate(qint32 exitCode, int graceMs = 0);
    // Waits without limit for the child to end.
    bool waitForExit();

    // True from a successful start until the child is seen to have ended.
    bool isRunning();
    bool isActive() { return isRunning(); }
    void setActive(bool value);
    // The child's exit code; StillActive (259) while it runs, 128 + signal
    // number when a signal other than our own Terminate ended it.
    qint32 exitStatus();

    PipeWriter *input() const { return m_inputStream.get(); }
    PipeReader *output() const { return m_outputStream.get(); }
    // Empty with ProcessStderrToOutput: standard error then arrives through Output.
    PipeReader *errorOutput() const;

    ProcessOptions options() const { return m_options; }
    void setOptions(ProcessOptions value);

    qint32 processId() const { return m_processId; }

    QString applicationName() const { return m_applicationName; }
    void setApplicationName(const QString &value) { m_applicationName = value; }
    QString commandLine() const { return m_commandLine; }
    void setCommandLine(const QString &value) { m_commandLine = value; }
    // Arguments after the program name, each passed as one whole word.
    QStringList parameters() const { return m_parameters; }
    void setParameters(const QStringList &value) { m_parameters = value; }
    QString currentDirectory() const { return m_currentDirectory; }
    void setCurrentDirectory(const QString &value) { m_currentDirectory = value; }
    // NAME=VALUE lines; empty means the child inherits the parent's environment.
    QStringList environment() const { return m_environment; }
    void setEnvironment(const QStringList &value) { m_environment = value; }

    // The argument vector Execute would run (program first), and the same as
    // one quoted line for messages and display. Never executed as text.
    QStringList argumentVector() const;
    static QString quoteArguments(const QStringList &args);

protected:
    virtual void closeProcessHandles();
    virtual void createStreams(int inputWrite, int outputRead, int stderrRead);

private:
    void closeStreams();
    void noteWaitStatus(int status);
    bool reapNoHang();

    ProcessOptions m_options;
    qint32 m_processId = 0;
    QString m_applicationName;
    QString m_commandLine;
    QStringList m_parameters;
    QString m_currentDirectory;
    QStringList m_environment;
    bool m_running = false;
    qint32 m_exitCode = 0;
    std::unique_ptr<PipeWriter> m_inputStream;
    std::unique_ptr<PipeReader> m_outputStream;
    std::unique_ptr<PipeReader> m_stderrStream;

    bool m_reaped = true;          // no child, or its status has been collected
    bool m_terminated = false;     // our Terminate ended it
    qint32 m_terminateCode = 0;
    int m_suspendCount = 0;
};
