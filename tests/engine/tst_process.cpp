/*
 * Runs real programs such as sh, seq, cat, sleep and printf through TProcess on Linux and checks
 * its pipes, exit status, termination, stored options, signal state and descriptor handling. Most
 * tests follow the same order: set a command line, or an application name with parameters, then
 * set options, call Execute, read Output and finally WaitOnExit. The helpers read a pipe to its
 * end, read a process's state letter from /proc, and build the text that seq prints. The tests
 * check a child's state by reading /proc instead of calling waitpid, so the tests themselves never
 * collect a child that TProcess is expected to collect.
 */
#include "engine/process.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <csignal>
#include <memory>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Everything the child writes, until end of data.
QByteArray readAll(TInputPipeStream *s)
{
    QByteArray all;
    char buf[512];
    qint64 n;
    // Read returning 0 marks end of data and ends the loop. A negative result also stops it, so a
    // read error shows up as short output rather than a hang.
    while ((n = s->Read(buf, sizeof buf)) > 0)
        all.append(buf, n);
    return all;
}

// Process state letter from /proc, or 0 when the process is gone.
char procState(pid_t pid)
{
    // The stat line reads "pid (comm) state ...". Because comm may itself hold spaces or ')', the
    // search uses the last ')'. For "123 (sleep) S 1", that ')' is at index 10, so the state
    // letter is at index 12, 'S'.
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = f.readAll();
    const qsizetype close = line.lastIndexOf(')');
    // A line cut off right after ')' yields 0, the same as a process that no longer exists.
    return close >= 0 && close + 2 < line.size() ? line.at(close + 2) : 0;
}

bool goneOrZombie(pid_t pid)
{
    const char st = procState(pid);
    // 'Z' and 'X' both mean the process has ended. A test that does not collect the child can
    // still see it as finished.
    return st == 0 || st == 'Z' || st == 'X';
}

// expectedSeq(3) gives "1\n2\n3\n", byte for byte what seq 3 prints.
QByteArray expectedSeq(int n)
{
    QByteArray all;
    for (int i = 1; i <= n; ++i)
        all += QByteArray::number(i) + '\n';
    return all;
}

} // namespace

// Each slot ending in _data fills rows for the slot of the same name, and that slot runs once per
// row.
class TestProcess : public QObject
{
    Q_OBJECT

private slots:
    void emptyCommandLine();
    void commandLineOnly();
    void mergedStreams_data();
    void mergedStreams();
    void readAfterEnd();
    void runningAndExitStatus();
    void terminate_data();
    void terminate();
    void terminateGracefully();
    void options_data();
    void options();
    void windowProperties();
    void freeingLeavesChildRunning();
    void seek();
    void pipeErrors();
    void failedStart_data();
    void failedStart();
    void inputPipe();
    void writeToGoneReader();
    void environmentAndDirectory();
    void noDescriptorLeaks();
    void childStartsClean_data();
    void childStartsClean();
    void argumentsStayWhole();
    void runSuspended();
    void waitOnExitOption();
    void childDiesWithParent();
    void executeAgainCollectsEarlierChild();
};

void TestProcess::emptyCommandLine()
{
    TProcess p;
    p.SetOptions(poUsePipes);
    try {
        // With neither an application name nor a command line set, Execute throws before any pipe
        // is made.
        p.Execute();
        QFAIL("no exception");
    } catch (const EProcess &e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Cannot execute empty command-line"));
    }
    // No pipe is made when there is nothing to run.
    QVERIFY(!p.Output());
    QVERIFY(!p.Input());
    QVERIFY(!p.Running());
}

void TestProcess::commandLineOnly()
{
    TProcess p;
    // The quoted part stays one argument, so sh gets -c and then the whole echo command.
    p.SetCommandLine(QStringLiteral("sh -c \"echo one two\""));
    p.SetOptions(poUsePipes);
    p.Execute();
    QVERIFY(p.ProcessID() > 0);
    QCOMPARE(readAll(p.Output()), QByteArray("one two\n"));
    QVERIFY(p.WaitOnExit());
    QCOMPARE(p.ExitStatus(), 0);
}

void TestProcess::mergedStreams_data()
{
    QTest::addColumn<bool>("merge");
    QTest::newRow("merged") << true;
    QTest::newRow("separate") << false;
}

