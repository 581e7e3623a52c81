// The main window's shell: command line, close query, caption, action set,
// menus, enabling during work, help and the companion launcher.

#include "window/mainwindow.h"
#include "windowparts.h"
#include "player/playercontrol.h"
#include "batch/batchdriver.h"
#include "window/bottompanel.h"
#include "runs/commandline.h"
#include "window/companions.h"
#include "window/intakecontroller.h"
#include "window/listpanel.h"
#include "window/overwritedialog.h"
#include "window/playerpanel.h"
#include "window/companions.h"
#include "settings/settings.h"
#include "window/settingsdialog.h"
#include "resources/iconcollection.h"
#include "testsupport.h"
#include "update/updatecheck.h"
#include "versioninfo.h"

#include <QAction>
#include <QAbstractButton>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QDialog>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <functional>

// What a message box showed before the test answered it. A QObject: the
// answering timer stops with it, when a test ends before a box came.
struct SeenBox : QObject
{
    // Set only once the poller has found a modal QMessageBox. The title, text and icon below are
    // filled in that same step, so they keep their defaults while this is false.
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers the next modal message box with its default button and records it.
static void answerNextBox(SeenBox *seen, int attempts = 200)
{
    // The modal call under test blocks in its own event loop, so the answer must be scheduled
    // before it, and this timer then fires inside that loop. Each try waits 10 ms. If no message
    // box is up, it schedules the next try with one attempt fewer, so the default 200 gives up
    // after 201 tries, about two seconds, and 5 gives up after about 60 ms. Using seen as the
    // timer's context drops a pending try once the SeenBox is destroyed.
    QTimer::singleShot(10, seen, [seen, attempts] {
        // Another kind of modal dialog, or none at all, gives null here and counts as a miss.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            if (attempts > 0)
                answerNextBox(seen, attempts - 1);
            return;
        }
        // Recorded before answering, since the box closes once it is answered.
        seen->seen = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        // Ok is clicked when the box has it. Otherwise reject() dismisses the box, so boxes with
        // other buttons do not hang the test.
        if (QAbstractButton *b = box->button(QMessageBox::Ok))
            b->click();
        else
            box->reject();
    });
}

// Collects addresses handed to the desktop instead of starting a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Every address handed over, in the order QDesktopServices::openUrl passed them. The catcher
    // lives for the whole test case, so tests clear it before the step they check.
    QList<QUrl> urls;
public slots:
    // Must stay a slot with this name and a QUrl argument, because setUrlHandler is given the name
    // "open" and QDesktopServices invokes the slot by that name.
    void open(const QUrl &url) { urls.append(url); }
};

class TestMainform : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void commandLine_data();
    void commandLine();
    void pendingListsAtStart();

    void caption();
    void designSize();

    void actions_data();
    void actions();
    void menus();
    void keyboard_data();
    void keyboard();
    void enableControls();
    void placeholders();

    void closeRefusedWhileBusy();
    void closeWhenIdle();
    void exitActionCloses();

    void helpMissing();
    void helpPresent();

    void companionAbsent();
    void companionPresent();
    void companionPathWithoutSeparator();
    void socialButtons();

    void settingsWindowNonModal();
    void iconCollections();
    void themeIconsFillTheirSize();

private:
    // Scratch folder shared by all test functions. initTestCase fills it with a clips folder of
    // four empty videos and a directory named folder.mkv.
    QString m_dir;
    // Registered for http, https, mailto and file in initTestCase, so help files, web pages and
    // social links end up here instead of in other programs.
    UrlCatcher m_urls;
};

