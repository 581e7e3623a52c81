/*
 * Builds and runs a main window that lists video files, plays them in a side panel and converts
 * them to a chosen output format and folder. The constructor creates every action first, then the
 * widgets that show them, then the menu bar, and only then startUp; each step uses what the
 * earlier ones made. startUp loads settings, sets up intake, batch and player, reads the command
 * line and starts intake. The toolbar, menus, context menu and buttons all share the same action
 * objects, so they enable and disable together, and enableControls flips them while a batch runs.
 * Closing is refused while busy; otherwise the size and settings are saved.
 */
#include "app/mainwindow.h"

#include "app/companions.h"
#include "engine/videofiles.h"
#include "engine/displaytext.h"
#include "presets/presettables.h"
#include "resources/iconcollection.h"
#include "resources/maker.h"
#include "settings/settings.h"
#include "settings/settingsdialog.h"
#include "update/updatecheck.h"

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
constexpr int kSidebarWidth = 319;
constexpr int kBottomHeight = 115;
// Same colour as the rgb(249,249,249) background in the toolbar style sheet, so the window and the
// toolbar blend.
const QColor kWindowColor(249, 249, 249);

// Keeps children of a panel at their design places: every child keeps its
// distance to the bottom edge; "stretch" ones grow with the panel's width,
// "right" ones keep their distance to the right edge.
class AnchorKeeper : public QObject
{
public:
    enum Anchor { Left, Right, Stretch };

    // With bottom false, every item keeps its design y and only x or width follow the panel. The
    // keeper is parented to the panel, so it is deleted with it, and it watches the panel through
    // an event filter.
    AnchorKeeper(QWidget *panel, QSize designSize, bool bottom)
        : QObject(panel), m_panel(panel), m_design(designSize), m_bottom(bottom)
    {
        panel->installEventFilter(this);
    }

    // Places the widget at once, so it is right before the panel's first resize event. A widget
    // added twice keeps both entries, and the later entry wins on each resize.
    void add(QWidget *w, const QRect &designRect, Anchor anchor)
    {
        m_items.push_back({w, designRect, anchor});
        place(m_items.back());
    }

protected:
    // Returns false so the panel still handles its own resize. Only resizes of the watched panel
    // trigger re-placement.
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

    // Works from the stored design rectangle each time, not the current geometry, so shifts never
    // add up. Example: a panel 1014 wide against a design width of 914 gives dx = 100. A Right
    // item at x 697 moves to 797, and a Stretch item 898 wide grows to 998. When the panel is
    // narrower than the design, a Stretch width never drops below 1.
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
    std::vector<Item> m_items;
};

// Creates an action owned by owner and tags it with its category and icon index as dynamic
// properties; a negative icon index means no icon. A shortcut, if given, works anywhere in the
// window, not only in the focused widget.
QAction *makeAction(QObject *owner, const char *objectName, const QString &category,
                    const QString &caption, int iconPosition, const QKeySequence &shortcut = {})
{
    auto *a = new QAction(caption, owner);
    a->setObjectName(QLatin1String(objectName));
    a->setProperty("category", category);
    a->setProperty("iconPosition", iconPosition);
    if (iconPosition >= 0)
        a->setIcon(appIcon(iconPosition));
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    return a;
}

} // namespace

// ---------------------------------------------------------------------------

