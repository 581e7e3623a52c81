// The settings window: the five switches writing straight into the settings
// record, the "same folder" / "open folder" interlock and its effect on the
// main window, the pages and the version line. Also the main window's own
// use of the stored settings at start and close.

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
#include "window/settingsdialog.h"
#include "update/updatecheck.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QLayout>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>

// Stands in for the desktop's URL handling: QDesktopServices hands each opened URL to open(),
// which records it.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // URLs in the order they were opened; links() reads the first as the web link and the second
    // as the mail link.
    QList<QUrl> urls;
public slots:
    // Found by its name, "open", given to QDesktopServices::setUrlHandler, so it has to stay a
    // slot with that name.
    void open(const QUrl &url) { urls.append(url); }
};

// Runs the settings dialog both alone, editing m_settings, and inside a MainWindow, reading from
// and writing to the QSettings store under the "Settings/" group, which init() empties before
// every test function and every data row.
class TestSettingsform : public QObject
{
    Q_OBJECT
    // What a dialog made without a window edits.
    Settings m_settings;
private slots:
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
    void namePatternInline_data();
    void namePatternInline();
    void outputPageFits();
    void generalPageFits_data();
    void generalPageFits();
    void jobsSetting_data();
    void jobsSetting();
    void trackLanguages_data();
    void trackLanguages();
    void allTracksBox();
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
    // Writes one key the way the tests expect the main window to find it at start: same
    // organisation, application and "Settings/" group as stored() and init().
    static void store(const QString &name, const QVariant &value)
    {
        QSettings s(QStringLiteral("Velmora"), QStringLiteral("brantik"));
        s.setValue(QStringLiteral("Settings/") + name, value);
    }
    // An invalid QVariant here means the key was never written, which several tests use to prove
    // that nothing reached the store yet.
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
    // sync() pushes the cleared store out at once, so a main window made next reads no value left
    // by an earlier test.
    s.sync();
}

// Columns are the two stored switches, the ticks and enabled state the dialog shows, and the
// openFolder setting the window ends up with.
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
    // With both stored, "same folder" wins: Open Folder is shown unticked and disabled and its
    // setting is false although 1 was stored.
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

    // Switches are stored as 1 or 0, the same form closeWritesSettings expects to find after a
    // close.
    store(QStringLiteral("samefolder"), storedSame ? 1 : 0);
    store(QStringLiteral("openfolder"), storedOpen ? 1 : 0);
    MainWindow w({});
    SettingsDialog *f = parts(w).settingsDialog();
    QVERIFY(f);
    QCOMPARE(f->sameFolderBox->isChecked(), sameTicked);
    QCOMPARE(f->openFolderBox->isChecked(), openTicked);
    QCOMPARE(f->openFolderBox->isEnabled(), openEnabled);
    QCOMPARE(w.settings().sameFolder, storedSame);
    QCOMPARE(w.settings().openFolder, openSetting);
    // The main window's output controls are locked while "same folder" is on.
    QCOMPARE(parts(w).bottomPanel()->outputFolderEdit->isEnabled(), !storedSame);
    QCOMPARE(parts(w).bottomPanel()->openFolderButton->isEnabled(), !storedSame);
}

void TestSettingsform::sameFolderLocksAtRunTime()
{
    store(QStringLiteral("openfolder"), 1);
    MainWindow w({});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    parts(w).settingsAction()->trigger();
    SettingsDialog *f = parts(w).settingsDialog();
    QVERIFY(f->isVisible());
    QVERIFY(f->openFolderBox->isChecked());

    // Ticking "same folder" unticks and locks Open Folder, clears its setting and locks the main
    // window's controls, all without closing the dialog.
    f->sameFolderBox->click();
    QVERIFY(f->sameFolderBox->isChecked());
    QVERIFY(w.settings().sameFolder);
    QVERIFY(!f->openFolderBox->isChecked());
    QVERIFY(!f->openFolderBox->isEnabled());
    QVERIFY(!w.settings().openFolder);
    QVERIFY(!parts(w).bottomPanel()->outputFolderEdit->isEnabled());
    QVERIFY(!parts(w).bottomPanel()->openFolderButton->isEnabled());
    QVERIFY(f->isVisible());

    // Unticking unlocks Open Folder but leaves it unticked: the earlier tick is not brought back.
    f->sameFolderBox->click();
    QVERIFY(!w.settings().sameFolder);
    QVERIFY(f->openFolderBox->isEnabled());
    QVERIFY(!f->openFolderBox->isChecked()); // unlocked, not ticked again
    QVERIFY(!w.settings().openFolder);
    QVERIFY(parts(w).bottomPanel()->outputFolderEdit->isEnabled());
    QVERIFY(parts(w).bottomPanel()->openFolderButton->isEnabled());
}