void TestMainform::initTestCase()
{
    m_dir = QsTest::scratchDir();
    QDir(m_dir).mkpath(QStringLiteral("clips"));
    // A directory whose name looks like a video file, for the command-line row that expects it in
    // both lists.
    QDir(m_dir).mkpath(QStringLiteral("folder.mkv"));
    // Empty files are enough here: the command-line rows look only at the names, the extensions in
    // upper, lower and mixed case, and whether the files exist.
    for (const char *name : {"a.MKV", "b.mp4", "c.avi", "d.Mov"}) {
        QFile f(QDir(m_dir).filePath(QStringLiteral("clips/") + QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // No browser, mail program or help viewer is started by the tests.
    for (const char *scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_urls, "open");
}

void TestMainform::cleanupTestCase()
{
    // Undoes the handlers, so that no handler points at this object once it is gone.
    for (const char *scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void TestMainform::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<bool>("automate");

    const QString clips = QDir(m_dir).filePath(QStringLiteral("clips"));
    const QString mkv = clips + QStringLiteral("/a.MKV");
    const QString mp4 = clips + QStringLiteral("/b.mp4");
    // notes.txt is never created, so the ".txt ignored" row mixes a missing non-video name with an
    // existing video.
    const QString txt = clips + QStringLiteral("/notes.txt");
    const QString avi = clips + QStringLiteral("/c.avi");
    const QString mov = clips + QStringLiteral("/d.Mov");
    const QString videoFolder = QDir(m_dir).filePath(QStringLiteral("folder.mkv"));
    // Neither gone nor gone.wmv is created. Together they show that a missing name is kept only
    // when its extension is a video type.
    const QString missing = QDir(m_dir).filePath(QStringLiteral("gone"));
    const QString missingVideo = QDir(m_dir).filePath(QStringLiteral("gone.wmv"));

    QTest::newRow("none") << QStringList{} << QStringList{} << QStringList{} << false;
    QTest::newRow("upper-case extension") << QStringList{mkv} << QStringList{mkv} << QStringList{} << false;
    QTest::newRow("mixed-case extension") << QStringList{mov} << QStringList{mov} << QStringList{} << false;
    // Any known video type is taken here; the intake applies the user's
    // "accept every common video format" setting.
    QTest::newRow(".mp4 taken for the intake")
        << QStringList{mp4, avi} << QStringList{mp4, avi} << QStringList{} << false;
    QTest::newRow(".txt ignored") << QStringList{txt, avi} << QStringList{avi} << QStringList{} << false;
    QTest::newRow("folder") << QStringList{clips} << QStringList{} << QStringList{clips} << false;
    // A directory named like a video lands in both lists, so the same path is reported twice, once
    // as a file and once as a folder.
    QTest::newRow("folder named like a video")
        << QStringList{videoFolder} << QStringList{videoFolder} << QStringList{videoFolder} << false;
    QTest::newRow("missing video file kept by name")
        << QStringList{missingVideo} << QStringList{missingVideo} << QStringList{} << false;
    QTest::newRow("missing folder ignored") << QStringList{missing} << QStringList{} << QStringList{} << false;
    // Arguments are split into files and folders, and each list keeps the argument order: avi
    // comes before mkv, and clips stands alone.
    QTest::newRow("order kept") << QStringList{avi, clips, mkv} << QStringList{avi, mkv} << QStringList{clips} << false;
    // The switch is taken only as the first argument, in any letter case, and it is then reported
    // neither as a file nor as a folder.
    QTest::newRow("/AUTOMATE first") << QStringList{QStringLiteral("/AUTOMATE"), avi} << QStringList{avi}
                                     << QStringList{} << true;
    QTest::newRow("/automate lower case first")
        << QStringList{QStringLiteral("/automate"), clips} << QStringList{} << QStringList{clips} << true;
    // In second place the switch neither turns automation on nor appears in either list.
    QTest::newRow("/AUTOMATE second") << QStringList{avi, QStringLiteral("/AUTOMATE")} << QStringList{avi}
                                      << QStringList{} << false;
    QTest::newRow("/AUTOMATE alone") << QStringList{QStringLiteral("/AUTOMATE")} << QStringList{} << QStringList{}
                                     << true;
    // Automation stays on even when every other argument is dropped, so it does not depend on
    // there being any work.
    QTest::newRow("/AUTOMATE with nothing usable")
        << QStringList{QStringLiteral("/AUTOMATE"), txt, missing} << QStringList{} << QStringList{} << true;
}

void TestMainform::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(bool, automate);

    // parse works on the list it is given, so the rows need no real process command line.
    const CommandLine got = CommandLine::parse(args);
    QCOMPARE(got.files, files);
    QCOMPARE(got.folders, folders);
    QCOMPARE(got.automatic, automate);
}

void TestMainform::pendingListsAtStart()
{
    // The window reads the command line it is given, not the process's.
    MainWindow w({});
    // An empty list given to the constructor leaves the window with no arguments, out of automatic
    // mode, idle, with no batch running and not terminated.
    QVERIFY(parts(w).arguments().isEmpty());
    QVERIFY(!w.isAutomatic());
    QVERIFY(!w.isBusy());
    QVERIFY(!parts(w).batch()->isRunning());
    QVERIFY(!w.isTerminated());
}

void TestMainform::caption()
{
    MainWindow w({});
    const QString version = QString::fromUtf8(VersionInfo::FileVersion);
    // The caption is ProductName, one space, then FileVersion, and the update check is given these
    // same two strings.
    QCOMPARE(w.windowTitle(), QString::fromUtf8(VersionInfo::ProductName) + QLatin1Char(' ') + version);
    QCOMPARE(w.versionNumber(), version);
    QVERIFY(parts(w).updateCheck());
    QCOMPARE(w.versionNumber(), parts(w).updateCheck()->fileVersion());
    QCOMPARE(parts(w).updateCheck()->productName(), QString::fromUtf8(VersionInfo::ProductName));
    // The file version has four dot-separated parts.
    QCOMPARE(version.count(QLatin1Char('.')), 3);
}

void TestMainform::designSize()
{
    MainWindow w({});
    // The area below the menu bar has the design size.
    QCOMPARE(w.width(), 914);
    // The menu bar's own size hint is subtracted, so the 530 holds whatever height the menu bar
    // takes.
    QCOMPARE(w.height() - w.menuBar()->sizeHint().height(), 530);
    QCOMPARE(parts(w).playerPanel()->width(), 319);
    QCOMPARE(parts(w).bottomPanel()->height(), 115);
    QCOMPARE(parts(w).mainToolBar()->height(), 52);
    QCOMPARE(w.palette().color(QPalette::Window), QColor(249, 249, 249));
    QCOMPARE(parts(w).mainToolBar()->iconSize(), QSize(32, 32));
    QCOMPARE(parts(w).mainToolBar()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(parts(w).bottomPanel()->outputFolderButton->toolTip(), QStringLiteral("Select Output Folder"));
    QCOMPARE(parts(w).bottomPanel()->facebookButton->toolTip(), QStringLiteral("Follow us on Facebook"));
    QCOMPARE(parts(w).bottomPanel()->twitterButton->toolTip(), QStringLiteral("Follow us on Twitter"));
    QCOMPARE(parts(w).playerPanel()->timeLabel()->text(), QStringLiteral("00:00:00 / 00:00:00"));
    // The player's timer ticks every 50 ms and is stopped on a fresh window.
    QCOMPARE(parts(w).playerPanel()->playTimer()->interval(), 50);
    QVERIFY(!parts(w).playerPanel()->playTimer()->isActive());
    // isVisibleTo is used because the window is not shown yet; it tells whether the picture would
    // be visible once the window is shown.
    QVERIFY(!parts(w).noVideoImage()->isVisibleTo(&w));
    // The size is in device-independent pixels, so the check also holds on high-density screens.
    QCOMPARE(parts(w).noVideoImage()->pixmap().deviceIndependentSize(), QSizeF(100, 62));

    // Widening stretches the stretching controls and keeps the right ones
    // at their distance from the right edge.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Toolbar, side panel and bottom panel share the 530 pixels below the
    // menu bar: 52 + 363 + 115.
    QCOMPARE(parts(w).mainToolBar()->height(), 52);
    QCOMPARE(parts(w).playerPanel()->height(), 363);
    QCOMPARE(parts(w).listPanel()->height(), 363);
    const int progress = parts(w).bottomPanel()->progressBar->width(),
              path = parts(w).bottomPanel()->outputFolderEdit->width();
    // Distance from the panel's right edge to the Open Folder button's left edge, which must stay
    // the same after widening.
    const int fromRight = parts(w).bottomPanel()->width() - parts(w).bottomPanel()->openFolderButton->x();
    const int formatX = parts(w).bottomPanel()->formatBox->x(), labelX = parts(w).bottomPanel()->outputFolderLabel->x();
    // Adds 200 pixels of width and 50 of height. The extra height must not reach the fixed-height
    // bottom panel.
    w.resize(w.width() + 200, w.height() + 50);
    // QTRY waits for the layout, which runs on the events the resize posts. The progress bar and
    // the folder box each take all 200 extra pixels.
    QTRY_COMPARE(parts(w).bottomPanel()->progressBar->width(), progress + 200);
    QCOMPARE(parts(w).bottomPanel()->outputFolderEdit->width(), path + 200);
    QCOMPARE(parts(w).bottomPanel()->width() - parts(w).bottomPanel()->openFolderButton->x(), fromRight);
    // Controls left of the stretching ones keep their x positions.
    QCOMPARE(parts(w).bottomPanel()->formatBox->x(), formatX);
    QCOMPARE(parts(w).bottomPanel()->outputFolderLabel->x(), labelX);
    QCOMPARE(parts(w).playerPanel()->width(), 319);
    // For the arrow check below, right() is x plus width minus 1. With a format box 120 wide, the
    // arrow's last column must therefore be 116, a 3-pixel inset.
    QCOMPARE(parts(w).bottomPanel()->height(), 115);
    // The down arrow stays at the format panel's right end.
    QCOMPARE(parts(w).bottomPanel()->formatBoxArrow->geometry().right() + 3,
             parts(w).bottomPanel()->formatBox->width() - 1);
}

void TestMainform::actions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("caption");
    // Position in the icon list, or -1 for an action without an icon. The action's iconPosition
    // property is compared with this value.
    QTest::addColumn<int>("icon");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("enabled");  // at start
    QTest::addColumn<bool>("whenBusy"); // after enablecontrols(false)

    auto row = [](const char *name, const char *cat, const char *caption, int icon, QKeySequence keys, bool enabled,
                  bool busy) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(cat) << QString::fromLatin1(caption)
                            << icon << keys << enabled << busy;
    };
    // Each row gives the object name, menu category, caption, icon position, shortcut, whether the
    // action is enabled at start and whether it is enabled while busy. Stop is the only action
    // that is off at start.
    row("addFileAction", "File", "Add Video", 0, QKeySequence(QStringLiteral("Ctrl+A")), true, false);
    row("addFolderAction", "File", "Add Folder", 1, QKeySequence(QStringLiteral("Ctrl+F")), true, false);
    row("removeAction", "File", "Remove", 2, QKeySequence(QStringLiteral("Del")), true, false);
    row("clearAction", "File", "Clear All", 3, QKeySequence(), true, false);
    row("propertiesAction", "File", "File Properties", 8, QKeySequence(QStringLiteral("Ctrl+P")), true, true);
    row("exitAction", "File", "E&xit", -1, QKeySequence(QStringLiteral("Alt+F4")), true, true);
    row("convertAction", "Action", "Convert", 4, QKeySequence(QStringLiteral("F5")), true, false);
    row("stopConvertAction", "Action", "Stop", 5, QKeySequence(QStringLiteral("F8")), false, true);
    row("settingsAction", "Action", "Settings", 6, QKeySequence(QStringLiteral("Ctrl+S")), true, false);
    row("helpAction", "Help", "Help", 7, QKeySequence(QStringLiteral("F1")), true, true);
    // No icon, like Exit, the footer actions and the Tools actions: an icon of -1 expects a null
    // QIcon.
    row("updatesAction", "Help", "Check Updates", -1, QKeySequence(), true, true);
    // Transport actions have empty captions and icons 20 to 24, a range apart from the menu icons
    // 0 to 8.
    row("previousAction", "Transport", "", 20, QKeySequence(), true, true);
    row("playAction", "Transport", "", 21, QKeySequence(), true, true);
    row("pauseAction", "Transport", "", 22, QKeySequence(), true, true);
    row("playerStopAction", "Transport", "", 23, QKeySequence(), true, true);
    row("nextAction", "Transport", "", 24, QKeySequence(), true, true);
    row("encoderOptionsAction", "Footer", "Encoder Options", -1, QKeySequence(), true, false);
    row("openFolderAction", "Footer", "Open Folder", -1, QKeySequence(), true, true);
    // The eight companion actions are named companionAction1 to companionAction8, counting from
    // one, while companionPrograms() is read from index zero. Each caption comes from that table,
    // so these rows follow it.
    for (int i = 0; i < 8; ++i) {
        const QByteArray name = "companionAction" + QByteArray::number(i + 1);
        QTest::newRow(name.constData()) << QString::fromLatin1(name) << QStringLiteral("Tools")
                                        << companionPrograms().at(i).caption << -1 << QKeySequence() << true << true;
    }
}

void TestMainform::actions()
{
    QFETCH(QString, name);
    QFETCH(QString, category);
    QFETCH(QString, caption);
    QFETCH(int, icon);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, enabled);
    QFETCH(bool, whenBusy);

    MainWindow w({});
    // Found by object name, so each action's objectName must equal the row's name.
    QAction *a = w.findChild<QAction *>(name);
    QVERIFY(a);
    QVERIFY(w.allActions().contains(a));
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->property("category").toString(), category);
    // An unset property reads as 0, the same as addFileAction's expected value, so for that row
    // this check alone cannot tell a missing property from position 0.
    QCOMPARE(a->property("iconPosition").toInt(), icon);
    QCOMPARE(a->icon().isNull(), icon < 0);
    QCOMPARE(a->shortcut(), shortcut);
    QCOMPARE(a->isEnabled(), enabled);

    w.enableControls(false);
    QCOMPARE(a->isEnabled(), whenBusy);
    w.enableControls(true);
    // After re-enabling, every action is enabled again except Stop, which matches the start state
    // of every row.
    QCOMPARE(a->isEnabled(), name == QLatin1String("stopConvertAction") ? false : true);
}

