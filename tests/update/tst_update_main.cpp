// The main window's use of the update check: caption, the check at first
// show, "Check Updates", and closing while a check runs. The maker's site is
// a loopback HTTP server started by the test.

#include "testsupport.h"
#include "loopbackserver.h"

#include "app/mainform.h"
#include "settings/config.h"
#include "update/checkpad2.h"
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
    SiteServer()
    {
        QSettings settings(QStringLiteral("Velmora"), QStringLiteral("brantik"));
        settings.setValue(QStringLiteral("Update/site"), base());
    }
    ~SiteServer() override
    {
        QSettings(QStringLiteral("Velmora"), QStringLiteral("brantik"))
            .remove(QStringLiteral("Update"));
    }
};

// Notes and answers every modal message box that shows up.
class DialogWatcher : public QObject
{
public:
    QStringList texts;
    QStringList *log = nullptr;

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
            QAbstractButton *b = box->button(QMessageBox::No);
            (b ? b : box->buttons().value(0))->click();
        });
        timer.start(10);
    }

private:
    QTimer timer;
    QPointer<QMessageBox> current;
};

constexpr int WaitMs = 20000;

// A published version newer than any this program carries.
const QByteArray kNewer = "999.0.0.0";

} // namespace

class tst_UpdateMain : public QObject
{
    Q_OBJECT

private slots:
    void init() { Settings.checkupdates = true; }
    void checkerAndCaption();
    void startupRule_data();
    void startupRule();
    void manualCheckWithoutStartupCheck();
    void manualCheckAfterStartupCheckIsSilent();
    void twoQuickClicks();
    void closeWhileCheckRuns();
};

void tst_UpdateMain::checkerAndCaption()
{
    SiteServer server;
    Tmainform w({});
    QVERIFY(w.upd);
    QCOMPARE(w.upd->parent(), &w);
    QCOMPARE(w.windowTitle(), w.upd->ProductName() + QLatin1Char(' ') + w.upd->FileVersion());
    QCOMPARE(w.vnumber, w.upd->FileVersion());
    QCOMPARE(w.upd->URLCurrVerFile(), QStringLiteral("http://127.0.0.1:%1/brantik/brantik.xml")
                                          .arg(server.serverPort()));
    QCOMPARE(w.upd->DownloadURL(), QStringLiteral("http://127.0.0.1:%1/brantik/download.html")
                                       .arg(server.serverPort()));
    QCOMPARE(w.upd->SiteName(), QStringLiteral("127.0.0.1"));
    QCOMPARE(w.upd->FailureDlg(), false);
    QCOMPARE(w.upd->DownloadDlg(), true);
    QCOMPARE(w.upd->NoUpdatesDlg(), true);
    QVERIFY(server.targets.isEmpty()); // nothing asked before the window shows
}

void tst_UpdateMain::startupRule_data()
{
    QTest::addColumn<bool>("checkupdates");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("checks");

    QTest::newRow("allowed, no command line") << true << QStringList() << true;
    QTest::newRow("switched off") << false << QStringList() << false;
    QTest::newRow("command line given") << true << QStringList{QStringLiteral("notavideo.txt")}
                                        << false;
}

void tst_UpdateMain::startupRule()
{
    QFETCH(bool, checkupdates);
    QFETCH(QStringList, arguments);
    QFETCH(bool, checks);

    SiteServer server;
    server.body = kNewer;
    DialogWatcher watcher;
    Tmainform w(arguments);
    Settings.checkupdates = checkupdates;
    QSignalSpy done(w.upd, &TVersionCheck::checkFinished);
    w.show();
    if (checks) {
        QVERIFY(done.wait(WaitMs));
        QCOMPARE(server.targets.size(), 1);
        QCOMPARE(watcher.texts.size(), 1);
        QVERIFY(watcher.texts[0].startsWith(QStringLiteral("There is a new version 999.0.0.0 of")));
        QCOMPARE(w.upd->NoUpdatesDlg(), false);
        // A second show is no first show.
        w.hide();
        w.show();
        QTest::qWait(300);
        QCOMPARE(server.targets.size(), 1);
    } else {
        QTest::qWait(500);
        QVERIFY(server.targets.isEmpty());
        QVERIFY(watcher.texts.isEmpty());
        QCOMPARE(w.upd->NoUpdatesDlg(), true);
    }
}

void tst_UpdateMain::manualCheckWithoutStartupCheck()
{
    SiteServer server;
    DialogWatcher watcher;
    Tmainform w({});
    server.body = w.upd->FileVersion().toUtf8() + "\r\n";
    Settings.checkupdates = false;
    w.show();
    QSignalSpy done(w.upd, &TVersionCheck::checkFinished);
    w.UpdatesAction->trigger();
    QVERIFY(done.wait(WaitMs));
    QCOMPARE(watcher.texts, QStringList{QStringLiteral("You already have the latest version ")
                                        + w.vnumber + QStringLiteral(" of this program")});
}

void tst_UpdateMain::manualCheckAfterStartupCheckIsSilent()
{
    SiteServer server;
    DialogWatcher watcher;
    Tmainform w({});
    server.body = w.upd->FileVersion().toUtf8();
    QSignalSpy done(w.upd, &TVersionCheck::checkFinished);
    w.show();
    QVERIFY(done.wait(WaitMs)); // the start-up check: current, so silent
    w.UpdatesAction->trigger();
    QVERIFY(done.wait(WaitMs));
    QCOMPARE(server.targets.size(), 2);
    QVERIFY(watcher.texts.isEmpty());
}

void tst_UpdateMain::twoQuickClicks()
{
    SiteServer server;
    server.body = kNewer;
    QStringList log;
    server.log = &log;
    DialogWatcher watcher;
    watcher.log = &log;
    Tmainform w({});
    Settings.checkupdates = false;
    w.show();
    QSignalSpy done(w.upd, &TVersionCheck::checkFinished);
    w.UpdatesAction->trigger();
    w.UpdatesAction->trigger(); // waits for the first check's report
    QVERIFY(done.size() == 1 || done.wait(WaitMs));
    QVERIFY(done.size() == 2 || done.wait(WaitMs));
    QCOMPARE(log, (QStringList{"request", "dialog", "request", "dialog"}));
}

void tst_UpdateMain::closeWhileCheckRuns()
{
    SiteServer server;
    server.silent = true; // the check stays under way
    DialogWatcher watcher;
    Settings.checkupdates = true;
    auto *w = new Tmainform({});
    QPointer<Tmainform> guard(w);
    w->show();
    QTRY_COMPARE_WITH_TIMEOUT(server.targets.size(), 1, WaitMs);
    QVERIFY(w->upd->isRunning());

    QElapsedTimer t;
    t.start();
    QVERIFY(w->close());
    QVERIFY(!w->upd);
    delete w;
    // Closing neither waits out the request's time-out nor hangs.
    QVERIFY(t.elapsed() < TVersionCheck::DefaultTimeoutMs / 2);
    QTest::qWait(100);
    QVERIFY(watcher.texts.isEmpty());

    // Destroying the window without a close while a check runs is safe too.
    auto *w2 = new Tmainform({});
    w2->UpdatesAction->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(server.targets.size(), 2, WaitMs);
    t.restart();
    delete w2;
    QVERIFY(t.elapsed() < TVersionCheck::DefaultTimeoutMs / 2);
}

QS_TEST_MAIN(tst_UpdateMain)
#include "tst_update_main.moc"