// Row names are the check boxes' objectNames, which findChild looks up; "CheckUpdates" differs in
// case from the stored key "checkupdates" used elsewhere.
void TestSettingsform::switchesWriteSettings_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("openfolder") << QStringLiteral("openfolder");
    QTest::newRow("recurse") << QStringLiteral("recurse");
    QTest::newRow("askoverwrite") << QStringLiteral("askoverwrite");
    QTest::newRow("CheckUpdates") << QStringLiteral("CheckUpdates");
    QTest::newRow("samefolder") << QStringLiteral("samefolder");
    QTest::newRow("allformats") << QStringLiteral("allformats");
    QTest::newRow("keeptree") << QStringLiteral("keeptree");
    QTest::newRow("splitchapters") << QStringLiteral("splitchapters");
    QTest::newRow("lyrics") << QStringLiteral("lyrics");
    QTest::newRow("portablenames") << QStringLiteral("portablenames");
}

void TestSettingsform::switchesWriteSettings()
{
    QFETCH(QString, box);
    MainWindow w({});
    SettingsDialog *f = parts(w).settingsDialog();
    // findChild goes by objectName, so a renamed box fails here rather than later.
    auto *check = f->findChild<QCheckBox *>(box);
    QVERIFY(check);
    // Maps the box's name to the Settings field it is expected to write; any name not listed, here
    // only "samefolder", falls through to sameFolder.
    auto setting = [&box, &w]() -> bool {
        if (box == QLatin1String("openfolder"))
            return w.settings().openFolder;
        if (box == QLatin1String("recurse"))
            return w.settings().recurse;
        if (box == QLatin1String("askoverwrite"))
            return w.settings().askOverwrite;
        if (box == QLatin1String("CheckUpdates"))
            return w.settings().checkUpdates;
        if (box == QLatin1String("allformats"))
            return w.settings().allFormats;
        if (box == QLatin1String("keeptree"))
            return w.settings().keepTree;
        if (box == QLatin1String("splitchapters"))
            return w.settings().splitChapters;
        if (box == QLatin1String("lyrics"))
            return w.settings().lyrics;
        if (box == QLatin1String("portablenames"))
            return w.settings().portableNames;
        return w.settings().sameFolder;
    };
    // Defaults: ask before overwriting, check for updates and take every
    // video format are on.
    QCOMPARE(check->isChecked(), box == QLatin1String("askoverwrite") || box == QLatin1String("CheckUpdates")
                                     || box == QLatin1String("allformats"));
    QCOMPARE(setting(), check->isChecked());
    // Two clicks flip the box and back, and the setting must follow each flip, not just end up
    // where it began.
    for (int i = 0; i < 2; ++i) {
        check->click();
        QCOMPARE(setting(), check->isChecked());
    }
    // Nothing reaches the store before the main window closes.
    QVERIFY(!stored(QStringLiteral("recurse")).isValid());
}

void TestSettingsform::batchEndKeepsOpenFolderLocked()
{
    store(QStringLiteral("samefolder"), 1);
    MainWindow w({});
    QVERIFY(!parts(w).bottomPanel()->outputFolderEdit->isEnabled());
    QVERIFY(!parts(w).bottomPanel()->openFolderButton->isEnabled());
    // Turning the controls off and on again is what a batch's start and end do to the window.
    w.enableControls(false);
    w.enableControls(true);
    // The end of a batch enables the output-folder box again; the Open
    // Folder button stays locked.
    QVERIFY(parts(w).bottomPanel()->outputFolderEdit->isEnabled());
    QVERIFY(!parts(w).bottomPanel()->openFolderButton->isEnabled());
}

