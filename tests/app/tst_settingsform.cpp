// The settings window: the five switches writing straight into the settings
// record, the "same folder" / "open folder" interlock and its effect on the
// main window, the pages and the version line. Also the main window's own
// use of the stored settings at start and close.

#include "app/mainform.h"
#include "settings/config.h"
#include "settings/settings.h"
#include "update/checkpad2.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTreeWidget>

// Records each URL handed to it, in arrival order, so links() can check which schemes and targets
// the labels opened.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this slot by the name given to setUrlHandler, so renaming it means
    // changing the "open" strings in links().
    void open(const QUrl &url) { urls.append(url); }
};

// Qt Test runs init() before every test function and runs each foo_data() before foo(), calling
// foo() once per row, so every row starts from an empty store.
class TestSettingsform : public QObject
{
    Q_OBJECT
private slots:
    // Wipes every stored setting so no test or row sees values written by an earlier one; sync()
    // pushes the clear through before the next Tmainform reads the store.
    void init();

    void creation_data();
    void creation();
    void sameFolderLocksAtRunTime();
    void switchesWriteSettings_data();
    void switchesWriteSettings();
    void batchEndKeepsOpenFolderLocked();
    void pages();
    void versionLine();
    void layout();
    void okHides();
    void links();

    void windowSizeFromSettings_data();
    void windowSizeFromSettings();
    void storedSizeFitsScreen();
    void closeWritesSettings();
    void endApplicationSavesNothing();
    void startupCheck_data();
    void startupCheck();

private:
    // Writes into the "Settings/" group of the same store the main window reads when it is built,
    // so a value must be stored before the Tmainform is constructed to have any effect.
    static void store(const QString &name, const QVariant &value)
    {
        QSettings s(QStringLiteral("Velmora"), QStringLiteral("brantik"));
        s.setValue(QStringLiteral("Settings/") + name, value);
    }
    // Gives an invalid QVariant for a key never written, which the tests use to prove that nothing
    // was saved yet.
    static QVariant stored(const QString &name)
    {
        QSettings s(QStringLiteral("Velmora"), QStringLiteral("brantik"));
        return s.value(QStringLiteral("Settings/") + name);
    }
};

void TestSettingsform::init()
{
    QSettings s(QStringLiteral("Velmora"), QStringLiteral("brantik"));
    s.clear();
    s.sync();
}

// Each row maps two stored flags to what the form shows. In "both stored", samefolder wins: the
// openfolder box is unticked and disabled and Settings.openfolder reads false although 1 was
// stored.
void TestSettingsform::creation_data()
{
    QTest::addColumn<bool>("storedSame");
    QTest::addColumn<bool>("storedOpen");
    QTest::addColumn<bool>("sameTicked");
    QTest::addColumn<bool>("openTicked");
    QTest::addColumn<bool>("openEnabled");
    QTest::addColumn<bool>("openSetting");

    QTest::newRow("neither") << false << false << false << false << true << false;
    QTest::newRow("open only") << false << true << false << true << true << true;
    QTest::newRow("same only") << true << false << true << false << false << false;
    QTest::newRow("both stored") << true << true << true << false << false << false;
}

void TestSettingsform::creation()
{
    QFETCH(bool, storedSame);
    QFETCH(bool, storedOpen);
    QFETCH(bool, sameTicked);
    QFETCH(bool, openTicked);
    QFETCH(bool, openEnabled);
    QFETCH(bool, openSetting);

    store(QStringLiteral("samefolder"), storedSame ? 1 : 0);
    store(QStringLiteral("openfolder"), storedOpen ? 1 : 0);
    // An empty argument list means a start with no files given.
    Tmainform w({});
    Tsettingsform *f = w.settingsform;
    QVERIFY(f);
    QCOMPARE(f->samefolder->isChecked(), sameTicked);
    QCOMPARE(f->openfolder->isChecked(), openTicked);
    QCOMPARE(f->openfolder->isEnabled(), openEnabled);
    // Settings is the shared record the form's boxes write into; after start-up it must agree with
    // the stored flags as the row expects.
    QCOMPARE(Settings.samefolder, storedSame);
    QCOMPARE(Settings.openfolder, openSetting);
    // The main window's output controls are locked while "same folder" is on.
    QCOMPARE(w.pathedit->isEnabled(), !storedSame);
    QCOMPARE(w.openfolder->isEnabled(), !storedSame);
}