// Lists a menu's captions with "-" for each separator, so the expected lists show where the
// separators sit.
static QStringList menuTexts(const QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

void TestMainform::menus()
{
    MainWindow w({});
    const QList<QAction *> top = w.menuBar()->actions();
    QStringList titles;
    for (QAction *a : top)
        titles << a->text();
    QCOMPARE(titles, (QStringList{"File", "Action", "Tools", "Help"}));

    // Captions include the & mnemonic marker, as in "E&xit".
    QCOMPARE(menuTexts(top[0]->menu()),
             (QStringList{"Add Video", "Add Folder", "Remove", "Clear All", "-", "File Properties", "-", "E&xit"}));
    QCOMPARE(menuTexts(top[1]->menu()), (QStringList{"Convert", "Stop", "-", "Settings"}));
    // The Tools menu holds exactly the eight companion actions, in order, with no separators.
    QCOMPARE(top[2]->menu()->actions(), parts(w).companionActions());
    QCOMPARE(parts(w).companionActions().size(), 8);
    QCOMPARE(menuTexts(top[3]->menu()), (QStringList{"Help", "-", "Check Updates"}));
    QCOMPARE(menuTexts(parts(w).listContextMenu()),
             (QStringList{"Add Video", "Remove", "Clear All", "File Properties", "-", "Convert", "Help"}));
    // Menus, toolbar and context menu share the very same actions.
    QCOMPARE(top[0]->menu()->actions().first(), parts(w).addFileAction());
    QCOMPARE(parts(w).listContextMenu()->actions().first(), parts(w).addFileAction());
    const QList<QAction *> tb = parts(w).mainToolBar()->actions();
    // Ten entries, two of them separators: the four list actions, then Convert and Stop, then
    // Settings and Help.
    QCOMPARE(tb.size(), 10);
    QCOMPARE(tb[0], parts(w).addFileAction());
    QCOMPARE(tb[1], parts(w).addFolderAction());
    QCOMPARE(tb[2], parts(w).removeAction());
    QCOMPARE(tb[3], parts(w).clearAction());
    QVERIFY(tb[4]->isSeparator());
    QCOMPARE(tb[5], parts(w).convertAction());
    QCOMPARE(tb[6], parts(w).stopConvertAction());
    QVERIFY(tb[7]->isSeparator());
    QCOMPARE(tb[8], parts(w).settingsAction());
    QCOMPARE(tb[9], parts(w).helpAction());
    // The transport actions sit on the player panel's own toolbar, not on the main one.
    QCOMPARE(parts(w).playerPanel()->transportToolBar()->actions(),
             (QList<QAction *>{parts(w).previousAction(), parts(w).playAction(), parts(w).pauseAction(),
                               parts(w).playerStopAction(), parts(w).nextAction()}));
}

void TestMainform::keyboard_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("inPathBox"); // focus in the output-folder box, else the list
    QTest::addColumn<QString>("action"); // the action run; empty for none

    auto row = [](const char *name, const char *keys, bool inPathBox, const char *action) {
        QTest::newRow(name) << QKeySequence(QLatin1String(keys)) << inPathBox << QString::fromLatin1(action);
    };
    row("Ctrl+A", "Ctrl+A", false, "addFileAction");
    row("Ctrl+F", "Ctrl+F", false, "addFolderAction");
    row("Del", "Del", false, "removeAction");
    row("Ctrl+P", "Ctrl+P", false, "propertiesAction");
    row("F5", "F5", false, "convertAction");
    // F8 runs nothing while idle, because Stop is disabled and Qt ignores the shortcut of a
    // disabled action.
    row("F8 while idle", "F8", false, "");
    row("Ctrl+S", "Ctrl+S", false, "settingsAction");
    row("F1", "F1", false, "helpAction");
    // Alt+F4 arrives as exitAction's shortcut. With its handler disconnected, the window stays
    // open.
    row("Alt+F4", "Alt+F4", false, "exitAction");
    // Editing keys stay with the output-folder box; the others still work.
    row("Del in the folder box", "Del", true, "");
    // Ctrl+A selects all the text in the box instead of adding a video.
    row("Ctrl+A in the folder box", "Ctrl+A", true, "");
    // F5 has no meaning in a line edit, so it still reaches convertAction.
    row("F5 in the folder box", "F5", true, "convertAction");
}