void TestSettingsform::pages()
{
    // A dialog made without a window, editing the member m_settings.
    SettingsDialog f(QStringLiteral("1.0.0.0"), m_settings, nullptr, nullptr);
    QCOMPARE(f.pageTree->topLevelItemCount(), 5);
    QCOMPARE(f.pageTree->topLevelItem(0)->text(0), QStringLiteral("General"));
    QCOMPARE(f.pageTree->topLevelItem(1)->text(0), QStringLiteral("Output"));
    QCOMPARE(f.pageTree->topLevelItem(2)->text(0), QStringLiteral("Audio tracks"));
    QCOMPARE(f.pageTree->topLevelItem(3)->text(0), QStringLiteral("Interface"));
    QCOMPARE(f.pageTree->topLevelItem(4)->text(0), QStringLiteral("About"));
    // Every page entry carries an icon.
    for (int i = 0; i < 5; ++i)
        QVERIFY(!f.pageTree->topLevelItem(i)->icon(0).isNull());
    QCOMPARE(f.pages->currentIndex(), 0);
    QCOMPARE(f.pages->currentWidget()->objectName(), QStringLiteral("general"));
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Exact pixel sizes of the page list's rows, its indentation and the page book; a change to
    // the dialog's layout or fonts breaks them.
    QCOMPARE(f.pageTree->visualItemRect(f.pageTree->topLevelItem(0)).height(), 20);
    QCOMPARE(f.pageTree->indentation(), 18);
    QCOMPARE(f.pages->size(), QSize(313, 241));
    // Selecting each entry shows the page at the same index, checked by objectName, and entry 0
    // brings "general" back.
    f.pageTree->setCurrentItem(f.pageTree->topLevelItem(1));
    QCOMPARE(f.pages->currentWidget()->objectName(), QStringLiteral("output"));
    f.pageTree->setCurrentItem(f.pageTree->topLevelItem(2));
    QCOMPARE(f.pages->currentWidget()->objectName(), QStringLiteral("tracks"));
    f.pageTree->setCurrentItem(f.pageTree->topLevelItem(3));
    QCOMPARE(f.pages->currentWidget()->objectName(), QStringLiteral("interface"));
    f.pageTree->setCurrentItem(f.pageTree->topLevelItem(4));
    QCOMPARE(f.pages->currentWidget()->objectName(), QStringLiteral("about"));
    f.pageTree->setCurrentItem(f.pageTree->topLevelItem(0));
    QCOMPARE(f.pages->currentWidget()->objectName(), QStringLiteral("general"));
}

void TestSettingsform::versionLine()
{
    SettingsDialog f(QStringLiteral("3.3.0.0"), m_settings, nullptr, nullptr);
    const QString arch = QSysInfo::buildCpuArchitecture();
    QVERIFY(!arch.isEmpty());
    QCOMPARE(f.versionLabel->text(), QStringLiteral("Version 3.3.0.0 (") + arch + QLatin1Char(')'));

    // In the main window the line carries the program's own version.
    MainWindow w({});
    // Made by the main window, the dialog gets the window's versionNumber() in place of a number
    // passed by hand.
    QCOMPARE(parts(w).settingsDialog()->versionLabel->text(),
             QStringLiteral("Version ") + w.versionNumber() + QStringLiteral(" (") + arch + QLatin1Char(')'));
}