void TestProcess::mergedStreams()
{
    QFETCH(bool, merge);
    TProcess p;
    p.SetApplicationName(QStringLiteral("/bin/sh"));
    p.SetParameters({QStringLiteral("-c"), QStringLiteral("echo out; echo err >&2; echo out2")});
    // The single flag is wrapped so that both arms of the conditional have the same type.
    p.SetOptions(merge ? (poUsePipes | poStderrToOutPut) : TProcessOptions(poUsePipes));
    p.Execute();
    QVERIFY(p.Output());
    QVERIFY(p.Input());
    if (merge) {
        // When merged, there is no stderr pipe, and the three lines arrive in the order the shell
        // wrote them.
        QVERIFY(!p.Stderr());
        QCOMPARE(readAll(p.Output()), QByteArray("out\nerr\nout2\n"));
    } else {
        QVERIFY(p.Stderr());
        QCOMPARE(readAll(p.Output()), QByteArray("out\nout2\n"));
        QCOMPARE(readAll(p.Stderr()), QByteArray("err\n"));
    }
    p.WaitOnExit();
    QCOMPARE(p.ExitStatus(), 0);
}

void TestProcess::readAfterEnd()
{
    TProcess p;
    p.SetApplicationName(QStringLiteral("seq"));
    p.SetParameters({QStringLiteral("100")});
    p.SetOptions(poUsePipes | poStderrToOutPut);
    p.Execute();
    QVERIFY(p.WaitOnExit());
    QVERIFY(!p.Running());
    const QByteArray expected = expectedSeq(100);
    QCOMPARE(p.Output()->NumBytesAvailable(), quint32(expected.size()));
    QCOMPARE(readAll(p.Output()), expected);
    char c;
    // A read at end of data returns 0 rather than throwing. Position counts every byte consumed,
    // here 292.
    QCOMPARE(p.Output()->Read(&c, 1), qint64(0));
    QCOMPARE(p.Output()->Position(), qint64(expected.size()));
}

void TestProcess::runningAndExitStatus()
{
    TProcess p;
    // The shell waits for one line on stdin and exits with it as its status, so the child stays
    // alive until "7" is written.
    p.SetCommandLine(QStringLiteral("sh -c \"read x; exit $x\""));
    p.SetOptions(poUsePipes);
    p.Execute();
    QVERIFY(p.Running());
    QVERIFY(p.Active());
    QCOMPARE(p.ExitStatus(), TProcess::StillActive);
    QCOMPARE(p.Input()->Write("7\n", 2), qint64(2));
    QVERIFY(p.WaitOnExit());
    QVERIFY(!p.Running());
    QCOMPARE(p.ExitStatus(), 7);
    // Terminate on a child that has already ended returns false and leaves the recorded status at
    // 7.
    QVERIFY(!p.Terminate(0));
    QCOMPARE(p.ExitStatus(), 7);
}

void TestProcess::terminate_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("zero") << 0;
    QTest::newRow("five") << 5;
}

void TestProcess::terminate()
{
    QFETCH(int, code);
    TProcess p;
    p.SetApplicationName(QStringLiteral("sleep"));
    p.SetParameters({QStringLiteral("30")});
    p.Execute();
    QVERIFY(p.Running());
    // ExitStatus afterwards reports the code given to Terminate, for 0 as well as 5, and a second
    // Terminate returns false.
    QVERIFY(p.Terminate(code));
    QVERIFY(p.WaitOnExit());
    QCOMPARE(p.ExitStatus(), code);
    QVERIFY(!p.Terminate(code));
}