void TestMainform::keyboard()
{
    QFETCH(QKeySequence, keys);
    QFETCH(bool, inPathBox);
    QFETCH(QString, action);

    MainWindow w({});
    // listView() returns the widget set at start-up, so keys aimed at it test the window's
    // shortcuts with focus in the list.
    QWidget *view = w.listView(); // the conversion list made at start-up
    QVERIFY(view);
    // Enabled and filled here so it can take focus and holds a known text for the Del and Ctrl+A
    // checks.
    parts(w).bottomPanel()->outputFolderEdit->setEnabled(true);
    parts(w).bottomPanel()->outputFolderEdit->setText(QStringLiteral("/music/out"));
    w.show();
    // Window shortcuts fire only in the active window, hence the wait until it is active.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Count the runs instead of running the handlers.
    QMap<QString, int> runs;
    // For each action, the triggered connections to the window, the intake, the player panel and
    // the bottom panel are dropped, so no dialog, conversion or exit runs. A counter keyed by
    // object name is then connected; connections to any other receiver would still run.
    for (QAction *a : w.allActions()) {
        for (QObject *receiver :
             {static_cast<QObject *>(&w), static_cast<QObject *>(parts(w).intake()),
              static_cast<QObject *>(parts(w).playerPanel()), static_cast<QObject *>(parts(w).bottomPanel())})
            QObject::disconnect(a, &QAction::triggered, receiver, nullptr);
        // The counter's context is the window, so the connection goes with it. Counting, rather
        // than setting a flag, shows a double trigger as 2.
        QObject::connect(a, &QAction::triggered, &w, [&runs, a] { ++runs[a->objectName()]; });
    }
    QWidget *target = inPathBox ? static_cast<QWidget *>(parts(w).bottomPanel()->outputFolderEdit) : view;
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    if (inPathBox)
        parts(w).bottomPanel()->outputFolderEdit->setCursorPosition(0);

    QTest::keySequence(target, keys);
    // On failure, the names of the actions that ran are printed. Otherwise exactly the expected
    // action must have run, exactly once.
    if (action.isEmpty())
        QVERIFY2(runs.isEmpty(), qPrintable(runs.keys().join(u',')));
    else
        QCOMPARE(runs, (QMap<QString, int>{{action, 1}}));
    if (inPathBox && keys == QKeySequence(QKeySequence::Delete)) {
        QCOMPARE(parts(w).bottomPanel()->outputFolderEdit->text(), QStringLiteral("music/out"));
        // The typed folder is the output folder at once, focus still in the box.
        QCOMPARE(w.settings().outputFolder, QStringLiteral("music/out"));
    }
    // Ctrl+A in the box selects the whole text, so no action runs and the text is left unchanged.
    if (inPathBox && keys == QKeySequence(QStringLiteral("Ctrl+A")))
        QCOMPARE(parts(w).bottomPanel()->outputFolderEdit->selectedText(), QStringLiteral("/music/out"));
}