void TestSettingsform::layout()
{
    SettingsDialog f(QStringLiteral("1.0.0.0"), m_settings, nullptr, nullptr);
    QCOMPARE(f.windowTitle(), QStringLiteral("Settings"));
    // A fixed design size, and not modal, so the main window stays usable while it is open.
    QCOMPARE(f.size(), QSize(482, 307));
    QVERIFY(!f.isModal());
    QCOMPARE(f.sameFolderBox->text(), QStringLiteral("Decode files to same folder as original file"));
    QCOMPARE(f.openFolderBox->text(), QStringLiteral("Open the output folder when finished"));
    QCOMPARE(f.askOverwriteBox->text(), QStringLiteral("Prompt before overwriting existing files"));
    QCOMPARE(f.checkUpdatesBox->text(), QStringLiteral("Check for Updates at Startup"));
    QCOMPARE(f.allFormatsBox->text(), QStringLiteral("Accept every common video format"));
    // The jobs caption is taken as the first QLabel among the children of the spin box's parent;
    // another label placed ahead of it there would break this lookup.
    auto *jobsLabel = qobject_cast<QLabel *>(f.jobsBox->parentWidget()->findChildren<QLabel *>().value(0));
    QVERIFY(jobsLabel);
    QCOMPARE(jobsLabel->text(), QStringLiteral("Simultaneous conversions"));
    QCOMPARE(jobsLabel->buddy(), f.jobsBox);
    QCOMPARE(f.jobsBox->minimum(), 0);
    QCOMPARE(f.jobsBox->maximum(), 16);
    // With minimum 0, specialValueText makes the box show "Auto" for 0 in place of the digit.
    QCOMPARE(f.jobsBox->specialValueText(), QStringLiteral("Auto"));
    auto *recurseLabel = f.findChild<QLabel *>(QStringLiteral("recurseLabel"));
    QVERIFY(recurseLabel);
    QCOMPARE(recurseLabel->text(), QStringLiteral("Recurse SubFolders. Converter will look into "
                                                  "all subfolders for audio files."));
    QVERIFY(recurseLabel->wordWrap());
    QCOMPARE(f.closeButton->text(), QStringLiteral("Ok"));
    QCOMPARE(f.closeButton->size(), QSize(90, 28));

    // A click on the wrapped caption ticks its box.
    const bool before = f.recurseBox->isChecked();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // A click on the word-wrapped caption toggles the box and writes m_settings at once, as a
    // click on the box does.
    QTest::mouseClick(recurseLabel, Qt::LeftButton);
    QCOMPARE(f.recurseBox->isChecked(), !before);
    QCOMPARE(m_settings.recurse, !before);
}

// A refused pattern or an emptied box leaves the setting at "{name}"; only the refusals show a
// message.
void TestSettingsform::namePatternInline_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");  // the setting afterwards
    QTest::addColumn<QString>("message"); // the inline error, empty when none
    QTest::newRow("tags") << "{artist} - {title}"
                          << "{artist} - {title}"
                          << "";
    QTest::newRow("emptied: classic names") << ""
                                            << "{name}"
                                            << "";
    QTest::newRow("unknown field") << "{artist} - {titel}"
                                   << "{name}"
                                   << "Unknown field {titel} in the file name pattern: allowed are {name}, {title}, "
                                      "{artist}, {album}, {date}, {track}, {lang}, {chapter}, {chapter_title}.";
    // "{artist}" alone is refused because it can give an empty file name.
    QTest::newRow("never a name") << "{artist}"
                                  << "{name}"
                                  << "The file name pattern gives an empty name.";
    QTest::newRow("unclosed") << "{artist"
                              << "{name}"
                              << "Unclosed { in the file name pattern.";
}

void TestSettingsform::namePatternInline()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    // Fresh defaults, so the pattern box starts at "{name}" whatever earlier tests left in
    // m_settings.
    Settings settings = defaultSettings();
    SettingsDialog f(QStringLiteral("1.0.0.0"), settings, nullptr, nullptr);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.pageTree->setCurrentItem(f.pageTree->topLevelItem(1));
    QCOMPARE(f.namePatternEdit->text(), QStringLiteral("{name}"));
    f.namePatternEdit->selectAll();
    QTest::keyClick(f.namePatternEdit, Qt::Key_Delete);
    // Typed key by key, so the pattern goes through every partial state, such as a lone "{"; only
    // the state after the last key is checked.
    QTest::keyClicks(f.namePatternEdit, typed);
    QCOMPARE(settings.namePattern, stored);
    QCOMPARE(f.namePatternError->isVisible(), !message.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(f.namePatternError->text(), message);
    // A usable pattern typed after a refused one clears the message.
    f.namePatternEdit->setText(QStringLiteral("{track}. {title}"));
    QVERIFY(!f.namePatternError->isVisible());
    QCOMPARE(settings.namePattern, QStringLiteral("{track}. {title}"));
}

