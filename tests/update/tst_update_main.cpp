// The main window's use of the update check: caption, the check at first
// show, "Check Updates", and closing while a check runs. The maker's site is
// a loopback HTTP server started by the test.

#include "testsupport.h"
#include "loopbackserver.h"

#include "window/mainwindow.h"
#include "windowparts.h"
#include "batch/batchdriver.h"
#include "window/bottompanel.h"
#include "runs/commandline.h"
#include "window/companions.h"
#include "window/intakecontroller.h"
#include "window/listpanel.h"
#include "window/overwritedialog.h"
#include "window/playerpanel.h"
#include "settings/settings.h"
#include "update/updatecheck.h"
#include "update/updatesite.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// The shared loopback server, announced to the main window as the update
// site through the user's configuration.
class SiteServer : public LoopbackServer
{
public:
    // Writes this server's base address under Update/site in the program's settings, so a
    // MainWindow built afterwards points its checker here; checkerAndCaption confirms this by
    // finding the server's port in both update URLs.
    SiteServer()
    {
        QSettings settings(QStringLiteral("Velmora"), QStringLiteral("brantik"));
        settings.setValue(QStringLiteral("Update/site"), base());
    }
    ~SiteServer() override
    {
        // Drops the whole Update group so the next test, or a later run, does not inherit an
        // address whose port no longer listens.
        QSettings(QStringLiteral("Velmora"), QStringLiteral("brantik")).remove(QStringLiteral("Update"));
    }
};

// Notes and answers every modal message box that shows up.
class DialogWatcher : public QObject
{
public:
    QStringList texts;
    QStringList *log = nullptr;

    // Every 10 ms looks for an active modal QMessageBox; `current` keeps one box from being
    // counted twice while it is still on screen, and a later box always counts as new.
    DialogWatcher()
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box == current)
                return;
            current = box;
            texts << box->text();
            if (log)
                *log << QStringLiteral("dialog");
            // Prefers No, so a download offer is declined and nothing is opened; boxes without No
            // get their first button, such as Ok.
            QAbstractButton *b = box->button(QMessageBox::No);
            (b ? b : box->buttons().value(0))->click();
        });
        timer.start(10);
    }

private:
    QTimer timer;
    // A QPointer turns null once the box is deleted, so a later box that reuses the same address
    // is not mistaken for the old one.
    QPointer<QMessageBox> current;
};

constexpr int WaitMs = 20000;

// A published version newer than any this program carries.
const QByteArray kNewer = "999.0.0.0";

} // namespace

class TestUpdateMain : public QObject
{
    Q_OBJECT

private slots:
    void init() {}
    void checkerAndCaption();
    void startupRule_data();
    void startupRule();
    void manualCheckWithoutStartupCheck();
    void manualCheckAfterStartupCheckIsSilent();
    void twoQuickClicks();
    void closeWhileCheckRuns();
};

// The checker is a child of the window, the caption is product name, space, file version, and both
// URLs come from the configured site under /brantik/; an empty target list shows that building the
// window sends no request.
void TestUpdateMain::checkerAndCaption()
{
    SiteServer server;
    MainWindow w({});
    QVERIFY(parts(w).updateCheck());
    QCOMPARE(parts(w).updateCheck()->parent(), &w);
    QCOMPARE(w.windowTitle(),
             parts(w).updateCheck()->productName() + QLatin1Char(' ') + parts(w).updateCheck()->fileVersion());
    QCOMPARE(w.versionNumber(), parts(w).updateCheck()->fileVersion());
    QCOMPARE(parts(w).updateCheck()->versionFileUrl(),
             QStringLiteral("http://127.0.0.1:%1/brantik/brantik.xml").arg(server.serverPort()));
    QCOMPARE(parts(w).updateCheck()->downloadUrl(),
             QStringLiteral("http://127.0.0.1:%1/brantik/download.html").arg(server.serverPort()));
    QCOMPARE(parts(w).updateCheck()->siteName(), QStringLiteral("127.0.0.1"));
    QCOMPARE(parts(w).updateCheck()->failureDialog(), false);
    QCOMPARE(parts(w).updateCheck()->downloadDialog(), true);
    QCOMPARE(parts(w).updateCheck()->noUpdatesDialog(), true);
    QVERIFY(server.targets.isEmpty()); // nothing asked before the window shows
}

// A start-up check runs only when checkUpdates is true and no command-line arguments are given; a
// single file argument is enough to suppress it.
void TestUpdateMain::startupRule_data()
{
    QTest::addColumn<bool>("checkupdates");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("checks");

    QTest::newRow("allowed, no command line") << true << QStringList() << true;
    QTest::newRow("switched off") << false << QStringList() << false;
    QTest::newRow("command line given") << true << QStringList{QStringLiteral("notavideo.txt")} << false;
}