void TestMainform::enableControls()
{
    MainWindow w({});
    // setListView makes the list panel the widget's parent, which then owns and deletes it.
    auto *view = new QWidget;
    w.setListView(view);
    QCOMPARE(w.listView(), view);
    QCOMPARE(view->parentWidget(), parts(w).listPanel());

    w.enableControls(false);
    QVERIFY(!view->isEnabled());
    QVERIFY(!parts(w).bottomPanel()->formatBox->isEnabled());
    QVERIFY(!parts(w).bottomPanel()->formatBoxArrow->isEnabled());
    QVERIFY(!parts(w).bottomPanel()->outputFolderEdit->isEnabled());
    QVERIFY(!parts(w).bottomPanel()->encoderOptionsButton->isEnabled()); // follows its action
    QVERIFY(parts(w).stopConvertAction()->isEnabled());
    QVERIFY(parts(w).bottomPanel()->openFolderButton->isEnabled()); // not an editing control

    w.enableControls(true);
    QVERIFY(view->isEnabled());
    QVERIFY(parts(w).bottomPanel()->formatBox->isEnabled());
    QVERIFY(parts(w).bottomPanel()->formatBoxArrow->isEnabled());
    QVERIFY(parts(w).bottomPanel()->outputFolderEdit->isEnabled());
    QVERIFY(parts(w).bottomPanel()->encoderOptionsButton->isEnabled());
    QVERIFY(!parts(w).stopConvertAction()->isEnabled());
}

