/*
 * Tests ChildProcess, which runs a program with options that choose pipes, merged standard error
 * and a new session, and reports whether the child runs, its process id and its exit code. Each
 * slot fills in a ChildProcess, calls start, reads the child's output through PipeReader until end
 * of data, and then polls isRunning until the child's status is collected. The helpers read /proc
 * to tell whether a pid still exists or is a zombie. The cases cover starts that throw
 * ProcessError, ending a child with or without a grace time, the descriptors and signal state a
 * child inherits, and cleanup when the object is destroyed or started again, or when its parent is
 * killed.
 */
#include "engine/childprocess.h"
#include "testsupport.h"

#include <QDeadlineTimer>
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
    // Reads in 512-byte blocks until read returns zero or less, so it returns only after the child
    // has closed its end of the pipe.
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
    // The state letter comes after the command name, which may itself hold spaces or parentheses,
    // so the code looks for the last ')' and not the first.
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = f.readAll();
    const qsizetype close = line.lastIndexOf(')');
    // For "123 (sleep) S 1 ..." the last ')' is at index 10 and the state letter 'S' is at index
    // 12. A line that is too short gives 0, the same as a pid that has gone.
    return close >= 0 && close + 2 < line.size() ? line.at(close + 2) : 0;
}

// Waits until the child has ended and its status is collected.
bool waitForEnd(ChildProcess &p)
{
    // Polls every 5 ms and gives up after 30 s. It returns false if the child still runs when the
    // deadline passes.
    QDeadlineTimer deadline(30000);
    while (p.isRunning() && !deadline.hasExpired())
        QThread::msleep(5);
    return !p.isRunning();
}

// A zombie ('Z') or dead ('X') entry counts as ended, because this process cannot reap a child
// that is not its own, and such a child may stay listed until its new parent collects it.
bool goneOrZombie(pid_t pid)
{
    const char st = procState(pid);
    return st == 0 || st == 'Z' || st == 'X';
}

// For example, expectedSeq(3) is "1\n2\n3\n", which is the exact output of seq 3.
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
    void emptyProgram();
    void mergedStreams_data();
    void mergedStreams();
    void readAfterEnd();
    void runningAndExitCode();
    void terminate();
    void terminateGracefully();
    void withoutPipes();
    void freeingEndsChild();
    void failedStart_data();
    void failedStart();
    void inputIsEmpty();
    void noDescriptorLeaks();
    void childStartsClean_data();
    void childStartsClean();
    void argumentsStayWhole();
    void childDiesWithParent();
    void startAgainCollectsEarlierChild();
};

void TestProcess::emptyProgram()
{
    // No program is set, so start must throw before anything is forked.
    ChildProcess p;
    p.setOptions(ProcessOption::Pipes);
    try {
        p.start();
        QFAIL("no exception");
    } catch (const ProcessError &e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Cannot execute empty command-line"));
    }
    // No pipe is made when there is nothing to run.
    QVERIFY(!p.output());
    // After a failed start the object is not running and exitCode is an empty optional.
    QVERIFY(!p.isRunning());
    QVERIFY(!p.exitCode());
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
    p.setProgram(QStringLiteral("/bin/sh"));
    p.setArguments({QStringLiteral("-c"), QStringLiteral("echo out; echo err >&2; echo out2")});
    // With MergeStderr there is a single pipe and errorOutput stays null. Without it, each stream
    // gets its own reader.
    p.setOptions(merge ? (ProcessOption::Pipes | ProcessOption::MergeStderr) : ProcessOptions(ProcessOption::Pipes));
    p.start();
    QVERIFY(p.output());
    if (merge) {
        QVERIFY(!p.errorOutput());
        // The merged order holds because the shell writes each line with its own write to the same
        // pipe, in script order.
        QCOMPARE(readAll(p.output()), QByteArray("out\nerr\nout2\n"));
    } else {
        QVERIFY(p.errorOutput());
        // Reading all of standard output before standard error works here only because the single
        // stderr line fits easily in its pipe's buffer.
        QCOMPARE(readAll(p.output()), QByteArray("out\nout2\n"));
        QCOMPARE(readAll(p.errorOutput()), QByteArray("err\n"));
    }
    QVERIFY(waitForEnd(p));
    QCOMPARE(p.exitCode().value_or(-1), 0);
}