const QList<Companion> &MainWindow::companions()
{
    // Built once, on the first call. Function-local static initialisation is thread-safe in C++11,
    // and the returned reference stays valid for the program's life. The order of this list sets
    // the numbering of the companion actions and their order in the Tools menu.
    static const QList<Companion> list = [] {
        const QString site = Maker::webSite();
        return QList<Companion>{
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

MainWindow::MainWindow(const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent), arguments(arguments)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowIcon(programIcon());
    // Help is looked up next to the executable, not in the working directory.
    helpFile = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brantik.html"));
    // The order matters. buildLayout puts the actions into toolbars and wires buttons to them.
    // buildMenus sizes the window using the menu bar's height. startUp needs outputFolderEdit and
    // openFolderButton to exist already.
    createActions();
    buildLayout();
    buildMenus();
    startUp();
}

MainWindow::~MainWindow() = default;

QFont MainWindow::baseFont(int pixelSize, bool bold) const
{
    // Tahoma where the desktop has it, the desktop's own sans-serif face
    // otherwise, at the designed pixel size.
    static const bool haveTahoma = QFontDatabase::hasFamily(QStringLiteral("Tahoma"));
    // The font check is cached in a static on the first call, so a font installed later is not
    // seen.
    QFont f = haveTahoma ? QFont(QStringLiteral("Tahoma")) : QApplication::font();
    if (!haveTahoma)
        f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void MainWindow::createActions()
{
    // These strings become each action's category property and match the menu captions used in
    // buildMenus.
    const QString file = QStringLiteral("File"), act = QStringLiteral("Action"),
                  tools = QStringLiteral("Tools"), help = QStringLiteral("Help"),
                  transport = QStringLiteral("Transport"), footer = QStringLiteral("Footer");

    addFileAction = makeAction(this, "addFileAction", file, QStringLiteral("Add Video"), tiAddVideo,
                               QKeySequence(Qt::CTRL | Qt::Key_A));
    addFolderAction = makeAction(this, "addFolderAction", file, QStringLiteral("Add Folder"),
                                 tiAddFolder, QKeySequence(Qt::CTRL | Qt::Key_F));
    removeAction = makeAction(this, "removeAction", file, QStringLiteral("Remove"), tiRemove,
                              QKeySequence(Qt::Key_Delete));
    clearAction = makeAction(this, "clearAction", file, QStringLiteral("Clear All"), tiClear);
    propertiesAction = makeAction(this, "propertiesAction", file, QStringLiteral("File Properties"),
                                  tiProperties, QKeySequence(Qt::CTRL | Qt::Key_P));
    // Index -1 means no icon. QuitRole and PreferencesRole let Qt move these items into the
    // application menu on macOS.
    fileExitAction = makeAction(this, "exitAction", file, QStringLiteral("E&xit"), -1,
                                QKeySequence(Qt::ALT | Qt::Key_F4));
    fileExitAction->setToolTip(QStringLiteral("Exit"));
    fileExitAction->setStatusTip(QStringLiteral("Quits the application"));
    fileExitAction->setMenuRole(QAction::QuitRole);
    convertAction = makeAction(this, "convertAction", act, QStringLiteral("Convert"), tiConvert,
                               QKeySequence(Qt::Key_F5));
    stopConvertAction = makeAction(this, "stopConvertAction", act, QStringLiteral("Stop"), tiStop,
                                   QKeySequence(Qt::Key_F8));
    settingsAction = makeAction(this, "settingsAction", act, QStringLiteral("Settings"), tiSettings,
                                QKeySequence(Qt::CTRL | Qt::Key_S));
    settingsAction->setMenuRole(QAction::PreferencesRole);
    // Objects are named companionAction1, companionAction2 and so on. Each lambda captures its own
    // index, so the action launches the matching entry of companions().
    for (int i = 0; i < companions().size(); ++i) {
        const QByteArray name = "companionAction" + QByteArray::number(i + 1);
        QAction *a = makeAction(this, name.constData(), tools, companions().at(i).caption, -1);
        connect(a, &QAction::triggered, this, [this, i] { launchCompanionAt(i); });
        companionActions.push_back(a);
    }
    helpAction = makeAction(this, "helpAction", help, QStringLiteral("Help"), tiHelp,
                            QKeySequence(Qt::Key_F1));
    updatesAction = makeAction(this, "updatesAction", help, QStringLiteral("Check Updates"), -1);
    previousAction = makeAction(this, "previousAction", transport, QString(), tiPrevious);
    playAction = makeAction(this, "playAction", transport, QString(), tiPlay);
    pauseAction = makeAction(this, "pauseAction", transport, QString(), tiPause);
    playerStopAction = makeAction(this, "playerStopAction", transport, QString(), tiPlayerStop);
    nextAction = makeAction(this, "nextAction", transport, QString(), tiNext);
    encoderOptionsAction = makeAction(this, "encoderOptionsAction", footer,
                                    QStringLiteral("Encoder Options"), -1);
    openFolderAction = makeAction(this, "openFolderAction", footer, QStringLiteral("Open Folder"), -1);

    // Tool tips for the caption-less transport buttons.
    previousAction->setToolTip(QStringLiteral("Previous"));
    playAction->setToolTip(QStringLiteral("Play"));
    pauseAction->setToolTip(QStringLiteral("Pause"));
    playerStopAction->setToolTip(QStringLiteral("Stop"));
    nextAction->setToolTip(QStringLiteral("Next"));

    // Each handler is wrapped in a lambda, which drops the triggered(bool) argument, so the slots
    // take no parameters.
    connect(addFileAction, &QAction::triggered, this, [this] { addFiles(); });
    connect(addFolderAction, &QAction::triggered, this, [this] { addFolder(); });
    connect(removeAction, &QAction::triggered, this, [this] { removeSelected(); });
    connect(clearAction, &QAction::triggered, this, [this] { clearList(); });
    connect(propertiesAction, &QAction::triggered, this, [this] { showProperties(); });
    connect(fileExitAction, &QAction::triggered, this, [this] { close(); });
    connect(convertAction, &QAction::triggered, this, [this] { convert(); });
    connect(stopConvertAction, &QAction::triggered, this, [this] { stopConversion(); });
    connect(settingsAction, &QAction::triggered, this, [this] { showSettings(); });
    connect(helpAction, &QAction::triggered, this, [this] { showHelp(); });
    connect(updatesAction, &QAction::triggered, this, [this] { checkForUpdates(); });
    connect(previousAction, &QAction::triggered, this, [this] { selectPrevious(); });
    connect(playAction, &QAction::triggered, this, [this] { play(); });
    connect(pauseAction, &QAction::triggered, this, [this] { pause(); });
    connect(playerStopAction, &QAction::triggered, this, [this] { stopPlayback(); });
    connect(nextAction, &QAction::triggered, this, [this] { selectNext(); });
    connect(encoderOptionsAction, &QAction::triggered, this, [this] { showEncoderOptions(); });
    connect(openFolderAction, &QAction::triggered, this, [this] { openOutputFolder(); });

    // Stop only makes sense while a batch runs.
    stopConvertAction->setEnabled(false);

    // Shortcuts work wherever the focus is in the window.
    addActions(allActions());
}

// Returns every action in a fixed order: file and action commands, then the companions, then help,
// transport and footer actions. createActions adds the window's actions from this list, so an
// action left out here loses its window-wide shortcut.
QList<QAction *> MainWindow::allActions() const
{
    QList<QAction *> list{addFileAction, addFolderAction, removeAction, clearAction,
                          propertiesAction, fileExitAction, convertAction, stopConvertAction,
                          settingsAction};
    list += companionActions;
    list += {helpAction, updatesAction, previousAction, playAction, pauseAction, playerStopAction,
             nextAction, encoderOptionsAction, openFolderAction};
    return list;
}

void MainWindow::buildLayout()
{
    // An 11-pixel base font for the whole window; children inherit it unless they set their own.
    setFont(baseFont(11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowColor);
    setPalette(pal);
    setAutoFillBackground(true);

    // Toolbar: captions under 32x32 icons, hot-track colour on hover, a
    // line along its top edge only.
    mainToolBar = new QToolBar(QStringLiteral("mainToolBar"), this);
    // The object name must stay mainToolBar because the style sheet's selectors match on it.
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    mainToolBar->setMovable(false);
    mainToolBar->setFloatable(false);
    mainToolBar->toggleViewAction()->setVisible(false);
    mainToolBar->setIconSize(QSize(32, 32));
    mainToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // 52 high, top line included: toolbar, side panel (363) and bottom
    // panel (115) share the 530 pixels below the menu bar.
    mainToolBar->setFixedHeight(kToolBarHeight);
    mainToolBar->setStyleSheet(QStringLiteral(
        "QToolBar#mainToolBar { background: rgb(249,249,249); border: none;"
        " border-top: 1px solid rgb(214,214,214); spacing: 0px; padding: 0px 2px; }"
        "QToolBar#mainToolBar QToolButton { min-width: 59px; min-height: 50px; max-height: 52px;"
        " border: 1px solid transparent; border-radius: 2px; padding: 1px 2px; }"
        "QToolBar#mainToolBar QToolButton:hover { background: rgb(204,227,247);"
        " border-color: rgb(164,205,240); }"
        "QToolBar#mainToolBar QToolButton:pressed { background: rgb(184,214,240); }"
        "QToolBar#mainToolBar QToolButton:disabled { color: rgb(150,150,150); }"));
    // The toolbar holds the file commands, then Convert and Stop, then Settings and Help.
    // Properties, Exit, the companions and Check Updates are reached only through menus.
    mainToolBar->addAction(addFileAction);
    mainToolBar->addAction(addFolderAction);
    mainToolBar->addAction(removeAction);
    mainToolBar->addAction(clearAction);
    mainToolBar->addSeparator();
    mainToolBar->addAction(convertAction);
    mainToolBar->addAction(stopConvertAction);
    mainToolBar->addSeparator();
    mainToolBar->addAction(settingsAction);
    mainToolBar->addAction(helpAction);
    addToolBar(Qt::TopToolBarArea, mainToolBar);

    // The central widget stacks the list and side-panel row, with stretch 1, above the
    // fixed-height bottom panel. All margins and spacing are zero so that the design coordinates
    // hold.
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    outer->addLayout(middle, 1);

    // The list's panel; the list view is put in by setListView.
    listPanel = new QWidget(central);
    listPanel->setObjectName(QStringLiteral("listPanel"));
    // The side panel has a fixed width, so all extra width goes to the list panel; this minimum
    // keeps the list usable as the window shrinks.
    listPanel->setMinimumWidth(200);
    m_mainLayout = new QVBoxLayout(listPanel);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);
    // A white framed panel stays in the layout until setListView takes it out and deletes it.
    auto *emptyList = new QFrame(listPanel);
    emptyList->setObjectName(QStringLiteral("emptyListFrame"));
    emptyList->setFrameShape(QFrame::StyledPanel);
    emptyList->setAutoFillBackground(true);
    QPalette white = emptyList->palette();
    white.setColor(QPalette::Window, Qt::white);
    emptyList->setPalette(white);
    m_mainLayout->addWidget(emptyList);
    m_listView = nullptr;
    // Hidden at start. It is a child of listPanel but is not put in the panel's layout.
    noVideoImage = new QLabel(listPanel);
    noVideoImage->setObjectName(QStringLiteral("noVideoImage"));
    noVideoImage->setFixedSize(100, 62);
    noVideoImage->setAlignment(Qt::AlignCenter);
    {
        // Stands in for the thumbnail of a file without a picture.
        const qreal dpr = devicePixelRatioF();
        // The pixmap is drawn in device pixels and tagged with the ratio, so it stays sharp on
        // high-density screens while keeping a 100x62 logical size. The 32-pixel icon at (34, 15)
        // is centred: (100 - 32) / 2 = 34 and (62 - 32) / 2 = 15.
        QPixmap pm(QSize(100, 62) * dpr);
        pm.setDevicePixelRatio(dpr);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(200, 205, 210));
        p.setBrush(QColor(232, 235, 238));
        // The half-pixel offset puts the 1-pixel pen on whole pixels, so the outline is crisp.
        p.drawRoundedRect(QRectF(0.5, 0.5, 99, 61), 3, 3);
        p.drawPixmap(QPoint(34, 15), iconPixmap(appIcon(tiVideo), 32, dpr));
        p.end();
        noVideoImage->setPixmap(pm);
    }
    noVideoImage->hide();
    middle->addWidget(listPanel, 1);

    // Side panel: player on top, time label, slider and transport buttons.
    sidePanel = new QFrame(central);
    sidePanel->setObjectName(QStringLiteral("sidePanel"));
    // The side panel's children are placed with fixed geometry, not a layout, so their coordinates
    // below are design positions inside this width.
    sidePanel->setFixedWidth(kSidebarWidth);
    sidePanel->setStyleSheet(QStringLiteral(
        "QFrame#sidePanel { border: none; border-bottom: 1px solid rgb(214,214,214); }"));
    // A dark placeholder with the program icon, shown until setPlayerWidget supplies a player and
    // hides it.
    playerPlaceholder = new QLabel(sidePanel);
    playerPlaceholder->setObjectName(QStringLiteral("playerPlaceholder"));
    playerPlaceholder->setGeometry(0, 0, kSidebarWidth, 200);
    playerPlaceholder->setAlignment(Qt::AlignCenter);
    playerPlaceholder->setAutoFillBackground(true);
    QPalette black = playerPlaceholder->palette();
    black.setColor(QPalette::Window, QColor(24, 24, 24));
    playerPlaceholder->setPalette(black);
    playerPlaceholder->setPixmap(iconPixmap(programIcon(), 64, devicePixelRatioF()));

    timeLabel = new QLabel(QStringLiteral("00:00:00 / 00:00:00"), sidePanel);
    timeLabel->setObjectName(QStringLiteral("timeLabel"));
    timeLabel->setAlignment(Qt::AlignCenter);
    timeLabel->setGeometry(110 - 20, 208, 98 + 40, 15);

    positionSlider = new QSlider(Qt::Horizontal, sidePanel);
    positionSlider->setObjectName(QStringLiteral("positionSlider"));
    // The slider works in integers: the range 0 to 100 is multiplied by SliderScale, so
    // sliderPosition divides by it and setSliderPosition multiplies by it. Single and page steps
    // are 1 and 10 in those unscaled units.
    positionSlider->setRange(0, 100 * SliderScale);
    positionSlider->setSingleStep(SliderScale);
    positionSlider->setPageStep(10 * SliderScale);
    positionSlider->setGeometry(19, 227, 275, 21);

    transportPanel = new QWidget(sidePanel);
    transportPanel->setObjectName(QStringLiteral("transportPanel"));
    transportPanel->setGeometry(20, 255, 285, 58);
    auto *pbLayout = new QHBoxLayout(transportPanel);
    pbLayout->setContentsMargins(0, 0, 0, 0);
    // The toolbar sits inside a plain widget whose stretches on both sides centre the buttons in
    // the 285-wide panel.
    transportToolBar = new QToolBar(QStringLiteral("transportToolBar"), transportPanel);
    transportToolBar->setObjectName(QStringLiteral("transportToolBar"));
    transportToolBar->setIconSize(QSize(16, 16));
    transportToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    transportToolBar->setStyleSheet(QStringLiteral(
        "QToolBar#transportToolBar { background: transparent; border: none; spacing: 0px; }"
        "QToolBar#transportToolBar QToolButton { min-width: 43px; max-width: 43px; min-height: 38px;"
        " max-height: 38px; border: 1px solid transparent; border-radius: 3px; }"
        "QToolBar#transportToolBar QToolButton:hover { background: rgb(204,227,247);"
        " border-color: rgb(164,205,240); }"));
    transportToolBar->addAction(previousAction);
    transportToolBar->addAction(playAction);
    transportToolBar->addAction(pauseAction);
    transportToolBar->addAction(playerStopAction);
    transportToolBar->addAction(nextAction);
    pbLayout->addStretch(1);
    pbLayout->addWidget(transportToolBar);
    pbLayout->addStretch(1);
    middle->addWidget(sidePanel);

    // The timer refreshes the play position every 50 ms. It is created inactive, and nothing here
    // starts it.
    playTimer = new QTimer(this);
    playTimer->setObjectName(QStringLiteral("playTimer"));
    playTimer->setInterval(50);
    connect(playTimer, &QTimer::timeout, this, [this] { refreshPlayPosition(); });
    // Only slider press and release are connected here, each to its own handler; value changes are
    // not connected.
    connect(positionSlider, &QSlider::sliderPressed, this, [this] { sliderPressed(); });
    connect(positionSlider, &QSlider::sliderReleased, this, [this] { sliderReleased(); });

    // Bottom panel with the progress bar and the output rows.
    bottomPanel = new QWidget(central);
    bottomPanel->setObjectName(QStringLiteral("bottomPanel"));
    // Its height is fixed at the design height, so the keeper's dy is always 0 and only x
    // positions and widths change.
    bottomPanel->setFixedHeight(kBottomHeight);
    outer->addWidget(bottomPanel);
    // The keeper is owned by bottomPanel. Each child added below gets a design rectangle inside
    // the 914x115 panel.
    auto *keeper = new AnchorKeeper(bottomPanel, QSize(kDesignWidth, kBottomHeight), true);

    progressBar = new QProgressBar(bottomPanel);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    keeper->add(progressBar, QRect(8, 16, 898, 17), AnchorKeeper::Stretch);

    outputFormatLabel = new QLabel(QStringLiteral("Output Format:"), bottomPanel);
    outputFormatLabel->setObjectName(QStringLiteral("outputFormatLabel"));
    keeper->add(outputFormatLabel, QRect(17, 51, 85, 15), AnchorKeeper::Left);

    // A label stands in as the format chooser: a press on it or on its arrow opens the preset
    // chooser through eventFilter.
    formatBox = new QLabel(bottomPanel);
    formatBox->setObjectName(QStringLiteral("formatBox"));
    formatBox->setAutoFillBackground(true);
    formatBox->setBackgroundRole(QPalette::Base);
    formatBox->setFrameShape(QFrame::Box);
    // The 20-pixel right padding keeps the text clear of the 16-pixel arrow laid over the box's
    // right end.
    formatBox->setStyleSheet(QStringLiteral(
        "QLabel#formatBox { background: palette(base); border: 1px solid rgb(171,173,179);"
        " padding-left: 0px; padding-right: 20px; }"
        "QLabel#formatBox:disabled { background: rgb(240,240,240); color: rgb(140,140,140); }"));
    formatBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The caption's leading blank is its inset: no padding or frame indent
    // on top, so the text lines up with the folder box's text below.
    formatBox->setIndent(0);
    formatBox->setCursor(Qt::PointingHandCursor);
    formatBox->installEventFilter(this);
    keeper->add(formatBox, QRect(104, 48, 577, 21), AnchorKeeper::Stretch);

    // The arrow is a child of formatBox, so it moves with the box. eventFilter repositions it on
    // each resize: 3 pixels from the right edge, centred vertically.
    formatBoxArrow = new QLabel(formatBox);
    formatBoxArrow->setObjectName(QStringLiteral("formatBoxArrow"));
    formatBoxArrow->setFixedSize(16, 16);
    formatBoxArrow->setPixmap(iconPixmap(NodeIcon(niDropDown), 16, devicePixelRatioF()));
    formatBoxArrow->setCursor(Qt::PointingHandCursor);
    formatBoxArrow->installEventFilter(this);
    // Keep the arrow at the panel's right end when it stretches.
    formatBox->installEventFilter(this);

    // Both footer push buttons share this rounded style sheet.
    const QString rounded = RoundedButtonStyleSheet();
    encoderOptionsButton = new QPushButton(encoderOptionsAction->text(), bottomPanel);
    encoderOptionsButton->setObjectName(QStringLiteral("encoderOptionsButton"));
    encoderOptionsButton->setStyleSheet(rounded);
    encoderOptionsButton->setCursor(Qt::PointingHandCursor);
    // The button only triggers the action, so the action's handler is the one place that reacts.
    // The changed connection copies the action's enabled state onto the button.
    connect(encoderOptionsButton, &QPushButton::clicked, encoderOptionsAction, &QAction::trigger);
    connect(encoderOptionsAction, &QAction::changed, encoderOptionsButton,
            [this] { encoderOptionsButton->setEnabled(encoderOptionsAction->isEnabled()); });
    keeper->add(encoderOptionsButton, QRect(697, 43, 98, 28), AnchorKeeper::Right);

    outputFolderLabel = new QLabel(QStringLiteral("Output Folder:"), bottomPanel);
    outputFolderLabel->setObjectName(QStringLiteral("outputFolderLabel"));
    keeper->add(outputFolderLabel, QRect(17, 83, 85, 15), AnchorKeeper::Left);

    outputFolderEdit = new QLineEdit(bottomPanel);
    outputFolderEdit->setObjectName(QStringLiteral("outputFolderEdit"));
    // The folder icon is a trailing action inside the line edit, not a separate widget; triggering
    // it opens the folder chooser.
    outputFolderButton = outputFolderEdit->addAction(appIcon(tiFolder), QLineEdit::TrailingPosition);
    outputFolderButton->setObjectName(QStringLiteral("outputFolderButton"));
    outputFolderButton->setToolTip(QStringLiteral("Select Output Folder"));
    connect(outputFolderButton, &QAction::triggered, this, [this] { chooseOutputFolder(); });
    // A folder typed into the box is the output folder from then on. Taken
    // at every edit: Convert from the toolbar or F5 leaves the focus in the
    // box, so waiting for the edit to finish would convert into the old one.
    connect(outputFolderEdit, &QLineEdit::textEdited, this,
            [this](const QString &text) { appSettings.outputFolder = text; });
    keeper->add(outputFolderEdit, QRect(104, 80, 577, 21), AnchorKeeper::Stretch);

    // enableControls does not touch openFolderAction, and nothing here ties this button to that
    // action's state, so it stays usable during a batch.
    openFolderButton = new QPushButton(openFolderAction->text(), bottomPanel);
    openFolderButton->setObjectName(QStringLiteral("openFolderButton"));
    openFolderButton->setStyleSheet(rounded);
    openFolderButton->setCursor(Qt::PointingHandCursor);
    connect(openFolderButton, &QPushButton::clicked, openFolderAction, &QAction::trigger);
    keeper->add(openFolderButton, QRect(697, 74, 98, 28), AnchorKeeper::Right);

    followUsLabel = new QLabel(QStringLiteral("Follow Us"), bottomPanel);
    followUsLabel->setObjectName(QStringLiteral("followUsLabel"));
    {
        // This font and colour are set on the label alone, so it differs from the window's base
        // font.
        QFont f(QStringLiteral("Arial"));
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(13);
        f.setBold(true);
        followUsLabel->setFont(f);
        QPalette p = followUsLabel->palette();
        p.setColor(QPalette::WindowText, QColor(9, 157, 247));
        followUsLabel->setPalette(p);
    }
    keeper->add(followUsLabel, QRect(825, 50, 80, 17), AnchorKeeper::Right);

    // Captures keeper and bottomPanel by reference, which is fine because the lambda is only
    // called inside this function. Each button is 28 pixels square at y 72 and anchored Right.
    auto makeSocial = [&](const char *name, int icon, const QString &hint, int x) {
        auto *b = new QToolButton(bottomPanel);
        b->setObjectName(QLatin1String(name));
        b->setIcon(appIcon(icon));
        b->setIconSize(QSize(24, 24));
        b->setToolTip(hint);
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        keeper->add(b, QRect(x, 72, 28, 28), AnchorKeeper::Right);
        return b;
    };
    // x positions 825 and 859 leave a 6-pixel gap after the first 28-wide button (825 + 28 = 853).
    // Both buttons follow the right edge as the panel widens.
    facebookButton = makeSocial("facebookButton", tiFacebook, QStringLiteral("Follow us on Facebook"), 825);
    twitterButton = makeSocial("twitterButton", tiTwitter, QStringLiteral("Follow us on Twitter"), 859);
    connect(facebookButton, &QToolButton::clicked, this, [this] { openFacebookPage(); });
    connect(twitterButton, &QToolButton::clicked, this, [this] { openTwitterPage(); });

    setCentralWidget(central);

    // Context menus.
    listContextMenu = new QMenu(this);
    // Uses the same action objects as the toolbar, so the menu entries enable and disable along
    // with it.
    listContextMenu->setObjectName(QStringLiteral("listContextMenu"));
    listContextMenu->addAction(addFileAction);
    listContextMenu->addAction(removeAction);
    listContextMenu->addAction(clearAction);
    listContextMenu->addAction(propertiesAction);
    listContextMenu->addSeparator();
    listContextMenu->addAction(convertAction);
    listContextMenu->addAction(helpAction);
    // Created empty; nothing here adds items to it.
    audioMenu = new QMenu(this);
    audioMenu->setObjectName(QStringLiteral("audioMenu"));


}

void MainWindow::buildMenus()
{
    // menuBar() creates the bar on its first call.
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("mainMenu"));
    QMenu *file = bar->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addAction(addFileAction);
    file->addAction(addFolderAction);
    file->addAction(removeAction);
    file->addAction(clearAction);
    file->addSeparator();
    file->addAction(propertiesAction);
    file->addSeparator();
    file->addAction(fileExitAction);
    QMenu *action = bar->addMenu(QStringLiteral("Action"));
    action->setObjectName(QStringLiteral("actionMenu"));
    action->addAction(convertAction);
    action->addAction(stopConvertAction);
    action->addSeparator();
    action->addAction(settingsAction);
    QMenu *tools = bar->addMenu(QStringLiteral("Tools"));
    tools->setObjectName(QStringLiteral("toolsMenu"));
    // std::as_const keeps the range loop from detaching the implicitly shared list.
    for (QAction *a : std::as_const(companionActions))
        tools->addAction(a);
    QMenu *help = bar->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    help->addAction(helpAction);
    help->addSeparator();
    help->addAction(updatesAction);

    // The menu bar is part of the window; the design size is that of the
    // area below it.
    resize(kDesignWidth, kDesignHeight + bar->sizeHint().height());
    // The minimum counts only the design area, while the starting size above also adds the menu
    // bar's height.
    setMinimumSize(kDesignWidth, kDesignHeight);
}

// Ignores null and a view that is already shown. Every layout item is removed and its widget is
// deleted later, except the view itself if it was already there. deleteLater avoids destroying a
// widget that may be inside an event it is handling.
void MainWindow::setListView(QWidget *view)
{
    if (!view || view == m_listView)
        return;
    // Drop the empty stand-in (or an earlier view).
    while (QLayoutItem *item = m_mainLayout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            if (w != view)
                w->deleteLater();
        }
        delete item;
    }
    // Reparented to listPanel, so it is destroyed with the panel.
    view->setParent(listPanel);
    m_mainLayout->addWidget(view);
    view->show();
    m_listView = view;
    // Same state as the other editing controls (enablecontrols).
    m_listView->setEnabled(addFileAction->isEnabled());
    m_listView->setFocus();
    // With the focus proxy set, giving the window focus moves it to the list view.
    setFocusProxy(m_listView);
}