void TestMainform::placeholders()
{
    MainWindow w({});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The preview player made at start-up has taken the placeholder's place.
    QWidget *player = parts(w).playerPanel()->player();
    QVERIFY(player);
    QCOMPARE(player->parentWidget(), parts(w).playerPanel());
    // The player fills the top 200 pixels of the 319-pixel panel.
    QCOMPARE(player->geometry(), QRect(0, 0, 319, 200));
    QVERIFY(player->isVisible());
    QVERIFY(!parts(w).playerPanel()->placeholder()->isVisible());

    // A list view put in later fills the panel, is switched with the other
    // editing controls and takes the focus.
    w.enableControls(false);
    // The window was made busy first to show that a view set while busy takes on the current
    // state: setListView disables it straight away.
    auto *view = new QWidget;
    view->setFocusPolicy(Qt::StrongFocus);
    w.setListView(view);
    QVERIFY(!view->isEnabled());
    w.enableControls(true);
    QVERIFY(view->isEnabled());
    // The panel sets the view's geometry only after events are processed, hence QTRY. The view
    // must cover the panel's whole rect.
    QTRY_COMPARE(view->geometry(), parts(w).listPanel()->rect());

    // Slider positions are 0..100.00.
    parts(w).playerPanel()->setSliderPosition(25.0);
    QCOMPARE(parts(w).playerPanel()->sliderPosition(), 25.0);
    // QCOMPARE on doubles is fuzzy, so this checks that two decimals survive, not the exact bits.
    parts(w).playerPanel()->setSliderPosition(33.33);
    QCOMPARE(parts(w).playerPanel()->sliderPosition(), 33.33);
    // Values above 100 are clamped to 100.
    parts(w).playerPanel()->setSliderPosition(150);
    QCOMPARE(parts(w).playerPanel()->sliderPosition(), 100.0);
}

void TestMainform::closeRefusedWhileBusy()
{
    MainWindow w({});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Marks the window busy directly, without starting any work.
    parts(w).setBusy(true);
    SeenBox box;
    // Armed before close(), because close() blocks inside the warning box until the box is
    // answered.
    answerNextBox(&box);
    // close() returns false: the close was refused, and the window stays shown.
    QVERIFY(!w.close());
    QVERIFY(box.seen);
    QCOMPARE(box.title, QStringLiteral("Operation in progress"));
    QCOMPARE(box.text, QStringLiteral("Operation in progress. Please wait..."));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QVERIFY(w.isVisible());

    parts(w).setBusy(false);
    // Once idle again, the same window closes with no message box.
    QVERIFY(w.close());
}

void TestMainform::closeWhenIdle()
{
    MainWindow w({});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    SeenBox box;
    // Five attempts end after about 60 ms, before the 100 ms wait below, so a false seen means no
    // box appeared in that time.
    answerNextBox(&box, 5);
    QVERIFY(w.close());
    QTest::qWait(100);
    QVERIFY(!box.seen);
    QVERIFY(!w.isVisible());
}

void TestMainform::exitActionCloses()
{
    MainWindow w({});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    parts(w).setBusy(true);
    SeenBox box;
    answerNextBox(&box);
    // Exit goes through the same close check: while busy it shows the warning and leaves the
    // window open.
    parts(w).fileExitAction()->trigger();
    QTRY_VERIFY(box.seen);
    QVERIFY(w.isVisible());
    parts(w).setBusy(false);
    parts(w).fileExitAction()->trigger();
    // The close runs inside trigger(), so visibility can be checked at once.
    QVERIFY(!w.isVisible());
}

void TestMainform::helpMissing()
{
    MainWindow w({});
    // By default the manual is looked for beside the program.
    QCOMPARE(w.helpFile(), QDir(QCoreApplication::applicationDirPath()).filePath("brantik.html"));
    // The nowhere folder is never created, so the help file is missing.
    w.setHelpFile(QDir(m_dir).filePath(QStringLiteral("nowhere/brantik.html")));
    // Earlier test functions may have left addresses in the catcher, so it is cleared first.
    m_urls.urls.clear();
    SeenBox box;
    answerNextBox(&box);
    parts(w).helpAction()->trigger();
    QVERIFY(box.seen);
    // The message is a fixed text followed directly by the full path.
    QCOMPARE(box.text, QStringLiteral("Unable to open help file ") + w.helpFile());
    QCOMPARE(box.icon, QMessageBox::Critical);
    // A missing file opens nothing.
    QVERIFY(m_urls.urls.isEmpty());
}