void TestProcess::readAfterEnd()
{
    ChildProcess p;
    p.setProgram(QStringLiteral("seq"));
    p.setArguments({QStringLiteral("100")});
    p.setOptions(ProcessOption::Pipes | ProcessOption::MergeStderr);
    p.start();
    // The test waits for the child to be collected before it reads anything. seq 100 writes 292
    // bytes (18 + 270 + 4), so all of it sits in the pipe and must still be readable afterwards.
    QVERIFY(waitForEnd(p));
    QCOMPARE(readAll(p.output()), expectedSeq(100));
    char c;
    // At end of data, a further read returns 0 instead of blocking, and waitForData(0) reports the
    // reader as ready instead of timing out.
    QCOMPARE(p.output()->read(&c, 1), qint64(0));
    QVERIFY(p.output()->waitForData(0));
}

void TestProcess::runningAndExitCode()
{
    ChildProcess p;
    p.setProgram(QStringLiteral("/bin/sh"));
    p.setArguments(
        {QStringLiteral("-c"), QStringLiteral("trap 'exit 7' USR1; echo ready; while :; do sleep 0.05; done")});
    p.setOptions(ProcessOption::Pipes | ProcessOption::MergeStderr);
    p.start();
    char buf[6] = {};
    // Reading the six bytes "ready\n" proves the trap is in place before SIGUSR1 is sent. Without
    // this step the signal could kill the shell first.
    QCOMPARE(p.output()->read(buf, 6), qint64(6));
    QVERIFY(p.isRunning());
    QVERIFY(!p.exitCode());
    QCOMPARE(::kill(pid_t(p.processId()), SIGUSR1), 0);
    QVERIFY(waitForEnd(p));
    QCOMPARE(p.exitCode().value_or(-1), 7);
    // terminate on a child that has already been collected returns false and leaves the recorded
    // exit code of 7 as it was.
    QVERIFY(!p.terminate());
    QCOMPARE(p.exitCode().value_or(-1), 7);
}

void TestProcess::terminate()
{
    ChildProcess p;
    p.setProgram(QStringLiteral("sleep"));
    p.setArguments({QStringLiteral("30")});
    p.start();
    QVERIFY(p.isRunning());
    // With no grace time the child is killed outright. Death by a signal is reported as 128 plus
    // its number, here 128 + 9 = 137.
    QVERIFY(p.terminate());
    QVERIFY(waitForEnd(p));
    QCOMPARE(p.exitCode().value_or(-1), 128 + SIGKILL);
    QVERIFY(!p.terminate());
}

void TestProcess::terminateGracefully()
{
    // A child that cleans up on SIGTERM gets the chance to; one that ignores
    // it is killed once the grace time is over.
    ChildProcess polite;
    polite.setProgram(QStringLiteral("/bin/sh"));
    polite.setArguments({QStringLiteral("-c"),
                         QStringLiteral("trap 'echo bye; exit 3' TERM; echo ready; while :; do sleep 0.05; done")});
    polite.setOptions(ProcessOption::Pipes | ProcessOption::MergeStderr);
    polite.start();
    char buf[6] = {};
    QCOMPARE(polite.output()->read(buf, 6), qint64(6));
    // The 2000 ms grace time lets the TERM trap print "bye" and exit with code 3, so the reported
    // code is the child's own and not 137.
    QVERIFY(polite.terminate(2000));
    QVERIFY(waitForEnd(polite));
    QCOMPARE(polite.exitCode().value_or(-1), 3);
    QCOMPARE(readAll(polite.output()), QByteArray("bye\n"));

    ChildProcess stubborn;
    stubborn.setProgram(QStringLiteral("/bin/sh"));
    stubborn.setArguments(
        {QStringLiteral("-c"), QStringLiteral("trap '' TERM; echo ready; while :; do sleep 0.05; done")});
    stubborn.setOptions(ProcessOption::Pipes | ProcessOption::MergeStderr);
    stubborn.start();
    QCOMPARE(stubborn.output()->read(buf, 6), qint64(6));
    QElapsedTimer t;
    t.start();
    // TERM is ignored, so after 200 ms the child is killed. Ending well under 5 s shows that the
    // grace time bounds the wait.
    QVERIFY(stubborn.terminate(200));
    QVERIFY(waitForEnd(stubborn));
    QVERIFY(t.elapsed() < 5000);
    QCOMPARE(stubborn.exitCode().value_or(-1), 128 + SIGKILL);
}

