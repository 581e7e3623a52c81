#include "engine/childprocess.h"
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
QByteArray readAll(PipeReader *s)
{
    QByteArray all;
    char buf[512];
    qint64 n;
    while ((n = s->read(buf, sizeof buf)) > 0)
        all.append(buf, n);
    return all;
}

// Process state letter from /proc, or 0 when the process is gone.
char procState(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = f.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() ? line.at(close + 2) : 0;
}

bool goneOrZombie(pid_t pid)
{
    const char st = procState(pid);
    return st == 0 || st == 'Z' || st == 'X';
}

QByteArray expectedSeq(int n)
{
    QByteArray all;
    for (int i = 1; i <= n; ++i)
        all += QByteArray::number(i) + '\n';
    return all;
}

} // namespace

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
    void defaults();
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
    ChildProcess p;
    p.setOptions(ProcessUsePipes);
    try {
        p.execute();
        QFAIL("no exception");
    } catch (const ProcessError &e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Cannot execute empty command-line"));
    }
    // No pipe is made when there is nothing to run.
    QVERIFY(!p.output());
    QVERIFY(!p.input());
    QVERIFY(!p.isRunning());
}

void TestProcess::commandLineOnly()
{
    ChildProcess p;
    p.setCommandLine(QStringLiteral("sh -c \"echo one two\""));
    p.setOptions(ProcessUsePipes);
    p.execute();
    QVERIFY(p.processId() > 0);
    QCOMPARE(readAll(p.output()), QByteArray("one two\n"));
    QVERIFY(p.waitForExit());
    QCOMPARE(p.exitStatus(), 0);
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
    ChildProcess p;
    p.setApplicationName(QStringLiteral("/bin/sh"));
    p.setParameters({QStringLiteral("-c"), QStringLiteral("echo out; echo err >&2; echo out2")});
    p.setOptions(merge ? (ProcessUsePipes | ProcessStderrToOutput) : ProcessOptions(ProcessUsePipes));
    p.execute();
    QVERIFY(p.output());
    QVERIFY(p.input());
    if (merge) {
        QVERIFY(!p.errorOutput());
        QCOMPARE(readAll(p.output()), QByteArray("out\nerr\nout2\n"));
    } else {
        QVERIFY(p.errorOutput());
        QCOMPARE(readAll(p.output()), QByteArray("out\nout2\n"));
        QCOMPARE(readAll(p.errorOutput()), QByteArray("err\n"));
    }
    p.waitForExit();
    QCOMPARE(p.exitStatus(), 0);
}

void TestProcess::readAfterEnd()
{
    ChildProcess p;
    p.setApplicationName(QStringLiteral("seq"));
    p.setParameters({QStringLiteral("100")});
    p.setOptions(ProcessUsePipes | ProcessStderrToOutput);
    p.execute();
    QVERIFY(p.waitForExit());
    QVERIFY(!p.isRunning());
    const QByteArray expected = expectedSeq(100);
    QCOMPARE(p.output()->bytesAvailable(), quint32(expected.size()));
    QCOMPARE(readAll(p.output()), expected);
    char c;
    QCOMPARE(p.output()->read(&c, 1), qint64(0));
    QCOMPARE(p.output()->position(), qint64(expected.size()));
}

void TestProcess::runningAndExitStatus()
{
    ChildProcess p;
    p.setCommandLine(QStringLiteral("sh -c \"read x; exit $x\""));
    p.setOptions(ProcessUsePipes);
    p.execute();
    QVERIFY(p.isRunning());
    QVERIFY(p.isActive());
    QCOMPARE(p.exitStatus(), ChildProcess::StillActive);
    QCOMPARE(p.input()->write("7\n", 2), qint64(2));
    QVERIFY(p.waitForExit());
    QVERIFY(!p.isRunning());
    QCOMPARE(p.exitStatus(), 7);
    QVERIFY(!p.terminate(0));
    QCOMPARE(p.exitStatus(), 7);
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
    ChildProcess p;
    p.setApplicationName(QStringLiteral("sleep"));
    p.setParameters({QStringLiteral("30")});
    p.execute();
    QVERIFY(p.isRunning());
    QVERIFY(p.terminate(code));
    QVERIFY(p.waitForExit());
    QCOMPARE(p.exitStatus(), code);
    QVERIFY(!p.terminate(code));
}