void TestUpdateMain::startupRule()
{
    QFETCH(bool, checkupdates);
    QFETCH(QStringList, arguments);
    QFETCH(bool, checks);

    SiteServer server;
    server.body = kNewer;
    DialogWatcher watcher;
    MainWindow w(arguments);
    // Set after construction but before show, so the rule reads the value at first show, not when
    // the window is built.
    w.settings().checkUpdates = checkupdates;
    QSignalSpy done(parts(w).updateCheck(), &UpdateCheck::checkFinished);
    w.show();
    if (checks) {
        QVERIFY(done.wait(WaitMs));
        QCOMPARE(server.targets.size(), 1);
        QCOMPARE(watcher.texts.size(), 1);
        QVERIFY(watcher.texts[0].startsWith(QStringLiteral("There is a new version 999.0.0.0 of")));
        // After the start-up check the no-updates dialog is switched off, so a later check that
        // finds nothing new stays silent; without a check it keeps its default of true.
        QCOMPARE(parts(w).updateCheck()->noUpdatesDialog(), false);
        // A second show is no first show.
        w.hide();
        w.show();
        QTest::qWait(300);
        QCOMPARE(server.targets.size(), 1);
    } else {
        // A check that must not happen can only be ruled out by waiting a fixed time and finding
        // no request and no dialog.
        QTest::qWait(500);
        QVERIFY(server.targets.isEmpty());
        QVERIFY(watcher.texts.isEmpty());
        QCOMPARE(parts(w).updateCheck()->noUpdatesDialog(), true);
    }
}

void TestUpdateMain::manualCheckWithoutStartupCheck()
{
    SiteServer server;
    DialogWatcher watcher;
    MainWindow w({});
    // The body is the program's own version plus CRLF; the trailing line break must not stop the
    // versions from comparing as equal.
    server.body = parts(w).updateCheck()->fileVersion().toUtf8() + "\r\n";
    w.settings().checkUpdates = false;
    w.show();
    QSignalSpy done(parts(w).updateCheck(), &UpdateCheck::checkFinished);
    parts(w).updatesAction()->trigger();
    QVERIFY(done.wait(WaitMs));
    QCOMPARE(watcher.texts, QStringList{QStringLiteral("You already have the latest version ") + w.versionNumber()
                                        + QStringLiteral(" of this program")});
}

void TestUpdateMain::manualCheckAfterStartupCheckIsSilent()
{
    SiteServer server;
    DialogWatcher watcher;
    MainWindow w({});
    // Version equal to its own, so the start-up check shows nothing, and since it switched off the
    // no-updates dialog, the manual check below is silent too.
    server.body = parts(w).updateCheck()->fileVersion().toUtf8();
    QSignalSpy done(parts(w).updateCheck(), &UpdateCheck::checkFinished);
    w.show();
    QVERIFY(done.wait(WaitMs)); // the start-up check: current, so silent
    parts(w).updatesAction()->trigger();
    QVERIFY(done.wait(WaitMs));
    QCOMPARE(server.targets.size(), 2);
    QVERIFY(watcher.texts.isEmpty());
}

void TestUpdateMain::twoQuickClicks()
{
    SiteServer server;
    server.body = kNewer;
    QStringList log;
    server.log = &log;
    DialogWatcher watcher;
    watcher.log = &log;
    MainWindow w({});
    w.settings().checkUpdates = false;
    w.show();
    QSignalSpy done(parts(w).updateCheck(), &UpdateCheck::checkFinished);
    parts(w).updatesAction()->trigger();
    // This second trigger comes while the first check is still under way.
    parts(w).updatesAction()->trigger(); // waits for the first check's report
    // The second trigger can process events until the first report is done, so the first
    // checkFinished may already be recorded; wait only when it is not.
    QVERIFY(done.size() == 1 || done.wait(WaitMs));
    QVERIFY(done.size() == 2 || done.wait(WaitMs));
    // One log for requests and dialogs shows the second request is sent only after the first
    // check's dialog was answered.
    QCOMPARE(log, (QStringList{"request", "dialog", "request", "dialog"}));
}

void TestUpdateMain::closeWhileCheckRuns()
{
    SiteServer server;
    // The server takes the request but never answers, so the check stays in progress until
    // something ends it.
    server.silent = true; // the check stays under way
    DialogWatcher watcher;
    auto *w = new MainWindow({});
    QPointer<MainWindow> guard(w);
    w->show();
    QTRY_COMPARE_WITH_TIMEOUT(server.targets.size(), 1, WaitMs);
    QVERIFY(parts(w).updateCheck()->isRunning());

    QElapsedTimer t;
    t.start();
    QVERIFY(w->close());
    // Once closed, the window no longer holds a checker.
    QVERIFY(!parts(w).updateCheck());
    delete w;
    // Closing neither waits out the request's time-out nor hangs.
    QVERIFY(t.elapsed() < UpdateCheck::DefaultTimeoutMs / 2);
    QTest::qWait(100);
    QVERIFY(watcher.texts.isEmpty());

    // Destroying the window without a close while a check runs is safe too.
    auto *w2 = new MainWindow({});
    parts(w2).updatesAction()->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(server.targets.size(), 2, WaitMs);
    t.restart();
    delete w2;
    QVERIFY(t.elapsed() < UpdateCheck::DefaultTimeoutMs / 2);
}

QS_TEST_MAIN(TestUpdateMain)
#include "tst_update_main.moc"
