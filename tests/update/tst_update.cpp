// Version record, version comparison and the background version check
// against a loopback HTTP server started by the test.

#include "testsupport.h"
#include "loopbackserver.h"

#include "update/updatecheck.h"
#include "update/updatesite.h"
#include "versioninfo.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

// Lets the tests give the checker an own version of their choosing.
class TestCheck : public UpdateCheck
{
public:
    using UpdateCheck::UpdateCheck;
    // Overwrites the checker's own version and version-record flag, which it otherwise takes from
    // the built-in record; present = false makes it act as though no record exists.
    void setOwn(const QString &version, bool present = true)
    {
        m_fileVersion = version;
        m_versionInfoPresent = present;
    }
};

// Watches for modal dialogs while a check runs, notes each and answers it.
class DialogWatcher : public QObject
{
public:
    // One noted dialog: title, text, icon and buttons, read while the box is still open.
    struct Seen
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };
    QList<Seen> seen;
    // The button clicked on each dialog; when a box lacks it, the first of its buttons is clicked
    // instead.
    QMessageBox::StandardButton answer = QMessageBox::No;
    // Called before the button is clicked, so it can act (for example delete the checker) while
    // the dialog is still modal.
    std::function<void()> onDialog; // runs while the dialog is open

    DialogWatcher()
    {
        // Polls the active modal widget; the QPointer in current keeps the same box from being
        // noted twice across ticks, and it goes null once the box is gone.
        connect(&timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box == current)
                return;
            current = box;
            seen << Seen{box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
            if (onDialog)
                onDialog();
            QAbstractButton *b = box->button(answer);
            if (!b)
                b = box->buttons().value(0);
            b->click();
        });
        // Ten milliseconds between looks, so a dialog is answered quickly and a nested modal loop
        // never blocks the test.
        timer.start(10);
    }

private:
    QTimer timer;
    QPointer<QMessageBox> current;
};

// Receives https URLs that QDesktopServices would otherwise hand to a browser; open must be a slot
// because the handler is invoked by name.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

// Upper bound for each wait on the checker; the waits normally end as soon as checkFinished
// arrives.
constexpr int ReportWaitMs = 20000;

} // namespace

class TestUpdate : public QObject
{
    Q_OBJECT

private slots:
    void versionRecord();
    void isNewerVersion_data();
    void isNewerVersion();
    void urlPathAndQuery_data();
    void urlPathAndQuery();
    void replyText_data();
    void replyText();
    void offerNamesNewerVersion();
    void offerOpensOnlyOwnDownloadAddress();
    void equalVersionManualCheck();
    void manualCheckAfterStartupCheckIsSilent();
    void silentFailures_data();
    void silentFailures();
    void failureDialogWhenAsked();
    void noDialogWithoutVersionRecord();
    void twoQuickChecksRunOneAfterTheOther();
    void destroyWhileRequestPending();
    void destroyWhileReportPending();
    void destroyWhileDialogOpen();
    void destroyWhileSecondCheckWaits();
    void siteSettings();
};

// Checks the checker's built-in version record and its default settings.
void TestUpdate::versionRecord()
{
    UpdateCheck check;
    QVERIFY(check.hasVersionInfo());
    QCOMPARE(check.fileVersion(), QString::fromUtf8(VersionInfo::FileVersion));
    QCOMPARE(check.productName(), QString::fromUtf8(VersionInfo::ProductName));
    QCOMPARE(check.productDescription(), QString::fromUtf8(VersionInfo::FileDescription));
    // The file version is expected to have exactly four dotted parts, the form that isNewerVersion
    // accepts.
    QCOMPARE(check.fileVersion().split(QLatin1Char('.')).size(), 4);
    QCOMPARE(check.productName(), QStringLiteral("Free Quillstone"));

    // Defaults of the checker itself.
    QCOMPARE(check.failureDialog(), false);
    QCOMPARE(check.downloadDialog(), true);
    QCOMPARE(check.noUpdatesDialog(), true);
    QCOMPARE(check.timeout(), UpdateCheck::DefaultTimeoutMs);
    QCOMPARE(UpdateCheck::DefaultTimeoutMs, 15000);
}