void TestSettingsform::outputPageFits()
{
    SettingsDialog f(QStringLiteral("1.0.0.0"), m_settings, nullptr, nullptr);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.pageTree->setCurrentItem(f.pageTree->topLevelItem(1));
    // The unknown-field message is the longest one and wraps, so the page is checked while it
    // shows.
    f.namePatternEdit->setText(QStringLiteral("{artist} - {titel}")); // the longest message shows too
    QWidget *page = f.pages->widget(1);
    QCOMPARE(page->objectName(), QStringLiteral("output"));
    QVERIFY(page->layout()->minimumSize().height() <= f.pages->height());
    for (QWidget *c : {static_cast<QWidget *>(f.keepTreeBox), static_cast<QWidget *>(f.namePatternEdit),
                       static_cast<QWidget *>(f.namePatternError)}) {
        // Controls may sit inside nested layouts' widgets, so each one's rectangle is mapped into
        // page coordinates before the containment check.
        const QRect r(c->mapTo(page, QPoint(0, 0)), c->size());
        QVERIFY2(page->rect().contains(r), qPrintable(c->objectName()));
    }
    // The error label must be at least as tall as its wrapped text needs at its present width, or
    // lines would be cut.
    QVERIFY(f.namePatternError->height() >= f.namePatternError->heightForWidth(f.namePatternError->width()));
    // The refusal lists the fields in the hint's place; the hint comes back
    // with a usable pattern.
    QVERIFY(!f.namePatternFields->isVisible());
    f.namePatternEdit->setText(QStringLiteral("{artist} - {title}"));
    QVERIFY(f.namePatternFields->isVisible());
    QVERIFY(!f.namePatternError->isVisible());
}

void TestSettingsform::generalPageFits_data()
{
    // The dialog is checked alone and inside the main window, whose font can change the layout's
    // sizes.
    QTest::addColumn<bool>("inMainWindow"); // with the main window's font
    QTest::newRow("alone") << false;
    QTest::newRow("in the main window") << true;
}

void TestSettingsform::generalPageFits()
{
    // Every control of the general page lies whole inside the page book,
    // shows its text in full, and none covers another.
    QFETCH(bool, inMainWindow);
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<SettingsDialog> alone;
    // Only one of the two owners is made; f refers into whichever exists, and both unique_ptrs
    // free their object when the function returns.
    if (inMainWindow)
        w = std::make_unique<MainWindow>(QStringList{});
    else
        alone = std::make_unique<SettingsDialog>(QStringLiteral("1.0.0.0"), m_settings, nullptr, nullptr);
    SettingsDialog &f = inMainWindow ? *parts(w).settingsDialog() : *alone;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QWidget *page = f.pages->widget(0);
    QCOMPARE(f.pages->size(), QSize(313, 241));
    QVERIFY(page->layout()->minimumSize().height() <= f.pages->height());
    QVERIFY(page->layout()->minimumSize().width() <= f.pages->width());
    QList<QWidget *> controls{
        f.sameFolderBox,   f.openFolderBox,   f.recurseBox,    f.findChild<QLabel *>(QStringLiteral("recurseLabel")),
        f.askOverwriteBox, f.checkUpdatesBox, f.allFormatsBox, f.restoreListBox,
        f.jobsBox};
    // The jobs caption is found the same way as in layout(), as the first QLabel beside the spin
    // box.
    controls << f.jobsBox->parentWidget()->findChildren<QLabel *>().value(0);
    QList<QRect> places;
    for (QWidget *c : controls) {
        QVERIFY(c);
        const QRect r(c->mapTo(page, QPoint(0, 0)), c->size());
        QVERIFY2(page->rect().contains(r), qPrintable(c->objectName()));
        // Labels are exempt from the width check because the wrapped caption is meant to be
        // narrower than its one-line size hint.
        QVERIFY2(c->sizeHint().width() <= c->width() || qobject_cast<QLabel *>(c), qPrintable(c->objectName()));
        QVERIFY2(c->height() >= c->minimumSizeHint().height(), qPrintable(c->objectName()));
        // places holds the rectangles of the controls checked so far, so each new control is
        // compared with every earlier one and every pair is covered.
        for (const QRect &other : std::as_const(places))
            QVERIFY2(!other.intersects(r), qPrintable(c->objectName()));
        places << r;
    }
    // The wrapped caption shows all its lines.
    auto *recurseLabel = f.findChild<QLabel *>(QStringLiteral("recurseLabel"));
    // The wrapped caption must be tall enough for all its lines at its present width.
    QVERIFY(recurseLabel->height() >= recurseLabel->heightForWidth(recurseLabel->width()));
}