void TestSettingsform::sameFolderLocksAtRunTime()
{
    store(QStringLiteral("openfolder"), 1);
    Tmainform w({});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The menu action shows the already built settings form rather than creating a new one, so f
    // stays valid.
    w.SettingsAction->trigger();
    Tsettingsform *f = w.settingsform;
    QVERIFY(f->isVisible());
    QVERIFY(f->openfolder->isChecked());

    // Ticking "same folder" at run time clears and disables the openfolder box, clears its setting
    // and locks both output controls of the main window, while the form stays open.
    f->samefolder->click();
    QVERIFY(f->samefolder->isChecked());
    QVERIFY(Settings.samefolder);
    QVERIFY(!f->openfolder->isChecked());
    QVERIFY(!f->openfolder->isEnabled());
    QVERIFY(!Settings.openfolder);
    QVERIFY(!w.pathedit->isEnabled());
    QVERIFY(!w.openfolder->isEnabled());
    QVERIFY(f->isVisible());

    // Unticking lifts the locks but leaves openfolder off; the earlier tick is not restored.
    f->samefolder->click();
    QVERIFY(!Settings.samefolder);
    QVERIFY(f->openfolder->isEnabled());
    QVERIFY(!f->openfolder->isChecked()); // unlocked, not ticked again
    QVERIFY(!Settings.openfolder);
    QVERIFY(w.pathedit->isEnabled());
    QVERIFY(w.openfolder->isEnabled());
}

void TestSettingsform::switchesWriteSettings_data()
{
    QTest::addColumn<QString>("box");
    // Row strings are checkbox object names for findChild, so case matters: the box is
    // "CheckUpdates" while the record field is checkupdates.
    QTest::newRow("openfolder") << QStringLiteral("openfolder");
    QTest::newRow("recurse") << QStringLiteral("recurse");
    QTest::newRow("askoverwrite") << QStringLiteral("askoverwrite");
    QTest::newRow("CheckUpdates") << QStringLiteral("CheckUpdates");
    QTest::newRow("samefolder") << QStringLiteral("samefolder");
}

void TestSettingsform::switchesWriteSettings()
{
    QFETCH(QString, box);
    Tmainform w({});
    Tsettingsform *f = w.settingsform;
    auto *check = f->findChild<QCheckBox *>(box);
    QVERIFY(check);
    // Maps the row's box to its record field; any name not listed falls through to samefolder.
    auto setting = [&box]() -> bool {
        if (box == QLatin1String("openfolder"))
            return Settings.openfolder;
        if (box == QLatin1String("recurse"))
            return Settings.recurse;
        if (box == QLatin1String("askoverwrite"))
            return Settings.askoverwrite;
        if (box == QLatin1String("CheckUpdates"))
            return Settings.checkupdates;
        return Settings.samefolder;
    };
    // Defaults: ask before overwriting and check for updates are on.
    QCOMPARE(check->isChecked(), box == QLatin1String("askoverwrite") ||
                                     box == QLatin1String("CheckUpdates"));
    QCOMPARE(setting(), check->isChecked());
    // Two clicks take each box off its start value and back, checking that both directions write
    // the record; for samefolder the second click also unlocks openfolder again.
    for (int i = 0; i < 2; ++i) {
        check->click();
        QCOMPARE(setting(), check->isChecked());
    }
    // Nothing reaches the store before the main window closes.
    QVERIFY(!stored(QStringLiteral("recurse")).isValid());
}

void TestSettingsform::batchEndKeepsOpenFolderLocked()
{
    // With samefolder stored, the path edit and the Open Folder button start disabled.
    store(QStringLiteral("samefolder"), 1);
    Tmainform w({});
    QVERIFY(!w.pathedit->isEnabled());
    QVERIFY(!w.openfolder->isEnabled());
    // Disabling and then enabling the controls stands for the start and end of a batch.
    w.enablecontrols(false);
    w.enablecontrols(true);
    // The end of a batch enables the output-folder box again; the Open
    // Folder button stays locked.
    QVERIFY(w.pathedit->isEnabled());
    QVERIFY(!w.openfolder->isEnabled());
}

