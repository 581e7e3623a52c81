// The start-up platform choice: which QT_QPA_PLATFORM a given environment
// gets, whether an X server answers, and end to end a Wayland session with
// XWayland (the test's Xvfb), where the program starts on xcb and the
// preview plays.

#include "programfixture.h"
#include "testsupport.h"

#include "runs/platformchoice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Builds an environment holding only the given NAME=value strings, split at the first '='. Each
// string passed in has one, so "QT_QPA_PLATFORM=" gives that name with an empty value. This is how
// the table tells an empty variable apart from an unset one.
QProcessEnvironment environment(const QStringList &assignments)
{
    // Starts empty rather than from the system environment, so the variables of the shell running
    // the test cannot change a row's outcome.
    QProcessEnvironment env;
    for (const QString &a : assignments) {
        const qsizetype eq = a.indexOf(QLatin1Char('='));
        env.insert(a.left(eq), a.mid(eq + 1));
    }
    return env;
}

} // namespace

class TestPlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void choosePlatform_data();
    void choosePlatform();
    void xServerReachable_data();
    void xServerReachable();
    void startUp_data();
    void startUp();
    void automaticRunUnderFreshXvfb();
};

// Each row gives an environment, whether an X server answers, and the platform expected back. An
// empty QByteArray means the choice leaves the platform alone. The rows show xcb only where a
// Wayland sign is present (WAYLAND_DISPLAY, or XDG_SESSION_TYPE in any letter case), the user has
// set no platform (an empty QT_QPA_PLATFORM counts as none), and X answers.
void TestPlatformChoice::choosePlatform_data()
{
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<bool>("xReachable");
    QTest::addColumn<QByteArray>("expected");
    // The shared Wayland session carries both signs plus DISPLAY, so each row built from it
    // differs only in what it adds.
    const QStringList wayland{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"};
    QTest::newRow("Wayland session with XWayland") << wayland << true << QByteArray("xcb");
    QTest::newRow("Wayland session without XWayland") << wayland << false << QByteArray();
    QTest::newRow("WAYLAND_DISPLAY alone")
        << QStringList{"WAYLAND_DISPLAY=wayland-1", "DISPLAY=:1"} << true << QByteArray("xcb");
    QTest::newRow("session type alone, any case")
        << QStringList{"XDG_SESSION_TYPE=Wayland", "DISPLAY=:0"} << true << QByteArray("xcb");
    // QStringList(wayland) makes a copy, so appending the user's platform leaves the shared list
    // as it was for the later rows.
    QTest::newRow("user chose wayland") << (QStringList(wayland) << "QT_QPA_PLATFORM=wayland") << true << QByteArray();
    QTest::newRow("user chose offscreen")
        << (QStringList(wayland) << "QT_QPA_PLATFORM=offscreen") << true << QByteArray();
    QTest::newRow("empty QT_QPA_PLATFORM counts as unset")
        << (QStringList(wayland) << "QT_QPA_PLATFORM=") << true << QByteArray("xcb");
    QTest::newRow("X11 session") << QStringList{"XDG_SESSION_TYPE=x11", "DISPLAY=:0"} << true << QByteArray();
    QTest::newRow("text console, empty WAYLAND_DISPLAY")
        << QStringList{"XDG_SESSION_TYPE=tty", "WAYLAND_DISPLAY="} << false << QByteArray();
    QTest::newRow("nothing at all") << QStringList() << false << QByteArray();
}

void TestPlatformChoice::choosePlatform()
{
    QFETCH(QStringList, env);
    QFETCH(bool, xReachable);
    QFETCH(QByteArray, expected);
    // The leading :: reaches the free function; inside this class the bare name would mean the
    // test slot of the same name.
    QCOMPARE(::choosePlatform(environment(env), xReachable), expected);
}

void TestPlatformChoice::xServerReachable_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<bool>("reachable");
    // Uses the DISPLAY of the run itself, which is empty outside an X session; that case is
    // skipped in xServerReachable rather than counted as a failure.
    QTest::newRow("the test's X server") << qgetenv("DISPLAY") << true;
    // A display number at which no server is listening, so the check has to report false rather
    // than time out or abort.
    QTest::newRow("no server at that number") << QByteArray(":4713") << false;
    QTest::newRow("empty name") << QByteArray() << false;
    QTest::newRow("not a display name") << QByteArray("no display here") << false;
}