void TestProcess::terminateGracefully()
{
    // A child that cleans up on SIGTERM gets the chance to; one that ignores
    // it is killed once the grace time is over.
    ChildProcess polite;
    polite.setCommandLine(QStringLiteral("sh -c \"trap 'echo bye; exit 3' TERM; echo ready; while :; do sleep 0.05; done\""));
    polite.setOptions(ProcessUsePipes | ProcessStderrToOutput);
    polite.execute();
    char buf[6] = {};
    QCOMPARE(polite.output()->read(buf, 6), qint64(6));
    QVERIFY(polite.terminate(0, 2000));
    QVERIFY(polite.waitForExit());
    QCOMPARE(polite.exitStatus(), 0);
    QCOMPARE(readAll(polite.output()), QByteArray("bye\n"));

    ChildProcess stubborn;
    stubborn.setCommandLine(QStringLiteral("sh -c \"trap '' TERM; echo ready; while :; do sleep 0.05; done\""));
    stubborn.setOptions(ProcessUsePipes | ProcessStderrToOutput);
    stubborn.execute();
    QCOMPARE(stubborn.output()->read(buf, 6), qint64(6));
    QElapsedTimer t;
    t.start();
    QVERIFY(stubborn.terminate(4, 200));
    QVERIFY(stubborn.waitForExit());
    QVERIFY(t.elapsed() < 5000);
    QCOMPARE(stubborn.exitStatus(), 4);
}

void TestProcess::options_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("kept");
    QTest::newRow("suspended cancels wait") << int(ProcessRunSuspended | ProcessWaitOnExit) << int(ProcessRunSuspended);
    QTest::newRow("pipes kept") << int(ProcessUsePipes | ProcessStderrToOutput | ProcessNoConsole)
                                << int(ProcessUsePipes | ProcessStderrToOutput | ProcessNoConsole);
}

void TestProcess::options()
{
    QFETCH(int, given);
    QFETCH(int, kept);
    ChildProcess p;
    p.setOptions(ProcessOptions::fromInt(given));
    QCOMPARE(p.options().toInt(), kept);
}

void TestProcess::defaults()
{
    ChildProcess p;
    QVERIFY(p.environment().isEmpty());
    QCOMPARE(p.options().toInt(), 0);

    // No options at all: the child shares our standard streams and runs.
    p.setCommandLine(QStringLiteral("true"));
    p.execute();
    QVERIFY(p.waitForExit());
    QCOMPARE(p.exitStatus(), 0);
}

void TestProcess::freeingLeavesChildRunning()
{
    auto p = std::make_unique<ChildProcess>();
    p->setCommandLine(QStringLiteral("sleep 30"));
    p->setOptions(ProcessUsePipes);
    p->execute();
    const pid_t pid = p->processId();
    const int fds[] = {p->input()->handle(), p->output()->handle(), p->errorOutput()->handle()};
    p.reset();
    for (int fd : fds)
        QVERIFY(::fcntl(fd, F_GETFD) == -1 && errno == EBADF);
    QThread::msleep(100);
    const char st = procState(pid);
    QVERIFY2(st == 'S' || st == 'R', "child should still run");
    ::kill(pid, SIGKILL);
    QTRY_VERIFY_WITH_TIMEOUT(goneOrZombie(pid), 5000);
}