void TestProcess::terminateGracefully()
{
    // A child that cleans up on SIGTERM gets the chance to; one that ignores
    // it is killed once the grace time is over.
    TProcess polite;
    polite.SetCommandLine(QStringLiteral("sh -c \"trap 'echo bye; exit 3' TERM; echo ready; while :; do sleep 0.05; done\""));
    polite.SetOptions(poUsePipes | poStderrToOutPut);
    polite.Execute();
    char buf[6] = {};
    // Reading exactly "ready\n" proves the trap is installed before the signal is sent.
    QCOMPARE(polite.Output()->Read(buf, 6), qint64(6));
    // The trap ran, as "bye\n" shows, yet ExitStatus is the 0 passed to Terminate, not the 3 the
    // trap exits with.
    QVERIFY(polite.Terminate(0, 2000));
    QVERIFY(polite.WaitOnExit());
    QCOMPARE(polite.ExitStatus(), 0);
    QCOMPARE(readAll(polite.Output()), QByteArray("bye\n"));

    TProcess stubborn;
    stubborn.SetCommandLine(QStringLiteral("sh -c \"trap '' TERM; echo ready; while :; do sleep 0.05; done\""));
    stubborn.SetOptions(poUsePipes | poStderrToOutPut);
    stubborn.Execute();
    QCOMPARE(stubborn.Output()->Read(buf, 6), qint64(6));
    QElapsedTimer t;
    t.start();
    // The trap with an empty action ignores TERM, so the child only ends once the 200 ms grace
    // time runs out. The 5 s bound shows Terminate does not wait forever.
    QVERIFY(stubborn.Terminate(4, 200));
    QVERIFY(stubborn.WaitOnExit());
    QVERIFY(t.elapsed() < 5000);
    QCOMPARE(stubborn.ExitStatus(), 4);
}

void TestProcess::options_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("kept");
    // Rows pair the options given with what Options() keeps. poNewConsole beats poNoConsole,
    // poRunSuspended drops poWaitOnExit, and every other combination is stored unchanged.
    QTest::newRow("new console wins") << int(poNoConsole | poNewConsole) << int(poNewConsole);
    QTest::newRow("suspended cancels wait") << int(poRunSuspended | poWaitOnExit) << int(poRunSuspended);
    QTest::newRow("pipes kept") << int(poUsePipes | poStderrToOutPut | poNoConsole)
                                << int(poUsePipes | poStderrToOutPut | poNoConsole);
    QTest::newRow("debug stored") << int(poDebugProcess | poDebugOnlyThisProcess | poDefaultErrorMode)
                                  << int(poDebugProcess | poDebugOnlyThisProcess | poDefaultErrorMode);
}

void TestProcess::options()
{
    QFETCH(int, given);
    QFETCH(int, kept);
    TProcess p;
    p.SetOptions(TProcessOptions::fromInt(given));
    QCOMPARE(p.Options().toInt(), kept);
}

void TestProcess::windowProperties()
{
    TProcess p;
    QCOMPARE(p.Priority(), ppNormal);
    QCOMPARE(p.ShowWindow(), swoNone);
    QVERIFY(p.InheritHandles());
    QVERIFY(p.Environment().isEmpty());
    QCOMPARE(p.StartupOptions().toInt(), 0);

    // Setting the left edge to 0 leaves the startup options at 0. Setting the columns adds
    // suoUseCountChars, and a rectangle adds the size and position flags.
    p.SetWindowLeft(0);
    QCOMPARE(p.StartupOptions().toInt(), 0);
    p.SetWindowColumns(80);
    QCOMPARE(p.StartupOptions().toInt(), int(suoUseCountChars));
    p.SetWindowRect(QRect(10, 20, 300, 200));
    QCOMPARE(p.WindowLeft(), 10u);
    QCOMPARE(p.WindowTop(), 20u);
    QCOMPARE(p.WindowWidth(), 300u);
    QCOMPARE(p.WindowHeight(), 200u);
    QCOMPARE(p.WindowRect(), QRect(10, 20, 300, 200));
    QCOMPARE(p.StartupOptions().toInt(), int(suoUseCountChars | suoUseSize | suoUsePosition));

    // Stored without effect: the child still runs.
    p.SetShowWindow(swoShowMaximized);
    p.SetFillAttribute(7);
    p.SetConsoleTitle(QStringLiteral("t"));
    p.SetDesktop(QStringLiteral("d"));
    p.SetPriority(ppHigh);
    p.SetCommandLine(QStringLiteral("true"));
    p.Execute();
    QVERIFY(p.WaitOnExit());
    QCOMPARE(p.ExitStatus(), 0);
}