void TestSettingsform::pages()
{
    // The form can be built alone with a version string and two null pointers, with no main window
    // behind it.
    Tsettingsform f(QStringLiteral("1.0.0.0"), nullptr, nullptr);
    QCOMPARE(f.NavTreeView1->topLevelItemCount(), 2);
    QCOMPARE(f.NavTreeView1->topLevelItem(0)->text(0), QStringLiteral("General"));
    QCOMPARE(f.NavTreeView1->topLevelItem(1)->text(0), QStringLiteral("About"));
    QVERIFY(!f.NavTreeView1->topLevelItem(0)->icon(0).isNull());
    QVERIFY(!f.NavTreeView1->topLevelItem(1)->icon(0).isNull());
    QCOMPARE(f.Notebook1->currentIndex(), 0);
    QCOMPARE(f.Notebook1->currentWidget()->objectName(), QStringLiteral("general"));
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Fixed pixel sizes are only meaningful once the form is shown and laid out: rows 20 high,
    // indentation 18, page area 313 by 241.
    QCOMPARE(f.NavTreeView1->visualItemRect(f.NavTreeView1->topLevelItem(0)).height(), 20);
    QCOMPARE(f.NavTreeView1->indentation(), 18);
    QCOMPARE(f.Notebook1->size(), QSize(313, 241));
    // Choosing a tree item switches the stacked widget to the matching page; item 1 shows "about",
    // item 0 "general".
    f.NavTreeView1->setCurrentItem(f.NavTreeView1->topLevelItem(1));
    QCOMPARE(f.Notebook1->currentWidget()->objectName(), QStringLiteral("about"));
    f.NavTreeView1->setCurrentItem(f.NavTreeView1->topLevelItem(0));
    QCOMPARE(f.Notebook1->currentWidget()->objectName(), QStringLiteral("general"));
}

void TestSettingsform::versionLine()
{
    Tsettingsform f(QStringLiteral("3.3.0.0"), nullptr, nullptr);
    const QString arch = QSysInfo::buildCpuArchitecture();
    QVERIFY(!arch.isEmpty());
    QCOMPARE(f.Label11->text(), QStringLiteral("Version 3.3.0.0 (") + arch + QLatin1Char(')'));

    // In the main window the line carries the program's own version.
    Tmainform w({});
    // vnumber is the version string the main window passes to its form.
    QCOMPARE(w.settingsform->Label11->text(),
             QStringLiteral("Version ") + w.vnumber + QStringLiteral(" (") + arch + QLatin1Char(')'));
}

void TestSettingsform::layout()
{
    Tsettingsform f(QStringLiteral("1.0.0.0"), nullptr, nullptr);
    QCOMPARE(f.windowTitle(), QStringLiteral("Settings"));
    // The window has a fixed 482 by 307 size and is not modal, so the main window stays usable
    // while it is open.
    QCOMPARE(f.size(), QSize(482, 307));
    QVERIFY(!f.isModal());
    QCOMPARE(f.samefolder->text(), QStringLiteral("Decode files to same folder as original file"));
    QCOMPARE(f.openfolder->text(), QStringLiteral("Open the output folder when finished"));
    QCOMPARE(f.askoverwrite->text(), QStringLiteral("Prompt before overwriting existing files"));
    QCOMPARE(f.CheckUpdates->text(), QStringLiteral("Check for Updates at Startup"));
    auto *recurseLabel = f.findChild<QLabel *>(QStringLiteral("recurseLabel"));
    QVERIFY(recurseLabel);
    QCOMPARE(recurseLabel->text(), QStringLiteral("Recurse SubFolders. Converter will look into "
                                                  "all subfolders for audio files."));
    QVERIFY(recurseLabel->wordWrap());
    QCOMPARE(f.GPButton1->text(), QStringLiteral("Ok"));
    QCOMPARE(f.GPButton1->size(), QSize(90, 28));

    // A click on the wrapped caption ticks its box.
    const bool before = f.recurse->isChecked();
    // The form is shown first so the mouse click reaches a mapped label.
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // A click on the label toggles recurse and writes Settings.recurse just as a click on the box
    // would.
    QTest::mouseClick(recurseLabel, Qt::LeftButton);
    QCOMPARE(f.recurse->isChecked(), !before);
    QCOMPARE(Settings.recurse, !before);
}