void TestMainform::helpPresent()
{
    // The manual that the build places beside the program.
    const QString manual = QDir(qEnvironmentVariable("QS_BUILD_DIR")).filePath("brantik.html");
    // QS_BUILD_DIR must name the build folder that holds brantik.html. Otherwise the check fails
    // and prints the path it looked at.
    QVERIFY2(QFile::exists(manual), qPrintable(manual));
    MainWindow w({});
    w.setHelpFile(manual);
    m_urls.urls.clear();
    SeenBox box;
    answerNextBox(&box, 5);
    parts(w).helpAction()->trigger();
    QTest::qWait(100);
    QVERIFY(!box.seen);
    // The manual is handed over as a file: URL, which the catcher records instead of starting a
    // viewer.
    QCOMPARE(m_urls.urls, (QList<QUrl>{QUrl::fromLocalFile(manual)}));

    m_urls.urls.clear();
    // openHelp puts its second argument in the URL fragment, here "keys", and reports success.
    QVERIFY(w.openHelp(manual, QStringLiteral("keys")));
    QCOMPARE(m_urls.urls.size(), 1);
    QCOMPARE(m_urls.urls.first().fragment(), QStringLiteral("keys"));
}

void TestMainform::companionAbsent()
{
    MainWindow w({});
    // The third companion. Its folder must be unset in its settings, so the check fails where it
    // is installed.
    const Companion &c = companionPrograms().at(2);
    QVERIFY(companionFolder(c.id).isEmpty());
    m_urls.urls.clear();
    SeenBox box;
    answerNextBox(&box);
    parts(w).companionActions().at(2)->trigger();
    QVERIFY(box.seen);
    // The text is compared both with componentNotInstalledText() and with its literal wording.
    QCOMPARE(box.text, componentNotInstalledText());
    QCOMPARE(box.text, QStringLiteral("Component not installed.\nPlease download and install it from our site."));
    // The companion's web page is opened, and no other address.
    QCOMPARE(m_urls.urls, (QList<QUrl>{QUrl(c.webPage)}));
}

void TestMainform::companionPresent()
{
    const Companion &c = companionPrograms().at(0);
    // Ends with '/', as the stored folder must.
    const QString folder = QDir(m_dir).filePath(QStringLiteral("companion")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(folder));
    const QString marker = QDir(m_dir).filePath(QStringLiteral("companion-ran.txt"));
    const QString program = folder + c.programFile;
    {
        QFile f(program);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A shell script that writes its argument count and first argument, as "count|first", to
        // the marker file; %1 puts in the marker's path.
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '%1'\n").arg(marker).toUtf8());
    }
    // Adds the owner's execute bit; without it the script cannot be started.
    QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));
    {
        // The companion's own settings store, named by its id. The window finds the program
        // through its "Settings/path" value.
        QSettings store(QStringLiteral("Velmora"), c.id);
        store.setValue(QStringLiteral("Settings/path"), folder);
    }
    // The program path is the stored folder followed directly by the program file name.
    QCOMPARE(companionProgram(c.id, c.programFile), program);

    MainWindow w({});
    m_urls.urls.clear();
    SeenBox box;
    answerNextBox(&box, 5);
    parts(w).companionActions().at(0)->trigger();
    // Started with one empty argument; no message, no web page.
    auto readMarker = [&marker] {
        QFile f(marker);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    // The program runs in its own process, so the marker is polled. "1|" means it got one argument
    // and that argument was empty.
    QTRY_COMPARE(readMarker(), QStringLiteral("1|"));
    QVERIFY(!box.seen);
    QVERIFY(m_urls.urls.isEmpty());
}

