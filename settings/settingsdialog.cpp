/*
 * Builds a fixed-size, non-modal settings dialog: a page list on the left switches a stack of
 * three pages (General, Output, About), and every control writes its change straight into the
 * Settings object the dialog holds by reference. The constructor builds all widgets and connects
 * each control's change signal to its setter before createPages loads the stored values, so
 * loading goes through the same setters, including the same-folder lock. The two main-window
 * widgets passed in may be null, and each use checks them. Ok only hides the dialog, so its
 * widgets and state remain for the next show.
 */
#include "settings/settingsdialog.h"

#include "resources/iconcollection.h"
#include "resources/maker.h"
#include "settings/namepattern.h"
#include "settings/settings.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFrame>
#include <QHeaderView>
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
// Item height for the page tree, applied through the style sheet in createPages.
constexpr int kRowHeight = 20;
}

// The dialog holds the settings by reference, so it must not outlive them; openFolderButton and
// outputFolderBox are main-window controls that are locked while "same folder" is ticked, and
// either may be null.
SettingsDialog::SettingsDialog(const QString &vnumber, Settings &settings, QWidget *openFolderButton,
                               QWidget *outputFolderBox, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowContextHelpButtonHint),
      m_settings(settings), m_openFolderButton(openFolderButton), m_outputFolderBox(outputFolderBox)
{
    setObjectName(QStringLiteral("settingsDialog"));
    setWindowTitle(QStringLiteral("Settings"));
    // Non-modal, so the main window stays usable while the dialog is open.
    setModal(false);
    // All child geometries below are absolute within this 482 x 307 client area: the panel's right
    // edge is 145 + 329 = 474, which leaves the same 8-pixel margin as the tree's left edge.
    setFixedSize(482, 307);
    if (parent)
        setFont(parent->font());

    pageTree = new QTreeWidget(this);
    pageTree->setObjectName(QStringLiteral("pageTree"));
    pageTree->setGeometry(8, 8, 129, 257);
    pageTree->setHeaderHidden(true);
    pageTree->setRootIsDecorated(false);
    pageTree->setIndentation(18);
    pageTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pageTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    pageTree->setIconSize(QSize(16, 16));
    pageTree->setUniformRowHeights(true);
    // showSelectedPage maps a top-level item's index to the stack index, so these items must be
    // created in the same order the pages are added: General 0, Output 1, About 2.
    auto *general = new QTreeWidgetItem(pageTree, {QStringLiteral("General")});
    general->setIcon(0, appIcon(tiGeneral));
    auto *output = new QTreeWidgetItem(pageTree, {QStringLiteral("Output")});
    output->setIcon(0, appIcon(tiTag));
    auto *about = new QTreeWidgetItem(pageTree, {QStringLiteral("About")});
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
    gl->setSpacing(10);
    // Each box is appended to the page's layout as it is made, so the call order below is the
    // top-to-bottom order on screen.
    auto makeBox = [&](const char *name, const QString &caption) {
        auto *box = new QCheckBox(caption, generalPage);
        box->setObjectName(QLatin1String(name));
        gl->addWidget(box);
        return box;
    };
    sameFolderBox = makeBox("samefolder", QStringLiteral("Decode files to same folder as original file"));
    openFolderBox = makeBox("openfolder", QStringLiteral("Open the output folder when finished"));
    // A check box cannot wrap its text: the caption goes into a label beside
    // an empty box, and a click on the label toggles the box.
    {
        auto *row = new QWidget(generalPage);
        auto *rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        rl->setSpacing(4);
        // The box is created without a caption; the accessible name below gives screen readers the
        // text the label shows.
        recurseBox = new QCheckBox(row);
        recurseBox->setObjectName(QStringLiteral("recurse"));
        recurseBox->setAccessibleName(QStringLiteral(
            "Recurse SubFolders. Converter will look into all subfolders for audio files."));
        auto *label = new QLabel(QStringLiteral("Recurse SubFolders. Converter will look into all "
                                                "subfolders for audio files."),
                                 row);
        label->setObjectName(QStringLiteral("recurseLabel"));
        label->setWordWrap(true);
        // Lets eventFilter see the label's mouse releases; m_recurseLabel is kept so the filter
        // can recognise this label.
        label->installEventFilter(this);
        m_recurseLabel = label;
        // Top alignment keeps the box beside the first line when the caption wraps.
        rl->addWidget(recurseBox, 0, Qt::AlignTop);
        rl->addWidget(label, 1);
        gl->addWidget(row);
    }
    askOverwriteBox = makeBox("askoverwrite", QStringLiteral("Prompt before overwriting existing files"));
    checkUpdatesBox = makeBox("CheckUpdates", QStringLiteral("Check for Updates at Startup"));
    allFormatsBox = makeBox("allformats", QStringLiteral("Accept every common video format"));
    {
        auto *row = new QWidget(generalPage);
        auto *rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        auto *label = new QLabel(QStringLiteral("Simultaneous conversions"), row);
        jobsBox = new QSpinBox(row);
        jobsBox->setObjectName(QStringLiteral("jobs"));
        // 0 is the lowest value and is shown as "Auto" instead of a number.
        jobsBox->setRange(0, MaxJobs);
        jobsBox->setSpecialValueText(QStringLiteral("Auto"));
        jobsBox->setAccessibleName(label->text());
        // The buddy lets the label's mnemonic and accessibility point at the spin box.
        label->setBuddy(jobsBox);
        rl->addWidget(label);
        rl->addWidget(jobsBox);
        rl->addStretch(1);
        gl->addWidget(row);
    }
    // Texts for the title bar's help button.
    sameFolderBox->setWhatsThis(QStringLiteral(
        "Writes each audio file beside its video instead of into the output folder."));
    openFolderBox->setWhatsThis(QStringLiteral(
        "Shows the output folder in the file manager when a conversion ends."));
    recurseBox->setWhatsThis(QStringLiteral(
        "Add Folder also adds the videos of all sub-folders."));
    askOverwriteBox->setWhatsThis(QStringLiteral(
        "Asks before an existing audio file is replaced; otherwise it is overwritten."));
    checkUpdatesBox->setWhatsThis(QStringLiteral(
        "Looks for a newer version of the program when it starts."));
    allFormatsBox->setWhatsThis(QStringLiteral(
        "Takes every common video type (MP4, WebM and others) when files and folders are "
        "added; otherwise only AVI, DivX, MPEG, M4V, WMV, ASF, MKV and MOV files."));
    jobsBox->setWhatsThis(QStringLiteral(
        "How many files are converted at the same time. Auto runs one per processor core."));
    // The stretch keeps the controls packed at the top of the page.
    gl->addStretch(1);
    pages->addWidget(generalPage);
    pages->addWidget(createOutputPage());

    // Page "about".
    auto *aboutPage = new QWidget(pages);
    aboutPage->setObjectName(QStringLiteral("about"));
    auto *picture = new QLabel(aboutPage);
    picture->setObjectName(QStringLiteral("programPicture"));
    picture->setGeometry(12, 14, 48, 48);
    // Asking for the pixmap at the widget's device pixel ratio keeps the 48 x 48 picture sharp on
    // high-density screens.
    picture->setPixmap(programIcon().pixmap(QSize(48, 48), devicePixelRatioF()));
    auto *title = new QLabel(QStringLiteral("Free Quillstone"), aboutPage);
    title->setObjectName(QStringLiteral("productLabel"));
    QFont tf = font();
    tf.setPixelSize(16);
    tf.setBold(true);
    title->setFont(tf);
    QPalette navy = title->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    title->setPalette(navy);
    title->setGeometry(72, 16, 220, 22);
    versionLabel = new QLabel(aboutPage);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    versionLabel->setGeometry(72, 42, 220, 16);

    // Each link's href is a bare "#": the target is opened by the slots connected below, not by
    // the label. The shown text is HTML-escaped, so characters such as "&" or "<" appear as
    // written.
    auto linkLabel = [&](const char *name, const QString &shown, int y) {
        auto *l = new QLabel(aboutPage);
        l->setObjectName(QLatin1String(name));
        l->setText(QStringLiteral("<a href=\"#\" style=\"color:#0000ff; text-decoration:underline\">%1</a>")
                       .arg(shown.toHtmlEscaped()));
        l->setTextFormat(Qt::RichText);
        // Keyboard access lets Tab reach the links and Enter activate them.
        l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        l->setCursor(Qt::PointingHandCursor);
        l->setGeometry(84, y, 200, 16);
        return l;
    };
    auto *webCaption = new QLabel(QStringLiteral("Web-site:"), aboutPage);
    webCaption->setGeometry(12, 96, 70, 16);
    webLink = linkLabel("Label15", Maker::webSite(), 96);
    auto *mailCaption = new QLabel(QStringLiteral("E-mail:"), aboutPage);
    mailCaption->setGeometry(12, 120, 70, 16);
    mailLink = linkLabel("Label17", Maker::supportMail(), 120);
    // The "#" passed by linkActivated is ignored; the lambdas open the real web site and mail
    // address.
    connect(webLink, &QLabel::linkActivated, this, [this] { openWebSite(); });
    connect(mailLink, &QLabel::linkActivated, this, [this] { writeMail(); });
    pages->addWidget(aboutPage);

    closeButton = new QPushButton(QStringLiteral("Ok"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setGeometry(384, 273, 90, 28);
    closeButton->setStyleSheet(roundedButtonStyleSheet());
    // As the default button, Ok is pressed by Enter anywhere in the dialog.
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, [this] { closeClicked(); });

    connect(pageTree, &QTreeWidget::currentItemChanged, this, [this] { showSelectedPage(); });
    connect(sameFolderBox, &QCheckBox::toggled, this, &SettingsDialog::setSameFolder);
    connect(openFolderBox, &QCheckBox::toggled, this, &SettingsDialog::setOpenFolder);
    connect(recurseBox, &QCheckBox::toggled, this, &SettingsDialog::setRecurse);
    connect(askOverwriteBox, &QCheckBox::toggled, this, &SettingsDialog::setAskOverwrite);
    connect(checkUpdatesBox, &QCheckBox::toggled, this, &SettingsDialog::setCheckUpdates);
    connect(allFormatsBox, &QCheckBox::toggled, this, &SettingsDialog::setAllFormats);
    connect(jobsBox, &QSpinBox::valueChanged, this, &SettingsDialog::setJobs);
    // keepTreeBox and namePatternEdit already exist here because createOutputPage ran when the
    // Output page was added.
    connect(keepTreeBox, &QCheckBox::toggled, this, &SettingsDialog::setKeepTree);
    connect(namePatternEdit, &QLineEdit::textChanged, this, &SettingsDialog::setNamePattern);

    // Must come after every connect above, so that loading stored values runs the setters exactly
    // as user clicks would.
    createPages(vnumber);
}

// Needs pages to exist as the parent; it sets keepTreeBox, namePatternEdit and namePatternError,
// which the constructor connects to afterwards.
QWidget *SettingsDialog::createOutputPage()
{
    auto *page = new QWidget(pages);
    page->setObjectName(QStringLiteral("output"));
    auto *ol = new QVBoxLayout(page);
    ol->setContentsMargins(6, 6, 6, 6);
    ol->setSpacing(10);
    keepTreeBox = new QCheckBox(QStringLiteral("Keep the folder structure"), page);
    keepTreeBox->setObjectName(QStringLiteral("keeptree"));
    keepTreeBox->setWhatsThis(QStringLiteral(
        "The audio of a video found in an added folder goes into the same sub-folders of the output "
        "folder as the video below the added folder."));
    ol->addWidget(keepTreeBox);

    auto *nameLabel = new QLabel(QStringLiteral("Output file name"), page);
    namePatternEdit = new QLineEdit(page);
    namePatternEdit->setObjectName(QStringLiteral("namepattern"));
    // The placeholder shows the default pattern, which is what setNamePattern uses when the box is
    // blank.
    namePatternEdit->setPlaceholderText(NamePattern::Default);
    namePatternEdit->setAccessibleName(nameLabel->text());
    namePatternEdit->setWhatsThis(QStringLiteral(
        "How the audio files are named: {name} is the video's file name; {title}, {artist}, {album}, "
        "{date}, {track} and {lang} come from the video's tags, and a field the video lacks is left "
        "out with its separators."));
    nameLabel->setBuddy(namePatternEdit);
    auto *fields = new QLabel(QStringLiteral("Fields: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}"),
                              page);
    fields->setObjectName(QStringLiteral("namePatternFields"));
    fields->setWordWrap(true);
    namePatternError = new QLabel(page);
    namePatternError->setObjectName(QStringLiteral("namePatternError"));
    namePatternError->setWordWrap(true);
    QPalette red = namePatternError->palette();
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    namePatternError->setPalette(red);
    // Stays hidden until setNamePattern reports a problem.
    namePatternError->hide();
    auto *nameBox = new QVBoxLayout;
    nameBox->setSpacing(4);
    nameBox->addWidget(nameLabel);
    nameBox->addWidget(namePatternEdit);
    nameBox->addWidget(fields);
    nameBox->addWidget(namePatternError);
    ol->addLayout(nameBox);
    ol->addStretch(1);
    return page;
}

// Qt reports the architecture the program was built for, not necessarily that of the machine it
// runs on.
QString SettingsDialog::architectureText()
{
    return QSysInfo::buildCpuArchitecture();
}

void SettingsDialog::createPages(const QString &vnumber)
{
    // Rows of 20 pixels in the navigation tree.
    pageTree->setStyleSheet(
        QStringLiteral("QTreeView::item { height: %1px; }").arg(kRowHeight));
    // Selecting the first item and page makes General the page shown first.
    pageTree->setCurrentItem(pageTree->topLevelItem(0));
    pages->setCurrentIndex(0);

    // Ticking a box runs its click handler, as a click would: ticking
    // "same folder" clears and locks "open folder" and the main window's
    // output controls.
    openFolderBox->setChecked(m_settings.openFolder);
    // openFolder is loaded before sameFolder so that a stored "same folder" can then clear and
    // lock it; in the reverse order openFolder would be re-ticked after the lock.
    sameFolderBox->setChecked(m_settings.sameFolder);
    // Besides the toggled handler, the main window's output controls are disabled directly
    // whenever the box ends up ticked.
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
    jobsBox->setValue(m_settings.jobs);
    keepTreeBox->setChecked(m_settings.keepTree);
    // A stored pattern that NamePattern rejects shows the error but is not replaced in the
    // settings, because setNamePattern writes only valid patterns.
    namePatternEdit->setText(m_settings.namePattern);

    // Produces text such as "Version <vnumber> (x86_64)".
    versionLabel->setText(QStringLiteral("Version ") + vnumber + QStringLiteral(" (") +
                     architectureText() + QLatin1Char(')'));
}

void SettingsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimising; only
    // shows requested by the program recentre the dialog.
    if (event->spontaneous())
        return;
    // Centred on the main window.
    if (QWidget *owner = parentWidget()) {
        // The frame geometry includes the title bar, so the whole window, not just its client
        // area, is centred over the owner's frame.
        QRect r = frameGeometry();
        r.moveCenter(owner->frameGeometry().center());
        move(r.topLeft());
    }
}