void TestProcess::withoutPipes()
{
    // No options at all: the child shares our standard streams and runs.
    ChildProcess p;
    p.setProgram(QStringLiteral("true"));
    p.start();
    // With no options no pipes are made, so both readers are null.
    QVERIFY(!p.output());
    QVERIFY(!p.errorOutput());
    QVERIFY(waitForEnd(p));
    QCOMPARE(p.exitCode().value_or(-1), 0);
}

void TestProcess::freeingEndsChild()
{
    // Nobody is left to wait for a child whose ChildProcess goes: it is
    // ended and collected, never left behind as a zombie.
    auto p = std::make_unique<ChildProcess>();
    p->setProgram(QStringLiteral("sleep"));
    p->setArguments({QStringLiteral("30")});
    p->setOptions(ProcessOption::Pipes);
    p->start();
    const pid_t pid = pid_t(p->processId());
    // The descriptor numbers are saved before destruction. Afterwards, fcntl failing with EBADF
    // shows that both pipe ends were closed.
    const int fds[] = {p->output()->handle(), p->errorOutput()->handle()};
    p.reset();
    for (int fd : fds)
        QVERIFY(::fcntl(fd, F_GETFD) == -1 && errno == EBADF);
    // No /proc entry at all means the child was both killed and reaped; a zombie would still show
    // up with state 'Z'.
    QCOMPARE(procState(pid), char(0));
}

void TestProcess::failedStart_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // The message lists the program and its arguments joined by blanks, puts an argument that
    // holds a blank in double quotes, and ends with " : " and errno: 2 is ENOENT and 13 is EACCES,
    // which exec gives for a directory.
    QTest::newRow("missing program on PATH")
        << "no-such-program-qs" << QStringList{"a", "b c"} << "Failed to execute no-such-program-qs a \"b c\" : 2";
    QTest::newRow("missing file") << "/nonexistent/ffmpeg" << QStringList()
                                  << "Failed to execute /nonexistent/ffmpeg : 2";
    QTest::newRow("folder") << "/tmp" << QStringList() << "Failed to execute /tmp : 13";
}

void TestProcess::failedStart()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    ChildProcess p;
    p.setProgram(program);
    p.setArguments(arguments);
    p.setOptions(ProcessOption::Pipes | ProcessOption::MergeStderr);
    try {
        p.start();
        QFAIL("no exception");
    } catch (const ProcessError &e) {
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
    // A failed exec must not leave the object reporting a running child.
    QVERIFY(!p.isRunning());
}

void TestProcess::inputIsEmpty()
{
    // The child never waits for input: its standard input is empty.
    ChildProcess p;
    p.setProgram(QStringLiteral("cat"));
    p.setOptions(ProcessOption::Pipes | ProcessOption::MergeStderr);
    p.start();
    // cat reads its standard input until end of data. Getting empty output and exit code 0 at once
    // shows that the input ends immediately.
    QCOMPARE(readAll(p.output()), QByteArray());
    QVERIFY(waitForEnd(p));
    QCOMPARE(p.exitCode().value_or(-1), 0);
}

