/*
 * Builds the main window's widgets and commands: the window's actions, the toolbar, the list
 * panel, the side panel with the player controls, the bottom panel with the progress bar and
 * output rows, the context menus and the menu bar. The constructor runs createActions before
 * buildLayout and buildMenus because both place those actions. FormCreate then loads the stored
 * settings, runs the setup steps and reads the command line into PendingFiles and PendingFolders.
 * AnchorKeeper keeps the bottom panel's children at their design rectangles as the window widens,
 * while eventFilter keeps the drop-down arrow and the player widget fitted to their parents.
 * showEvent centres the window once, and closeEvent refuses to close while Busy is set and
 * otherwise saves the size and settings.
 */
#include "app/mainform.h"

#include "app/utils.h"
#include "engine/utils.h"
#include "presets/presetsunit.h"
#include "resources/iconcollection.h"
#include "resources/maker.h"
#include "settings/config.h"
#include "settings/settings.h"
#include "update/checkpad2.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSlider>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace QsIcons;

namespace {

// Design size of the client area below the menu bar.
constexpr int kDesignWidth = 914;
constexpr int kDesignHeight = 530;
constexpr int kToolBarHeight = 52;
// Width shared by the fixed side panel, the player placeholder and the player widget put in by
// setPlayerWidget.
constexpr int kSidebarWidth = 319;
constexpr int kBottomHeight = 115;
const QColor kWindowColor(249, 249, 249);

// Keeps children of a panel at their design places: every child keeps its
// distance to the bottom edge; "stretch" ones grow with the panel's width,
// "right" ones keep their distance to the right edge.
class AnchorKeeper : public QObject
{
public:
    // Left keeps the design x and width, Right moves by the panel's extra width, and Stretch
    // widens by it. Every anchor also moves down by the extra height when the keeper is
    // bottom-anchored.
    enum Anchor { Left, Right, Stretch };

    // Parented to the panel, so the keeper is destroyed with it. It watches the panel's own events
    // to learn of resizes.
    AnchorKeeper(QWidget *panel, QSize designSize, bool bottom)
        : QObject(panel), m_panel(panel), m_design(designSize), m_bottom(bottom)
    {
        panel->installEventFilter(this);
    }

    // Each widget is placed at once, so it is right even before the panel's first resize.
    void add(QWidget *w, const QRect &designRect, Anchor anchor)
    {
        m_items.push_back({w, designRect, anchor});
        place(m_items.back());
    }

protected:
    // Returns false so the panel still gets its own resize handling; the filter only repositions
    // children.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_panel && event->type() == QEvent::Resize)
            for (const Item &item : m_items)
                place(item);
        return false;
    }

private:
    struct Item {
        QWidget *w;
        QRect r;
        Anchor a;
    };

    // Worked example: panel width 1014 against the design width 914 gives dx = 100. A Right item
    // at x 697 moves to 797, and a Stretch item 577 wide becomes 677. dy is the height difference
    // only when the keeper is bottom-anchored.
    void place(const Item &item) const
    {
        const int dx = m_panel->width() - m_design.width();
        const int dy = m_bottom ? m_panel->height() - m_design.height() : 0;
        QRect r = item.r.translated(0, dy);
        if (item.a == Right)
            r.translate(dx, 0);
        else if (item.a == Stretch)
            r.setWidth(qMax(1, r.width() + dx));
        item.w->setGeometry(r);
    }

    QWidget *m_panel;
    QSize m_design;
    bool m_bottom;
    // Kept in insertion order; every item is placed again on each resize of the panel.
    std::vector<Item> m_items;
};

// A negative iconPosition means no icon, yet the value is still stored as a property next to the
// category. A shortcut is set only when one is given, and it works anywhere inside this window.
QAction *makeAction(QObject *owner, const char *objectName, const QString &category,
                    const QString &caption, int iconPosition, const QKeySequence &shortcut = {})
{
    auto *a = new QAction(caption, owner);
    a->setObjectName(QLatin1String(objectName));
    a->setProperty("category", category);
    a->setProperty("iconPosition", iconPosition);
    if (iconPosition >= 0)
        a->setIcon(AppIcon(iconPosition));
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    return a;
}

} // namespace

// ---------------------------------------------------------------------------

const QList<TCompanion> &Tmainform::Companions()
{
    // Built once, on the first call. The list's order gives each companion's index, which
    // createActions captures for its action and CompanionActionExecute checks against the list
    // size.
    static const QList<TCompanion> list = [] {
        const QString site = Maker::webSite();
        return QList<TCompanion>{
            {QStringLiteral("Free Video Converter"), QStringLiteral("vidconverter"),
             QStringLiteral("free-video-converter"), site + QStringLiteral("/vidconverter/")},
            {QStringLiteral("Free Audio Converter"), QStringLiteral("audconverter"),
             QStringLiteral("free-audio-converter"), site + QStringLiteral("/audconverter/")},
            {QStringLiteral("Free Video Joiner"), QStringLiteral("vidjoiner"),
             QStringLiteral("free-video-joiner"), site + QStringLiteral("/vidjoiner/")},
            {QStringLiteral("Free Video Cutter"), QStringLiteral("vidcutter"),
             QStringLiteral("free-video-cutter"), site + QStringLiteral("/vidcutter/")},
            {QStringLiteral("Free Audio Editor"), QStringLiteral("audeditor"),
             QStringLiteral("free-audio-editor"), site + QStringLiteral("/audeditor/")},
            {QStringLiteral("Free Audio Recorder"), QStringLiteral("audrecorder"),
             QStringLiteral("free-audio-recorder"), site + QStringLiteral("/audrecorder/")},
            {QStringLiteral("Free Screen Recorder"), QStringLiteral("screcorder"),
             QStringLiteral("free-screen-recorder"), site + QStringLiteral("/screcorder/")},
            {QStringLiteral("Free Image Resizer"), QStringLiteral("imgresizer"),
             QStringLiteral("free-image-resizer"), site + QStringLiteral("/imgresizer/")},
        };
    }();
    return list;
}