void TestProcess::seek()
{
    ChildProcess p;
    p.setCommandLine(QStringLiteral("seq 1000"));
    p.setOptions(ProcessUsePipes | ProcessStderrToOutput);
    p.execute();
    p.waitForExit();
    const QByteArray all = expectedSeq(1000);
    PipeReader *out = p.output();

    QCOMPARE(out->seek(250, SeekCurrent), qint64(250));
    QCOMPARE(out->position(), qint64(250));
    QVERIFY_THROWS_EXCEPTION(PipeSeekError, out->seek(-1, SeekCurrent));
    QVERIFY_THROWS_EXCEPTION(PipeSeekError, out->seek(100, SeekBeginning));
    QVERIFY_THROWS_EXCEPTION(PipeSeekError, out->seek(0, SeekEnd));
    QCOMPARE(out->seek(0, SeekCurrent), qint64(250));
    QCOMPARE(out->seek(300, SeekBeginning), qint64(300));
    QCOMPARE(readAll(out), all.mid(300));
    // Past the end: stops at the end of data.
    QCOMPARE(out->seek(50, SeekCurrent), qint64(all.size()));
}

void TestProcess::pipeErrors()
{
    ChildProcess p;
    p.setCommandLine(QStringLiteral("true"));
    p.setOptions(ProcessUsePipes);
    p.execute();
    char c = 0;
    try {
        p.input()->read(&c, 1);
        QFAIL("no exception");
    } catch (const StreamError &e) {
        QCOMPARE(QByteArray(e.what()), QByteArray("Cannot read from OutputPipeStream"));
    }
    try {
        p.output()->write(&c, 1);
        QFAIL("no exception");
    } catch (const StreamError &e) {
        QCOMPARE(QByteArray(e.what()), QByteArray("Cannot write to InputPipeStream"));
    }
    try {
        p.input()->seek(0, SeekCurrent);
        QFAIL("no exception");
    } catch (const PipeError &e) {
        QCOMPARE(QByteArray(e.what()), QByteArray("Cannot seek on pipes"));
    }
    p.waitForExit();
    p.closeOutput();
    QVERIFY(!p.output());
    p.closeOutput();
    p.closeInput();
    p.closeStderr();
    QVERIFY(!p.input());
    QVERIFY(!p.errorOutput());
}