void TestSettingsform::jobsSetting_data()
{
    QTest::addColumn<QVariant>("storedJobs");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing stored") << QVariant() << 0 << QStringLiteral("Auto");
    QTest::newRow("4") << QVariant(4) << 4 << QStringLiteral("4");
    QTest::newRow("16") << QVariant(16) << 16 << QStringLiteral("16");
    // A stored 99 lies outside the box's 0..16 range and comes out as 0, shown as "Auto", as when
    // nothing is stored.
    QTest::newRow("out of range") << QVariant(99) << 0 << QStringLiteral("Auto");
}

void TestSettingsform::trackLanguages_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // the setting afterwards; the edit shows it when taken
    QTest::addColumn<QString>("error");  // the inline message, empty when none
    QTest::newRow("codes") << "jpn, eng"
                           << "jpn,eng"
                           << "";
    // Names and codes are both taken and turned into codes: "Japanese; de, fra" becomes
    // "jpn,ger,fre", with ";" and "," both separating and spaces dropped.
    QTest::newRow("names and forms") << "Japanese; de, fra"
                                     << "jpn,ger,fre"
                                     << "";
    QTest::newRow("cleared") << ""
                             << ""
                             << "";
    // An unknown language refuses the whole entry: the setting keeps its earlier "ita" and the
    // message names the word.
    QTest::newRow("unknown") << "jpn, elvish"
                             << "ita"
                             << "Unknown language 'elvish': use ISO 639 codes or English names.";
}

void TestSettingsform::trackLanguages()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, error);
    // m_settings lives across all test functions and rows, since init() only clears the store, so
    // the field is set to a known value first.
    m_settings.trackLanguages = QStringLiteral("ita");
    SettingsDialog f(QStringLiteral("1.0.0.0"), m_settings, nullptr, nullptr);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.pageTree->setCurrentItem(f.pageTree->topLevelItem(2));
    QCOMPARE(f.trackLanguagesEdit->text(), QStringLiteral("ita"));
    f.trackLanguagesEdit->setFocus();
    f.trackLanguagesEdit->selectAll();
    // With all the text selected, the first typed key replaces it; for the empty row the Delete
    // key below clears the selection instead.
    QTest::keyClicks(f.trackLanguagesEdit, typed);
    if (typed.isEmpty())
        QTest::keyClick(f.trackLanguagesEdit, Qt::Key_Delete);
    QTest::keyClick(f.trackLanguagesEdit, Qt::Key_Return);
    QVERIFY(f.isVisible()); // Enter in the box does not close the dialog
    QCOMPARE(m_settings.trackLanguages, stored);
    QCOMPARE(f.trackLanguagesError->isVisible(), !error.isEmpty());
    // When taken, the box is rewritten to the normalised form, so "jpn, eng" shows as "jpn,eng".
    if (error.isEmpty())
        QCOMPARE(f.trackLanguagesEdit->text(), stored);
    else
        QCOMPARE(f.trackLanguagesError->text(), error);
}

void TestSettingsform::allTracksBox()
{
    m_settings.allTracks = false;
    SettingsDialog f(QStringLiteral("1.0.0.0"), m_settings, nullptr, nullptr);
    QVERIFY(!f.allTracksBox->isChecked());
    f.allTracksBox->click();
    QVERIFY(m_settings.allTracks);
    m_settings.allTracks = true;
    // A second dialog made from the changed record shows the new value, so the box is read from
    // the record at construction.
    SettingsDialog again(QStringLiteral("1.0.0.0"), m_settings, nullptr, nullptr);
    QVERIFY(again.allTracksBox->isChecked());
}

