#include "settings/settings.h"

#include "resources/iconcollection.h"
#include "resources/maker.h"
#include "settings/config.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QSysInfo>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

using namespace QsIcons;

namespace {
constexpr int kRowHeight = 20;
}

Tsettingsform::Tsettingsform(const QString &vnumber, QWidget *openFolderButton,
                             QWidget *outputFolderBox, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowContextHelpButtonHint),
      m_openFolderButton(openFolderButton), m_outputFolderBox(outputFolderBox)
{
    setObjectName(QStringLiteral("settingsform"));
    setWindowTitle(QStringLiteral("Settings"));
    setModal(false);
    setFixedSize(482, 307);
    if (parent)
        setFont(parent->font());

    NavTreeView1 = new QTreeWidget(this);
    NavTreeView1->setObjectName(QStringLiteral("NavTreeView1"));
    NavTreeView1->setGeometry(8, 8, 129, 257);
    NavTreeView1->setHeaderHidden(true);
    NavTreeView1->setRootIsDecorated(false);
    NavTreeView1->setIndentation(18);
    NavTreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    NavTreeView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    NavTreeView1->setIconSize(QSize(16, 16));
    NavTreeView1->setUniformRowHeights(true);
    auto *general = new QTreeWidgetItem(NavTreeView1, {QStringLiteral("General")});
    general->setIcon(0, AppIcon(tiGeneral));
    auto *about = new QTreeWidgetItem(NavTreeView1, {QStringLiteral("About")});
    about->setIcon(0, AppIcon(tiAbout));

    auto *Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setGeometry(145, 8, 329, 257);
    auto *panelLayout = new QVBoxLayout(Panel1);
    // The page book is 313 x 241 inside the panel's 1-pixel edge.
    panelLayout->setContentsMargins(7, 7, 7, 7);
    Notebook1 = new QStackedWidget(Panel1);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    panelLayout->addWidget(Notebook1);

    // Page "general".
    auto *generalPage = new QWidget(Notebook1);
    generalPage->setObjectName(QStringLiteral("general"));
    auto *gl = new QVBoxLayout(generalPage);
    gl->setContentsMargins(6, 6, 6, 6);
    gl->setSpacing(10);
    auto makeBox = [&](const char *name, const QString &caption) {
        auto *box = new QCheckBox(caption, generalPage);
        box->setObjectName(QLatin1String(name));
        gl->addWidget(box);
        return box;
    };
    samefolder = makeBox("samefolder", QStringLiteral("Decode files to same folder as original file"));
    openfolder = makeBox("openfolder", QStringLiteral("Open the output folder when finished"));
    // A check box cannot wrap its text: the caption goes into a label beside
    // an empty box, and a click on the label toggles the box.
    {
        auto *row = new QWidget(generalPage);
        auto *rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        rl->setSpacing(4);
        recurse = new QCheckBox(row);
        recurse->setObjectName(QStringLiteral("recurse"));
        recurse->setAccessibleName(QStringLiteral(
            "Recurse SubFolders. Converter will look into all subfolders for audio files."));
        auto *label = new QLabel(QStringLiteral("Recurse SubFolders. Converter will look into all "
                                                "subfolders for audio files."),
                                 row);
        label->setObjectName(QStringLiteral("recurseLabel"));
        label->setWordWrap(true);
        label->installEventFilter(this);
        m_recurseLabel = label;
        rl->addWidget(recurse, 0, Qt::AlignTop);
        rl->addWidget(label, 1);
        gl->addWidget(row);
    }
    askoverwrite = makeBox("askoverwrite", QStringLiteral("Prompt before overwriting existing files"));
    CheckUpdates = makeBox("CheckUpdates", QStringLiteral("Check for Updates at Startup"));
    // Texts for the title bar's help button.
    samefolder->setWhatsThis(QStringLiteral(
        "Writes each audio file beside its video instead of into the output folder."));
    openfolder->setWhatsThis(QStringLiteral(
        "Shows the output folder in the file manager when a conversion ends."));
    recurse->setWhatsThis(QStringLiteral(
        "Add Folder also adds the videos of all sub-folders."));
    askoverwrite->setWhatsThis(QStringLiteral(
        "Asks before an existing audio file is replaced; otherwise it is overwritten."));
    CheckUpdates->setWhatsThis(QStringLiteral(
        "Looks for a newer version of the program when it starts."));
    gl->addStretch(1);
    Notebook1->addWidget(generalPage);

    // Page "about".
    auto *aboutPage = new QWidget(Notebook1);
    aboutPage->setObjectName(QStringLiteral("about"));
    auto *picture = new QLabel(aboutPage);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(12, 14, 48, 48);
    picture->setPixmap(ProgramIcon().pixmap(QSize(48, 48), devicePixelRatioF()));
    auto *title = new QLabel(QStringLiteral("Free Quillstone"), aboutPage);
    title->setObjectName(QStringLiteral("Label10"));
    QFont tf = font();
    tf.setPixelSize(16);
    tf.setBold(true);
    title->setFont(tf);
    QPalette navy = title->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    title->setPalette(navy);
    title->setGeometry(72, 16, 220, 22);
    Label11 = new QLabel(aboutPage);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setGeometry(72, 42, 220, 16);

    auto linkLabel = [&](const char *name, const QString &shown, int y) {
        auto *l = new QLabel(aboutPage);
        l->setObjectName(QLatin1String(name));
        l->setText(QStringLiteral("<a href=\"#\" style=\"color:#0000ff; text-decoration:underline\">%1</a>")
                       .arg(shown.toHtmlEscaped()));
        l->setTextFormat(Qt::RichText);
        l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        l->setCursor(Qt::PointingHandCursor);
        l->setGeometry(84, y, 200, 16);
        return l;
    };
    auto *webCaption = new QLabel(QStringLiteral("Web-site:"), aboutPage);
    webCaption->setGeometry(12, 96, 70, 16);
    Label15 = linkLabel("Label15", Maker::webSite(), 96);
    auto *mailCaption = new QLabel(QStringLiteral("E-mail:"), aboutPage);
    mailCaption->setGeometry(12, 120, 70, 16);
    Label17 = linkLabel("Label17", Maker::supportMail(), 120);
    connect(Label15, &QLabel::linkActivated, this, [this] { Label15Click(); });
    connect(Label17, &QLabel::linkActivated, this, [this] { Label17Click(); });
    Notebook1->addWidget(aboutPage);

    GPButton1 = new QPushButton(QStringLiteral("Ok"), this);
    GPButton1->setObjectName(QStringLiteral("GPButton1"));
    GPButton1->setGeometry(384, 273, 90, 28);
    GPButton1->setStyleSheet(RoundedButtonStyleSheet());
    GPButton1->setDefault(true);
    connect(GPButton1, &QPushButton::clicked, this, [this] { iceBtn1Click(); });

    connect(NavTreeView1, &QTreeWidget::currentItemChanged, this, [this] { NavTreeView1Change(); });
    connect(samefolder, &QCheckBox::toggled, this, &Tsettingsform::samefolderClick);
    connect(openfolder, &QCheckBox::toggled, this, &Tsettingsform::openfolderClick);
    connect(recurse, &QCheckBox::toggled, this, &Tsettingsform::recurseClick);
    connect(askoverwrite, &QCheckBox::toggled, this, &Tsettingsform::askoverwriteClick);
    connect(CheckUpdates, &QCheckBox::toggled, this, &Tsettingsform::CheckUpdatesClick);

    FormCreate(vnumber);
}