void TestPlatformChoice::xServerReachable()
{
    QFETCH(QByteArray, display);
    QFETCH(bool, reachable);
    // Only the row that expects a live server needs one; the rows that expect false still run
    // without X.
    if (reachable && display.isEmpty())
        QSKIP("needs an X server (run under xvfb-run)");
    QCOMPARE(isXServerReachable(display), reachable);
}

// The columns are: variables added to the probe's environment, whether the probe applies the
// start-up choice (otherwise it gets --no-choice), the platform and output path it must print, and
// whether stderr must show a Wayland connection attempt.
void TestPlatformChoice::startUp_data()
{
    QTest::addColumn<QStringList>("extraEnv");
    QTest::addColumn<bool>("applyChoice");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("triesWayland");
    QTest::newRow("Wayland session with XWayland: xcb, SDL") << QStringList() << true << "xcb"
                                                             << "sdl" << false;
    QTest::newRow("the user's platform is kept: offscreen, images")
        << QStringList{"QT_QPA_PLATFORM=offscreen"} << true << "offscreen"
        << "image" << false;
    // Qt's own choice in this session is the Wayland plugin, which would win
    // wherever a compositor runs; here, with none, Qt falls back to xcb.
    QTest::newRow("without the choice Qt goes for Wayland first") << QStringList() << false << "xcb"
                                                                  << "sdl" << true;
}

void TestPlatformChoice::startUp()
{
    QFETCH(QStringList, extraEnv);
    QFETCH(bool, applyChoice);
    QFETCH(QString, platform);
    QFETCH(QString, output);
    QFETCH(bool, triesWayland);
    // The probe needs a real X server for xcb, so without DISPLAY the whole test is skipped.
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        QSKIP("needs an X server (run under xvfb-run)");
    // A 3 s clip with sound, long enough for the half second the probe plays.
    const QString clip = QsTest::videoWithAudio(3.0);
    QVERIFY(!clip.isEmpty());

    // A Wayland session whose compositor is gone, with XWayland at DISPLAY.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The user's own platform is removed so that only the extraEnv of a row can set one.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    // The socket name carries this test's process id, so no compositor answers there and any
    // Wayland attempt fails rather than succeeds.
    env.insert(QStringLiteral("WAYLAND_DISPLAY"),
               QStringLiteral("qs-no-compositor-%1").arg(QCoreApplication::applicationPid()));
    // SDL's dummy audio driver lets the probe open sound without a real device.
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    // Applied last, so a row's variables override anything set above.
    for (const QString &a : extraEnv) {
        const qsizetype eq = a.indexOf(QLatin1Char('='));
        env.insert(a.left(eq), a.mid(eq + 1));
    }

    QProcess probe;
    probe.setProcessEnvironment(env);
    // Standard input comes from the null device, so the probe can never wait on the terminal.
    probe.setStandardInputFile(QProcess::nullDevice());
    QStringList args;
    if (!applyChoice)
        args << QStringLiteral("--no-choice");
    args << clip;
    // The probe's path comes from the QS_PLATFORM_PROBE macro; the clip is always the last
    // argument, after the optional --no-choice.
    probe.start(QStringLiteral(QS_PLATFORM_PROBE), args);
    // Gives up after 60 s so that a hung probe fails the test instead of stalling it.
    QVERIFY2(probe.waitForFinished(60000), "the probe did not finish");
    const QString out = QString::fromLocal8Bit(probe.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(probe.readAllStandardError());
    // Both output streams go into every failure message, so a failing row shows what the probe
    // printed.
    const QString report = QStringLiteral("stdout: %1\nstderr: %2").arg(out, err);
    // Started, played half a second with pictures shown.
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0, qPrintable(report));
    // The trailing space in "platform=%1 " stops a name from matching a longer one that starts the
    // same way.
    QVERIFY2(out.contains(QStringLiteral("platform=%1 ").arg(platform)), qPrintable(report));
    QVERIFY2(out.contains(QStringLiteral("output=%1 ").arg(output)), qPrintable(report));
    // "wl_display" in stderr shows that Qt tried the Wayland plugin. It must appear only in the
    // row without the choice, and be absent whenever the choice picked xcb or the user's platform
    // was kept.
    QVERIFY2(err.contains(QStringLiteral("wl_display")) == triesWayland, qPrintable(report));
    // The picture path is named once, on one line.
    QCOMPARE(err.count(QStringLiteral("preview: ")), 1);
}