void TestSettingsform::jobsSetting()
{
    QFETCH(QVariant, storedJobs);
    QFETCH(int, shown);
    QFETCH(QString, text);
    if (storedJobs.isValid())
        store(QStringLiteral("jobs"), storedJobs);
    // allformats is on by default; storing 0 shows the stored value overriding the default in both
    // the box and the settings.
    store(QStringLiteral("allformats"), 0);
    MainWindow w({});
    SettingsDialog *f = parts(w).settingsDialog();
    QCOMPARE(f->jobsBox->value(), shown);
    QCOMPARE(f->jobsBox->text(), text);
    QCOMPARE(w.settings().jobs, shown);
    QVERIFY(!f->allFormatsBox->isChecked());
    QVERIFY(!w.settings().allFormats);

    // Every step goes straight into the settings, down to "Auto".
    f->jobsBox->setValue(2);
    QCOMPARE(w.settings().jobs, 2);
    f->jobsBox->stepDown();
    QCOMPARE(w.settings().jobs, 1);
    f->jobsBox->stepDown();
    QCOMPARE(w.settings().jobs, 0);
    QCOMPARE(f->jobsBox->text(), QStringLiteral("Auto"));
    f->jobsBox->setValue(40);
    // 40 is clamped by the spin box to its maximum of 16, and the clamped value is what reaches
    // the settings.
    QCOMPARE(w.settings().jobs, 16);
    // Nothing reaches the store before the main window closes.
    QCOMPARE(stored(QStringLiteral("jobs")), storedJobs);
}

void TestSettingsform::okHides()
{
    MainWindow w({});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    parts(w).settingsAction()->trigger();
    SettingsDialog *f = parts(w).settingsDialog();
    f->askOverwriteBox->click();
    const bool changed = w.settings().askOverwrite;
    // Ok only hides the dialog: changes made before it stay in the settings, with nothing to undo
    // them.
    f->closeButton->click();
    QVERIFY(!f->isVisible());
    QCOMPARE(w.settings().askOverwrite, changed); // no undo
    // Shown again, it shows the current state.
    parts(w).settingsAction()->trigger();
    QVERIFY(f->isVisible());
    QCOMPARE(f->askOverwriteBox->isChecked(), changed);
}

void TestSettingsform::links()
{
    UrlCatcher catcher;
    // Both schemes go to the catcher's open slot, so no browser or mail program is started.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    SettingsDialog f(QStringLiteral("1.0.0.0"), m_settings, nullptr, nullptr);
    // The activated text is "#", yet the caught URLs carry https and mailto schemes, so the dialog
    // opens URLs of its own rather than the one it is handed.
    emit f.webLink->linkActivated(QStringLiteral("#"));
    emit f.mailLink->linkActivated(QStringLiteral("#"));
    // The handlers are removed before the checks, so a failing QCOMPARE cannot leave them pointing
    // at the catcher once it is gone.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QCOMPARE(catcher.urls.size(), 2);
    QCOMPARE(catcher.urls[0].scheme(), QStringLiteral("https"));
    QCOMPARE(catcher.urls[1].scheme(), QStringLiteral("mailto"));
    // The web label shows the host it opens and the mail label the address, the path of a mailto
    // URL.
    QVERIFY(f.webLink->text().contains(catcher.urls[0].host()));
    QVERIFY(f.mailLink->text().contains(catcher.urls[1].path()));
}

void TestSettingsform::windowSizeFromSettings_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("stored") << 1000 << 640;
    // -1 stands for a missing dimension; each one falls back to the design size on its own, so
    // "width only" gives width 1100 with the design height.
    QTest::newRow("width only") << 1100 << -1;
    QTest::newRow("height only") << -1 << 700;
    QTest::newRow("none") << -1 << -1;
}

void TestSettingsform::windowSizeFromSettings()
{
    QFETCH(int, width);
    QFETCH(int, height);
    // Made before anything is stored, since init() emptied the store, this window has the design
    // size.
    MainWindow design({});
    const QSize designSize = design.size();
    store(QStringLiteral("width"), width);
    store(QStringLiteral("height"), height);
    const QString out = QsTest::scratchDir();
    store(QStringLiteral("output"), out);

    MainWindow w({});
    QCOMPARE(w.width(), width == -1 ? designSize.width() : width);
    QCOMPARE(w.height(), height == -1 ? designSize.height() : height);
    QCOMPARE(parts(w).bottomPanel()->outputFolderEdit->text(), out);
    // The format box shows the caption for the preset in the window's settings, and that caption
    // is never blank.
    QCOMPARE(parts(w).bottomPanel()->formatBox->text(), formatBoxCaption(w.settings().preset));
    QVERIFY(!parts(w).bottomPanel()->formatBox->text().trimmed().isEmpty());
}

