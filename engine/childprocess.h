#pragma once

// ChildProcess: describes, starts, watches and ends one child process.
//
// The child is started from an argument vector (a vfork-like clone, or fork
// for a suspended start, then exec); no shell ever
// sees the command. What runs:
//   - ApplicationName set: that program; its arguments are Parameters, or, when
//     Parameters is empty and CommandLine is set, CommandLine split into words
//     (double quotes group words; the first word is the program's own name).
//   - ApplicationName empty: CommandLine split into words (first word = program,
//     looked up on PATH when it holds no '/'), followed by Parameters.
// Prefer ApplicationName + Parameters: file names then reach the child intact.
//
// With ProcessUsePipes the child's standard input, output and error are pipes to
// the parent (Input, Output, Stderr); ProcessStderrToOutput sends standard error
// into the output pipe. Without ProcessUsePipes the child shares the parent's.
// Every descriptor the parent opens is close-on-exec, so nothing but the three
// standard ones reaches the child. The child is killed when the thread that
// started it ends (PR_SET_PDEATHSIG), so it never outlives a parent that dies.
//
// Linux has no consoles, windows or priority classes: the window and console
// properties, ShowWindow, StartupOptions, FillAttribute, ConsoleTitle, Desktop
// and the debug options are stored without effect. ProcessNoConsole starts the child
// in a new session without a controlling terminal, ProcessNewGroup in a new
// process group, PriorityIdle at the lowest scheduling priority. Handle and
// ProcessHandle give the process id; ThreadID and ThreadHandle stay 0.

#include "pipestream.h"

#include <QFlags>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

class ProcessError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

enum ProcessOption : quint16 {
    ProcessRunSuspended = 0x0001,
    ProcessWaitOnExit = 0x0002,
    ProcessUsePipes = 0x0004,
    ProcessStderrToOutput = 0x0008,
    ProcessNoConsole = 0x0010,
    ProcessNewConsole = 0x0020,
    ProcessDefaultErrorMode = 0x0040,
    ProcessNewGroup = 0x0080,
    ProcessDebug = 0x0100,
    ProcessDebugOnlyThis = 0x0200,
};
Q_DECLARE_FLAGS(ProcessOptions, ProcessOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(ProcessOptions)

enum StartupOption : quint8 {
    StartupUseShowWindow = 0x01,
    StartupUseSize = 0x02,
    StartupUsePosition = 0x04,
    StartupUseCountChars = 0x08,
    StartupUseFillAttribute = 0x10,
};
Q_DECLARE_FLAGS(StartupOptions, StartupOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(StartupOptions)

enum ProcessPriority : quint8 { PriorityHigh, PriorityIdle, PriorityNormal, PriorityRealTime };

enum ShowWindowOption : quint8 {
    ShowWindowNone, ShowWindowHide, ShowWindowMaximize, ShowWindowMinimize, ShowWindowRestore, ShowWindowShow, ShowWindowDefault,
    ShowWindowMaximized, ShowWindowMinimized, ShowWindowMinNoActive, ShowWindowNA, ShowWindowNoActivate,
    ShowWindowNormal
};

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
    // Ends a running child; afterwards ExitStatus reads exitCode. With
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
    StartupOptions startupOptions() const { return m_startupOptions; }
    void setStartupOptions(StartupOptions value) { m_startupOptions = value; }

    qint32 processId() const { return m_processId; }
    qint32 threadId() const { return m_threadId; }
    qint64 handle() const { return m_processId; }
    qint64 processHandle() const { return m_processId; }
    qint64 threadHandle() const { return 0; }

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
    QString consoleTitle() const { return m_consoleTitle; }
    void setConsoleTitle(const QString &value) { m_consoleTitle = value; }
    QString desktop() const { return m_desktop; }
    void setDesktop(const QString &value) { m_desktop = value; }
    ShowWindowOption showWindow() const { return m_showWindow; }
    void setShowWindow(ShowWindowOption value) { m_showWindow = value; }
    bool inheritHandles() const { return m_inheritHandles; }
    void setInheritHandles(bool value) { m_inheritHandles = value; }
    ProcessPriority priority() const { return m_priority; }
    void setPriority(ProcessPriority value) { m_priority = value; }
    quint32 fillAttribute() const { return m_fillAttribute; }
    void setFillAttribute(quint32 value) { m_fillAttribute = value; }

    quint32 windowColumns() const { return m_windowColumns; }
    void setWindowColumns(quint32 value);
    quint32 windowRows() const { return m_windowRows; }
    void setWindowRows(quint32 value);
    quint32 windowWidth() const { return m_windowWidth; }
    void setWindowWidth(quint32 value);
    quint32 windowHeight() const { return m_windowHeight; }
    void setWindowHeight(quint32 value);
    quint32 windowLeft() const { return m_windowLeft; }
    void setWindowLeft(quint32 value);
    quint32 windowTop() const { return m_windowTop; }
    void setWindowTop(quint32 value);
    // left, top, left + width, top + height (right/bottom exclusive).
    QRect windowRect() const;
    void setWindowRect(const QRect &value);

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
    StartupOptions m_startupOptions;
    qint32 m_processId = 0;
    qint32 m_threadId = 0;
    quint32 m_fillAttribute = 0;
    QString m_applicationName;
    QString m_consoleTitle;
    QString m_commandLine;
    QStringList m_parameters;
    QString m_currentDirectory;
    QString m_desktop;
    QStringList m_environment;
    ShowWindowOption m_showWindow = ShowWindowNone;
    bool m_inheritHandles = true;
    ProcessPriority m_priority = PriorityNormal;
    quint32 m_windowColumns = 0;
    quint32 m_windowWidth = 0;
    quint32 m_windowHeight = 0;
    quint32 m_windowLeft = 0;
    quint32 m_windowRows = 0;
    quint32 m_windowTop = 0;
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