void TestProcess::noDescriptorLeaks()
{
    // A descriptor opened without close-on-exec elsewhere in the program must
    // not reach the child either.
    int stray[2];
    // pipe() without O_CLOEXEC, so a plain exec would hand both ends on to the child.
    QCOMPARE(::pipe(stray), 0);
    ChildProcess p;
    p.setProgram(QStringLiteral("/bin/sh"));
    // Built-ins only, so the shell opens nothing while it looks.
    p.setArguments(
        {QStringLiteral("-c"),
         QStringLiteral("i=0; while [ $i -lt 1024 ]; do [ -e /proc/$$/fd/$i ] && printf '%s ' $i; i=$((i+1)); done")});
    p.setOptions(ProcessOption::Pipes | ProcessOption::MergeStderr);
    p.start();
    const QByteArray fds = readAll(p.output()).trimmed();
    QVERIFY(waitForEnd(p));
    ::close(stray[0]);
    ::close(stray[1]);
    QCOMPARE(fds, QByteArray("0 1 2"));
    // Both stray descriptors are above 2, so their absence from "0 1 2" is real and not hidden
    // among the standard streams.
    QVERIFY(stray[0] > 2 && stray[1] > 2);
}

void TestProcess::childStartsClean_data()
{
    QTest::addColumn<bool>("newSession");
    QTest::newRow("own session") << true;
    QTest::newRow("our session") << false;
}

void TestProcess::childStartsClean()
{
    // Whatever the starting thread blocks or ignores, the child starts with
    // no blocked signals, the usual termination signals at their defaults,
    // and in its own session when asked.
    QFETCH(bool, newSession);
    // SIGUSR1 and SIGTERM are blocked in this thread, and SIGPIPE and SIGHUP are ignored, just for
    // the start call. All of it is restored right after start so that later tests run unaffected.
    sigset_t block, previous;
    sigemptyset(&block);
    sigaddset(&block, SIGUSR1);
    sigaddset(&block, SIGTERM);
    QCOMPARE(::pthread_sigmask(SIG_BLOCK, &block, &previous), 0);
    struct sigaction ignore = {}, oldPipe = {}, oldHup = {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &oldPipe);
    ::sigaction(SIGHUP, &ignore, &oldHup);

    ChildProcess p;
    p.setProgram(QStringLiteral("/bin/cat"));
    p.setArguments({QStringLiteral("/proc/self/status"), QStringLiteral("/proc/self/stat")});
    ProcessOptions options = ProcessOption::Pipes | ProcessOption::MergeStderr;
    if (newSession)
        options |= ProcessOption::NewSession;
    p.setOptions(options);
    p.start();

    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    ::sigaction(SIGPIPE, &oldPipe, nullptr);
    ::sigaction(SIGHUP, &oldHup, nullptr);

    const QByteArray out = readAll(p.output());
    QVERIFY(waitForEnd(p));
    QCOMPARE(p.exitCode().value_or(-1), 0);

    // Returns the trimmed text after the first line that starts with name, or an empty array when
    // there is no such line.
    auto field = [&out](const char *name) {
        for (const QByteArray &line : out.split('\n'))
            if (line.startsWith(name))
                return line.mid(qstrlen(name)).trimmed();
        return QByteArray();
    };
    // SigBlk is a 16-digit hex mask, so all zeros means no signal is blocked in the child.
    QCOMPARE(field("SigBlk:"), QByteArray("0000000000000000"));
    const qulonglong ignored = field("SigIgn:").toULongLong(nullptr, 16);
    // In SigIgn, bit n-1 stands for signal n, so SIGPIPE (13) is bit 12 and SIGHUP (1) is bit 0.
    QCOMPARE(ignored & (1ULL << (SIGPIPE - 1)), 0ULL);
    QCOMPARE(ignored & (1ULL << (SIGHUP - 1)), 0ULL);

    // /proc/self/stat: pid (comm) state ppid pgrp session ...
    const QByteArray stat = out.mid(out.lastIndexOf(')') + 2);
    // The split starts at the state field, so index 1 is the parent pid and index 3 the session
    // id. The size check guards those indexes.
    const QList<QByteArray> f = stat.split(' ');
    QVERIFY(f.size() > 17);
    // cat's parent is this test process itself.
    QCOMPARE(f.at(1).toLongLong(), qint64(::getpid()));
    if (newSession)
        QCOMPARE(f.at(3).toLongLong(), p.processId()); // session leader
    else
        QCOMPARE(f.at(3).toLongLong(), qint64(::getsid(0)));
}