void TestUpdate::isNewerVersion_data()
{
    QTest::addColumn<QString>("published");
    QTest::addColumn<QString>("own");
    QTest::addColumn<bool>("newer");
    QTest::addColumn<bool>("valid");

    QTest::newRow("build newer") << "3.3.0.1"
                                 << "3.3.0.0" << true << true;
    QTest::newRow("equal") << "3.3.0.0"
                           << "3.3.0.0" << false << true;
    QTest::newRow("older") << "3.2.9.9"
                           << "3.3.0.0" << false << true;
    QTest::newRow("3.10 vs 3.9") << "3.10.0.0"
                                 << "3.9.0.0" << true << true;
    QTest::newRow("3.100 weighs as 4.0") << "3.100.0.0"
                                         << "4.0.0.0" << false << true;
    QTest::newRow("major newer") << "4.0.0.0"
                                 << "3.99.99.99" << true << true;
    // Parts past the fourth are allowed and still count as valid.
    QTest::newRow("more than four parts") << "3.3.0.1.7"
                                          << "3.3.0.0" << true << true;
    // Fewer than four parts on either side makes ok false and the result false.
    QTest::newRow("three parts") << "3.4.0"
                                 << "3.3.0.0" << false << false;
    QTest::newRow("own three parts") << "3.4.0.0"
                                     << "3.3.0" << false << false;
    QTest::newRow("non-number") << "3.x.0.1"
                                << "3.3.0.0" << false << false;
    QTest::newRow("empty part") << "3..0.1"
                                << "3.3.0.0" << false << false;
    QTest::newRow("no dot") << "latest"
                            << "3.3.0.0" << false << false;
    QTest::newRow("empty") << ""
                           << "3.3.0.0" << false << false;
    // The expected result pins down the comparison's behaviour for major parts this large, as the
    // row name says.
    QTest::newRow("32-bit wrap") << "2200.0.0.0"
                                 << "2100.0.0.0" << false << true;
}

void TestUpdate::isNewerVersion()
{
    QFETCH(QString, published);
    QFETCH(QString, own);
    QFETCH(bool, newer);
    QFETCH(bool, valid);
    // ok starts at the opposite of the expected value, so the row fails if isNewerVersion never
    // writes it.
    bool ok = !valid;
    QCOMPARE(UpdateCheck::isNewerVersion(published, own, &ok), newer);
    QCOMPARE(ok, valid);
}

void TestUpdate::urlPathAndQuery_data()
{
    QTest::addColumn<QString>("filePath");
    QTest::addColumn<QString>("target");

    QTest::newRow("version file") << "/brantik/brantik.xml"
                                  << "/pad/getpad.php?pad=/brantik/brantik.xml&field=version";
    QTest::newRow("blank escaped") << "/brantik/my pad.xml"
                                   << "/pad/getpad.php?pad=/brantik/my%20pad.xml&field=version";
    // '&', '=' and '#' are escaped as %26, %3D and %23, so the whole path stays inside the pad
    // value.
    QTest::newRow("query delimiters escaped") << "/a&field=x#y.xml"
                                              << "/pad/getpad.php?pad=/a%26field%3Dx%23y.xml&field=version";
}

void TestUpdate::urlPathAndQuery()
{
    QFETCH(QString, filePath);
    QFETCH(QString, target);

    LoopbackServer server;
    server.body = "3.3.0.0";
    TestCheck check;
    check.setOwn(QStringLiteral("3.3.0.0"));
    // Equal versions would otherwise bring up the "latest version" dialog, and no DialogWatcher is
    // here to answer it.
    check.setNoUpdatesDialog(false);
    // Only the path is swapped in; scheme, host and port stay those of the loopback server.
    QUrl file(server.base());
    file.setPath(filePath);
    check.setVersionFileUrl(file.toString());
    QSignalSpy done(&check, &UpdateCheck::checkFinished);
    check.execute();
    QVERIFY(done.wait(ReportWaitMs));
    QCOMPARE(server.targets, QStringList{target});
    // The request target and User-Agent are read off the server's records, not off the checker.
    QCOMPARE(server.userAgents, QStringList{QStringLiteral("Check updates")});
}

void TestUpdate::replyText_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("version");

    QTest::newRow("plain") << QByteArray("3.3.0.1") << "3.3.0.1";
    QTest::newRow("trailing line break") << QByteArray("3.3.0.1\r\n") << "3.3.0.1";
    QTest::newRow("surrounding blanks") << QByteArray(" \t3.3.0.1 \n\n") << "3.3.0.1";
    // Only the first 1024 bytes count: the tail would spoil the last part.
    QTest::newRow("longer than 1024 bytes")
        << (QByteArray("3.3.0.1") + QByteArray(1024 - 7, ' ') + "99 tail") << "3.3.0.1";
    QTest::newRow("long reply read in pieces")
        << (QByteArray("3.3.0.1") + QByteArray(1024 - 7, ' ') + QByteArray(200000, 'x')) << "3.3.0.1";
}

