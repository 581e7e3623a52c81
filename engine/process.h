#pragma once

// TProcess: describes, starts, watches and ends one child process.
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
// With poUsePipes the child's standard input, output and error are pipes to
// the parent (Input, Output, Stderr); poStderrToOutPut sends standard error
// into the output pipe. Without poUsePipes the child shares the parent's.
// Every descriptor the parent opens is close-on-exec, so nothing but the three
// standard ones reaches the child. The child is killed when the thread that
// started it ends (PR_SET_PDEATHSIG), so it never outlives a parent that dies.
//
// Linux has no consoles, windows or priority classes: the window and console
// properties, ShowWindow, StartupOptions, FillAttribute, ConsoleTitle, Desktop
// and the debug options are stored without effect. poNoConsole starts the child
// in a new session without a controlling terminal, poNewProcessGroup in a new
// process group, ppIdle at the lowest scheduling priority. Handle and
// ProcessHandle give the process id; ThreadID and ThreadHandle stay 0.

#include "Pipes.h"

#include <QFlags>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

class EProcess : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

enum TProcessOption : quint16 {
    poRunSuspended = 0x0001,
    poWaitOnExit = 0x0002,
    poUsePipes = 0x0004,
    poStderrToOutPut = 0x0008,
    poNoConsole = 0x0010,
    poNewConsole = 0x0020,
    poDefaultErrorMode = 0x0040,
    poNewProcessGroup = 0x0080,
    poDebugProcess = 0x0100,
    poDebugOnlyThisProcess = 0x0200,
};
Q_DECLARE_FLAGS(TProcessOptions, TProcessOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TProcessOptions)

enum TStartupOption : quint8 {
    suoUseShowWindow = 0x01,
    suoUseSize = 0x02,
    suoUsePosition = 0x04,
    suoUseCountChars = 0x08,
    suoUseFillAttribute = 0x10,
};
Q_DECLARE_FLAGS(TStartupOptions, TStartupOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TStartupOptions)

enum TProcessPriority : quint8 { ppHigh, ppIdle, ppNormal, ppRealTime };

enum TShowWindowOptions : quint8 {
    swoNone, swoHIDE, swoMaximize, swoMinimize, swoRestore, swoShow, swoShowDefault,
    swoShowMaximized, swoShowMinimized, swoshowMinNOActive, swoShowNA, swoShowNoActivate,
    swoShowNormal
};

class TProcess : public QObject
{
    Q_OBJECT

public:
    // Exit status reported while the child still runs.
    static constexpr qint32 StillActive = 259;

    explicit TProcess(QObject *owner = nullptr);
    // Closes the parent's pipe ends (standard error first unless merged, then
    // output, then input). A child that still runs is left running.
    ~TProcess() override;

    // Starts the child. Throws EProcess "Cannot execute empty command-line"
    // when there is nothing to run and "Failed to execute <command> : <errno>"
    // when the program cannot be started.
    virtual void Execute();
    virtual void CloseInput();
    virtual void CloseOutput();
    virtual void CloseStderr();
    // Continue / stop the child; return the previous suspend count.
    virtual int Resume();
    virtual int Suspend();
    // Ends a running child; afterwards ExitStatus reads exitCode. With
    // graceMs > 0 the child first gets SIGTERM and that long to finish its
    // files, then SIGKILL. Returns false when the child had already ended.
    virtual bool Terminate(qint32 exitCode, int graceMs = 0);
    // Waits without limit for the child to end.
    bool WaitOnExit();

    // True from a successful start until the child is seen to have ended.
    bool Running();
    bool Active() { return Running(); }
    void SetActive(bool value);
    // The child's exit code; StillActive (259) while it runs, 128 + signal
    // number when a signal other than our own Terminate ended it.
    qint32 ExitStatus();

    TOutputPipeStream *Input() const { return FInputStream.get(); }
    TInputPipeStream *Output() const { return FOutputStream.get(); }
    // Empty with poStderrToOutPut: standard error then arrives through Output.
    TInputPipeStream *Stderr() const;

    TProcessOptions Options() const { return FProcessOptions; }
    void SetOptions(TProcessOptions value);
    TStartupOptions StartupOptions() const { return FStartupOptions; }
    void SetStartupOptions(TStartupOptions value) { FStartupOptions = value; }