// The order is required: actions first, then the widgets and menus that hold them, then
// FormCreate, which needs those widgets (pathedit, formatbox) to exist.
Tmainform::Tmainform(const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent), Arguments(arguments)
{
    setObjectName(QStringLiteral("mainform"));
    setWindowIcon(ProgramIcon());
    // The help page is looked for beside the executable; OpenHelp reports an error if it is not
    // there.
    HelpFile = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brantik.html"));
    createActions();
    buildLayout();
    buildMenus();
    FormCreate();
}

Tmainform::~Tmainform() = default;

QFont Tmainform::baseFont(int pixelSize, bool bold) const
{
    // Tahoma where the desktop has it, the desktop's own sans-serif face
    // otherwise, at the designed pixel size.
    static const bool haveTahoma = QFontDatabase::hasFamily(QStringLiteral("Tahoma"));
    QFont f = haveTahoma ? QFont(QStringLiteral("Tahoma")) : QApplication::font();
    if (!haveTahoma)
        f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void Tmainform::createActions()
{
    const QString file = QStringLiteral("File"), act = QStringLiteral("Action"),
                  tools = QStringLiteral("Tools"), help = QStringLiteral("Help"),
                  transport = QStringLiteral("Transport"), footer = QStringLiteral("Footer");

    AddFileAction = makeAction(this, "AddFileAction", file, QStringLiteral("Add Video"), tiAddVideo,
                               QKeySequence(Qt::CTRL | Qt::Key_A));
    AddFolderAction = makeAction(this, "AddFolderAction", file, QStringLiteral("Add Folder"),
                                 tiAddFolder, QKeySequence(Qt::CTRL | Qt::Key_F));
    RemoveAction = makeAction(this, "RemoveAction", file, QStringLiteral("Remove"), tiRemove,
                              QKeySequence(Qt::Key_Delete));
    ClearAction = makeAction(this, "ClearAction", file, QStringLiteral("Clear All"), tiClear);
    PropertiesAction = makeAction(this, "PropertiesAction", file, QStringLiteral("File Properties"),
                                  tiProperties, QKeySequence(Qt::CTRL | Qt::Key_P));
    FileExitAction = makeAction(this, "FileExitAction", file, QStringLiteral("E&xit"), -1,
                                QKeySequence(Qt::ALT | Qt::Key_F4));
    FileExitAction->setToolTip(QStringLiteral("Exit"));
    FileExitAction->setStatusTip(QStringLiteral("Quits the application"));
    FileExitAction->setMenuRole(QAction::QuitRole);
    ConvertAction = makeAction(this, "ConvertAction", act, QStringLiteral("Convert"), tiConvert,
                               QKeySequence(Qt::Key_F5));
    StopConvertAction = makeAction(this, "StopConvertAction", act, QStringLiteral("Stop"), tiStop,
                                   QKeySequence(Qt::Key_F8));
    SettingsAction = makeAction(this, "SettingsAction", act, QStringLiteral("Settings"), tiSettings,
                                QKeySequence(Qt::CTRL | Qt::Key_S));
    SettingsAction->setMenuRole(QAction::PreferencesRole);
    // One action for each Companions entry, named CompanionAction1, CompanionAction2 and so on
    // (1-based). Each lambda captures its own index i.
    for (int i = 0; i < Companions().size(); ++i) {
        const QByteArray name = "CompanionAction" + QByteArray::number(i + 1);
        QAction *a = makeAction(this, name.constData(), tools, Companions().at(i).caption, -1);
        connect(a, &QAction::triggered, this, [this, i] { CompanionActionExecute(i); });
        CompanionActions.push_back(a);
    }
    HelpAction = makeAction(this, "HelpAction", help, QStringLiteral("Help"), tiHelp,
                            QKeySequence(Qt::Key_F1));
    UpdatesAction = makeAction(this, "UpdatesAction", help, QStringLiteral("Check Updates"), -1);
    PBackwardAction = makeAction(this, "PBackwardAction", transport, QString(), tiPrevious);
    PPlayAction = makeAction(this, "PPlayAction", transport, QString(), tiPlay);
    PPauseAction = makeAction(this, "PPauseAction", transport, QString(), tiPause);
    PStopAction = makeAction(this, "PStopAction", transport, QString(), tiPlayerStop);
    PForwardAction = makeAction(this, "PForwardAction", transport, QString(), tiNext);
    PresetEditorAction = makeAction(this, "PresetEditorAction", footer,
                                    QStringLiteral("Encoder Options"), -1);
    OpenFolderAction = makeAction(this, "OpenFolderAction", footer, QStringLiteral("Open Folder"), -1);

    // Tool tips for the caption-less transport buttons.
    PBackwardAction->setToolTip(QStringLiteral("Previous"));
    PPlayAction->setToolTip(QStringLiteral("Play"));
    PPauseAction->setToolTip(QStringLiteral("Pause"));
    PStopAction->setToolTip(QStringLiteral("Stop"));
    PForwardAction->setToolTip(QStringLiteral("Next"));

    connect(AddFileAction, &QAction::triggered, this, [this] { AddFileActionExecute(); });
    connect(AddFolderAction, &QAction::triggered, this, [this] { AddFolderActionExecute(); });
    connect(RemoveAction, &QAction::triggered, this, [this] { RemoveActionExecute(); });
    connect(ClearAction, &QAction::triggered, this, [this] { ClearActionExecute(); });
    connect(PropertiesAction, &QAction::triggered, this, [this] { PropertiesActionExecute(); });
    connect(FileExitAction, &QAction::triggered, this, [this] { close(); });
    connect(ConvertAction, &QAction::triggered, this, [this] { ConvertActionExecute(); });
    connect(StopConvertAction, &QAction::triggered, this, [this] { StopConvertActionExecute(); });
    connect(SettingsAction, &QAction::triggered, this, [this] { SettingsActionExecute(); });
    connect(HelpAction, &QAction::triggered, this, [this] { HelpActionExecute(); });
    connect(UpdatesAction, &QAction::triggered, this, [this] { UpdatesActionExecute(); });
    connect(PBackwardAction, &QAction::triggered, this, [this] { PBackwardActionExecute(); });
    connect(PPlayAction, &QAction::triggered, this, [this] { PPlayActionExecute(); });
    connect(PPauseAction, &QAction::triggered, this, [this] { PPauseActionExecute(); });
    connect(PStopAction, &QAction::triggered, this, [this] { PStopActionExecute(); });
    connect(PForwardAction, &QAction::triggered, this, [this] { PForwardActionExecute(); });
    connect(PresetEditorAction, &QAction::triggered, this, [this] { PresetEditorActionExecute(); });
    connect(OpenFolderAction, &QAction::triggered, this, [this] { OpenFolderActionExecute(); });

    // Stop only makes sense while a batch runs.
    StopConvertAction->setEnabled(false);

    // Shortcuts work wherever the focus is in the window.
    addActions(allActions());
}

// Lists every action made in createActions once, companions in their list order. An action created
// later but left out here is missing from the window's addActions call.
QList<QAction *> Tmainform::allActions() const
{
    QList<QAction *> list{AddFileAction, AddFolderAction, RemoveAction, ClearAction,
                          PropertiesAction, FileExitAction, ConvertAction, StopConvertAction,
                          SettingsAction};
    list += CompanionActions;
    list += {HelpAction, UpdatesAction, PBackwardAction, PPlayAction, PPauseAction, PStopAction,
             PForwardAction, PresetEditorAction, OpenFolderAction};
    return list;
}

void Tmainform::buildLayout()
{
    setFont(baseFont(11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowColor);
    setPalette(pal);
    // The window background is painted in kWindowColor instead of the style's default.
    setAutoFillBackground(true);

    // Toolbar: captions under 32x32 icons, hot-track colour on hover, a
    // line along its top edge only.
    ToolBar1 = new QToolBar(QStringLiteral("ToolBar1"), this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    // The toolbar cannot be hidden from the toolbar area's context menu, nor moved or floated.
    ToolBar1->toggleViewAction()->setVisible(false);
    ToolBar1->setIconSize(QSize(32, 32));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // 52 high, top line included: toolbar, side panel (363) and bottom
    // panel (115) share the 530 pixels below the menu bar.
    ToolBar1->setFixedHeight(kToolBarHeight);
    ToolBar1->setStyleSheet(QStringLiteral(
        "QToolBar#ToolBar1 { background: rgb(249,249,249); border: none;"
        " border-top: 1px solid rgb(214,214,214); spacing: 0px; padding: 0px 2px; }"
        "QToolBar#ToolBar1 QToolButton { min-width: 59px; min-height: 50px; max-height: 52px;"
        " border: 1px solid transparent; border-radius: 2px; padding: 1px 2px; }"
        "QToolBar#ToolBar1 QToolButton:hover { background: rgb(204,227,247);"
        " border-color: rgb(164,205,240); }"
        "QToolBar#ToolBar1 QToolButton:pressed { background: rgb(184,214,240); }"
        "QToolBar#ToolBar1 QToolButton:disabled { color: rgb(150,150,150); }"));
    ToolBar1->addAction(AddFileAction);
    ToolBar1->addAction(AddFolderAction);
    ToolBar1->addAction(RemoveAction);
    ToolBar1->addAction(ClearAction);
    ToolBar1->addSeparator();
    ToolBar1->addAction(ConvertAction);
    ToolBar1->addAction(StopConvertAction);
    ToolBar1->addSeparator();
    ToolBar1->addAction(SettingsAction);
    ToolBar1->addAction(HelpAction);
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    // The middle row takes all spare height; the bottom panel below it keeps a fixed height.
    outer->addLayout(middle, 1);

    // The list's panel; the list view is put in by setListView.
    PanelMain = new QWidget(central);
    PanelMain->setObjectName(QStringLiteral("PanelMain"));
    PanelMain->setMinimumWidth(200);
    m_mainLayout = new QVBoxLayout(PanelMain);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);
    auto *emptyList = new QFrame(PanelMain);
    emptyList->setObjectName(QStringLiteral("EmptyListFrame"));
    emptyList->setFrameShape(QFrame::StyledPanel);
    emptyList->setAutoFillBackground(true);
    QPalette white = emptyList->palette();
    white.setColor(QPalette::Window, Qt::white);
    emptyList->setPalette(white);
    m_mainLayout->addWidget(emptyList);
    // Starts null, so the first setListView call never matches the old view and always installs
    // the new one.
    m_listView = nullptr;
    NoVideoImage = new QLabel(PanelMain);
    NoVideoImage->setObjectName(QStringLiteral("NoVideoImage"));
    NoVideoImage->setFixedSize(100, 62);
    NoVideoImage->setAlignment(Qt::AlignCenter);
    {
        // Stands in for the thumbnail of a file without a picture.
        const qreal dpr = devicePixelRatioF();
        // Drawn at the screen's pixel ratio so the 100x62 logical image stays sharp on
        // high-density displays.
        QPixmap pm(QSize(100, 62) * dpr);
        pm.setDevicePixelRatio(dpr);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(200, 205, 210));
        p.setBrush(QColor(232, 235, 238));
        p.drawRoundedRect(QRectF(0.5, 0.5, 99, 61), 3, 3);
        // Centres the 32-pixel icon: (100 - 32) / 2 = 34 across and (62 - 32) / 2 = 15 down.
        p.drawPixmap(QPoint(34, 15), IconPixmap(AppIcon(tiVideo), 32, dpr));
        p.end();
        NoVideoImage->setPixmap(pm);
    }
    // Created hidden; nothing in this file shows it.
    NoVideoImage->hide();
    middle->addWidget(PanelMain, 1);

    // Side panel: player on top, time label, slider and transport buttons.
    PanelSidebar = new QFrame(central);
    PanelSidebar->setObjectName(QStringLiteral("PanelSidebar"));
    PanelSidebar->setFixedWidth(kSidebarWidth);
    PanelSidebar->setStyleSheet(QStringLiteral(
        "QFrame#PanelSidebar { border: none; border-bottom: 1px solid rgb(214,214,214); }"));
    PlayerPlaceholder = new QLabel(PanelSidebar);
    PlayerPlaceholder->setObjectName(QStringLiteral("PlayerPlaceholder"));
    // Same rectangle that setPlayerWidget gives the real player, which hides this placeholder.
    PlayerPlaceholder->setGeometry(0, 0, kSidebarWidth, 200);
    PlayerPlaceholder->setAlignment(Qt::AlignCenter);
    PlayerPlaceholder->setAutoFillBackground(true);
    QPalette black = PlayerPlaceholder->palette();
    black.setColor(QPalette::Window, QColor(24, 24, 24));
    PlayerPlaceholder->setPalette(black);
    PlayerPlaceholder->setPixmap(IconPixmap(ProgramIcon(), 64, devicePixelRatioF()));

    TimeLabel = new QLabel(QStringLiteral("00:00:00 / 00:00:00"), PanelSidebar);
    TimeLabel->setObjectName(QStringLiteral("TimeLabel"));
    TimeLabel->setAlignment(Qt::AlignCenter);
    // Widened by 20 pixels on each side with the centre kept: 90 + 138 / 2 = 159, the same as 110
    // + 98 / 2.
    TimeLabel->setGeometry(110 - 20, 208, 98 + 40, 15);

    GPSlider1 = new QSlider(Qt::Horizontal, PanelSidebar);
    GPSlider1->setObjectName(QStringLiteral("GPSlider1"));
    // The slider counts in 1/SliderScale of a percent, so sliderPosition can return fractions of a
    // percent. The single step is 1 percent and the page step 10 percent.
    GPSlider1->setRange(0, 100 * SliderScale);
    GPSlider1->setSingleStep(SliderScale);
    GPSlider1->setPageStep(10 * SliderScale);
    GPSlider1->setGeometry(19, 227, 275, 21);

    PanelPlayerButtons = new QWidget(PanelSidebar);
    PanelPlayerButtons->setObjectName(QStringLiteral("PanelPlayerButtons"));
    PanelPlayerButtons->setGeometry(20, 255, 285, 58);
    auto *pbLayout = new QHBoxLayout(PanelPlayerButtons);
    pbLayout->setContentsMargins(0, 0, 0, 0);
    ToolBar2 = new QToolBar(QStringLiteral("ToolBar2"), PanelPlayerButtons);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setIconSize(QSize(16, 16));
    ToolBar2->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar2->setStyleSheet(QStringLiteral(
        "QToolBar#ToolBar2 { background: transparent; border: none; spacing: 0px; }"
        "QToolBar#ToolBar2 QToolButton { min-width: 43px; max-width: 43px; min-height: 38px;"
        " max-height: 38px; border: 1px solid transparent; border-radius: 3px; }"
        "QToolBar#ToolBar2 QToolButton:hover { background: rgb(204,227,247);"
        " border-color: rgb(164,205,240); }"));
    ToolBar2->addAction(PBackwardAction);
    ToolBar2->addAction(PPlayAction);
    ToolBar2->addAction(PPauseAction);
    ToolBar2->addAction(PStopAction);
    ToolBar2->addAction(PForwardAction);
    // Stretches on both sides centre the transport toolbar in its row.
    pbLayout->addStretch(1);
    pbLayout->addWidget(ToolBar2);
    pbLayout->addStretch(1);
    middle->addWidget(PanelSidebar);

    PlayTimer = new QTimer(this);
    PlayTimer->setObjectName(QStringLiteral("PlayTimer"));
    // Every 50 ms PlayTimerTimer updates the time label and slider while the timer runs.
    PlayTimer->setInterval(50);
    connect(PlayTimer, &QTimer::timeout, this, [this] { PlayTimerTimer(); });
    // Press and release go to separate handlers, so the timer can be held while the thumb is
    // dragged.
    connect(GPSlider1, &QSlider::sliderPressed, this, [this] { GPSlider1MouseDown(); });
    connect(GPSlider1, &QSlider::sliderReleased, this, [this] { Slider1MouseUp(); });

    // Bottom panel with the progress bar and the output rows.
    PanelBottom = new QWidget(central);
    PanelBottom->setObjectName(QStringLiteral("PanelBottom"));
    PanelBottom->setFixedHeight(kBottomHeight);
    outer->addWidget(PanelBottom);
    // Bottom-anchored, but PanelBottom's fixed height equals the design height, so dy stays 0 as
    // long as that height does not change.
    auto *keeper = new AnchorKeeper(PanelBottom, QSize(kDesignWidth, kBottomHeight), true);

    ProgressBar = new QProgressBar(PanelBottom);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    // Stretch: at a window 100 pixels wider than the design, the bar becomes 998 wide.
    keeper->add(ProgressBar, QRect(8, 16, 898, 17), AnchorKeeper::Stretch);

    OutFormatLabel = new QLabel(QStringLiteral("Output Format:"), PanelBottom);
    OutFormatLabel->setObjectName(QStringLiteral("OutFormatLabel"));
    keeper->add(OutFormatLabel, QRect(17, 51, 85, 15), AnchorKeeper::Left);

    // A label acting as a drop-down box. The 20-pixel right padding keeps the caption clear of the
    // 16-pixel arrow set 3 pixels from its right edge.
    formatbox = new QLabel(PanelBottom);
    formatbox->setObjectName(QStringLiteral("formatbox"));
    formatbox->setAutoFillBackground(true);
    formatbox->setBackgroundRole(QPalette::Base);
    formatbox->setFrameShape(QFrame::Box);
    formatbox->setStyleSheet(QStringLiteral(
        "QLabel#formatbox { background: palette(base); border: 1px solid rgb(171,173,179);"
        " padding-left: 0px; padding-right: 20px; }"
        "QLabel#formatbox:disabled { background: rgb(240,240,240); color: rgb(140,140,140); }"));
    formatbox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The caption's leading blank is its inset: no padding or frame indent
    // on top, so the text lines up with the folder box's text below.
    formatbox->setIndent(0);
    formatbox->setCursor(Qt::PointingHandCursor);
    // Mouse presses on the box reach eventFilter, which opens the preset chooser through
    // formatboxMouseDown.
    formatbox->installEventFilter(this);
    keeper->add(formatbox, QRect(104, 48, 577, 21), AnchorKeeper::Stretch);

    // A child of formatbox, so it moves with the box. eventFilter sets its position on each resize
    // of the box.
    Image1 = new QLabel(formatbox);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(16, 16);
    Image1->setPixmap(IconPixmap(NodeIcon(niDropDown), 16, devicePixelRatioF()));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);
    // Keep the arrow at the panel's right end when it stretches.
    formatbox->installEventFilter(this);

    const QString rounded = RoundedButtonStyleSheet();
    editpreset = new QPushButton(PresetEditorAction->text(), PanelBottom);
    editpreset->setObjectName(QStringLiteral("editpreset"));
    editpreset->setStyleSheet(rounded);
    editpreset->setCursor(Qt::PointingHandCursor);
    // The button only triggers the action. The connection on the next line copies the action's
    // enabled state to it, so enablecontrols reaches the button too.
    connect(editpreset, &QPushButton::clicked, PresetEditorAction, &QAction::trigger);
    connect(PresetEditorAction, &QAction::changed, editpreset,
            [this] { editpreset->setEnabled(PresetEditorAction->isEnabled()); });
    keeper->add(editpreset, QRect(697, 43, 98, 28), AnchorKeeper::Right);

    OutPathLabel = new QLabel(QStringLiteral("Output Folder:"), PanelBottom);
    OutPathLabel->setObjectName(QStringLiteral("OutPathLabel"));
    keeper->add(OutPathLabel, QRect(17, 83, 85, 15), AnchorKeeper::Left);

    pathedit = new QLineEdit(PanelBottom);
    pathedit->setObjectName(QStringLiteral("pathedit"));
    // The folder icon inside the edit box opens the folder chooser through selectpathClick.
    pathButton = pathedit->addAction(AppIcon(tiFolder), QLineEdit::TrailingPosition);
    pathButton->setObjectName(QStringLiteral("pathButton"));
    pathButton->setToolTip(QStringLiteral("Select Output Folder"));
    connect(pathButton, &QAction::triggered, this, [this] { selectpathClick(); });
    // A folder typed into the box is the output folder from then on. Taken
    // at every edit: Convert from the toolbar or F5 leaves the focus in the
    // box, so waiting for the edit to finish would convert into the old one.
    connect(pathedit, &QLineEdit::textEdited, this,
            [this](const QString &text) { Settings.output = text; });
    keeper->add(pathedit, QRect(104, 80, 577, 21), AnchorKeeper::Stretch);

    openfolder = new QPushButton(OpenFolderAction->text(), PanelBottom);
    openfolder->setObjectName(QStringLiteral("openfolder"));
    openfolder->setStyleSheet(rounded);
    openfolder->setCursor(Qt::PointingHandCursor);
    connect(openfolder, &QPushButton::clicked, OpenFolderAction, &QAction::trigger);
    keeper->add(openfolder, QRect(697, 74, 98, 28), AnchorKeeper::Right);

    AdLabel = new QLabel(QStringLiteral("Follow Us"), PanelBottom);
    AdLabel->setObjectName(QStringLiteral("AdLabel"));
    {
        QFont f(QStringLiteral("Arial"));
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(13);
        f.setBold(true);
        AdLabel->setFont(f);
        QPalette p = AdLabel->palette();
        p.setColor(QPalette::WindowText, QColor(9, 157, 247));
        AdLabel->setPalette(p);
    }
    keeper->add(AdLabel, QRect(825, 50, 80, 17), AnchorKeeper::Right);

    // Each social button is right-anchored, 28x28 at y 72, and placed by the keeper as it is made.
    auto makeSocial = [&](const char *name, int icon, const QString &hint, int x) {
        auto *b = new QToolButton(PanelBottom);
        b->setObjectName(QLatin1String(name));
        b->setIcon(AppIcon(icon));
        b->setIconSize(QSize(24, 24));
        b->setToolTip(hint);
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        keeper->add(b, QRect(x, 72, 28, 28), AnchorKeeper::Right);
        return b;
    };
    // 34 pixels apart, so the second button keeps its gap from the first as both follow the right
    // edge.
    FBButton = makeSocial("FBButton", tiFacebook, QStringLiteral("Follow us on Facebook"), 825);
    TWButton = makeSocial("TWButton", tiTwitter, QStringLiteral("Follow us on Twitter"), 859);
    connect(FBButton, &QToolButton::clicked, this, [this] { facebookButtonClick(); });
    connect(TWButton, &QToolButton::clicked, this, [this] { twitterButtonClick(); });

    setCentralWidget(central);

    // Context menus.
    MainPopupMenu = new QMenu(this);
    MainPopupMenu->setObjectName(QStringLiteral("MainPopupMenu"));
    MainPopupMenu->addAction(AddFileAction);
    MainPopupMenu->addAction(RemoveAction);
    MainPopupMenu->addAction(ClearAction);
    MainPopupMenu->addAction(PropertiesAction);
    MainPopupMenu->addSeparator();
    MainPopupMenu->addAction(ConvertAction);
    MainPopupMenu->addAction(HelpAction);
    // Created empty here.
    AudioPopupMenu = new QMenu(this);
    AudioPopupMenu->setObjectName(QStringLiteral("AudioPopupMenu"));


}