// Only a left-button release on the recurse caption, while the box is enabled, is consumed; every
// other event goes on to the base class.
bool SettingsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the wrapped caption acts like a click on its box.
    if (watched == m_recurseLabel && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && recurseBox->isEnabled()) {
        // click() toggles the box and emits toggled, so setRecurse stores the new value.
        recurseBox->click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Ticking disables "open folder" and the main window's output controls, and clears openFolder in
// both the box and the settings. Unticking re-enables them but does not restore the earlier
// openFolder value.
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

void SettingsDialog::setJobs(int jobs)
{
    // 0 is stored for "Auto".
    m_settings.jobs = jobs;
}

void SettingsDialog::setKeepTree(bool checked)
{
    m_settings.keepTree = checked;
}

// An empty or whitespace-only box becomes NamePattern::Default. Otherwise the text is kept
// untrimmed. An empty problem string means the pattern is valid.
void SettingsDialog::setNamePattern(const QString &pattern)
{
    // An emptied box means the classic names.
    const QString wanted = pattern.trimmed().isEmpty() ? NamePattern::Default : pattern;
    const QString problem = NamePattern::problem(wanted);
    // Turns the problem into a sentence: "unknown field" becomes "Unknown field.".
    namePatternError->setText(problem.isEmpty() ? QString() : problem.left(1).toUpper() + problem.mid(1) + QLatin1Char('.'));
    namePatternError->setVisible(!problem.isEmpty());
    // An invalid pattern leaves the last valid one in the settings, so typing through an
    // incomplete pattern never stores it.
    if (problem.isEmpty())
        m_settings.namePattern = wanted;
}

void SettingsDialog::showSelectedPage()
{
    QTreeWidgetItem *item = pageTree->currentItem();
    // A null current item, or an item that has a parent, leaves the shown page unchanged.
    if (!item || item->parent())
        return; // deeper items change nothing
    pages->setCurrentIndex(pageTree->indexOfTopLevelItem(item));
}

void SettingsDialog::openWebSite()
{
    QDesktopServices::openUrl(QUrl(Maker::webSite()));
}

void SettingsDialog::writeMail()
{
    // The support address is prefixed with "mailto:" so the desktop opens the mail program.
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + Maker::supportMail()));
}

void SettingsDialog::closeClicked()
{
    // Every change was already written to the settings as it happened, so closing only hides the
    // dialog and has nothing left to apply or undo.
    hide();
}