void TestProcess::argumentsStayWhole()
{
    // Each argument must reach the program whole and byte for byte: blanks, quotes, shell syntax,
    // a leading dash, a newline, non-ASCII text and an empty string. printf reuses "[%s]" for
    // every argument, so the empty one prints "[]".
    const QStringList hostile{
        QStringLiteral("a b"), QStringLiteral("\"q\""),       QStringLiteral("$(touch x)"),   QStringLiteral("`id`"),
        QStringLiteral("-n"),  QStringLiteral("line\nbreak"), QStringLiteral("\u65e5\u672c"), QString()};
    ChildProcess p;
    p.setProgram(QStringLiteral("printf"));
    p.setArguments(QStringList{QStringLiteral("[%s]")} << hostile);
    p.setOptions(ProcessOption::Pipes | ProcessOption::MergeStderr);
    p.start();
    QByteArray expected;
    for (const QString &a : hostile)
        expected += '[' + a.toUtf8() + ']';
    QCOMPARE(readAll(p.output()), expected);
    QVERIFY(waitForEnd(p));
    QCOMPARE(p.exitCode().value_or(-1), 0);
}

void TestProcess::childDiesWithParent()
{
    // A parent process that is killed outright takes its child along.
    int report[2];
    QCOMPARE(::pipe(report), 0);
    // The forked process starts a sleeping grandchild, sends its pid up the pipe, then pauses
    // until it is killed.
    const pid_t parent = ::fork();
    if (parent == 0) {
        ::close(report[0]);
        pid_t child = -1;
        try {
            ChildProcess p;
            p.setProgram(QStringLiteral("sleep"));
            p.setArguments({QStringLiteral("60")});
            p.start();
            child = pid_t(p.processId());
            if (::write(report[1], &child, sizeof child) != ssize_t(sizeof child))
                ::_exit(2);
            ::pause();
        } catch (...) {
        }
        // When start threw, child is still -1 and is sent as it is, so the parent's check child >
        // 0 fails.
        if (child < 0 && ::write(report[1], &child, sizeof child) != ssize_t(sizeof child))
            ::_exit(2);
        ::_exit(0);
    }
    ::close(report[1]);
    pid_t child = -1;
    QCOMPARE(::read(report[0], &child, sizeof child), ssize_t(sizeof child));
    ::close(report[0]);
    QVERIFY(child > 0);
    // Checks that the grandchild is alive before its parent is killed, so its end afterwards
    // really follows that kill.
    QVERIFY(!goneOrZombie(child));
    ::kill(parent, SIGKILL);
    ::waitpid(parent, nullptr, 0);
    // SIGKILL runs no destructor in the parent, so the grandchild can end only through something
    // arranged when it was started.
    QTRY_VERIFY_WITH_TIMEOUT(goneOrZombie(child), 5000);
}

void TestProcess::startAgainCollectsEarlierChild()
{
    // Starting the same object again must not leave the first child, which
    // ended unobserved, behind as a zombie.
    ChildProcess p;
    p.setProgram(QStringLiteral("true"));
    p.start();
    const pid_t first = pid_t(p.processId());
    // true exits at once. Since nothing polls isRunning, its status stays uncollected and the
    // process becomes a zombie.
    QTRY_COMPARE_WITH_TIMEOUT(procState(first), 'Z', 5000);
    p.start();
    QVERIFY(pid_t(p.processId()) != first);
    // The second start must reap the first child: its /proc entry is gone entirely.
    QCOMPARE(procState(first), char(0));
    QVERIFY(waitForEnd(p));
    QCOMPARE(p.exitCode().value_or(-1), 0);
}

QS_TEST_GUILESS_MAIN(TestProcess)
#include "tst_childprocess.moc"