void Tmainform::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // The menus share the actions with the toolbar, so enabling or disabling an action affects
    // every place it appears.
    QMenu *file = bar->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    file->addAction(AddFileAction);
    file->addAction(AddFolderAction);
    file->addAction(RemoveAction);
    file->addAction(ClearAction);
    file->addSeparator();
    file->addAction(PropertiesAction);
    file->addSeparator();
    file->addAction(FileExitAction);
    QMenu *action = bar->addMenu(QStringLiteral("Action"));
    action->setObjectName(QStringLiteral("ActionMenu"));
    action->addAction(ConvertAction);
    action->addAction(StopConvertAction);
    action->addSeparator();
    action->addAction(SettingsAction);
    QMenu *tools = bar->addMenu(QStringLiteral("Tools"));
    tools->setObjectName(QStringLiteral("ToolsMenu"));
    // One Tools entry for each companion, in Companions order.
    for (QAction *a : std::as_const(CompanionActions))
        tools->addAction(a);
    QMenu *help = bar->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    help->addAction(HelpAction);
    help->addSeparator();
    help->addAction(UpdatesAction);

    // The menu bar is part of the window; the design size is that of the
    // area below it.
    resize(kDesignWidth, kDesignHeight + bar->sizeHint().height());
    // The minimum size is the design size itself, without the menu bar's height added.
    setMinimumSize(kDesignWidth, kDesignHeight);
}