void TestSettingsform::okHides()
{
    Tmainform w({});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.SettingsAction->trigger();
    Tsettingsform *f = w.settingsform;
    // askoverwrite starts on by default, so this click turns it off.
    f->askoverwrite->click();
    const bool changed = Settings.askoverwrite;
    // Ok only hides the form; the change already written to the record stays.
    f->GPButton1->click();
    QVERIFY(!f->isVisible());
    QCOMPARE(Settings.askoverwrite, changed); // no undo
    // Shown again, it shows the current state.
    w.SettingsAction->trigger();
    // Showing the form again reuses the same widgets, whose boxes still match the record.
    QVERIFY(f->isVisible());
    QCOMPARE(f->askoverwrite->isChecked(), changed);
}

void TestSettingsform::links()
{
    UrlCatcher catcher;
    // Routes openUrl calls for https and mailto to the catcher, so no browser or mail program is
    // started.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    Tsettingsform f(QStringLiteral("1.0.0.0"), nullptr, nullptr);
    // The link text passed in is "#"; the labels open their own URLs regardless, whose host and
    // path the label text contains.
    emit f.Label15->linkActivated(QStringLiteral("#"));
    emit f.Label17->linkActivated(QStringLiteral("#"));
    // The handlers are removed before the checks, so a failing QCOMPARE that returns early does
    // not leave the local catcher registered.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QCOMPARE(catcher.urls.size(), 2);
    QCOMPARE(catcher.urls[0].scheme(), QStringLiteral("https"));
    QCOMPARE(catcher.urls[1].scheme(), QStringLiteral("mailto"));
    QVERIFY(f.Label15->text().contains(catcher.urls[0].host()));
    QVERIFY(f.Label17->text().contains(catcher.urls[1].path()));
}

void TestSettingsform::windowSizeFromSettings_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // -1 is stored as the value and the window then keeps its design size for that side; "width
    // only" gives 1100 wide with the design height.
    QTest::newRow("stored") << 1000 << 640;
    QTest::newRow("width only") << 1100 << -1;
    QTest::newRow("height only") << -1 << 700;
    QTest::newRow("none") << -1 << -1;
}

void TestSettingsform::windowSizeFromSettings()
{
    QFETCH(int, width);
    QFETCH(int, height);
    // A window built before any size is stored supplies the design size to compare with.
    Tmainform design({});
    const QSize designSize = design.size();
    store(QStringLiteral("width"), width);
    store(QStringLiteral("height"), height);
    const QString out = QsTest::scratchDir();
    // The stored output folder must show up in the path edit at start.
    store(QStringLiteral("output"), out);

    Tmainform w({});
    QCOMPARE(w.width(), width == -1 ? designSize.width() : width);
    QCOMPARE(w.height(), height == -1 ? designSize.height() : height);
    QCOMPARE(w.pathedit->text(), out);
    // The format button caption comes from the stored preset and must not be blank.
    QCOMPARE(w.formatbox->text(), FormatBoxCaption(Settings.preset));
    QVERIFY(!w.formatbox->text().trimmed().isEmpty());
}