void TestUpdate::replyText()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, version);

    LoopbackServer server;
    server.body = body;
    TestCheck check;
    check.setOwn(QStringLiteral("3.3.0.0"));
    check.setVersionFileUrl(server.base() + QStringLiteral("/brantik/brantik.xml"));
    QStringList reported;
    // The lambda checks that versionFetched carries the configured download URL alongside the
    // version it parsed.
    QObject::connect(&check, &UpdateCheck::versionFetched, [&](const QString &current, const QString &download) {
        QCOMPARE(download, check.downloadUrl());
        reported << current;
    });
    // An .invalid host; the default answer No means it is never opened.
    check.setDownloadUrl(QStringLiteral("https://download.invalid/setup"));
    DialogWatcher watcher;
    QSignalSpy done(&check, &UpdateCheck::checkFinished);
    check.execute();
    QVERIFY(done.wait(ReportWaitMs));
    QCOMPARE(reported, QStringList{version});
    QCOMPARE(watcher.seen.size(), 1);
    QVERIFY(watcher.seen[0].text.contains(QStringLiteral("There is a new version 3.3.0.1 of")));
}

void TestUpdate::offerNamesNewerVersion()
{
    LoopbackServer server;
    server.body = "3.3.0.1";
    TestCheck check;
    check.setOwn(QStringLiteral("3.3.0.0"));
    check.setVersionFileUrl(server.base() + QStringLiteral("/brantik/brantik.xml"));
    check.setSiteName(QStringLiteral("www.velmora.example"));
    check.setDownloadUrl(QStringLiteral("https://www.velmora.example/brantik/download.html"));

    UrlCatcher catcher;
    // Sends https openings to the catcher for the duration of the check; the handler is removed
    // right after, so later tests see the normal behaviour.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    DialogWatcher watcher;
    watcher.answer = QMessageBox::No;
    QSignalSpy done(&check, &UpdateCheck::checkFinished);
    check.execute();
    QVERIFY(done.wait(ReportWaitMs));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    QCOMPARE(watcher.seen.size(), 1);
    const auto &d = watcher.seen[0];
    QCOMPARE(d.text, QStringLiteral("There is a new version 3.3.0.1 of this program\r\n"
                                    "available at www.velmora.example\r\n"
                                    "Do you want to download it now?"));
    QCOMPARE(d.icon, QMessageBox::Question);
    QCOMPARE(d.buttons, QMessageBox::Yes | QMessageBox::No);
    // Answering No must leave the download address unopened.
    QVERIFY(catcher.opened.isEmpty()); // answered No
}

void TestUpdate::offerOpensOnlyOwnDownloadAddress()
{
    LoopbackServer server;
    // Anything after the fourth part is carried along but never followed.
    server.body = "3.3.0.1.https://elsewhere.invalid/x";
    TestCheck check;
    check.setOwn(QStringLiteral("3.3.0.0"));
    check.setVersionFileUrl(server.base() + QStringLiteral("/brantik/brantik.xml"));
    check.setDownloadUrl(QStringLiteral("https://www.velmora.example/brantik/download.html"));

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    DialogWatcher watcher;
    watcher.answer = QMessageBox::Yes;
    QSignalSpy done(&check, &UpdateCheck::checkFinished);
    check.execute();
    QVERIFY(done.wait(ReportWaitMs));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    QCOMPARE(watcher.seen.size(), 1);
    // Answering Yes opens exactly the configured address, never the one carried in the reply.
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.velmora.example/brantik/download.html"))});
}