void Tmainform::setListView(QWidget *view)
{
    if (!view || view == m_listView)
        return;
    // Drop the empty stand-in (or an earlier view).
    while (QLayoutItem *item = m_mainLayout->takeAt(0)) {
        // Every other widget in the layout is deleted later, not at once, so one that is handling
        // an event is not destroyed under it. The view itself is kept if it was already there.
        if (QWidget *w = item->widget()) {
            if (w != view)
                w->deleteLater();
        }
        delete item;
    }
    // Reparented to the list panel, so the panel owns the view from then on.
    view->setParent(PanelMain);
    m_mainLayout->addWidget(view);
    view->show();
    m_listView = view;
    // Same state as the other editing controls (enablecontrols).
    m_listView->setEnabled(AddFileAction->isEnabled());
    m_listView->setFocus();
    // Focus given to the window goes to the list.
    setFocusProxy(m_listView);
}

// Puts the player widget over the placeholder at the same 200-pixel height and full panel width. A
// null player leaves the placeholder in place.
void Tmainform::setPlayerWidget(QWidget *player)
{
    if (!player)
        return;
    player->setParent(PanelSidebar);
    player->setGeometry(0, 0, PanelSidebar->width(), 200);
    player->show();
    PlayerPlaceholder->hide();
    // Keep the player as wide as the panel.
    PanelSidebar->installEventFilter(this);
    // Stored as a dynamic property, so eventFilter can find the player when the side panel is
    // resized.
    PanelSidebar->setProperty("playerWidget", QVariant::fromValue<QObject *>(player));
}

