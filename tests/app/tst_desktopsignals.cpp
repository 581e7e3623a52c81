// What the desktop hears of a batch: the notification at its end (read back
// from a real notification server, dunst, on a private session bus) and the
// progress on the task-bar entry (heard on the same bus as any dock would).

#include "batch/batchdriver.h"
#include "desktop/endnotification.h"
#include "desktop/launcherprogress.h"
#include "window/mainwindow.h"
#include "windowparts.h"
#include "listview/conversionlist.h"
#include "list/conversionlistmodel.h"
#include "testsupport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>

namespace {

// A session bus of the test's own, for the whole run.
struct PrivateBus
{
    // The address the daemon printed, which is also exported as DBUS_SESSION_BUS_ADDRESS for this
    // process.
    QString address;
    // The id of the forked daemon. It stays 0 unless start reads a number from the daemon's
    // output.
    qint64 pid = 0;

    // With --fork the started process exits once the daemon runs, after printing the address on
    // the first line and the pid on the second. waitForFinished waits for that exit, not for the
    // daemon. Exporting the address makes this process's session bus and the programs it starts
    // use the private bus. Start fails on a 20 s timeout, a nonzero exit, fewer than two lines, an
    // empty address or a pid that is not positive.
    bool start()
    {
        QProcess daemon;
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--fork"), QStringLiteral("--print-address=1"),
                      QStringLiteral("--print-pid=1")});
        if (!daemon.waitForFinished(20000) || daemon.exitCode() != 0)
            return false;
        const QStringList lines =
            QString::fromUtf8(daemon.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (lines.size() < 2)
            return false;
        address = lines.at(0).trimmed();
        pid = lines.at(1).trimmed().toLongLong();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        return !address.isEmpty() && pid > 0;
    }
    // The daemon is not a child that a QProcess owns, so it is stopped here with SIGTERM. The
    // guard keeps kill from getting 0, which would signal the whole process group.
    ~PrivateBus()
    {
        if (pid > 0)
            ::kill(pid_t(pid), SIGTERM);
    }
};

// A single instance, made on the first call and destroyed at program exit, which stops the daemon.
PrivateBus &bus()
{
    static PrivateBus b;
    return b;
}

// Records the launcher entry's updates as a dock would.
class Dock : public QObject
{
    Q_OBJECT
public:
    struct Update
    {
        QString uri;
        QVariantMap properties;
    };
    // Every Update signal received, in arrival order.
    QList<Update> updates;

public slots:
    void update(const QString &uri, const QVariantMap &properties) { updates.append({uri, properties}); }
};

// Installed as the handler for file URLs, so opening the output folder is recorded instead of
// starting a file manager.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

class TestDesktopSignals : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void notificationAtTheEnd();
    void progressOnTheTaskBar();
    void silentWhileInFront();
    void silentWithoutSessionBus();

private:
    // A window with `count` short videos to convert into `m_out`.
    std::unique_ptr<MainWindow> windowWith(int count);
    bool runBatch(MainWindow &w);

    // dunst, started in initTestCase on the private bus and stopped in cleanupTestCase.
    QProcess m_dunst;
    QTemporaryDir m_tmp;
    // The output folder shared by every test. --on-exists overwrite lets later tests write the
    // same clip names again.
    QString m_out;
    UrlCatcher m_urls;
};

void TestDesktopSignals::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    // This holds only because main exported the private bus address before the application was
    // made.
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    m_out = m_tmp.filePath(QStringLiteral("out"));
    QDir().mkpath(m_out);
    // From here on, QDesktopServices calls the open slot of m_urls for every file URL.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "open");

    // dunst's error output goes to the test's own, so its complaints show in the log.
    m_dunst.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_dunst.start(QStringLiteral("dunst"), {});
    QVERIFY(m_dunst.waitForStarted());
    // dunst counts as ready once it owns the notification service name. The wait is up to 20 s.
    QTRY_VERIFY_WITH_TIMEOUT(
        QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications")),
        20000);
}

void TestDesktopSignals::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    m_dunst.terminate();
    m_dunst.waitForFinished(5000);
}