void TestSettingsform::storedSizeFitsScreen()
{
    // A size stored on a larger screen: the window fits this one and its
    // title bar stays on it.
    store(QStringLiteral("width"), 4000);
    // 4000 by 3000 exceeds the available area of ordinary screens, so the window must be shrunk to
    // fit.
    store(QStringLiteral("height"), 3000);
    Tmainform w({});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect avail = w.screen()->availableGeometry();
    const QRect frame = w.frameGeometry();
    QVERIFY2(frame.left() >= avail.left() && frame.top() >= avail.top(),
             qPrintable(QStringLiteral("%1,%2").arg(frame.left()).arg(frame.top())));
    // Expected client height is the available height minus the frame decoration, but not below the
    // minimum; e.g. 1040 available and 30 decoration give 1010.
    QCOMPARE(w.height(), qMax(avail.height() - (frame.height() - w.height()), w.minimumHeight()));
    QCOMPARE(w.width(), qMax(avail.width() - (frame.width() - w.width()), w.minimumWidth()));
}

void TestSettingsform::closeWritesSettings()
{
    {
        // Built in its own scope so that it is closed and destroyed before the store is read.
        Tmainform w({});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(1020, 610);
        // QTRY_COMPARE waits because the window system may apply the resize later.
        QTRY_COMPARE(w.size(), QSize(1020, 610));
        w.settingsform->recurse->click();
        // Nothing is written before the close.
        QVERIFY(!stored(QStringLiteral("width")).isValid());
        QVERIFY(w.close());
    }
    // Closing wrote the size and the recurse flag, which was clicked on from its default off and
    // is stored as 1.
    QCOMPARE(stored(QStringLiteral("width")).toInt(), 1020);
    QCOMPARE(stored(QStringLiteral("height")).toInt(), 610);
    QCOMPARE(stored(QStringLiteral("recurse")).toInt(), 1);

    // The next start takes the size back.
    Tmainform again({});
    QCOMPARE(again.size(), QSize(1020, 610));
    QVERIFY(again.settingsform->recurse->isChecked());

    // A refused close writes nothing.
    init();
    // The store was just cleared by init(), so any width found later comes from this close.
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    // While Busy is set the close brings up a modal box; the timer closes that box after 50 ms,
    // and close() then returns false.
    again.Busy = true;
    QTimer::singleShot(50, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    QVERIFY(!again.close());
    QVERIFY(!stored(QStringLiteral("width")).isValid());
    // Busy is cleared before again is destroyed at the end of the test.
    again.Busy = false;
}

void TestSettingsform::endApplicationSavesNothing()
{
    Tmainform w({});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Queued with a zero delay so it runs only once exec() has started the event loop it must end.
    QTimer::singleShot(0, &w, [&w] { w.EndApplication(1); });
    // The event loop ends with the code; no close query, nothing stored.
    QCOMPARE(QCoreApplication::exec(), 1);
    QVERIFY(w.isTerminated());
    QCOMPARE(w.exitCode(), 1);
    QVERIFY(!stored(QStringLiteral("width")).isValid());
}

void TestSettingsform::startupCheck_data()
{
    QTest::addColumn<bool>("checkupdates");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("checked");
    // A check runs at start only when it is wanted and no file parameters were given.
    QTest::newRow("wanted, no parameters") << true << QStringList{} << true;
    QTest::newRow("wanted, with parameters")
        << true << QStringList{QsTest::scratchDir() + QStringLiteral("/none.mp4")} << false;
    QTest::newRow("not wanted") << false << QStringList{} << false;
}

void TestSettingsform::startupCheck()
{
    QFETCH(bool, checkupdates);
    QFETCH(QStringList, args);
    QFETCH(bool, checked);
    // Nothing listens there: a check fails at once, silently.
    qputenv("QS_UPDATE_SITE", "http://127.0.0.1:9");
    store(QStringLiteral("checkupdates"), checkupdates ? 1 : 0);
    Tmainform w(args);
    // NoUpdatesDlg starts true, so a false value after show proves that the quiet start-up check
    // ran.
    QVERIFY(w.upd);
    QVERIFY(w.upd->NoUpdatesDlg());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The check at start is the quiet one: it turns the "latest version"
    // box off for the rest of the run.
    QCOMPARE(!w.upd->NoUpdatesDlg(), checked);
    qunsetenv("QS_UPDATE_SITE");
}

// The moc include is needed because both Q_OBJECT classes are defined in this .cpp file.
QS_TEST_MAIN(TestSettingsform)
#include "tst_settingsform.moc"