void TestSettingsform::storedSizeFitsScreen()
{
    // A size stored on a larger screen: the window fits this one and its
    // title bar stays on it.
    store(QStringLiteral("width"), 4000);
    store(QStringLiteral("height"), 3000);
    MainWindow w({});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect avail = w.screen()->availableGeometry();
    const QRect frame = w.frameGeometry();
    QVERIFY2(frame.left() >= avail.left() && frame.top() >= avail.top(),
             qPrintable(QStringLiteral("%1,%2").arg(frame.left()).arg(frame.top())));
    // The expected height is the available height less the frame's own decoration, but never below
    // the window's minimum: with 1040 available and a frame 30 taller than the window, 1010.
    QCOMPARE(w.height(), qMax(avail.height() - (frame.height() - w.height()), w.minimumHeight()));
    QCOMPARE(w.width(), qMax(avail.width() - (frame.width() - w.width()), w.minimumWidth()));
}

void TestSettingsform::closeWritesSettings()
{
    {
        MainWindow w({});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(1020, 610);
        // QTRY_COMPARE waits until the window system has applied the new size before anything
        // depends on it.
        QTRY_COMPARE(w.size(), QSize(1020, 610));
        parts(w).settingsDialog()->recurseBox->click();
        parts(w).settingsDialog()->allFormatsBox->click();
        parts(w).settingsDialog()->jobsBox->setValue(3);
        // Nothing is written before the close.
        QVERIFY(!stored(QStringLiteral("width")).isValid());
        // A close that is accepted writes the size and every setting; the block's end then
        // destroys the window.
        QVERIFY(w.close());
    }
    QCOMPARE(stored(QStringLiteral("width")).toInt(), 1020);
    QCOMPARE(stored(QStringLiteral("height")).toInt(), 610);
    QCOMPARE(stored(QStringLiteral("recurse")).toInt(), 1);
    QCOMPARE(stored(QStringLiteral("allformats")).toInt(), 0);
    QCOMPARE(stored(QStringLiteral("jobs")).toInt(), 3);
    QCOMPARE(stored(QStringLiteral("normalize")).toInt(), 0);
    // normalize and coverart were never touched, yet their values are written on close as well.
    QCOMPARE(stored(QStringLiteral("coverart")).toInt(), 1);

    // The next start takes the size back.
    MainWindow again({});
    QCOMPARE(again.size(), QSize(1020, 610));
    QVERIFY(parts(again).settingsDialog()->recurseBox->isChecked());
    QVERIFY(!parts(again).settingsDialog()->allFormatsBox->isChecked());
    QCOMPARE(parts(again).settingsDialog()->jobsBox->value(), 3);

    // A refused close writes nothing.
    init();
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    parts(again).setBusy(true);
    // close() runs a modal box while busy; the timer, fired inside that box's event loop, closes
    // it, which counts as refusing, so close() returns false.
    QTimer::singleShot(50, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    QVERIFY(!again.close());
    QVERIFY(!stored(QStringLiteral("width")).isValid());
    parts(again).setBusy(false);
}

void TestSettingsform::endApplicationSavesNothing()
{
    MainWindow w({});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A zero-delay timer runs only once exec() below has started its loop, so endApplication ends
    // a running event loop.
    QTimer::singleShot(0, &w, [&w] { w.endApplication(1); });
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
    // The check at start runs only when it is wanted and the window was started with no files.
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
    MainWindow w(args);
    QVERIFY(parts(w).updateCheck());
    // Before the window is shown, the "latest version" dialog exists in every row.
    QVERIFY(parts(w).updateCheck()->noUpdatesDialog());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The check at start is the quiet one: it turns the "latest version"
    // box off for the rest of the run.
    QCOMPARE(!parts(w).updateCheck()->noUpdatesDialog(), checked);
    qunsetenv("QS_UPDATE_SITE");
}

QS_TEST_MAIN(TestSettingsform)
#include "tst_settingsdialog.moc"