// Starts the real program twenty times, each under a fresh xvfb-run. Every run must exit with 0
// and write both outputs, so a start-up race that hits only now and then still shows up.
void TestPlatformChoice::automaticRunUnderFreshXvfb()
{
    // xvfb-run's Xvfb resets when its last client leaves and refuses
    // connections meanwhile: a start-up check that left just before Qt
    // connected made about one run in 12 to 20 abort. Every run must pass.
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty())
        QSKIP("needs xvfb-run");
    // The fixture supplies the executable, a scratch folder, the settings file and the environment
    // used for each run.
    QsTest::ProgramFixture program;
    QVERIFY2(QFileInfo(program.executable()).isExecutable(), qPrintable(program.executable()));
    const QString clip = QsTest::videoWithAudio(0.5);
    QVERIFY(!clip.isEmpty());
    // Two copies of the same short clip make two jobs, which --jobs 2 runs side by side.
    const QStringList inputs{program.path(QStringLiteral("a.mkv")), program.path(QStringLiteral("b.mkv"))};
    for (const QString &input : inputs)
        QVERIFY(QFile::copy(clip, input));
    program.writeSettings();

    // xvfb-run gives it the display; nothing of the test's session is left.
    QProcessEnvironment env = program.environment();
    env.remove(QStringLiteral("XDG_SESSION_TYPE"));

    QElapsedTimer clock;
    clock.start();
    constexpr int Runs = 20;
    for (int i = 0; i < Runs; ++i) {
        // Each run writes to its own folder, so files left by an earlier run can never satisfy
        // this run's check.
        const QString out = program.folder(QStringLiteral("out%1").arg(i));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setStandardInputFile(QProcess::nullDevice());
        // The -a option lets xvfb-run pick a free display number, so each run gets a server with
        // no other clients.
        p.start(xvfbRun, QStringList{QStringLiteral("-a"), program.executable(), QStringLiteral("--automate"),
                                     QStringLiteral("--jobs"), QStringLiteral("2"), QStringLiteral("-o"), out}
                             + inputs);
        QVERIFY2(p.waitForFinished(60000), "the run did not finish");
        // Exit code -1 stands for a crash, since exitCode() has no meaning unless the exit was
        // normal.
        const QString report = QStringLiteral("run %1: exit %2\nstdout: %3\nstderr: %4")
                                   .arg(i + 1)
                                   .arg(p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1)
                                   .arg(QString::fromLocal8Bit(p.readAllStandardOutput()),
                                        QString::fromLocal8Bit(p.readAllStandardError()));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(report));
        // Exactly a.mp3 and b.mp3 are expected: a missing file or an extra one both fail the run.
        QCOMPARE(QsTest::filesIn(out), (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.mp3")}));
    }
    // The total time is only reported; no limit is checked.
    qInfo("%d runs under a fresh Xvfb in %lld ms", Runs, clock.elapsed());
}

QS_TEST_GUILESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