void TestProcess::freeingLeavesChildRunning()
{
    // A unique_ptr lets the test destroy the TProcess halfway through while the child keeps
    // running.
    auto p = std::make_unique<TProcess>();
    p->SetCommandLine(QStringLiteral("sleep 30"));
    p->SetOptions(poUsePipes);
    p->Execute();
    const pid_t pid = p->ProcessID();
    // The handles are saved before destruction. Afterwards, fcntl failing with EBADF on each one
    // shows the destructor closed all three of the parent's ends.
    const int fds[] = {p->Input()->Handle(), p->Output()->Handle(), p->Stderr()->Handle()};
    p.reset();
    for (int fd : fds)
        QVERIFY(::fcntl(fd, F_GETFD) == -1 && errno == EBADF);
    // After 100 ms the sleep child must still be sleeping or running. The test then kills it
    // itself and allows 5 s for it to end.
    QThread::msleep(100);
    const char st = procState(pid);
    QVERIFY2(st == 'S' || st == 'R', "child should still run");
    ::kill(pid, SIGKILL);
    QTRY_VERIFY_WITH_TIMEOUT(goneOrZombie(pid), 5000);
}

void TestProcess::seek()
{
    TProcess p;
    p.SetCommandLine(QStringLiteral("seq 1000"));
    p.SetOptions(poUsePipes | poStderrToOutPut);
    p.Execute();
    // seq 1000 writes 3893 bytes (18 + 270 + 3600 + 5), all of which sit in the pipe once the
    // child has been collected.
    p.WaitOnExit();
    const QByteArray all = expectedSeq(1000);
    TInputPipeStream *out = p.Output();

    // Seeking on the read side skips bytes forward. soBeginning is accepted only for a target at
    // or past the current position, so 300 works from 250 but 100 does not. A negative move and
    // soEnd both throw EPipeSeek.
    QCOMPARE(out->Seek(250, soCurrent), qint64(250));
    QCOMPARE(out->Position(), qint64(250));
    QVERIFY_THROWS_EXCEPTION(EPipeSeek, out->Seek(-1, soCurrent));
    QVERIFY_THROWS_EXCEPTION(EPipeSeek, out->Seek(100, soBeginning));
    QVERIFY_THROWS_EXCEPTION(EPipeSeek, out->Seek(0, soEnd));
    QCOMPARE(out->Seek(0, soCurrent), qint64(250));
    QCOMPARE(out->Seek(300, soBeginning), qint64(300));
    QCOMPARE(readAll(out), all.mid(300));
    // Past the end: stops at the end of data.
    QCOMPARE(out->Seek(50, soCurrent), qint64(all.size()));
}

void TestProcess::pipeErrors()
{
    TProcess p;
    p.SetCommandLine(QStringLiteral("true"));
    p.SetOptions(poUsePipes);
    p.Execute();
    char c = 0;
    try {
        // Reading the input side and writing the output side both throw EStreamError. The message
        // names OutputPipeStream for the input side and InputPipeStream for the output side.
        p.Input()->Read(&c, 1);
        QFAIL("no exception");
    } catch (const EStreamError &e) {
        QCOMPARE(QByteArray(e.what()), QByteArray("Cannot read from OutputPipeStream"));
    }
    try {
        p.Output()->Write(&c, 1);
        QFAIL("no exception");
    } catch (const EStreamError &e) {
        QCOMPARE(QByteArray(e.what()), QByteArray("Cannot write to InputPipeStream"));
    }
    try {
        // Seeking on the write side throws EPipeError even for a zero move.
        p.Input()->Seek(0, soCurrent);
        QFAIL("no exception");
    } catch (const EPipeError &e) {
        QCOMPARE(QByteArray(e.what()), QByteArray("Cannot seek on pipes"));
    }
    p.WaitOnExit();
    // CloseOutput clears Output(). Closing a side that is already closed, or closing the other
    // sides, does not throw.
    p.CloseOutput();
    QVERIFY(!p.Output());
    p.CloseOutput();
    p.CloseInput();
    p.CloseStderr();
    QVERIFY(!p.Input());
    QVERIFY(!p.Stderr());
}

void TestProcess::failedStart_data()
{
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("message");

    // Each row expects "Failed to execute", the command as written, " : ", then a number; a folder
    // gives a different number than a missing file.
    QTest::newRow("missing program on PATH")
        << QString() << "no-such-program-qs a \"b c\""
        << "Failed to execute no-such-program-qs a \"b c\" : 2";
    QTest::newRow("missing file")
        << "/nonexistent/ffmpeg" << QString() << "Failed to execute /nonexistent/ffmpeg : 2";
    QTest::newRow("folder")
        << "/tmp" << QString() << "Failed to execute /tmp : 13";
}