QString Tsettingsform::architectureText()
{
    return QSysInfo::buildCpuArchitecture();
}

void Tsettingsform::FormCreate(const QString &vnumber)
{
    // Rows of 20 pixels in the navigation tree.
    NavTreeView1->setStyleSheet(
        QStringLiteral("QTreeView::item { height: %1px; }").arg(kRowHeight));
    NavTreeView1->setCurrentItem(NavTreeView1->topLevelItem(0));
    Notebook1->setCurrentIndex(0);

    // Ticking a box runs its click handler, as a click would: ticking
    // "same folder" clears and locks "open folder" and the main window's
    // output controls.
    openfolder->setChecked(Settings.openfolder);
    samefolder->setChecked(Settings.samefolder);
    if (samefolder->isChecked()) {
        if (m_openFolderButton)
            m_openFolderButton->setEnabled(false);
        if (m_outputFolderBox)
            m_outputFolderBox->setEnabled(false);
    }
    recurse->setChecked(Settings.recurse);
    askoverwrite->setChecked(Settings.askoverwrite);
    CheckUpdates->setChecked(Settings.checkupdates);

    Label11->setText(QStringLiteral("Version ") + vnumber + QStringLiteral(" (") +
                     architectureText() + QLatin1Char(')'));
}

void Tsettingsform::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Centred on the main window.
    if (QWidget *owner = parentWidget()) {
        QRect r = frameGeometry();
        r.moveCenter(owner->frameGeometry().center());
        move(r.topLeft());
    }
}

bool Tsettingsform::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the wrapped caption acts like a click on its box.
    if (watched == m_recurseLabel && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && recurse->isEnabled()) {
        recurse->click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Tsettingsform::samefolderClick(bool checked)
{
    if (m_openFolderButton)
        m_openFolderButton->setEnabled(!checked);
    if (m_outputFolderBox)
        m_outputFolderBox->setEnabled(!checked);
    openfolder->setEnabled(!checked);
    Settings.samefolder = checked;
    if (checked) {
        openfolder->setChecked(false);
        Settings.openfolder = false;
    }
}

void Tsettingsform::openfolderClick(bool checked)
{
    Settings.openfolder = checked;
}

void Tsettingsform::recurseClick(bool checked)
{
    Settings.recurse = checked;
}

void Tsettingsform::askoverwriteClick(bool checked)
{
    Settings.askoverwrite = checked;
}

void Tsettingsform::CheckUpdatesClick(bool checked)
{
    Settings.checkupdates = checked;
}

void Tsettingsform::NavTreeView1Change()
{
    QTreeWidgetItem *item = NavTreeView1->currentItem();
    if (!item || item->parent())
        return; // deeper items change nothing
    Notebook1->setCurrentIndex(NavTreeView1->indexOfTopLevelItem(item));
}

void Tsettingsform::Label15Click()
{
    QDesktopServices::openUrl(QUrl(Maker::webSite()));
}

void Tsettingsform::Label17Click()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + Maker::supportMail()));
}

void Tsettingsform::iceBtn1Click()
{
    hide();
}