void TestProcess::failedStart_data()
{
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("message");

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
    ChildProcess p;
    p.setApplicationName(application);
    p.setCommandLine(commandLine);
    p.setOptions(ProcessUsePipes | ProcessStderrToOutput);
    try {
        p.execute();
        QFAIL("no exception");
    } catch (const ProcessError &e) {
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
    QVERIFY(!p.isRunning());
    // The parent's ends exist after a failed start too and read as closed.
    QVERIFY(p.output());
    char c;
    QCOMPARE(p.output()->read(&c, 1), qint64(0));
}

void TestProcess::inputPipe()
{
    ChildProcess p;
    p.setCommandLine(QStringLiteral("cat"));
    p.setOptions(ProcessUsePipes | ProcessStderrToOutput);
    p.execute();
    QCOMPARE(p.input()->write("hello\n", 6), qint64(6));
    p.closeInput();
    QCOMPARE(readAll(p.output()), QByteArray("hello\n"));
    QVERIFY(p.waitForExit());
    QCOMPARE(p.exitStatus(), 0);
}

void TestProcess::writeToGoneReader()
{
    ChildProcess p;
    p.setCommandLine(QStringLiteral("true"));
    p.setOptions(ProcessUsePipes);
    p.execute();
    p.waitForExit();
    // No SIGPIPE ends the test; the write just reports 0.
    QCOMPARE(p.input()->write("x", 1), qint64(0));
}

void TestProcess::environmentAndDirectory()
{
    const QString dir = QsTest::scratchDir() + QStringLiteral("/work dir \u00e9");
    QVERIFY(QDir().mkpath(dir));
    ChildProcess p;
    p.setApplicationName(QStringLiteral("/bin/sh"));
    p.setParameters({QStringLiteral("-c"), QStringLiteral("echo \"$QS_A|$HOME\"; pwd")});
    p.setEnvironment({QStringLiteral("QS_A=value with blanks")});
    p.setCurrentDirectory(dir);
    p.setOptions(ProcessUsePipes | ProcessStderrToOutput);
    p.execute();
    QCOMPARE(QString::fromUtf8(readAll(p.output())),
             QStringLiteral("value with blanks|\n") + dir + QLatin1Char('\n'));
    p.waitForExit();

    ChildProcess bad;
    bad.setCommandLine(QStringLiteral("true"));
    bad.setCurrentDirectory(dir + QStringLiteral("/missing"));
    QVERIFY_THROWS_EXCEPTION(ProcessError, bad.execute());
}

void TestProcess::noDescriptorLeaks()
{
    // A descriptor opened without close-on-exec elsewhere in the program must
    // not reach the child either.
    int stray[2];
    QCOMPARE(::pipe(stray), 0);
    ChildProcess p;
    p.setApplicationName(QStringLiteral("/bin/sh"));
    // Built-ins only, so the shell opens nothing while it looks.
    p.setParameters({QStringLiteral("-c"),
                     QStringLiteral("i=0; while [ $i -lt 1024 ]; do [ -e /proc/$$/fd/$i ] && printf '%s ' $i; i=$((i+1)); done")});
    p.setOptions(ProcessUsePipes | ProcessStderrToOutput);
    p.execute();
    const QByteArray fds = readAll(p.output()).trimmed();
    p.waitForExit();
    ::close(stray[0]);
    ::close(stray[1]);
    QCOMPARE(fds, QByteArray("0 1 2"));
    QVERIFY(stray[0] > 2 && stray[1] > 2);
}

void TestProcess::childStartsClean_data()
{
    QTest::addColumn<int>("options");
    QTest::newRow("own session") << int(ProcessUsePipes | ProcessStderrToOutput | ProcessNoConsole);
    QTest::newRow("new group, idle")
        << int(ProcessUsePipes | ProcessStderrToOutput | ProcessNewGroup | ProcessIdlePriority);
    QTest::newRow("suspended") << int(ProcessUsePipes | ProcessStderrToOutput | ProcessNoConsole | ProcessRunSuspended);
}

void TestProcess::childStartsClean()
{
    // Whatever the starting thread blocks or ignores, the child starts with
    // no blocked signals, the usual termination signals at their defaults,
    // in its own session or group as asked, and at the asked priority.
    QFETCH(int, options);
    const ProcessOptions opts = ProcessOptions::fromInt(options);
    sigset_t block, previous;
    sigemptyset(&block);
    sigaddset(&block, SIGUSR1);
    sigaddset(&block, SIGTERM);
    QCOMPARE(::pthread_sigmask(SIG_BLOCK, &block, &previous), 0);
    struct sigaction ignore {}, oldPipe {}, oldHup {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &oldPipe);
    ::sigaction(SIGHUP, &ignore, &oldHup);

    ChildProcess p;
    p.setApplicationName(QStringLiteral("/bin/cat"));
    p.setParameters({QStringLiteral("/proc/self/status"), QStringLiteral("/proc/self/stat")});
    p.setOptions(opts);
    p.execute();

    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    ::sigaction(SIGPIPE, &oldPipe, nullptr);
    ::sigaction(SIGHUP, &oldHup, nullptr);

    if (opts & ProcessRunSuspended) {
        QTRY_COMPARE(procState(pid_t(p.processId())), 'T');
        p.resume();
    }
    const QByteArray out = readAll(p.output());
    QVERIFY(p.waitForExit());
    QCOMPARE(p.exitStatus(), 0);

    auto field = [&out](const char *name) {
        for (const QByteArray &line : out.split('\n'))
            if (line.startsWith(name))
                return line.mid(qstrlen(name)).trimmed();
        return QByteArray();
    };
    QCOMPARE(field("SigBlk:"), QByteArray("0000000000000000"));
    const qulonglong ignored = field("SigIgn:").toULongLong(nullptr, 16);
    QCOMPARE(ignored & (1ULL << (SIGPIPE - 1)), 0ULL);
    QCOMPARE(ignored & (1ULL << (SIGHUP - 1)), 0ULL);

    // /proc/self/stat: pid (comm) state ppid pgrp session ... nice is field 19.
    const QByteArray stat = out.mid(out.lastIndexOf(')') + 2);
    const QList<QByteArray> f = stat.split(' ');
    QVERIFY(f.size() > 17);
    const qint64 pid = p.processId();
    QCOMPARE(f.at(1).toLongLong(), qint64(::getpid()));
    if (opts & ProcessNoConsole)
        QCOMPARE(f.at(3).toLongLong(), pid); // session leader
    else
        QCOMPARE(f.at(2).toLongLong(), pid); // own group
    if (opts & ProcessIdlePriority)
        QCOMPARE(f.at(16).toInt(), 19); // nice
}

void TestProcess::argumentsStayWhole()
{
    const QStringList hostile{QStringLiteral("a b"), QStringLiteral("\"q\""), QStringLiteral("$(touch x)"),
                              QStringLiteral("`id`"), QStringLiteral("-n"), QStringLiteral("line\nbreak"),
                              QStringLiteral("\u65e5\u672c"), QString()};
    ChildProcess p;
    p.setApplicationName(QStringLiteral("printf"));
    p.setParameters(QStringList{QStringLiteral("[%s]")} << hostile);
    p.setOptions(ProcessUsePipes | ProcessStderrToOutput);
    p.execute();
    QByteArray expected;
    for (const QString &a : hostile)
        expected += '[' + a.toUtf8() + ']';
    QCOMPARE(readAll(p.output()), expected);
    p.waitForExit();
    QCOMPARE(p.exitStatus(), 0);
}

void TestProcess::runSuspended()
{
    ChildProcess p;
    p.setCommandLine(QStringLiteral("echo woke"));
    p.setOptions(ProcessUsePipes | ProcessStderrToOutput | ProcessRunSuspended);
    p.execute();
    QCOMPARE(procState(p.processId()), 'T');
    QThread::msleep(100);
    QCOMPARE(p.output()->bytesAvailable(), quint32(0));
    QVERIFY(p.isRunning());
    QCOMPARE(p.resume(), 1);
    QCOMPARE(readAll(p.output()), QByteArray("woke\n"));
    QVERIFY(p.waitForExit());
    QCOMPARE(p.exitStatus(), 0);
}

void TestProcess::waitOnExitOption()
{
    ChildProcess p;
    p.setCommandLine(QStringLiteral("sh -c \"sleep 0.2; exit 4\""));
    p.setOptions(ProcessWaitOnExit);
    p.execute();
    QVERIFY(!p.isRunning());
    QCOMPARE(p.exitStatus(), 4);
}

void TestProcess::childDiesWithParent()
{
    // A parent process that is killed outright takes its child along.
    int report[2];
    QCOMPARE(::pipe(report), 0);
    const pid_t parent = ::fork();
    if (parent == 0) {
        ::close(report[0]);
        pid_t child = -1;
        try {
            ChildProcess p;
            p.setCommandLine(QStringLiteral("sleep 60"));
            p.execute();
            child = p.processId();
        } catch (...) {
        }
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
    QVERIFY(!goneOrZombie(child));
    ::kill(parent, SIGKILL);
    ::waitpid(parent, nullptr, 0);
    QTRY_VERIFY_WITH_TIMEOUT(goneOrZombie(child), 5000);
}

void TestProcess::executeAgainCollectsEarlierChild()
{
    // Running the same component again must not leave the first child, which
    // ended unobserved, behind as a zombie.
    ChildProcess p;
    p.setCommandLine(QStringLiteral("true"));
    p.execute();
    const pid_t first = p.processId();
    QTRY_COMPARE_WITH_TIMEOUT(procState(first), 'Z', 5000);
    p.execute();
    QVERIFY(p.processId() != first);
    QTRY_COMPARE_WITH_TIMEOUT(procState(first), char(0), 5000);
    QVERIFY(p.waitForExit());
    QCOMPARE(p.exitStatus(), 0);
}

QS_TEST_GUILESS_MAIN(TestProcess)
#include "tst_childprocess.moc"