void MainWindow::setPlayerWidget(QWidget *player)
{
    if (!player)
        return;
    // The player covers the top 200 pixels of the side panel, where the placeholder was. The
    // pointer is stored as a dynamic property so eventFilter can find it.
    player->setParent(sidePanel);
    player->setGeometry(0, 0, sidePanel->width(), 200);
    player->show();
    playerPlaceholder->hide();
    // Keep the player as wide as the panel.
    sidePanel->installEventFilter(this);
    sidePanel->setProperty("playerWidget", QVariant::fromValue<QObject *>(player));
}

double MainWindow::sliderPosition() const
{
    // Example: a slider value of 5 * SliderScale reads back as 5.0.
    return double(positionSlider->value()) / SliderScale;
}

void MainWindow::setSliderPosition(double position)
{
    // Clamps to 0 to 100 before scaling, so 150 gives the slider's maximum; the result is rounded
    // to the nearest step.
    positionSlider->setValue(qRound(qBound(0.0, position, 100.0) * SliderScale));
}

// Handles three cases. A press on the format box or its arrow opens the preset chooser and is
// consumed, but only while the box is enabled. A resize of the format box moves the arrow. A
// resize of the side panel widens the player to match while keeping its height. Every event is
// then passed on to the base class.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == formatBox || watched == formatBoxArrow) && event->type() == QEvent::MouseButtonPress) {
        if (formatBox->isEnabled()) {
            showPresetChooser(); // any mouse button
            return true;
        }
    }
    if (watched == formatBox && event->type() == QEvent::Resize)
        formatBoxArrow->move(formatBox->width() - 16 - 3, (formatBox->height() - 16) / 2);
    if (watched == sidePanel && event->type() == QEvent::Resize) {
        // With no player property set, the value is null and qobject_cast yields null, so nothing
        // is resized.
        if (auto *player = qobject_cast<QWidget *>(
                sidePanel->property("playerWidget").value<QObject *>()))
            player->resize(sidePanel->width(), player->height());
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Start-up, show and close

void MainWindow::startUp()
{
    buildTables();
    // automatic starts false here and is set only by parseCommandLine from the arguments.
    automatic = false;
    // Video files offered by Add Video.
    openDialogFilter = QStringLiteral(
        "Video Files (*.avi *.div *.divx *.mpg *.mpeg *.m4v *.wmv *.asf *.mkv *.mov);;"
        "AVI Files (*.avi);;DivX Files (*.div *.divx);;MPEG Files (*.mpg *.mpeg *.m4v);;"
        "Windows Media Video (*.wmv *.asf);;Matroska Files (*.mkv);;QuickTime Files (*.mov)");
    busy = false;
    setAcceptDrops(true);
    stopRequested = false;

    // The update checker must exist before the title is set, because the version and product name
    // come from it. The version is also passed to the settings dialog below.
    setupUpdateCheck();
    versionNumber = updateCheck->fileVersion();
    setWindowTitle(updateCheck->productName() + QLatin1Char(' ') + versionNumber);

    // Settings are loaded into a local object first and then copied whole into appSettings.
    Settings loaded;
    loadSettings(loaded);
    appSettings = loaded;
    // -1 means no stored value, so the size from buildMenus stays. Width and height are applied
    // separately, so either one can be stored alone.
    if (appSettings.width != -1)
        resize(appSettings.width, height());
    if (appSettings.height != -1)
        resize(width(), appSettings.height);
    // setText does not emit textEdited, so filling the box here does not write back into
    // appSettings.
    outputFolderEdit->setText(appSettings.outputFolder);

    // The dialog is parented to the window and receives the open-folder button and the folder
    // edit.
    settingsDialog = new SettingsDialog(versionNumber, openFolderButton, outputFolderEdit, this);

    // The lists are emptied here, filled by the command line further down, and only then handed to
    // intake.
    pendingFolders.clear();
    pendingFiles.clear();

    setupIntake();
    setupBatch();
    setupPlayer();
    updateFormatBox();

    // Runs after all setup, so startIntake sees the files and folders queued from the arguments.
    parseCommandLine(arguments, pendingFiles, pendingFolders, automatic);
    startIntake();
}

// Each argument is checked on its own: a video file goes to files, an existing directory goes to
// folders, and anything else is dropped. automatic is true only when the first argument equals
// /AUTOMATE in any letter case, such as /automate; the flag in a later position does not count.
void MainWindow::parseCommandLine(const QStringList &arguments, QStringList &files,
                                 QStringList &folders, bool &automatic)
{
    for (const QString &param : arguments) {
        if (isVideoFile(param))
            files.append(param);
        if (QFileInfo(param).isDir())
            folders.append(param);
    }
    automatic = !arguments.isEmpty() &&
                arguments.first().toUpper() == QLatin1String("/AUTOMATE");
}

void MainWindow::updateFormatBox()
{
    formatBox->setText(formatBoxCaption(appSettings.preset));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Spontaneous shows come from the window system, for example restoring from minimised;
    // together with m_shown, this makes the rest run once.
    if (event->spontaneous() || m_shown)
        return;
    m_shown = true;
    // Centred on the screen at the first show. A size stored on a larger
    // screen is cut down to this one first, and the title bar never ends up
    // above or left of the screen, where it could not be grabbed.
    if (QScreen *screen = this->screen()) {
        const QRect avail = screen->availableGeometry();
        const QSize frameExtra = frameGeometry().size() - size();
        // Example: a 1600x1000 window on a 1366x728 available area with a 16x39 frame becomes
        // 1350x689. The result is never below the minimum size.
        const QSize fit = size().boundedTo(avail.size() - frameExtra).expandedTo(minimumSize());
        if (fit != size())
            resize(fit);
        QRect frame = frameGeometry();
        frame.moveCenter(avail.center());
        // When the frame is larger than the area, centring pushes its top-left off screen, and the
        // qMax clamps pull it back to the area's top-left.
        move(qMax(frame.left(), avail.left()), qMax(frame.top(), avail.top()));
    }
    if (m_listView)
        m_listView->setFocus();
    firstShow();
}

void MainWindow::firstShow()
{
    // The check at start runs only when wanted and never when the program
    // was given a command line.
    if (appSettings.checkUpdates && arguments.isEmpty())
        startupUpdateCheck();
}

bool MainWindow::canClose()
{
    // Only the busy flag decides; the warning is modal, and a false result keeps the window open.
    if (!busy)
        return true;
    QMessageBox::warning(this, QStringLiteral("Operation in progress"),
                         QStringLiteral("Operation in progress. Please wait..."));
    return false;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!canClose()) {
        event->ignore();
        return;
    }
    // Settings are saved only when the close is accepted.
    saveAndClose();
    event->accept();
}

