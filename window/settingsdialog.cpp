/*
 * Builds a fixed-size, modeless settings window: a navigation tree on the left whose top-level
 * items pick pages in a stacked widget on the right. The constructor creates every page, connects
 * each control's change signal to a handler that writes straight into the shared Settings
 * reference, and only then calls createPages, which copies the stored values into the controls.
 * Because loading happens after connecting, it runs the same handlers a click would. Some handlers
 * couple controls: "same folder" locks "open folder" and the two main-window widgets passed in,
 * and "split by chapters" and "every audio track" clear each other. An event filter and a
 * palette-change hook handle the remaining behaviour.
 */
#include "window/settingsdialog.h"

#include "resources/iconcollection.h"
#include "resources/maker.h"
#include "list/trackchoice.h"
#include "settings/namepattern.h"
#include "settings/settings.h"
#include "settings/translations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QSysInfo>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

using namespace QsIcons;

namespace {
// Height in pixels of each row of the navigation tree, applied through a style sheet in
// createPages.
constexpr int kRowHeight = 20;
}

// openFolderButton and outputFolderBox belong to the main window and are only enabled or disabled
// here; either may be null, and each use checks for that. The order of the steps matters: the page
// builders must run before the connects that use their widgets, applyColors needs the product
// label, both links and the close button, and createPages must come last.
SettingsDialog::SettingsDialog(const QString &vnumber, Settings &settings, QWidget *openFolderButton,
                               QWidget *outputFolderBox, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint)
    , m_settings(settings)
    , m_openFolderButton(openFolderButton)
    , m_outputFolderBox(outputFolderBox)
{
    setObjectName(QStringLiteral("settingsDialog"));
    setWindowTitle(tr("Settings"));
    setModal(false);
    // Design size in pixels; it is widened further down only when a page's texts need more room.
    setFixedSize(482, 307);
    if (parent)
        setFont(parent->font());

    pageTree = new QTreeWidget(this);
    pageTree->setObjectName(QStringLiteral("pageTree"));
    pageTree->setAccessibleName(tr("Settings pages"));
    pageTree->setGeometry(8, 8, 129, 257);
    pageTree->setHeaderHidden(true);
    pageTree->setRootIsDecorated(false);
    pageTree->setIndentation(18);
    pageTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pageTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    pageTree->setIconSize(QSize(16, 16));
    pageTree->setUniformRowHeights(true);
    auto *general = new QTreeWidgetItem(pageTree, {tr("General")});
    general->setIcon(0, appIcon(tiGeneral));
    auto *output = new QTreeWidgetItem(pageTree, {tr("Output")});
    output->setIcon(0, appIcon(tiTag));
    auto *tracks = new QTreeWidgetItem(pageTree, {tr("Audio tracks")});
    tracks->setIcon(0, appIcon(tiAudio));
    auto *interface = new QTreeWidgetItem(pageTree, {tr("Interface")});
    interface->setIcon(0, appIcon(tiSettings));
    auto *about = new QTreeWidgetItem(pageTree, {tr("About")});
    about->setIcon(0, appIcon(tiAbout));

    auto *pagePanel = new QFrame(this);
    pagePanel->setObjectName(QStringLiteral("pagePanel"));
    pagePanel->setFrameShape(QFrame::StyledPanel);
    pagePanel->setFrameShadow(QFrame::Raised);
    pagePanel->setGeometry(145, 8, 329, 257);
    auto *panelLayout = new QVBoxLayout(pagePanel);
    // The page book is 313 x 241 inside the panel's 1-pixel edge.
    panelLayout->setContentsMargins(7, 7, 7, 7);
    pages = new QStackedWidget(pagePanel);
    pages->setObjectName(QStringLiteral("pages"));
    panelLayout->addWidget(pages);

    // Page "general".
    auto *generalPage = new QWidget(pages);
    generalPage->setObjectName(QStringLiteral("general"));
    auto *gl = new QVBoxLayout(generalPage);
    gl->setContentsMargins(6, 6, 6, 6);
    gl->setSpacing(6); // eight settings share the design height
    // Each call creates a check box on the general page and appends it to the layout, so the order
    // of the calls is the order of the boxes from top to bottom.
    auto makeBox = [&](const char *name, const QString &caption) {
        auto *box = new QCheckBox(caption, generalPage);
        box->setObjectName(QLatin1String(name));
        gl->addWidget(box);
        return box;
    };
    sameFolderBox = makeBox("samefolder", tr("Decode files to same folder as original file"));
    openFolderBox = makeBox("openfolder", tr("Open the output folder when finished"));
    // A check box cannot wrap its text: the caption goes into a label beside
    // an empty box, and a click on the label toggles the box.
    {
        auto *row = new QWidget(generalPage);
        auto *rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        rl->setSpacing(4);
        recurseBox = new QCheckBox(row);
        recurseBox->setObjectName(QStringLiteral("recurse"));
        recurseBox->setAccessibleName(
            tr("Recurse SubFolders. Converter will look into all subfolders for audio files."));
        auto *label = new QLabel(tr("Recurse SubFolders. Converter will look into all "
                                    "subfolders for audio files."),
                                 row);
        label->setObjectName(QStringLiteral("recurseLabel"));
        label->setWordWrap(true);
        // This filter is what lets a click on the caption toggle the box; see eventFilter.
        label->installEventFilter(this);
        m_recurseLabel = label;
        // Top alignment keeps the box beside the first line of a caption that wraps onto several
        // lines.
        rl->addWidget(recurseBox, 0, Qt::AlignTop);
        rl->addWidget(label, 1);
        gl->addWidget(row);
    }
    askOverwriteBox = makeBox("askoverwrite", tr("Prompt before overwriting existing files"));
    checkUpdatesBox = makeBox("CheckUpdates", tr("Check for Updates at Startup"));
    allFormatsBox = makeBox("allformats", tr("Accept every common video format"));
    restoreListBox = makeBox("restorelist", tr("Restore the list at start"));
    {
        auto *row = new QWidget(generalPage);
        auto *rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        auto *label = new QLabel(tr("Simultaneous conversions"), row);
        jobsBox = new QSpinBox(row);
        jobsBox->setObjectName(QStringLiteral("jobs"));
        // A value of 0 is displayed as "Auto" through the special value text; 1 to MaxJobs are
        // explicit counts.
        jobsBox->setRange(0, MaxJobs);
        jobsBox->setSpecialValueText(tr("Auto"));
        jobsBox->setAccessibleName(label->text());
        // The box's own editor is what takes the keyboard: it says the same.
        if (auto *editor = jobsBox->findChild<QLineEdit *>())
            editor->setAccessibleName(label->text());
        // The buddy makes the label's mnemonic move the focus to the spin box.
        label->setBuddy(jobsBox);
        rl->addWidget(label);
        rl->addWidget(jobsBox);
        rl->addStretch(1);
        gl->addWidget(row);
    }
    // Texts for the title bar's help button.
    sameFolderBox->setWhatsThis(tr("Writes each audio file beside its video instead of into the output folder."));
    openFolderBox->setWhatsThis(tr("Shows the output folder in the file manager when a conversion ends."));
    recurseBox->setWhatsThis(tr("Add Folder also adds the videos of all sub-folders."));
    askOverwriteBox->setWhatsThis(tr("Asks before an existing audio file is replaced; otherwise it is overwritten."));
    checkUpdatesBox->setWhatsThis(tr("Looks for a newer version of the program when it starts."));
    allFormatsBox->setWhatsThis(tr("Takes every common video type (MP4, WebM and others) when files and folders are "
                                   "added; otherwise only AVI, DivX, MPEG, M4V, WMV, ASF, MKV and MOV files."));
    restoreListBox->setWhatsThis(
        tr("Brings back the conversion list with each video's status when the program starts again, "
           "also after a crash; converted videos are not converted twice."));
    jobsBox->setWhatsThis(tr("How many files are converted at the same time. Auto runs one per processor core."));
    gl->addStretch(1);
    // The order in which pages are added is their index, and it must match the order of the tree
    // items above, because showSelectedPage uses a top-level item's index as the page index.
    pages->addWidget(generalPage);
    pages->addWidget(createOutputPage());
    pages->addWidget(createTracksPage());
    pages->addWidget(createInterfacePage());

    // Page "about".
    auto *aboutPage = new QWidget(pages);
    aboutPage->setObjectName(QStringLiteral("about"));
    auto *picture = new QLabel(aboutPage);
    picture->setObjectName(QStringLiteral("programPicture"));
    picture->setGeometry(12, 14, 48, 48);
    // Rendering at the widget's device pixel ratio keeps the 48-pixel picture sharp on
    // high-density screens.
    picture->setPixmap(programIcon().pixmap(QSize(48, 48), devicePixelRatioF()));
    auto *title = new QLabel(QStringLiteral("Free Quillstone"), aboutPage);
    m_productLabel = title;
    title->setObjectName(QStringLiteral("productLabel"));
    QFont tf = font();
    tf.setPixelSize(16);
    tf.setBold(true);
    title->setFont(tf);
    title->setGeometry(72, 16, 220, 22);
    versionLabel = new QLabel(aboutPage);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    versionLabel->setGeometry(72, 42, 220, 16);

    // The captions' column widens for longer captions (other languages).
    const int captionWidth = qMax(
        70, qMax(fontMetrics().horizontalAdvance(tr("Web-site:")), fontMetrics().horizontalAdvance(tr("E-mail:"))) + 2);
    // The plain text is kept in the "shown" property and the label itself starts empty;
    // applyColors builds the visible link from that property.
    auto linkLabel = [&](const char *name, const QString &shown, int y) {
        auto *l = new QLabel(aboutPage);
        l->setObjectName(QLatin1String(name));
        l->setProperty("shown", shown);
        l->setTextFormat(Qt::RichText);
        l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        l->setCursor(Qt::PointingHandCursor);
        // The link starts 2 pixels to the right of the caption column, which begins at x 12.
        l->setGeometry(14 + captionWidth, y, 200, 16);
        return l;
    };
    auto *webCaption = new QLabel(tr("Web-site:"), aboutPage);
    webCaption->setGeometry(12, 96, captionWidth, 16);
    webLink = linkLabel("Label15", Maker::webSite(), 96);
    auto *mailCaption = new QLabel(tr("E-mail:"), aboutPage);
    mailCaption->setGeometry(12, 120, captionWidth, 16);
    mailLink = linkLabel("Label17", Maker::supportMail(), 120);
    // The href is only "#", so it is these handlers, not the URL in the label, that decide what a
    // link opens.
    connect(webLink, &QLabel::linkActivated, this, [this] { openWebSite(); });
    connect(mailLink, &QLabel::linkActivated, this, [this] { writeMail(); });
    pages->addWidget(aboutPage);

    closeButton = new QPushButton(tr("Ok"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setGeometry(384, 273, 90, 28);
    // As the default button, OK is pressed by Enter anywhere in the dialog, except in the
    // languages field, whose filter takes that key.
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, [this] { closeClicked(); });

    // A page whose texts need more room than the design's (another
    // language) widens the dialog; English keeps the design size.
    int pageWidth = 0;
    // Finds the widest minimum width that any page's layout asks for.
    for (int i = 0; i < pages->count(); ++i)
        pageWidth = qMax(pageWidth, pages->widget(i)->minimumSizeHint().width());
    // 313 is the page book's design width. For example, a page needing 340 pixels gives an extra
    // 27: the dialog becomes 509 wide, the panel 356, and OK moves 27 pixels to the right. The
    // tree keeps its width.
    if (const int extra = pageWidth - 313; extra > 0) {
        setFixedSize(width() + extra, height());
        pagePanel->setGeometry(pagePanel->geometry().adjusted(0, 0, extra, 0));
        closeButton->move(closeButton->x() + extra, closeButton->y());
    }

    // Only the tree's current item drives the stack; see showSelectedPage.
    connect(pageTree, &QTreeWidget::currentItemChanged, this, [this] { showSelectedPage(); });
    connect(sameFolderBox, &QCheckBox::toggled, this, &SettingsDialog::setSameFolder);
    connect(openFolderBox, &QCheckBox::toggled, this, &SettingsDialog::setOpenFolder);
    connect(recurseBox, &QCheckBox::toggled, this, &SettingsDialog::setRecurse);
    connect(askOverwriteBox, &QCheckBox::toggled, this, &SettingsDialog::setAskOverwrite);
    connect(checkUpdatesBox, &QCheckBox::toggled, this, &SettingsDialog::setCheckUpdates);
    connect(allFormatsBox, &QCheckBox::toggled, this, &SettingsDialog::setAllFormats);
    // Settings that need no other reaction are written directly by lambdas rather than by named
    // handlers.
    connect(restoreListBox, &QCheckBox::toggled, this, [this](bool checked) { m_settings.restoreList = checked; });
    connect(jobsBox, &QSpinBox::valueChanged, this, &SettingsDialog::setJobs);
    // A language choice is only stored, as the note on the page says; loading blocks this signal,
    // see createPages.
    connect(languageBox, &QComboBox::currentIndexChanged, this,
            [this] { m_settings.language = languageBox->currentData().toString(); });
    // setAppearance emits appearanceChanged only when the value actually differs.
    connect(appearanceBox, &QComboBox::currentIndexChanged, this,
            [this] { setAppearance(appearanceBox->currentData().toString()); });

    // Fills in the link texts and the title colour for the current palette; event() runs it again
    // whenever the application palette changes.
    applyColors();
    connect(keepTreeBox, &QCheckBox::toggled, this, &SettingsDialog::setKeepTree);
    connect(splitChaptersBox, &QCheckBox::toggled, this, &SettingsDialog::setSplitChapters);
    connect(lyricsBox, &QCheckBox::toggled, this, [this](bool checked) { m_settings.lyrics = checked; });
    connect(portableNamesBox, &QCheckBox::toggled, this, [this](bool checked) { m_settings.portableNames = checked; });
    connect(namePatternEdit, &QLineEdit::textChanged, this, &SettingsDialog::setNamePattern);

    // Runs after all the connects, so the values loaded from the settings go through the same
    // handlers as a user's clicks.
    createPages(vnumber);
}

// Builds page index 1 and sets the output-page members that the constructor connects afterwards.
QWidget *SettingsDialog::createOutputPage()
{
    auto *page = new QWidget(pages);
    page->setObjectName(QStringLiteral("output"));
    auto *ol = new QVBoxLayout(page);
    ol->setContentsMargins(6, 6, 6, 6);
    ol->setSpacing(10);
    keepTreeBox = new QCheckBox(tr("Keep the folder structure"), page);
    keepTreeBox->setObjectName(QStringLiteral("keeptree"));
    keepTreeBox->setWhatsThis(
        tr("The audio of a video found in an added folder goes into the same sub-folders of the output "
           "folder as the video below the added folder."));
    ol->addWidget(keepTreeBox);
    splitChaptersBox = new QCheckBox(tr("Split by chapters"), page);
    splitChaptersBox->setObjectName(QStringLiteral("splitchapters"));
    splitChaptersBox->setWhatsThis(
        QStringLiteral("A video with chapters gives one file per chapter, in a folder named after the video and "
                       "tagged as the tracks of an album; either all of a video's files are written or none. "
                       "Not together with \"Every audio track to its own file\"."));
    ol->addWidget(splitChaptersBox);
    lyricsBox = new QCheckBox(tr("Lyrics from subtitles"), page);
    lyricsBox->setObjectName(QStringLiteral("lyrics"));
    lyricsBox->setWhatsThis(
        QStringLiteral("From a video's text subtitles (the track in the audio track's language, else the default "
                       "one, else the first): a synced .lrc file beside each audio file and the text as its lyrics "
                       "tag. Subtitles that are pictures give none."));
    ol->addWidget(lyricsBox);
    portableNamesBox = new QCheckBox(tr("Names for FAT and exFAT storage"), page);
    portableNamesBox->setObjectName(QStringLiteral("portablenames"));
    portableNamesBox->setWhatsThis(
        tr("Replaces the characters that memory cards, phones, car stereos and Windows shares refuse "
           "(: \" < > ? * | \\) with _ in the names of the audio files. Where the output folder is on such "
           "storage this is done anyway."));
    ol->addWidget(portableNamesBox);

    auto *nameLabel = new QLabel(tr("Output file name"), page);
    namePatternEdit = new QLineEdit(page);
    namePatternEdit->setObjectName(QStringLiteral("namepattern"));
    // The placeholder shows the default pattern, which is also what setNamePattern uses when the
    // box is emptied.
    namePatternEdit->setPlaceholderText(NamePattern::Default);
    namePatternEdit->setAccessibleName(nameLabel->text());
    namePatternEdit->setWhatsThis(
        tr("How the audio files are named: {name} is the video's file name; {title}, {artist}, {album}, "
           "{date}, {track} and {lang} come from the video's tags, and a field the video lacks is left "
           "out with its separators."));
    nameLabel->setBuddy(namePatternEdit);
    namePatternFields = new QLabel(tr("Fields: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}"), page);
    namePatternFields->setObjectName(QStringLiteral("namePatternFields"));
    namePatternFields->setWordWrap(true);
    namePatternError = new QLabel(page);
    namePatternError->setObjectName(QStringLiteral("namePatternError"));
    namePatternError->setWordWrap(true);
    // Dark red text; the label stays hidden until setNamePattern finds a problem.
    QPalette red = namePatternError->palette();
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    namePatternError->setPalette(red);
    namePatternError->hide();
    auto *nameBox = new QVBoxLayout;
    nameBox->setSpacing(4);
    nameBox->addWidget(nameLabel);
    nameBox->addWidget(namePatternEdit);
    nameBox->addWidget(namePatternFields);
    nameBox->addWidget(namePatternError);
    ol->addLayout(nameBox);
    ol->addStretch(1);
    return page;
}

// Returns the CPU architecture the program was built for, which may differ from the machine it
// runs on.
QString SettingsDialog::architectureText()
{
    return QSysInfo::buildCpuArchitecture();
}

// Selects the first page and copies every stored setting into its control; it does not create any
// pages.
void SettingsDialog::createPages(const QString &vnumber)
{
    // Rows of 20 pixels in the navigation tree.
    pageTree->setStyleSheet(QStringLiteral("QTreeView::item { height: %1px; }").arg(kRowHeight));
    // The tree item and the stack index are set together so that both show the same page from the
    // start.
    pageTree->setCurrentItem(pageTree->topLevelItem(0));
    pages->setCurrentIndex(0);

    // Ticking a box runs its click handler, as a click would: ticking
    // "same folder" clears and locks "open folder" and the main window's
    // output controls.
    openFolderBox->setChecked(m_settings.openFolder);
    sameFolderBox->setChecked(m_settings.sameFolder);
    if (sameFolderBox->isChecked()) {
        if (m_openFolderButton)
            m_openFolderButton->setEnabled(false);
        if (m_outputFolderBox)
            m_outputFolderBox->setEnabled(false);
    }
    recurseBox->setChecked(m_settings.recurse);
    askOverwriteBox->setChecked(m_settings.askOverwrite);
    checkUpdatesBox->setChecked(m_settings.checkUpdates);
    allFormatsBox->setChecked(m_settings.allFormats);
    restoreListBox->setChecked(m_settings.restoreList);
    // setValue fires setJobs only when the value differs from the spin box's initial 0.
    jobsBox->setValue(m_settings.jobs);
    // setText does not emit editingFinished, so the stored text is shown as it is, without being
    // parsed or rewritten.
    trackLanguagesEdit->setText(m_settings.trackLanguages);
    allTracksBox->setChecked(m_settings.allTracks);
    {
        // With the signal blocked, a stored value that matches no entry (findData returns -1,
        // clamped to 0) only displays "System" and does not overwrite the stored setting.
        const QSignalBlocker quiet(appearanceBox);
        appearanceBox->setCurrentIndex(qMax(0, appearanceBox->findData(m_settings.appearance)));
    }
    {
        const QSignalBlocker quiet(languageBox);
        languageBox->setCurrentIndex(qMax(0, languageBox->findData(m_settings.language)));
    }
    keepTreeBox->setChecked(m_settings.keepTree);
    splitChaptersBox->setChecked(m_settings.splitChapters);
    lyricsBox->setChecked(m_settings.lyrics);
    portableNamesBox->setChecked(m_settings.portableNames);
    // setText emits textChanged when the text differs, so a stored pattern that does not validate
    // shows its error as soon as the dialog is built.
    namePatternEdit->setText(m_settings.namePattern);

    // Shows the version number passed to the constructor, followed by the build architecture in
    // parentheses.
    versionLabel->setText(tr("Version %1 (%2)").arg(vnumber, architectureText()));
}

// How the window looks: its colours (and, later, its language).
QWidget *SettingsDialog::createInterfacePage()
{
    auto *page = new QWidget(pages);
    page->setObjectName(QStringLiteral("interface"));
    auto *il = new QVBoxLayout(page);
    il->setContentsMargins(6, 6, 6, 6);
    il->setSpacing(6);
    {
        auto *row = new QWidget(page);
        auto *rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        auto *label = new QLabel(tr("Appearance"), row);
        appearanceBox = new QComboBox(row);
        appearanceBox->setObjectName(QStringLiteral("appearance"));
        appearanceBox->addItem(tr("System"), QStringLiteral("system"));
        appearanceBox->addItem(tr("Light"), QStringLiteral("light"));
        appearanceBox->addItem(tr("Dark"), QStringLiteral("dark"));
        appearanceBox->setAccessibleName(label->text());
        label->setBuddy(appearanceBox);
        rl->addWidget(label);
        rl->addWidget(appearanceBox);
        rl->addStretch(1);
        il->addWidget(row);
    }
    {
        auto *row = new QWidget(page);
        auto *rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        auto *label = new QLabel(tr("Language"), row);
        languageBox = new QComboBox(row);
        languageBox->setObjectName(QStringLiteral("language"));
        // The first entry carries Translations::systemChoice() as its data, meaning the desktop's
        // language.
        languageBox->addItem(tr("System default"), Translations::systemChoice());
        // Each language in its own name, so that its readers find it.
        for (const QString &code : Translations::shippedLanguages())
            languageBox->addItem(Translations::nativeName(code), code);
        languageBox->setAccessibleName(label->text());
        label->setBuddy(languageBox);
        rl->addWidget(label);
        rl->addWidget(languageBox);
        rl->addStretch(1);
        il->addWidget(row);
        // Nothing here reloads translations; the choice only takes effect at the next start, as
        // this note tells the user.
        auto *note = new QLabel(tr("A new language applies when the program starts again."), page);
        note->setObjectName(QStringLiteral("languageNote"));
        note->setWordWrap(true);
        il->addWidget(note);
    }
    languageBox->setWhatsThis(tr("The language of the program's texts. System default follows the desktop's language "
                                 "when the program has it, else English."));
    appearanceBox->setWhatsThis(tr("Light or dark colours. System follows the desktop's choice and switches with it."));
    il->addStretch(1);
    return page;
}

// Builds page index 2 and sets trackLanguagesEdit, trackLanguagesError and allTracksBox.
QWidget *SettingsDialog::createTracksPage()
{
    auto *page = new QWidget(pages);
    page->setObjectName(QStringLiteral("tracks"));
    auto *tl = new QVBoxLayout(page);
    tl->setContentsMargins(6, 6, 6, 6);
    tl->setSpacing(6);
    auto *label = new QLabel(tr("Preferred audio languages"), page);
    trackLanguagesEdit = new QLineEdit(page);
    trackLanguagesEdit->setObjectName(QStringLiteral("tracklanguages"));
    // An example of the accepted input: codes separated by commas.
    trackLanguagesEdit->setPlaceholderText(QStringLiteral("jpn, eng"));
    trackLanguagesEdit->setAccessibleName(label->text());
    label->setBuddy(trackLanguagesEdit);
    trackLanguagesError = new QLabel(page);
    trackLanguagesError->setObjectName(QStringLiteral("tracklanguagesError"));
    trackLanguagesError->setWordWrap(true);
    QPalette red = trackLanguagesError->palette();
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    trackLanguagesError->setPalette(red);
    trackLanguagesError->hide();
    allTracksBox = new QCheckBox(tr("Every audio track to its own file"), page);
    allTracksBox->setObjectName(QStringLiteral("alltracks"));
    tl->addWidget(label);
    tl->addWidget(trackLanguagesEdit);
    tl->addWidget(trackLanguagesError);
    tl->addSpacing(4);
    tl->addWidget(allTracksBox);
    tl->addStretch(1);
    trackLanguagesEdit->setWhatsThis(
        tr("A video added to the list starts with its first audio track in the first of these languages "
           "it has (ISO 639 codes or English names, separated by commas), else with its default track. "
           "Commentary and tracks for the visually or hearing impaired are passed over."));
    allTracksBox->setWhatsThis(
        tr("Converts every audio track of a video into a file of its own, named after the track's "
           "language or number; either all of a video's files are written or none."));
    // Because the filter below consumes Return and Enter, editingFinished is reached here mainly
    // when the field loses focus.
    connect(trackLanguagesEdit, &QLineEdit::editingFinished, this, &SettingsDialog::takeTrackLanguages);
    // Enter takes the languages; it does not close the dialog as well, so a
    // wrong one is seen.
    trackLanguagesEdit->installEventFilter(this);
    connect(allTracksBox, &QCheckBox::toggled, this, &SettingsDialog::setAllTracks);
    return page;
}

// Parses the field's text. On failure it shows the parser's error and keeps the previously stored
// languages. On success it hides the error, stores the joined form and writes that form back into
// the field. setText does not emit editingFinished, so writing back does not parse again.
void SettingsDialog::takeTrackLanguages()
{
    QString error;
    const std::optional<QStringList> codes = TrackChoice::parseLanguages(trackLanguagesEdit->text(), &error);
    if (!codes) {
        // Capitalises the first letter of the parser's message before it is wrapped in the hint.
        error[0] = error[0].toUpper();
        trackLanguagesError->setText(tr("%1: use ISO 639 codes or English names.").arg(error));
        trackLanguagesError->show();
        return;
    }
    trackLanguagesError->hide();
    m_settings.trackLanguages = TrackChoice::joinLanguages(*codes);
    // Shows the user the normalised form that was actually stored.
    trackLanguagesEdit->setText(m_settings.trackLanguages);
}

// Clearing the split box runs setSplitChapters(false), which does not touch this box, so the two
// handlers cannot trigger each other endlessly.
void SettingsDialog::setAllTracks(bool checked)
{
    m_settings.allTracks = checked;
    if (checked && splitChaptersBox)
        splitChaptersBox->setChecked(false);
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored; only a show requested by the program recentres the dialog, so a window the user moved
// stays where it is.
void SettingsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Centred on the main window.
    if (QWidget *owner = parentWidget()) {
        // The frame geometry includes the title bar, so the whole window is centred, not just its
        // client area.
        QRect r = frameGeometry();
        r.moveCenter(owner->frameGeometry().center());
        move(r.topLeft());
    }
}

// Returning true consumes the event. Every other event, and any event for other objects, goes on
// to the base class.
bool SettingsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the wrapped caption acts like a click on its box.
    if (watched == m_recurseLabel && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && recurseBox->isEnabled()) {
        // click() toggles the box and emits toggled, so setRecurse stores the new value as it
        // would for a direct click.
        recurseBox->click();
        return true;
    }
    // Return and Enter are consumed here so that the default OK button does not hide the dialog
    // while an error may still be showing.
    if (watched == trackLanguagesEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            takeTrackLanguages();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Ticking disables the main window's output controls and the "open folder" box, and clears both
// that box and its setting. Unticking re-enables all three but leaves "open folder" off.
void SettingsDialog::setSameFolder(bool checked)
{
    if (m_openFolderButton)
        m_openFolderButton->setEnabled(!checked);
    if (m_outputFolderBox)
        m_outputFolderBox->setEnabled(!checked);
    openFolderBox->setEnabled(!checked);
    m_settings.sameFolder = checked;
    if (checked) {
        openFolderBox->setChecked(false);
        m_settings.openFolder = false;
    }
}

void SettingsDialog::setOpenFolder(bool checked)
{
    m_settings.openFolder = checked;
}

void SettingsDialog::setRecurse(bool checked)
{
    m_settings.recurse = checked;
}

void SettingsDialog::setAskOverwrite(bool checked)
{
    m_settings.askOverwrite = checked;
}

void SettingsDialog::setCheckUpdates(bool checked)
{
    m_settings.checkUpdates = checked;
}

void SettingsDialog::setAllFormats(bool checked)
{
    m_settings.allFormats = checked;
}

// 0 is the value shown as "Auto".
void SettingsDialog::setJobs(int jobs)
{
    m_settings.jobs = jobs;
}

// Disconnects the two line edits before the base-class destructor deletes the child widgets, so
// any signal they emit while being torn down, such as editingFinished or textChanged, no longer
// reaches handlers that use members of this already-destroyed part of the object.
SettingsDialog::~SettingsDialog()
{
    for (QLineEdit *edit : {trackLanguagesEdit, namePatternEdit})
        if (edit)
            edit->disconnect(this);
}

// Returns early on an unchanged value, so appearanceChanged is emitted only on a real change.
void SettingsDialog::setAppearance(const QString &appearance)
{
    if (m_settings.appearance == appearance)
        return;
    m_settings.appearance = appearance;
    emit appearanceChanged();
}

// Reads the application palette, not the dialog's own, to decide between the light and dark
// colours. The link text is rebuilt each time from the "shown" property, HTML-escaped, with "#" as
// its target.
void SettingsDialog::applyColors()
{
    // Navy title and blue links on the light scheme; lighter ones that stay
    // readable on the dark one.
    const bool dark = isDarkPalette(QGuiApplication::palette());
    QPalette title = m_productLabel->palette();
    title.setColor(QPalette::WindowText, dark ? QColor(150, 170, 255) : QColor(0, 0, 128));
    m_productLabel->setPalette(title);
    const QString link = dark ? QStringLiteral("#6eaaff") : QStringLiteral("#0000ff");
    for (QLabel *l : {webLink, mailLink})
        l->setText(QStringLiteral("<a href=\"#\" style=\"color:%1; text-decoration:underline\">%2</a>")
                       .arg(link, l->property("shown").toString().toHtmlEscaped()));
    // Reapplied on every call so that the button is restyled whenever the palette changes.
    closeButton->setStyleSheet(roundedButtonStyleSheet());
}

// The base class handles the event first; the colours are then recomputed, and the base class's
// result is returned unchanged.
bool SettingsDialog::event(QEvent *event)
{
    const bool done = QDialog::event(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        applyColors();
    return done;
}

void SettingsDialog::setKeepTree(bool checked)
{
    m_settings.keepTree = checked;
}

// Clearing the all-tracks box runs setAllTracks(false), which does not touch this box again.
void SettingsDialog::setSplitChapters(bool checked)
{
    m_settings.splitChapters = checked;
    // The two do not combine: ticking one clears the other.
    if (checked && allTracksBox)
        allTracksBox->setChecked(false);
}

// For example, "" or "  " is replaced by NamePattern::Default, which is then validated and stored.
// A pattern with a problem is not stored, so the last valid pattern stays in effect while the
// error is shown.
void SettingsDialog::setNamePattern(const QString &pattern)
{
    // An emptied box means the classic names.
    const QString wanted = pattern.trimmed().isEmpty() ? NamePattern::Default : pattern;
    const QString problem = NamePattern::problem(wanted);
    // A refusal that names the allowed fields takes the hint's place: the
    // page has room for one of the two. The hint goes first, so that the
    // refusal is laid out in the room it leaves.
    namePatternFields->setVisible(problem.isEmpty()
                                  || !problem.contains(NamePattern::fieldNames().join(QStringLiteral(", "))));
    namePatternError->setText(problem.isEmpty() ? QString()
                                                : problem.left(1).toUpper() + problem.mid(1) + QLatin1Char('.'));
    namePatternError->setVisible(!problem.isEmpty());
    if (problem.isEmpty())
        m_settings.namePattern = wanted;
}

// The top-level index of the current item is the page index. A null current item, for example
// while the tree is being cleared, or a child item leaves the page unchanged.
void SettingsDialog::showSelectedPage()
{
    QTreeWidgetItem *item = pageTree->currentItem();
    if (!item || item->parent())
        return; // deeper items change nothing
    pages->setCurrentIndex(pageTree->indexOfTopLevelItem(item));
}

void SettingsDialog::openWebSite()
{
    // Opens the address returned by Maker::webSite() with the desktop's default handler, usually a
    // browser.
    QDesktopServices::openUrl(QUrl(Maker::webSite()));
}

void SettingsDialog::writeMail()
{
    // Prefixes the support address with "mailto:", so the desktop's mail program opens a new
    // message.
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + Maker::supportMail()));
}

// Only hides the dialog, so it keeps its state for the next showing. Every setting was already
// written when its control changed, so there is nothing left to apply here.
void SettingsDialog::closeClicked()
{
    hide();
}