std::unique_ptr<MainWindow> TestDesktopSignals::windowWith(int count)
{
    // The arguments are given as on a command line: WAV output into m_out, overwriting files
    // already there, one job at a time.
    auto w = std::make_unique<MainWindow>(QStringList{QStringLiteral("-f"), QStringLiteral("wav"), QStringLiteral("-o"),
                                                      m_out, QStringLiteral("--on-exists"), QStringLiteral("overwrite"),
                                                      QStringLiteral("-j"), QStringLiteral("1")});
    const QString video = QsTest::videoWithAudio(2.0);
    // Each entry is a copy of the same 2-second video under its own name. It is filled in by hand
    // and added straight to the list model.
    for (int i = 0; i < count; ++i) {
        MediaEntry e;
        e.fileName = m_tmp.filePath(QStringLiteral("clip%1.mkv").arg(i));
        QFile::copy(video, e.fileName);
        e.title = QFileInfo(e.fileName).completeBaseName();
        e.audioTracks << QStringLiteral("Track 1");
        e.hasVideo = true;
        parts(w).conversionList()->fileModel()->appendRow(e);
    }
    return w;
}

bool TestDesktopSignals::runBatch(MainWindow &w)
{
    // closeMessageBoxes drives the timer and collects the texts of message boxes, and a non-empty
    // list means the end box came. The spy exists before convert, so a quick finish is not missed.
    // The wait is 120 s for the batch and 20 s more for the box.
    QTimer boxes;
    QStringList texts;
    QsTest::closeMessageBoxes(boxes, texts);
    QSignalSpy finished(parts(w).batch(), &BatchDriver::finished);
    w.convert();
    return finished.wait(120000) && QTest::qWaitFor([&] { return !texts.isEmpty(); }, 20000);
}

void TestDesktopSignals::notificationAtTheEnd()
{
    auto w = windowWith(1);
    // The window was never shown, so it is not active, which is the case in which the end is
    // announced on the desktop.
    QVERIFY(!w->isActiveWindow());
    QSignalSpy shown(parts(w).endNotification(), &EndNotification::shown);
    QSignalSpy folder(parts(w).endNotification(), &EndNotification::folderRequested);
    QVERIFY(runBatch(*w));
    // shown may already have fired while runBatch waited, so the spy is checked before waiting.
    QVERIFY(!shown.isEmpty() || shown.wait(20000));

    // dunstctl gets this process's environment, which holds the private bus address.
    const auto dunstctl = [](const QStringList &args) {
        return QsTest::runProgram(QStringLiteral("dunstctl"), args, QProcessEnvironment::systemEnvironment(), 10000);
    };
    QTRY_COMPARE_WITH_TIMEOUT(dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}).out.trimmed(),
                              QStringLiteral("1"), 10000);

    // What the server showed: the end box's text and the counts (read from
    // its history once closed, then shown again).
    QCOMPARE(dunstctl({QStringLiteral("close")}).exitCode, 0);
    // Closing moves the notification into dunst's history, where its fields can be read as JSON.
    QTRY_COMPARE_WITH_TIMEOUT(dunstctl({QStringLiteral("count"), QStringLiteral("history")}).out.trimmed(),
                              QStringLiteral("1"), 10000);
    const QsTest::ProgramRun history = dunstctl({QStringLiteral("history")});
    QCOMPARE(history.exitCode, 0);
    // In the history, data holds an array whose first element is the list of kept notifications.
    // Each field is an object with its value under data.
    const QJsonArray kept =
        QJsonDocument::fromJson(history.out.toUtf8()).object().value(QStringLiteral("data")).toArray().at(0).toArray();
    QVERIFY2(!kept.isEmpty(), qPrintable(history.out));
    const QJsonObject last = kept.at(0).toObject();
    QCOMPARE(last.value(QStringLiteral("summary")).toObject().value(QStringLiteral("data")).toString(),
             QStringLiteral("Conversion process completed"));
    QCOMPARE(last.value(QStringLiteral("body")).toObject().value(QStringLiteral("data")).toString(),
             QStringLiteral("1 converted, 0 skipped, 0 failed"));
    // The id dunst gave must be the one the shown signal reported.
    QCOMPARE(uint(last.value(QStringLiteral("id")).toObject().value(QStringLiteral("data")).toInteger()),
             shown.at(0).at(0).toUInt());

    // The user clicks the next one: the output folder opens.
    parts(w).endNotification()->show(QStringLiteral("Conversion process completed"),
                                     QStringLiteral("1 converted, 0 skipped, 0 failed"), m_out);
    QVERIFY(shown.wait(20000));
    QTRY_COMPARE_WITH_TIMEOUT(dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}).out.trimmed(),
                              QStringLiteral("1"), 10000);
    // Invokes the displayed notification's action, as a click would. The end notification then
    // asks for m_out, and the handler receives it as a file URL.
    QCOMPARE(dunstctl({QStringLiteral("action"), QStringLiteral("0")}).exitCode, 0);
    QTRY_COMPARE_WITH_TIMEOUT(folder.size(), 1, 10000);
    QCOMPARE(folder.at(0).at(0).toString(), m_out);
    QTRY_COMPARE(m_urls.urls.size(), 1);
    QCOMPARE(m_urls.urls.at(0), QUrl::fromLocalFile(m_out));
}