void TestProcess::failedStart()
{
    QFETCH(QString, application);
    QFETCH(QString, commandLine);
    QFETCH(QString, message);
    TProcess p;
    p.SetApplicationName(application);
    p.SetCommandLine(commandLine);
    p.SetOptions(poUsePipes | poStderrToOutPut);
    try {
        p.Execute();
        QFAIL("no exception");
    } catch (const EProcess &e) {
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
    QVERIFY(!p.Running());
    // The parent's ends exist after a failed start too and read as closed.
    QVERIFY(p.Output());
    char c;
    QCOMPARE(p.Output()->Read(&c, 1), qint64(0));
}

void TestProcess::inputPipe()
{
    TProcess p;
    p.SetCommandLine(QStringLiteral("cat"));
    p.SetOptions(poUsePipes | poStderrToOutPut);
    p.Execute();
    QCOMPARE(p.Input()->Write("hello\n", 6), qint64(6));
    // Closing input gives cat end of data. Without it, cat never exits and readAll would block.
    p.CloseInput();
    QCOMPARE(readAll(p.Output()), QByteArray("hello\n"));
    QVERIFY(p.WaitOnExit());
    QCOMPARE(p.ExitStatus(), 0);
}

void TestProcess::writeToGoneReader()
{
    TProcess p;
    p.SetCommandLine(QStringLiteral("true"));
    p.SetOptions(poUsePipes);
    p.Execute();
    p.WaitOnExit();
    // No SIGPIPE ends the test; the write just reports 0.
    QCOMPARE(p.Input()->Write("x", 1), qint64(0));
}

void TestProcess::environmentAndDirectory()
{
    // The folder name holds a space and a non-ASCII letter to show the path reaches the child
    // intact.
    const QString dir = QsTest::scratchDir() + QStringLiteral("/work dir \u00e9");
    QVERIFY(QDir().mkpath(dir));
    TProcess p;
    p.SetApplicationName(QStringLiteral("/bin/sh"));
    p.SetParameters({QStringLiteral("-c"), QStringLiteral("echo \"$QS_A|$HOME\"; pwd")});
    p.SetEnvironment({QStringLiteral("QS_A=value with blanks")});
    p.SetCurrentDirectory(dir);
    p.SetOptions(poUsePipes | poStderrToOutPut);
    p.Execute();
    // SetEnvironment replaces the whole environment, so HOME prints empty, QS_A keeps its blanks
    // and pwd prints the folder.
    QCOMPARE(QString::fromUtf8(readAll(p.Output())),
             QStringLiteral("value with blanks|\n") + dir + QLatin1Char('\n'));
    p.WaitOnExit();

    TProcess bad;
    bad.SetCommandLine(QStringLiteral("true"));
    bad.SetCurrentDirectory(dir + QStringLiteral("/missing"));
    // A current directory that does not exist makes Execute throw EProcess.
    QVERIFY_THROWS_EXCEPTION(EProcess, bad.Execute());
}

void TestProcess::noDescriptorLeaks()
{
    // A descriptor opened without close-on-exec elsewhere in the program must
    // not reach the child either.
    int stray[2];
    // This pipe is made without close-on-exec, so only TProcess can keep it from reaching the
    // child.
    QCOMPARE(::pipe(stray), 0);
    TProcess p;
    p.SetApplicationName(QStringLiteral("/bin/sh"));
    // Built-ins only, so the shell opens nothing while it looks.
    p.SetParameters({QStringLiteral("-c"),
                     QStringLiteral("i=0; while [ $i -lt 1024 ]; do [ -e /proc/$$/fd/$i ] && printf '%s ' $i; i=$((i+1)); done")});
    p.SetOptions(poUsePipes | poStderrToOutPut);
    p.Execute();
    const QByteArray fds = readAll(p.Output()).trimmed();
    p.WaitOnExit();
    ::close(stray[0]);
    ::close(stray[1]);
    // The shell checks descriptors 0 to 1023 under /proc. Only the three standard ones may be
    // open.
    QCOMPARE(fds, QByteArray("0 1 2"));
    // Both stray descriptors are above 2, so they would have been listed if they had leaked.
    QVERIFY(stray[0] > 2 && stray[1] > 2);
}

void TestProcess::childStartsClean_data()
{
    QTest::addColumn<int>("options");
    // poNoConsole should make the child a session leader. poNewProcessGroup should put it in its
    // own group, and that row also sets idle priority.
    QTest::newRow("own session") << int(poUsePipes | poStderrToOutPut | poNoConsole);
    QTest::newRow("new group, idle") << int(poUsePipes | poStderrToOutPut | poNewProcessGroup);
    QTest::newRow("suspended") << int(poUsePipes | poStderrToOutPut | poNoConsole | poRunSuspended);
}

void TestProcess::childStartsClean()
{
    // Whatever the starting thread blocks or ignores, the child starts with
    // no blocked signals, the usual termination signals at their defaults,
    // in its own session or group as asked, and at the asked priority.
    QFETCH(int, options);
    const TProcessOptions opts = TProcessOptions::fromInt(options);
    // SIGUSR1 and SIGTERM are blocked and SIGPIPE and SIGHUP ignored in this thread only around
    // Execute, then restored. The child would inherit them unless Execute resets them.
    sigset_t block, previous;
    sigemptyset(&block);
    sigaddset(&block, SIGUSR1);
    sigaddset(&block, SIGTERM);
    QCOMPARE(::pthread_sigmask(SIG_BLOCK, &block, &previous), 0);
    struct sigaction ignore {}, oldPipe {}, oldHup {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &oldPipe);
    ::sigaction(SIGHUP, &ignore, &oldHup);

    TProcess p;
    p.SetApplicationName(QStringLiteral("/bin/cat"));
    p.SetParameters({QStringLiteral("/proc/self/status"), QStringLiteral("/proc/self/stat")});
    p.SetOptions(opts);
    // Priority is set only in the rows that check nice below.
    if (!(opts & poNoConsole))
        p.SetPriority(ppIdle);
    p.Execute();

    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    ::sigaction(SIGPIPE, &oldPipe, nullptr);
    ::sigaction(SIGHUP, &oldHup, nullptr);

    if (opts & poRunSuspended) {
        // A suspended child shows state 'T' until Resume.
        QTRY_COMPARE(procState(pid_t(p.ProcessID())), 'T');
        p.Resume();
    }
    const QByteArray out = readAll(p.Output());
    QVERIFY(p.WaitOnExit());
    QCOMPARE(p.ExitStatus(), 0);

    // Returns the rest of the first /proc/self/status line that starts with the given name,
    // trimmed; returns empty when there is none.
    auto field = [&out](const char *name) {
        for (const QByteArray &line : out.split('\n'))
            if (line.startsWith(name))
                return line.mid(qstrlen(name)).trimmed();
        return QByteArray();
    };
    QCOMPARE(field("SigBlk:"), QByteArray("0000000000000000"));
    const qulonglong ignored = field("SigIgn:").toULongLong(nullptr, 16);
    // SigIgn is a hex mask in which signal n sets bit n-1.
    QCOMPARE(ignored & (1ULL << (SIGPIPE - 1)), 0ULL);
    QCOMPARE(ignored & (1ULL << (SIGHUP - 1)), 0ULL);

    // /proc/self/stat: pid (comm) state ppid pgrp session ... nice is field 19.
    const QByteArray stat = out.mid(out.lastIndexOf(')') + 2);
    const QList<QByteArray> f = stat.split(' ');
    QVERIFY(f.size() > 17);
    const qint64 pid = p.ProcessID();
    QCOMPARE(f.at(1).toLongLong(), qint64(::getpid()));
    if (opts & poNoConsole) {
        QCOMPARE(f.at(3).toLongLong(), pid); // session leader
    } else {
        QCOMPARE(f.at(2).toLongLong(), pid); // own group
        QCOMPARE(f.at(16).toInt(), 19);      // nice
    }
}

void TestProcess::argumentsStayWhole()
{
    // The arguments hold spaces, quotes, substitution syntax, something that looks like an option,
    // a newline, non-ASCII text and an empty string. Each must reach the program as one literal
    // argument.
    const QStringList hostile{QStringLiteral("a b"), QStringLiteral("\"q\""), QStringLiteral("$(touch x)"),
                              QStringLiteral("`id`"), QStringLiteral("-n"), QStringLiteral("line\nbreak"),
                              QStringLiteral("\u65e5\u672c"), QString()};
    TProcess p;
    p.SetApplicationName(QStringLiteral("printf"));
    // printf repeats "[%s]" for each argument, so the empty one prints "[]".
    p.SetParameters(QStringList{QStringLiteral("[%s]")} << hostile);
    p.SetOptions(poUsePipes | poStderrToOutPut);
    p.Execute();
    QByteArray expected;
    for (const QString &a : hostile)
        expected += '[' + a.toUtf8() + ']';
    QCOMPARE(readAll(p.Output()), expected);
    p.WaitOnExit();
    QCOMPARE(p.ExitStatus(), 0);
}

void TestProcess::runSuspended()
{
    TProcess p;
    p.SetCommandLine(QStringLiteral("echo woke"));
    p.SetOptions(poUsePipes | poStderrToOutPut | poRunSuspended);
    p.Execute();
    // Right after Execute the child is stopped. After 100 ms it has still written nothing, and
    // Resume returns 1.
    QCOMPARE(procState(p.ProcessID()), 'T');
    QThread::msleep(100);
    QCOMPARE(p.Output()->NumBytesAvailable(), quint32(0));
    QVERIFY(p.Running());
    QCOMPARE(p.Resume(), 1);
    QCOMPARE(readAll(p.Output()), QByteArray("woke\n"));
    QVERIFY(p.WaitOnExit());
    QCOMPARE(p.ExitStatus(), 0);
}

void TestProcess::waitOnExitOption()
{
    TProcess p;
    p.SetCommandLine(QStringLiteral("sh -c \"sleep 0.2; exit 4\""));
    // With poWaitOnExit, Execute returns only after the child has ended, so the status of 4 is
    // ready immediately.
    p.SetOptions(poWaitOnExit);
    p.Execute();
    QVERIFY(!p.Running());
    QCOMPARE(p.ExitStatus(), 4);
}

void TestProcess::childDiesWithParent()
{
    // A parent process that is killed outright takes its child along.
    int report[2];
    QCOMPARE(::pipe(report), 0);
    // The forked helper starts a sleep child through TProcess and reports its pid back through the
    // pipe. If Execute throws, it reports -1.
    const pid_t parent = ::fork();
    if (parent == 0) {
        ::close(report[0]);
        pid_t child = -1;
        try {
            TProcess p;
            p.SetCommandLine(QStringLiteral("sleep 60"));
            p.Execute();
            child = p.ProcessID();
        } catch (...) {
        }
        // _exit keeps the forked copy from running this test process's exit handlers.
        if (::write(report[1], &child, sizeof child) != ssize_t(sizeof child))
            ::_exit(2);
        ::pause();
        ::_exit(0);
    }
    ::close(report[1]);
    pid_t child = -1;
    QCOMPARE(::read(report[0], &child, sizeof child), ssize_t(sizeof child));
    ::close(report[0]);
    QVERIFY(child > 0);
    // The child must be alive before its parent is killed, or the final check would prove nothing.
    QVERIFY(!goneOrZombie(child));
    ::kill(parent, SIGKILL);
    ::waitpid(parent, nullptr, 0);
    QTRY_VERIFY_WITH_TIMEOUT(goneOrZombie(child), 5000);
}

void TestProcess::executeAgainCollectsEarlierChild()
{
    // Running the same component again must not leave the first child, which
    // ended unobserved, behind as a zombie.
    TProcess p;
    p.SetCommandLine(QStringLiteral("true"));
    p.Execute();
    const pid_t first = p.ProcessID();
    // Nothing collects the first child, so it stays a zombie until the next Execute.
    QTRY_COMPARE_WITH_TIMEOUT(procState(first), 'Z', 5000);
    p.Execute();
    QVERIFY(p.ProcessID() != first);
    // The second Execute must collect the first child, which then disappears from /proc and reads
    // as 0.
    QTRY_COMPARE_WITH_TIMEOUT(procState(first), char(0), 5000);
    QVERIFY(p.WaitOnExit());
    QCOMPARE(p.ExitStatus(), 0);
}

QS_TEST_GUILESS_MAIN(TestProcess)
#include "tst_process.moc"