// Percent of the slider's range, for example a value of 50 * SliderScale gives 50.0.
double Tmainform::sliderPosition() const
{
    return double(GPSlider1->value()) / SliderScale;
}

void Tmainform::setSliderPosition(double position)
{
    // Clamped to 0..100 before scaling, so 120 puts the thumb at the end and -5 at the start.
    // Fractions are rounded to the nearest slider step.
    GPSlider1->setValue(qRound(qBound(0.0, position, 100.0) * SliderScale));
}

bool Tmainform::eventFilter(QObject *watched, QEvent *event)
{
    // When the box is disabled (during a batch) the press is not consumed and no chooser opens.
    if ((watched == formatbox || watched == Image1) && event->type() == QEvent::MouseButtonPress) {
        if (formatbox->isEnabled()) {
            formatboxMouseDown(); // any mouse button
            return true;
        }
    }
    // Keeps the arrow 3 pixels from the right and centred: at width 577 and height 21 it lands at
    // x 558 and y 2.
    if (watched == formatbox && event->type() == QEvent::Resize)
        Image1->move(formatbox->width() - 16 - 3, (formatbox->height() - 16) / 2);
    // The player follows the side panel's width; its height stays as set.
    if (watched == PanelSidebar && event->type() == QEvent::Resize) {
        if (auto *player = qobject_cast<QWidget *>(
                PanelSidebar->property("playerWidget").value<QObject *>()))
            player->resize(PanelSidebar->width(), player->height());
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Start-up, show and close

void Tmainform::FormCreate()
{
    // BuildTables runs first, before anything in start-up reads those tables.
    BuildTables();
    automate = false;
    // Video files offered by Add Video.
    OpenDialogFilter = QStringLiteral(
        "Video Files (*.avi *.div *.divx *.mpg *.mpeg *.m4v *.wmv *.asf *.mkv *.mov);;"
        "AVI Files (*.avi);;DivX Files (*.div *.divx);;MPEG Files (*.mpg *.mpeg *.m4v);;"
        "Windows Media Video (*.wmv *.asf);;Matroska Files (*.mkv);;QuickTime Files (*.mov)");
    Busy = false;
    setAcceptDrops(true);
    // Both flags start clear, so closing is allowed and no stop is pending until a batch or intake
    // sets them.
    StopRequested = false;

    setupUpdateCheck();
    // upd is set by setupUpdateCheck on the line above; its version also goes into the window
    // title.
    vnumber = upd->FileVersion();
    setWindowTitle(upd->ProductName() + QLatin1Char(' ') + vnumber);

    config loaded;
    // Loaded into a local config and then copied into Settings as a whole.
    LoadSettings(loaded);
    Settings = loaded;
    // A stored -1 means no saved size, and that dimension keeps the design size set by buildMenus.
    if (Settings.width != -1)
        resize(Settings.width, height());
    if (Settings.height != -1)
        resize(width(), Settings.height);
    pathedit->setText(Settings.output);

    // The settings window gets the open-folder button and the folder box, so it can change them
    // directly.
    settingsform = new Tsettingsform(vnumber, openfolder, pathedit, this);

    PendingFolders.clear();
    PendingFiles.clear();

    // These setup steps come before the command line is read, and processfolder then acts on the
    // PendingFiles and PendingFolders that ParseCommandLine fills.
    setupIntake();
    setupBatch();
    setupPlayer();
    updateFormatBox();

    ParseCommandLine(Arguments, PendingFiles, PendingFolders, automate);
    processfolder();
}

// Sorts each argument into files or folders by what it names. Arguments that are neither are
// ignored, and the results are appended to the lists passed in.
void Tmainform::ParseCommandLine(const QStringList &arguments, QStringList &files,
                                 QStringList &folders, bool &automatic)
{
    for (const QString &param : arguments) {
        if (IsVideoFile(param))
            files.append(param);
        if (QFileInfo(param).isDir())
            folders.append(param);
    }
    // Only the first argument is tested, without regard to case: "/automate" matches, while the
    // same word in second place does not.
    automatic = !arguments.isEmpty() &&
                arguments.first().toUpper() == QLatin1String("/AUTOMATE");
}

void Tmainform::updateFormatBox()
{
    formatbox->setText(FormatBoxCaption(Settings.preset));
}

void Tmainform::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Events from the window system, and every show after the first, skip the one-time placement
    // below.
    if (event->spontaneous() || m_shown)
        return;
    m_shown = true;
    // Centred on the screen at the first show. A size stored on a larger
    // screen is cut down to this one first, and the title bar never ends up
    // above or left of the screen, where it could not be grabbed.
    if (QScreen *screen = this->screen()) {
        const QRect avail = screen->availableGeometry();
        const QSize frameExtra = frameGeometry().size() - size();
        // Worked example: a stored size of 1600x900 on a screen with 1366x728 available and a
        // frame adding 0x30 is cut to 1366x698, but never below the minimum 914x530.
        const QSize fit = size().boundedTo(avail.size() - frameExtra).expandedTo(minimumSize());
        if (fit != size())
            resize(fit);
        QRect frame = frameGeometry();
        frame.moveCenter(avail.center());
        // qMax moves a frame larger than the screen back to the available area's top-left corner,
        // so the title bar stays reachable.
        move(qMax(frame.left(), avail.left()), qMax(frame.top(), avail.top()));
    }
    // After placement the list gets the focus, as long as a list view was installed.
    if (m_listView)
        m_listView->setFocus();
    FormShow();
}

void Tmainform::FormShow()
{
    // The check at start runs only when wanted and never when the program
    // was given a command line.
    if (Settings.checkupdates && Arguments.isEmpty())
        StartupUpdateCheck();
}

bool Tmainform::FormCloseQuery()
{
    // Busy is set while a batch or an intake runs; closing is refused then, with a warning.
    if (!Busy)
        return true;
    QMessageBox::warning(this, QStringLiteral("Operation in progress"),
                         QStringLiteral("Operation in progress. Please wait..."));
    return false;
}

// Closing goes through the busy check first. An ignored event leaves the window open and skips
// FormClose, so the settings are not saved.
void Tmainform::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

// The current window size is stored before SaveSettings, so the next start reopens at it.
void Tmainform::FormClose()
{
    Settings.width = width();
    Settings.height = height();
    SaveSettings(Settings);
    if (settingsform)
        settingsform->hide();
    FreeUpdateCheck();
}

// The flag and code are stored before QCoreApplication::exit. That call does nothing when no event
// loop is running, so the two fields are what still hold the result in that case.
void Tmainform::EndApplication(int exitCode)
{
    m_terminated = true;
    m_exitCode = exitCode;
    QCoreApplication::exit(exitCode);
}

// Enables or disables the window's editing controls together. Stop always takes the opposite
// state, and the transport, Properties, Help, Updates, Open Folder and companion commands are left
// as they are.
void Tmainform::enablecontrols(bool on)
{
    if (m_listView)
        m_listView->setEnabled(on);
    AddFileAction->setEnabled(on);
    AddFolderAction->setEnabled(on);
    RemoveAction->setEnabled(on);
    ClearAction->setEnabled(on);
    ConvertAction->setEnabled(on);
    SettingsAction->setEnabled(on);
    PresetEditorAction->setEnabled(on);
    formatbox->setEnabled(on);
    Image1->setEnabled(on);
    pathedit->setEnabled(on);
    StopConvertAction->setEnabled(!on);
}

// ---------------------------------------------------------------------------
// Commands of the window itself

void Tmainform::HelpActionExecute()
{
    OpenHelp(HelpFile);
}

// A non-empty topic is added to the local file's URL as its fragment. An error box appears when
// the help path is not a file or the desktop cannot open it.
bool Tmainform::OpenHelp(const QString &helpFile, const QString &topic)
{
    const QFileInfo info(helpFile);
    if (info.isFile()) {
        QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
        if (!topic.isEmpty())
            url.setFragment(topic);
        if (QDesktopServices::openUrl(url))
            return true;
    }
    QMessageBox::critical(this, QCoreApplication::applicationName(),
                          QStringLiteral("Unable to open help file %1").arg(info.absoluteFilePath()));
    return false;
}

// show, raise and activateWindow bring the settings window to the front even if it is already open
// behind the main window.
void Tmainform::SettingsActionExecute()
{
    if (!settingsform)
        return;
    settingsform->show();
    settingsform->raise();
    settingsform->activateWindow();
}

void Tmainform::CompanionActionExecute(int index)
{
    // Guards against an index outside the Companions list.
    if (index < 0 || index >= Companions().size())
        return;
    const TCompanion &c = Companions().at(index);
    // The fourth argument is passed empty for every companion.
    LaunchCompanion(this, c.id, c.programFile, QString(), c.webPage);
}

void Tmainform::facebookButtonClick()
{
    // Opens the maker's social page at the address Maker returns.
    OpenAddress(Maker::facebookPage());
}

void Tmainform::twitterButtonClick()
{
    OpenAddress(Maker::twitterPage());
}