void TestDesktopSignals::progressOnTheTaskBar()
{
    // Heard on a connection of its own, as another program on the bus.
    QDBusConnection listener = QDBusConnection::connectToBus(bus().address, QStringLiteral("dock"));
    QVERIFY(listener.isConnected());
    Dock dock;
    // Listens for Update from any sender on the launcher object path. The SLOT string must match
    // the signature of Dock::update.
    QVERIFY(listener.connect(QString(), LauncherProgress::objectPath(),
                             QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"), &dock,
                             SLOT(update(QString, QVariantMap))));
    auto w = windowWith(3);
    QVERIFY(runBatch(*w));
    // The batch counts as over once the last update hides the progress. A run needs at least one
    // update while it runs plus that last one.
    QTRY_VERIFY_WITH_TIMEOUT(!dock.updates.isEmpty()
                                 && !dock.updates.last().properties.value(QStringLiteral("progress-visible")).toBool(),
                             10000);
    QVERIFY(dock.updates.size() >= 2);
    // While it ran: visible, moving forward, counting the videos left.
    const Dock::Update first = dock.updates.first();
    QCOMPARE(first.uri, QStringLiteral("application://example.velmora.FreeQuillstone.desktop"));
    QVERIFY(first.properties.value(QStringLiteral("progress-visible")).toBool());
    // count starts at the number of videos queued.
    QCOMPARE(first.properties.value(QStringLiteral("count")).toLongLong(), 3);
    QVERIFY(first.properties.value(QStringLiteral("count-visible")).toBool());
    // The start values sit below any progress and above the 3 videos, so the first update passes.
    // The loop skips the last update, which hides everything.
    double progress = -1;
    qint64 left = 4;
    for (int i = 0; i + 1 < dock.updates.size(); ++i) {
        const QVariantMap &p = dock.updates.at(i).properties;
        QVERIFY(p.value(QStringLiteral("progress")).toDouble() >= progress);
        QVERIFY(p.value(QStringLiteral("count")).toLongLong() <= left);
        progress = p.value(QStringLiteral("progress")).toDouble();
        left = p.value(QStringLiteral("count")).toLongLong();
    }
    // The last update before the end must show some progress.
    QVERIFY(progress > 0);
    // At the end: nothing shown.
    QVERIFY(!dock.updates.last().properties.value(QStringLiteral("count-visible")).toBool());
    // Drops the named connection, so a later connectToBus with the name dock makes a new one.
    QDBusConnection::disconnectFromBus(QStringLiteral("dock"));
}