void TestUpdate::equalVersionManualCheck()
{
    LoopbackServer server;
    server.body = "3.3.0.0\n";
    TestCheck check;
    check.setOwn(QStringLiteral("3.3.0.0"));
    check.setVersionFileUrl(server.base() + QStringLiteral("/brantik/brantik.xml"));
    DialogWatcher watcher;
    QSignalSpy done(&check, &UpdateCheck::checkFinished);
    check.execute();
    QVERIFY(done.wait(ReportWaitMs));
    QCOMPARE(watcher.seen.size(), 1);
    QCOMPARE(watcher.seen[0].text, QStringLiteral("You already have the latest version 3.3.0.0 of this program"));
    // A manual check with equal versions shows a plain notice with Ok only.
    QCOMPARE(watcher.seen[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestUpdate::manualCheckAfterStartupCheckIsSilent()
{
    LoopbackServer server;
    server.body = "3.3.0.0";
    TestCheck check;
    check.setOwn(QStringLiteral("3.3.0.0"));
    check.setVersionFileUrl(server.base() + QStringLiteral("/brantik/brantik.xml"));
    DialogWatcher watcher;
    QSignalSpy done(&check, &UpdateCheck::checkFinished);

    // The start-up check switches the "latest version" dialog off for good.
    check.setNoUpdatesDialog(false);
    check.execute();
    QVERIFY(done.wait(ReportWaitMs));
    check.execute();
    QVERIFY(done.wait(ReportWaitMs));
    // Both checks reach the server; the silence comes from the switched-off dialog, not from a
    // skipped request.
    QCOMPARE(server.targets.size(), 2);
    QVERIFY(watcher.seen.isEmpty());

    // A newer version is still offered.
    server.body = "3.3.0.1";
    // Reuses the same checker and spy; the body is changed before the request, so this check sees
    // 3.3.0.1.
    check.execute();
    QVERIFY(done.wait(ReportWaitMs));
    QCOMPARE(watcher.seen.size(), 1);
}

void TestUpdate::silentFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no server") << "closed";
    QTest::newRow("404 with a version body") << "404";
    QTest::newRow("500") << "500";
    QTest::newRow("empty reply") << "empty";
    QTest::newRow("blank reply") << "blank";
    QTest::newRow("not a dotted version") << "nodot";
    QTest::newRow("three parts") << "three";
    QTest::newRow("never answers") << "silent";
}

void TestUpdate::silentFailures()
{
    QFETCH(QString, kind);

    LoopbackServer server;
    server.body = "3.3.0.1";
    // The address is taken before the "closed" case closes the server, since serverPort() reads 0
    // afterwards.
    QString base = server.base();
    if (kind == QLatin1String("closed"))
        server.close(); // nothing listens on that port any more
    else if (kind == QLatin1String("404"))
        server.status = 404;
    else if (kind == QLatin1String("500"))
        server.status = 500;
    else if (kind == QLatin1String("empty"))
        server.body.clear();
    else if (kind == QLatin1String("blank"))
        server.body = " \r\n";
    else if (kind == QLatin1String("nodot"))
        server.body = "<html>no such file</html>";
    else if (kind == QLatin1String("three"))
        server.body = "3.4.0";
    else if (kind == QLatin1String("silent"))
        server.silent = true;

    TestCheck check;
    check.setOwn(QStringLiteral("3.3.0.0"));
    check.setVersionFileUrl(base + QStringLiteral("/brantik/brantik.xml"));
    // An 800 ms time-out lets the "never answers" case end well within ReportWaitMs, and
    // checkFinished is expected on failure too.
    check.setTimeout(800);
    DialogWatcher watcher;
    QSignalSpy done(&check, &UpdateCheck::checkFinished);
    check.execute();
    QVERIFY(done.wait(ReportWaitMs));
    // Shows the first dialog's text on failure; value(0) yields an empty text when no dialog was
    // seen.
    QVERIFY2(watcher.seen.isEmpty(), qPrintable(watcher.seen.value(0).text));
}

void TestUpdate::failureDialogWhenAsked()
{
    LoopbackServer server;
    server.status = 404;
    TestCheck check;
    check.setOwn(QStringLiteral("3.3.0.0"));
    const QString file = server.base() + QStringLiteral("/brantik/brantik.xml");
    check.setVersionFileUrl(file);
    // failureDialog is off by default (see versionRecord); here it is switched on to get the error
    // box.
    check.setFailureDialog(true);
    DialogWatcher watcher;
    QSignalSpy done(&check, &UpdateCheck::checkFinished);
    check.execute();
    QVERIFY(done.wait(ReportWaitMs));
    QCOMPARE(watcher.seen.size(), 1);
    QCOMPARE(watcher.seen[0].text, QStringLiteral("Could not download file version information from: \r\n") + file);
    QCOMPARE(watcher.seen[0].icon, QMessageBox::Critical);
}

void TestUpdate::noDialogWithoutVersionRecord()
{
    LoopbackServer server;
    server.body = "3.3.0.1";
    TestCheck check;
    // Without a version record the request still goes out, but versionFetched must not be emitted
    // and nothing is shown.
    check.setOwn(QStringLiteral("0.0.0.0"), false);
    check.setVersionFileUrl(server.base() + QStringLiteral("/brantik/brantik.xml"));
    bool asked = false;
    QObject::connect(&check, &UpdateCheck::versionFetched, [&] { asked = true; });
    DialogWatcher watcher;
    QSignalSpy done(&check, &UpdateCheck::checkFinished);
    check.execute();
    QVERIFY(done.wait(ReportWaitMs));
    QCOMPARE(server.targets.size(), 1);
    QVERIFY(!asked);
    QVERIFY(watcher.seen.isEmpty());
}

void TestUpdate::twoQuickChecksRunOneAfterTheOther()
{
    LoopbackServer server;
    server.body = "3.3.0.1";
    QStringList log;
    server.log = &log;
    TestCheck check;
    check.setOwn(QStringLiteral("3.3.0.0"));
    check.setVersionFileUrl(server.base() + QStringLiteral("/brantik/brantik.xml"));
    DialogWatcher watcher;
    // Notes "dialog" at the moment each dialog is noticed, between the server's "request" and the
    // checker's "report".
    watcher.onDialog = [&] { log << QStringLiteral("dialog"); };
    connect(&check, &UpdateCheck::checkFinished, this, [&] { log << QStringLiteral("report"); });

    QSignalSpy done(&check, &UpdateCheck::checkFinished);
    check.execute();
    // The second call returns only after the first check has reported, which the count of 1 right
    // after it confirms.
    check.execute(); // waits for the first check's report, then starts again
    QCOMPARE(done.size(), 1);
    QVERIFY(done.wait(ReportWaitMs));
    // The two rounds never overlap: the second request follows the first report.
    QCOMPARE(log, (QStringList{"request", "dialog", "report", "request", "dialog", "report"}));
}

void TestUpdate::destroyWhileRequestPending()
{
    LoopbackServer server;
    server.silent = true;
    auto check = std::make_unique<TestCheck>();
    check->setOwn(QStringLiteral("3.3.0.0"));
    check->setVersionFileUrl(server.base() + QStringLiteral("/brantik/brantik.xml"));
    DialogWatcher watcher;
    check->execute();
    // Waits until the server has recorded the request, so the destruction below hits a check that
    // is still in flight.
    QTRY_COMPARE_WITH_TIMEOUT(server.targets.size(), 1, ReportWaitMs);
    QVERIFY(check->isRunning());

    // Closing must not sit out the whole time-out of a request nobody answers.
    QElapsedTimer t;
    t.start();
    // Destroying the checker with an unanswered request must return quickly, not after the
    // request's time-out.
    check.reset();
    QVERIFY2(t.elapsed() < UpdateCheck::DefaultTimeoutMs / 2, qPrintable(QString::number(t.elapsed())));
    // Lets events run briefly so that any late dialog would still be caught by the watcher.
    QTest::qWait(50);
    QVERIFY(watcher.seen.isEmpty());
}

void TestUpdate::destroyWhileReportPending()
{
    LoopbackServer server;
    server.body = "3.3.0.1";
    server.silent = true;
    auto check = std::make_unique<TestCheck>();
    check->setOwn(QStringLiteral("3.3.0.0"));
    check->setVersionFileUrl(server.base() + QStringLiteral("/brantik/brantik.xml"));
    DialogWatcher watcher;
    check->execute();
    QTRY_COMPARE_WITH_TIMEOUT(server.targets.size(), 1, ReportWaitMs);
    // Writes the held reply without the test processing events, so the answer is on its way when
    // the checker is destroyed.
    server.answerHeld();
    // Without serving events, give the worker time to fetch the answer and
    // start handing it over; the close must still go through at once.
    QThread::msleep(500);
    QElapsedTimer t;
    t.start();
    check.reset();
    QVERIFY(t.elapsed() < UpdateCheck::DefaultTimeoutMs / 2);
    QTest::qWait(100);
    QVERIFY(watcher.seen.isEmpty());
}

void TestUpdate::destroyWhileDialogOpen()
{
    LoopbackServer server;
    server.body = "3.3.0.1";
    auto *check = new TestCheck;
    // The QPointer turns null when the checker is deleted, which the test waits for.
    QPointer<TestCheck> guard(check);
    check->setOwn(QStringLiteral("3.3.0.0"));
    check->setVersionFileUrl(server.base() + QStringLiteral("/brantik/brantik.xml"));
    DialogWatcher watcher;
    watcher.answer = QMessageBox::Yes;
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    check->setDownloadUrl(QStringLiteral("https://www.velmora.example/brantik/download.html"));
    // The checker goes away while its offer is on screen (its window closed).
    watcher.onDialog = [&] { delete check; };
    // onDialog deletes the checker inside its own dialog, and the watcher then clicks Yes on the
    // box still open.
    check->execute();
    QTRY_VERIFY_WITH_TIMEOUT(!guard, ReportWaitMs);
    QTRY_COMPARE(watcher.seen.size(), 1);
    QTest::qWait(50);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // After the checker is gone, the Yes answer must open nothing.
    QVERIFY(catcher.opened.isEmpty());
}

void TestUpdate::destroyWhileSecondCheckWaits()
{
    LoopbackServer server;
    server.body = "3.3.0.1";
    auto *check = new TestCheck;
    QPointer<TestCheck> guard(check);
    check->setOwn(QStringLiteral("3.3.0.0"));
    check->setVersionFileUrl(server.base() + QStringLiteral("/brantik/brantik.xml"));
    DialogWatcher watcher;
    // The first check's offer shows up while the second click waits for it;
    // the window closes right then.
    watcher.onDialog = [&] { delete check; };
    check->execute();
    // This call waits for the first report; the first dialog deletes the checker during that wait,
    // so the call must come back without using the deleted object.
    check->execute();
    QVERIFY(!guard);
    QTest::qWait(100);
    // The second check never sends its request.
    QCOMPARE(server.targets.size(), 1);
    QCOMPARE(watcher.seen.size(), 1);
}

void TestUpdate::siteSettings()
{
    {
        // With nothing set, load() gives the built-in https site, the version file under it and a
        // host-derived site name.
        const UpdateSite site = UpdateSite::load();
        QVERIFY(site.siteAddress.startsWith(QLatin1String("https://")));
        QCOMPARE(site.versionFileUrl(), site.siteAddress + QStringLiteral("/brantik/brantik.xml"));
        QVERIFY(site.downloadUrl.startsWith(site.siteAddress + QLatin1Char('/')));
        QCOMPARE(site.siteName, QUrl(site.siteAddress).host());
    }
    {
        // The block scope destroys the QSettings object, writing its values out before load()
        // reads them.
        QSettings s(QStringLiteral("Velmora"), QStringLiteral("brantik"));
        s.beginGroup(QStringLiteral("Update"));
        s.setValue(QStringLiteral("site"), QStringLiteral("http://127.0.0.1:8080/"));
        s.setValue(QStringLiteral("sitename"), QStringLiteral("Test site"));
    }
    {
        const UpdateSite site = UpdateSite::load();
        // The trailing slash of the stored address is dropped, and both derived URLs build on the
        // trimmed address.
        QCOMPARE(site.siteAddress, QStringLiteral("http://127.0.0.1:8080"));
        QCOMPARE(site.versionFileUrl(), QStringLiteral("http://127.0.0.1:8080/brantik/brantik.xml"));
        QCOMPARE(site.downloadUrl, QStringLiteral("http://127.0.0.1:8080/brantik/download.html"));
        QCOMPARE(site.siteName, QStringLiteral("Test site"));
    }
    // The environment variables take precedence over the stored settings.
    qputenv("QS_UPDATE_SITE", "http://127.0.0.2:9");
    qputenv("QS_UPDATE_DOWNLOAD", "https://mirror.invalid/get");
    {
        const UpdateSite site = UpdateSite::load();
        QCOMPARE(site.siteAddress, QStringLiteral("http://127.0.0.2:9"));
        QCOMPARE(site.downloadUrl, QStringLiteral("https://mirror.invalid/get"));
    }
    qunsetenv("QS_UPDATE_SITE");
    qunsetenv("QS_UPDATE_DOWNLOAD");
    // Removes the variables and the Update group, so later reads start from the defaults again.
    QSettings(QStringLiteral("Velmora"), QStringLiteral("brantik")).remove(QStringLiteral("Update"));
}

// QS_TEST_MAIN isolates the environment first, so the QSettings writes above land in the run's
// temporary configuration folder.
QS_TEST_MAIN(TestUpdate)
#include "tst_update.moc"
