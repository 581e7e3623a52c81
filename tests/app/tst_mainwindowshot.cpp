// The main window at its design size on a real X server: every toolbar and
// footer control shows a picture or text, and nothing overlaps.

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
#include "resources/iconcollection.h"
#include "window/settingsdialog.h"
#include "testsupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

// Each test shows a real MainWindow and checks it by its pixels and geometry as well as its widget
// state, saving the grabbed images under QS_BUILD_DIR (or the temp folder) so they can be looked
// at after the run.
class TestMainWindowShot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void designSizeShot();
    void settingsShot();
};

void TestMainWindowShot::initTestCase()
{
    // Qt Test calls initTestCase once before any test function, so a QSKIP here skips every test
    // in the class on any platform other than X11.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
}

void TestMainWindowShot::designSizeShot()
{
    // A few videos on the command line so the list shows rows.
    const QStringList videos{
        QsTest::media(QStringLiteral("Mountain Trail.mkv"),
                      {"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=3", "-f", "lavfi", "-i",
                       "sine=frequency=440:duration=3", "-c:v", "libx264", "-c:a", "aac", "-shortest"}),
        QsTest::media(QStringLiteral("Birthday Party.avi"),
                      {"-f", "lavfi", "-i", "smptebars=size=480x270:rate=25:duration=4", "-f", "lavfi", "-i",
                       "sine=frequency=220:duration=4", "-c:v", "mpeg4", "-c:a", "libmp3lame", "-shortest"}),
        QsTest::media(QStringLiteral("Concert.mov"),
                      {"-f", "lavfi", "-i", "mandelbrot=size=320x240:rate=25", "-f", "lavfi", "-i",
                       "sine=frequency=330:duration=2", "-t", "2", "-c:v", "libx264", "-c:a", "aac", "-shortest"}),
    };
    // An empty path means ffmpeg could not make that fixture; stopping here keeps a missing
    // encoder from passing as an empty list.
    for (const QString &v : videos)
        QVERIFY2(!v.isEmpty(), "ffmpeg could not make a fixture");
    MainWindow w(videos);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The short wait lets queued events after the first expose be processed before the position is
    // measured and the window grabbed.
    QTest::qWait(200);
    // Centred on the screen at the first show.
    const QPoint off = w.frameGeometry().center() - w.screen()->availableGeometry().center();
    // manhattanLength is |x| + |y|, so a couple of pixels of rounding pass: an offset of (1,-1)
    // gives 2 and passes, (2,1) gives 3 and fails.
    QVERIFY2(off.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
    const QImage shot = w.grab().toImage();
    const QString out =
        QDir(qEnvironmentVariable("QS_BUILD_DIR", QDir::tempPath())).filePath(QStringLiteral("mainwindow.png"));
    QVERIFY(shot.save(out));
    qInfo("screenshot: %s", qPrintable(out));

    // Every toolbar button shows an icon: its centre region is not all one colour.
    const auto buttons = parts(w).mainToolBar()->findChildren<QToolButton *>();
    int checked = 0;
    for (QToolButton *b : buttons) {
        // Hidden buttons, buttons without a default action and separators are skipped.
        if (!b->isVisible() || !b->defaultAction() || b->defaultAction()->isSeparator())
            continue;
        const QImage img = b->grab().toImage();
        // A 32x32 square centred across the button and starting 3 pixels from its top; for a
        // 40-pixel-wide grab it covers x 4..35 and y 3..34.
        const QRect iconArea((img.width() - 32) / 2, 3, 32, 32);
        QSet<QRgb> colours;
        for (int y = iconArea.top(); y <= iconArea.bottom(); ++y)
            for (int x = iconArea.left(); x <= iconArea.right(); ++x)
                colours.insert(img.pixel(x, y));
        // A blank or flat square gives one colour and a few more only from edges, so more than
        // three distinct colours is taken as a drawn icon; the failure message names the action.
        QVERIFY2(colours.size() > 3, qPrintable(b->defaultAction()->text()));
        ++checked;
    }
    // The exact number of buttons checked: adding or removing a toolbar action changes it.
    QCOMPARE(checked, 8);

    // The File menu with its 16-pixel icons.
    QMenu *file = w.menuBar()->actions().first()->menu();
    // The first menu-bar action's menu is opened just below the menu bar at the window's left
    // edge.
    file->popup(w.mapToGlobal(QPoint(0, w.menuBar()->height())));
    QVERIFY(QTest::qWaitForWindowExposed(file));
    QVERIFY(file->grab().save(
        QDir(qEnvironmentVariable("QS_BUILD_DIR", QDir::tempPath())).filePath(QStringLiteral("file-menu.png"))));
    // Hiding the popup keeps it from covering the footer that the checks below grab.
    file->hide();

    // The format panel's text starts where the folder box's text starts
    // (give or take the blank its caption begins with).
    auto textLeft = [](QWidget *box) {
        // textLeft returns the first column, from x = 3 up to half the width, holding a dark pixel
        // (grey below 128), scanning rows 3 to height-4 so a 3-pixel frame is left out; -1 when
        // none is found.
        const QImage img = box->grab().toImage();
        for (int x = 3; x < img.width() / 2; ++x)
            for (int y = 3; y < img.height() - 3; ++y)
                if (qGray(img.pixel(x, y)) < 128)
                    return x;
        return -1;
    };
    const int formatText = textLeft(parts(w).bottomPanel()->formatBox),
              folderText = textLeft(parts(w).bottomPanel()->outputFolderEdit);
    // Both must show dark text in their left half; -1 means nothing was found.
    QVERIFY(formatText > 0 && folderText > 0);
    const int blank = parts(w).bottomPanel()->formatBox->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    // The two starts may differ by one space's width plus a pixel: with a 4-pixel space, 12
    // against 8 gives 4, within 5, and passes.
    QVERIFY2(qAbs(formatText - folderText) <= blank + 1,
             qPrintable(QStringLiteral("%1 / %2").arg(formatText).arg(folderText)));

    // Footer controls do not overlap one another.
    const QList<QWidget *> footer{
        parts(w).bottomPanel()->progressBar,       parts(w).bottomPanel()->outputFormatLabel,
        parts(w).bottomPanel()->formatBox,         parts(w).bottomPanel()->encoderOptionsButton,
        parts(w).bottomPanel()->outputFolderLabel, parts(w).bottomPanel()->outputFolderEdit,
        parts(w).bottomPanel()->openFolderButton,  parts(w).bottomPanel()->followUsLabel,
        parts(w).bottomPanel()->facebookButton,    parts(w).bottomPanel()->twitterButton};
    // Each pair is compared once: the ten controls give 45 comparisons, and a failure names both
    // by objectName.
    for (int i = 0; i < footer.size(); ++i)
        for (int j = i + 1; j < footer.size(); ++j)
            QVERIFY2(!footer[i]->geometry().intersects(footer[j]->geometry()),
                     qPrintable(footer[i]->objectName() + " / " + footer[j]->objectName()));
}

void TestMainWindowShot::settingsShot()
{
    MainWindow w({});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Triggering the settings action shows the window's own settings dialog, which parts(w) then
    // hands back.
    parts(w).settingsAction()->trigger();
    SettingsDialog *f = parts(w).settingsDialog();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    const QDir dir(qEnvironmentVariable("QS_BUILD_DIR", QDir::tempPath()));
    QVERIFY(f->grab().save(dir.filePath(QStringLiteral("settings-general.png"))));
    const char *const shots[] = {"settings-output.png", "settings-tracks.png", "settings-interface.png",
                                 "settings-about.png"};
    // Pages 1 to 4 map to shots[page - 1]; page 0 was already saved as the general shot.
    for (int page = 1; page <= 4; ++page) {
        f->pageTree->setCurrentItem(f->pageTree->topLevelItem(page));
        // The short wait lets the page switch be processed before the grab.
        QTest::qWait(50);
        QVERIFY(f->grab().save(dir.filePath(QLatin1String(shots[page - 1]))));
    }
    // The dialog's controls stay inside it.
    for (QWidget *child : f->findChildren<QWidget *>()) {
        // Only direct children are checked, since geometry() is in the parent's coordinates and
        // only for them matches the dialog's rect().
        if (child->isVisible() && child->parentWidget() == f)
            QVERIFY2(f->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
}

QS_TEST_MAIN(TestMainWindowShot)
#include "tst_mainwindowshot.moc"