void TestDesktopSignals::silentWhileInFront()
{
    // The user is looking at the window: the end box says it all.
    auto w = windowWith(1);
    // A shown and active window is the case in which the end box alone tells the user.
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    const auto dunstctl = [](const QStringList &args) {
        return QsTest::runProgram(QStringLiteral("dunstctl"), args, QProcessEnvironment::systemEnvironment(), 10000)
            .out.trimmed();
    };
    // The earlier tests' notifications go to the history first.
    dunstctl({QStringLiteral("close-all")});
    QTRY_COMPARE_WITH_TIMEOUT(dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}), QStringLiteral("0"),
                              10000);
    // The history count before the batch, since a notification sent and closed at once would still
    // raise it.
    const QString before = dunstctl({QStringLiteral("count"), QStringLiteral("history")});
    QSignalSpy shown(parts(w).endNotification(), &EndNotification::shown);
    QVERIFY(runBatch(*w));
    // Allows half a second for a late notification before checking that none came.
    QTest::qWait(500);
    QVERIFY(shown.isEmpty());
    QCOMPARE(dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}), QStringLiteral("0"));
    QCOMPARE(dunstctl({QStringLiteral("count"), QStringLiteral("history")}), before);
}

void TestDesktopSignals::silentWithoutSessionBus()
{
    // Another process of this test, with no session bus to reach, runs a
    // batch behind other windows: it ends as usual, without a word on D-Bus.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A socket path in the temporary folder that is never created, so the child cannot connect.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + m_tmp.filePath(QStringLiteral("no-bus")));
    env.insert(QStringLiteral("QS_DESKTOP_CHILD_OUT"), m_tmp.filePath(QStringLiteral("out-nobus")));
    // Runs this same test program with the flag that main looks for. 180 s covers the child's own
    // waits of 120 s and 20 s. Exit code 0 together with the WAV file shows the batch ran.
    const QsTest::ProgramRun r = QsTest::runProgram(QCoreApplication::applicationFilePath(),
                                                    {QStringLiteral("--batch-without-bus")}, env, 180000);
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    QVERIFY(QFileInfo::exists(m_tmp.filePath(QStringLiteral("out-nobus/clip0.wav"))));
}

// The child of silentWithoutSessionBus(): 0 when its batch converted the
// video and nothing was sent.
int batchWithoutBus(int argc, char *argv[])
{
    // The application is made inside the environment the parent set, so its session bus is the
    // unreachable one.
    QApplication app(argc, argv);
    // Returns 3 when a bus was reached after all, since the run would then prove nothing.
    if (QDBusConnection::sessionBus().isConnected())
        return 3;
    const QString out = qEnvironmentVariable("QS_DESKTOP_CHILD_OUT");
    QDir().mkpath(out);
    QTemporaryDir tmp;
    MainWindow w(QStringList{QStringLiteral("-f"), QStringLiteral("wav"), QStringLiteral("-o"), out,
                             QStringLiteral("-j"), QStringLiteral("1")});
    MediaEntry e;
    e.fileName = tmp.filePath(QStringLiteral("clip0.mkv"));
    QFile::copy(QsTest::videoWithAudio(1.0), e.fileName);
    e.title = QStringLiteral("clip0");
    e.audioTracks << QStringLiteral("Track 1");
    e.hasVideo = true;
    parts(w).conversionList()->fileModel()->appendRow(e);
    QSignalSpy shown(parts(w).endNotification(), &EndNotification::shown);
    QTimer boxes;
    QStringList texts;
    QsTest::closeMessageBoxes(boxes, texts);
    QSignalSpy finished(parts(w).batch(), &BatchDriver::finished);
    w.convert();
    // Returns 4 when the batch or its end box did not come.
    if (!finished.wait(120000) || !QTest::qWaitFor([&] { return !texts.isEmpty(); }, 20000))
        return 4;
    // Allows a short wait for a late signal, then returns 5 if a notification was shown anyway.
    QTest::qWait(300);
    return shown.isEmpty() ? 0 : 5;
}

int main(int argc, char *argv[])
{
    // Runs first, for both the test and its child.
    QsTest::isolateEnvironment();
    // The child branch comes before the bus is started, so the child starts no daemon of its own.
    // Passing 1 as argc keeps the flag away from QApplication.
    if (argc > 1 && qstrcmp(argv[1], "--batch-without-bus") == 0)
        return batchWithoutBus(1, argv);
    // The bus must be up and exported before QApplication exists, so the whole process uses it.
    if (!bus().start()) {
        std::fprintf(stderr, "cannot start a session bus (dbus-daemon)\n");
        return 1;
    }
    QApplication app(argc, argv);
    // Fixes the DPI for the windows the tests create.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestDesktopSignals tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_desktopsignals.moc"