    qint32 ProcessID() const { return FProcessID; }
    qint32 ThreadID() const { return FThreadID; }
    qint64 Handle() const { return FProcessID; }
    qint64 ProcessHandle() const { return FProcessID; }
    qint64 ThreadHandle() const { return 0; }

    QString ApplicationName() const { return FApplicationName; }
    void SetApplicationName(const QString &value) { FApplicationName = value; }
    QString CommandLine() const { return FCommandLine; }
    void SetCommandLine(const QString &value) { FCommandLine = value; }
    // Arguments after the program name, each passed as one whole word.
    QStringList Parameters() const { return FParameters; }
    void SetParameters(const QStringList &value) { FParameters = value; }
    QString CurrentDirectory() const { return FCurrentDirectory; }
    void SetCurrentDirectory(const QString &value) { FCurrentDirectory = value; }
    // NAME=VALUE lines; empty means the child inherits the parent's environment.
    QStringList Environment() const { return FEnvironment; }
    void SetEnvironment(const QStringList &value) { FEnvironment = value; }
    QString ConsoleTitle() const { return FConsoleTitle; }
    void SetConsoleTitle(const QString &value) { FConsoleTitle = value; }
    QString Desktop() const { return FDesktop; }
    void SetDesktop(const QString &value) { FDesktop = value; }
    TShowWindowOptions ShowWindow() const { return FShowWindow; }
    void SetShowWindow(TShowWindowOptions value) { FShowWindow = value; }
    bool InheritHandles() const { return FInherithandles; }
    void SetInheritHandles(bool value) { FInherithandles = value; }
    TProcessPriority Priority() const { return FProcessPriority; }
    void SetPriority(TProcessPriority value) { FProcessPriority = value; }
    quint32 FillAttribute() const { return FFillAttribute; }
    void SetFillAttribute(quint32 value) { FFillAttribute = value; }

    quint32 WindowColumns() const { return dwXCountchars; }
    void SetWindowColumns(quint32 value);
    quint32 WindowRows() const { return dwYcountChars; }
    void SetWindowRows(quint32 value);
    quint32 WindowWidth() const { return dwXSize; }
    void SetWindowWidth(quint32 value);
    quint32 WindowHeight() const { return dwYsize; }
    void SetWindowHeight(quint32 value);
    quint32 WindowLeft() const { return dwx; }
    void SetWindowLeft(quint32 value);
    quint32 WindowTop() const { return dwy; }
    void SetWindowTop(quint32 value);
    // left, top, left + width, top + height (right/bottom exclusive).
    QRect WindowRect() const;
    void SetWindowRect(const QRect &value);

    // The argument vector Execute would run (program first), and the same as
    // one quoted line for messages and display. Never executed as text.
    QStringList ArgumentVector() const;
    static QString QuoteArguments(const QStringList &args);

protected:
    virtual void CloseProcessHandles();
    virtual void CreateStreams(int inputWrite, int outputRead, int stderrRead);

private:
    void closeStreams();
    void noteWaitStatus(int status);
    bool reapNoHang();

    TProcessOptions FProcessOptions;
    TStartupOptions FStartupOptions;
    qint32 FProcessID = 0;
    qint32 FThreadID = 0;
    quint32 FFillAttribute = 0;
    QString FApplicationName;
    QString FConsoleTitle;
    QString FCommandLine;
    QStringList FParameters;
    QString FCurrentDirectory;
    QString FDesktop;
    QStringList FEnvironment;
    TShowWindowOptions FShowWindow = swoNone;
    bool FInherithandles = true;
    TProcessPriority FProcessPriority = ppNormal;
    quint32 dwXCountchars = 0;
    quint32 dwXSize = 0;
    quint32 dwYsize = 0;
    quint32 dwx = 0;
    quint32 dwYcountChars = 0;
    quint32 dwy = 0;
    bool FRunning = false;
    qint32 FExitCode = 0;
    std::unique_ptr<TOutputPipeStream> FInputStream;
    std::unique_ptr<TInputPipeStream> FOutputStream;
    std::unique_ptr<TInputPipeStream> FStderrStream;

    bool FReaped = true;          // no child, or its status has been collected
    bool FTerminated = false;     // our Terminate ended it
    qint32 FTerminateCode = 0;
    int FSuspendCount = 0;
};