void TestMainform::companionPathWithoutSeparator()
{
    // The stored folder must end with a separator: without it the file name
    // runs into the folder name and the companion counts as missing.
    const Companion &c = companionPrograms().at(1);
    const QString folder = QDir(m_dir).filePath(QStringLiteral("companion2"));
    QVERIFY(QDir().mkpath(folder));
    // The program file does exist inside the folder, so only the stored value decides the outcome.
    QFile f(folder + QLatin1Char('/') + c.programFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    {
        QSettings store(QStringLiteral("Velmora"), c.id);
        store.setValue(QStringLiteral("Settings/path"), folder);
    }
    // Without the separator, the lookup joins "companion2" and the file name into one name that
    // does not exist, which gives an empty path.
    QVERIFY(companionProgram(c.id, c.programFile).isEmpty());
    {
        QSettings store(QStringLiteral("Velmora"), c.id);
        store.setValue(QStringLiteral("Settings/path"), folder + QLatin1Char('/'));
    }
    QVERIFY(!companionProgram(c.id, c.programFile).isEmpty());
}

void TestMainform::socialButtons()
{
    MainWindow w({});
    m_urls.urls.clear();
    parts(w).bottomPanel()->facebookButton->click();
    parts(w).bottomPanel()->twitterButton->click();
    // Each button hands exactly one address to the desktop, in click order.
    QCOMPARE(m_urls.urls.size(), 2);
    // Only the host is checked, and only for the site's name.
    QVERIFY(m_urls.urls[0].host().contains(QStringLiteral("facebook")));
    QVERIFY(m_urls.urls[1].host().contains(QStringLiteral("twitter")));
}

void TestMainform::settingsWindowNonModal()
{
    MainWindow w({});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The settings window exists from start-up but is hidden.
    QVERIFY(parts(w).settingsDialog());
    QVERIFY(!parts(w).settingsDialog()->isVisible());
    parts(w).settingsAction()->trigger();
    QVERIFY(parts(w).settingsDialog()->isVisible());
    QVERIFY(!parts(w).settingsDialog()->isModal());
    // No modal widget is active, so the main window stays usable while the settings are shown.
    QVERIFY(!QApplication::activeModalWidget());
    // A second time only brings the same window forward.
    parts(w).settingsAction()->trigger();
    // A second trigger makes no new dialog: exactly one SettingsDialog child exists.
    QCOMPARE(w.findChildren<SettingsDialog *>().size(), 1);
    QVERIFY(parts(w).settingsDialog()->isVisible());
}

void TestMainform::iconCollections()
{
    // Theme icons are on by default; they are turned off here to test the program's own pictures.
    QVERIFY(QsIcons::useThemeIcons());
    QsIcons::setUseThemeIcons(false);
    for (int i = 0; i < QsIcons::ToolBarIconCount; ++i) {
        const QIcon icon = QsIcons::appIcon(i);
        QVERIFY2(!icon.isNull(), qPrintable(QString::number(i)));
        const QImage img = icon.pixmap(32, 32).toImage();
        QCOMPARE(img.size(), QSize(32, 32));
        // An icon counts as drawn when any pixel has an alpha above 0; the loops stop at the first
        // such pixel.
        bool painted = false;
        for (int y = 0; y < 32 && !painted; ++y)
            for (int x = 0; x < 32 && !painted; ++x)
                painted = qAlpha(img.pixel(x, y)) > 0;
        QVERIFY2(painted, qPrintable(QString::number(i)));
    }
    for (int i = 0; i < QsIcons::NodeIconCount; ++i) {
        const QImage img = QsIcons::nodeIcon(i).pixmap(16, 16).toImage();
        QCOMPARE(img.size(), QSize(16, 16));
    }
    // An index one past the toolbar range, or -1 for nodes, gives a null icon instead of failing.
    QVERIFY(QsIcons::appIcon(QsIcons::ToolBarIconCount).isNull());
    QVERIFY(QsIcons::nodeIcon(-1).isNull());
    QCOMPARE(QsIcons::appIconThemeName(QsIcons::tiPlay), QStringLiteral("media-playback-start"));
    QVERIFY(!QsIcons::programIcon().isNull());
    // With theme icons on, a name the theme lacks still gives the own picture.
    QsIcons::setUseThemeIcons(true);
    // Switching theme icons back on, just above, also restores the default checked at the start
    // for later tests.
    QVERIFY(!QsIcons::appIcon(QsIcons::tiPlay).isNull());
    QVERIFY(!QsIcons::appIcon(QsIcons::tiFacebook).isNull());
}

void TestMainform::themeIconsFillTheirSize()
{
    // A desktop theme with "process-stop" (Stop) at 16 and 24 pixels only.
    const QDir root(QsTest::scratchDir());
    QVERIFY(root.mkpath(QStringLiteral("QsTestTheme/16x16/actions")));
    QVERIFY(root.mkpath(QStringLiteral("QsTestTheme/24x24/actions")));
    {
        QFile index(root.filePath(QStringLiteral("QsTestTheme/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        // Both directories are of type Fixed, which marks their pictures as not to be scaled, so
        // the theme offers Stop only at 16 and 24 pixels.
        index.write("[Icon Theme]\nName=QsTestTheme\nDirectories=16x16/actions,24x24/actions\n\n"
                    "[16x16/actions]\nSize=16\nType=Fixed\n\n[24x24/actions]\nSize=24\nType=Fixed\n");
    }
    for (int size : {16, 24}) {
        QImage img(size, size, QImage::Format_ARGB32);
        // A solid colour, so a single pixel shows whether the theme's picture was used.
        img.fill(QColor(1, 2, 3));
        QVERIFY(img.save(root.filePath(QStringLiteral("QsTestTheme/%1x%1/actions/process-stop.png").arg(size))));
    }
    // Kept so that the global theme settings can be restored at the end.
    const QStringList oldPaths = QIcon::themeSearchPaths();
    const QString oldTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({root.absolutePath()});
    QIcon::setThemeName(QStringLiteral("QsTestTheme"));
    QsIcons::setUseThemeIcons(true);

    // Pixel (8, 8) is the middle of the 16-pixel picture. It is converted to RGB32 first so it
    // compares equal to the solid colour.
    const QIcon stop = QsIcons::appIcon(QsIcons::tiStop);
    // Menus (16) take the theme's picture.
    QCOMPARE(stop.pixmap(16, 16).toImage().convertToFormat(QImage::Format_RGB32).pixel(8, 8), QColor(1, 2, 3).rgb());
    // The 32-pixel toolbar slot is filled whole, by the program's own picture,
    // so the button's caption stays level with its neighbours'.
    QCOMPARE(stop.actualSize(QSize(32, 32)), QSize(32, 32));
    const QImage big = stop.pixmap(32, 32).toImage();
    QCOMPARE(big.size(), QSize(32, 32));
    QCOMPARE(big, QsIcons::ownAppIcon(QsIcons::tiStop).pixmap(32, 32).toImage());
    // Same on a high-density screen: twice the pixels, same logical size.
    for (int logical : {16, 32}) {
        const QPixmap hi = stop.pixmap(QSize(logical, logical), 2.0);
        QCOMPARE(hi.size(), QSize(2 * logical, 2 * logical));
        QCOMPARE(hi.deviceIndependentSize(), QSizeF(logical, logical));
    }

    QIcon::setThemeName(oldTheme);
    QIcon::setThemeSearchPaths(oldPaths);
}

QS_TEST_MAIN(TestMainform)
#include "tst_mainwindow.moc"