void MainWindow::saveAndClose()
{
    // The stored size is the client size, not the frame, which matches how startUp restores it
    // with resize.
    appSettings.width = width();
    appSettings.height = height();
    saveSettings(appSettings);
    if (settingsDialog)
        settingsDialog->hide();
    freeUpdateCheck();
}

void MainWindow::endApplication(int exitCode)
{
    // The flags and exit code are recorded before the event loop is told to quit. exit returns at
    // once, and the loop ends when control goes back to it.
    m_terminated = true;
    m_exitCode = exitCode;
    QCoreApplication::exit(exitCode);
}

// One switch for the editing controls: everything that edits the list, format, folder or settings
// takes on, and Stop takes the opposite. Actions not named here, such as Properties, Help, the
// companions, transport and Open Folder, keep their state.
void MainWindow::enableControls(bool on)
{
    if (m_listView)
        m_listView->setEnabled(on);
    addFileAction->setEnabled(on);
    addFolderAction->setEnabled(on);
    removeAction->setEnabled(on);
    clearAction->setEnabled(on);
    convertAction->setEnabled(on);
    settingsAction->setEnabled(on);
    encoderOptionsAction->setEnabled(on);
    // Disabling the box also stops eventFilter from opening the preset chooser.
    formatBox->setEnabled(on);
    formatBoxArrow->setEnabled(on);
    outputFolderEdit->setEnabled(on);
    stopConvertAction->setEnabled(!on);
}

// ---------------------------------------------------------------------------
// Commands of the window itself

void MainWindow::showHelp()
{
    openHelp(helpFile);
}

bool MainWindow::openHelp(const QString &helpFile, const QString &topic)
{
    // Opens the file with the desktop's default handler, with topic as a URL fragment for an
    // anchor. A missing file and a failed open both show the same error box and return false.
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

void MainWindow::showSettings()
{
    if (!settingsDialog)
        return;
    // Show, raise and activate bring an already open dialog to the front instead of opening a
    // second one.
    settingsDialog->show();
    settingsDialog->raise();
    settingsDialog->activateWindow();
}

void MainWindow::launchCompanionAt(int index)
{
    // An index outside companions() is ignored. The third argument is passed as an empty string.
    if (index < 0 || index >= companions().size())
        return;
    const Companion &c = companions().at(index);
    launchCompanion(this, c.id, c.programFile, QString(), c.webPage);
}

void MainWindow::openFacebookPage()
{
    openAddress(Maker::facebookPage());
}

void MainWindow::openTwitterPage()
{
    openAddress(Maker::twitterPage());
}
