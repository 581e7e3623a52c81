#include "window/mainwindow.h"

#include "runs/session.h"

#include "runs/automaticrun.h"
#include "batch/batchdriver.h"
#include "window/batchnotices.h"
#include "window/bottompanel.h"
#include "window/colorscheme.h"
#include "runs/commandline.h"
#include "window/companions.h"
#include "desktop/endnotification.h"
#include "desktop/launcherprogress.h"
#include "window/intakecontroller.h"
#include "window/listpanel.h"
#include "runs/liststore.h"
#include "batch/restoredoutputs.h"
#include "window/maintoolbar.h"
#include "window/overwritedialog.h"
#include "window/playerpanel.h"
#include "window/windowplacement.h"
#include "runs/terminationsignals.h"
#include "engine/videofiles.h"
#include "listview/conversionlist.h"
#include "list/conversionlistmodel.h"
#include "listview/thumbnailrefill.h"
#include "presets/presettables.h"
#include "resources/iconcollection.h"
#include "settings/settings.h"
#include "window/settingsdialog.h"
#include "update/updatecheck.h"
#include "update/updatesite.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>


using namespace QsIcons;

namespace {

// Design size of the client area below the menu bar.
constexpr int kDesignWidth = 914;
constexpr int kDesignHeight = 530;
const QColor kWindowColor(249, 249, 249);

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

MainWindow::MainWindow(const QStringList &arguments, TerminationSignals *terminationSignals, QWidget *parent)
    : MainWindow(std::make_unique<Session>(CommandLine::parse(arguments)), terminationSignals, parent)
{
}

MainWindow::MainWindow(std::unique_ptr<Session> session, TerminationSignals *terminationSignals, QWidget *parent)
    : QMainWindow(parent)
    , arguments(session->commandLine().arguments)
    , m_session(std::move(session))
{
    m_session->watch(terminationSignals);
    setObjectName(QStringLiteral("mainWindow"));
    setWindowIcon(programIcon());
    helpFile = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brantik.html"));
    createActions();
    buildLayout();
    buildMenus();
    startUp();
}

MainWindow::~MainWindow()
{
    // The list is written while its rows are still here.
    m_thumbnailRefill.reset();
    m_restoredCheck.reset();
    m_listStore.reset();
    // Jobs stop (and their temporary files go) before the list they report to.
    m_session.reset();
    batch = nullptr;
    automaticRun = nullptr;
}

Settings &MainWindow::settings()
{
    return m_session->settings();
}

void MainWindow::createActions()
{
    const QString file = QStringLiteral("File"), act = QStringLiteral("Action"),
                  tools = QStringLiteral("Tools"), help = QStringLiteral("Help"),
                  transport = QStringLiteral("Transport"), footer = QStringLiteral("Footer");

    // Member, object name, menu, caption, picture, shortcut; in the order of
    // the action table.
    const struct {
        QAction *MainWindow::*member;
        const char *name;
        const QString &category;
        QString caption;
        int icon;
        QKeySequence keys;
    } actionRows[] = {
        {&MainWindow::addFileAction, "addFileAction", file, tr("Add Video"), tiAddVideo, QKeySequence(Qt::CTRL | Qt::Key_A)},
        {&MainWindow::addFolderAction, "addFolderAction", file, tr("Add Folder"), tiAddFolder, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {&MainWindow::removeAction, "removeAction", file, tr("Remove"), tiRemove, QKeySequence(Qt::Key_Delete)},
        {&MainWindow::clearAction, "clearAction", file, tr("Clear All"), tiClear, {}},
        {&MainWindow::propertiesAction, "propertiesAction", file, tr("File Properties"), tiProperties, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {&MainWindow::fileExitAction, "exitAction", file, tr("E&xit"), -1, QKeySequence(Qt::ALT | Qt::Key_F4)},
        {&MainWindow::convertAction, "convertAction", act, tr("Convert"), tiConvert, QKeySequence(Qt::Key_F5)},
        {&MainWindow::stopConvertAction, "stopConvertAction", act, tr("Stop", "stop converting"), tiStop, QKeySequence(Qt::Key_F8)},
        {&MainWindow::settingsAction, "settingsAction", act, tr("Settings"), tiSettings, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {&MainWindow::helpAction, "helpAction", help, tr("Help"), tiHelp, QKeySequence(Qt::Key_F1)},
        {&MainWindow::updatesAction, "updatesAction", help, tr("Check Updates"), -1, {}},
        {&MainWindow::previousAction, "previousAction", transport, QString(), tiPrevious, {}},
        {&MainWindow::playAction, "playAction", transport, QString(), tiPlay, {}},
        {&MainWindow::pauseAction, "pauseAction", transport, QString(), tiPause, {}},
        {&MainWindow::playerStopAction, "playerStopAction", transport, QString(), tiPlayerStop, {}},
        {&MainWindow::nextAction, "nextAction", transport, QString(), tiNext, {}},
        {&MainWindow::encoderOptionsAction, "encoderOptionsAction", footer, tr("Encoder Options"), -1, {}},
        {&MainWindow::openFolderAction, "openFolderAction", footer, tr("Open Folder"), -1, {}},
    };
    for (const auto &row : actionRows)
        this->*row.member = makeAction(this, row.name, row.category, row.caption, row.icon, row.keys);
    fileExitAction->setToolTip(tr("Exit"));
    fileExitAction->setStatusTip(tr("Quits the application"));
    fileExitAction->setMenuRole(QAction::QuitRole);
    settingsAction->setMenuRole(QAction::PreferencesRole);
    for (int i = 0; i < companionPrograms().size(); ++i) {
        const QByteArray name = "companionAction" + QByteArray::number(i + 1);
        QAction *a = makeAction(this, name.constData(), tools, companionPrograms().at(i).caption, -1);
        connect(a, &QAction::triggered, this, [this, i] { launchCompanionAt(i); });
        companionActions.push_back(a);
    }

    // Tool tips for the caption-less transport buttons.
    previousAction->setToolTip(tr("Previous"));
    playAction->setToolTip(tr("Play"));
    pauseAction->setToolTip(tr("Pause"));
    playerStopAction->setToolTip(tr("Stop", "stop the preview"));
    nextAction->setToolTip(tr("Next"));

    connect(fileExitAction, &QAction::triggered, this, [this] { close(); });
    connect(convertAction, &QAction::triggered, this, [this] { convert(); });
    connect(stopConvertAction, &QAction::triggered, this, [this] { stopConversion(); });
    connect(settingsAction, &QAction::triggered, this, [this] { showSettings(); });
    connect(helpAction, &QAction::triggered, this, [this] { showHelp(); });
    connect(updatesAction, &QAction::triggered, this, [this] { checkForUpdates(); });

    // Stop only makes sense while a batch runs.
    stopConvertAction->setEnabled(false);

    // Shortcuts work wherever the focus is in the window.
    addActions(allActions());
}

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
    setFont(programFont(11));
    applyColors();
    setAutoFillBackground(true);

    mainToolBar = new MainToolBar({addFileAction, addFolderAction, removeAction, clearAction, nullptr,
                                   convertAction, stopConvertAction, nullptr, settingsAction, helpAction},
                                  this);
    addToolBar(Qt::TopToolBarArea, mainToolBar);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    outer->addLayout(middle, 1);

    listPanel = new ListPanel(central);
    noVideoImage = listPanel->noVideoImage();
    conversionList = new ConversionList(listPanel);
    conversionList->setContextMenuPolicy(Qt::CustomContextMenu);
    setListView(conversionList);
    middle->addWidget(listPanel, 1);

    // Side panel: player on top, time label, slider and transport buttons.
    // The automatic mode needs no preview (nor the sound and video devices).
    const bool withPlayer = !m_session->isAutomatic() && QGuiApplication::platformName() != QLatin1String("minimal");
    playerPanel = new PlayerPanel(conversionList, {previousAction, playAction, pauseAction, playerStopAction, nextAction},
                                  withPlayer, central);
    middle->addWidget(playerPanel);

    // Bottom panel with the progress bar and the output rows.
    bottomPanel = new BottomPanel(settings(), encoderOptionsAction, openFolderAction, this);
    outer->addWidget(bottomPanel);
    connect(encoderOptionsAction, &QAction::triggered, bottomPanel, &BottomPanel::showEncoderOptions);
    connect(openFolderAction, &QAction::triggered, bottomPanel, &BottomPanel::openOutputFolder);

    setCentralWidget(central);

    // Context menus.
    listContextMenu = new QMenu(this);
    listContextMenu->setObjectName(QStringLiteral("listContextMenu"));
    listContextMenu->addAction(addFileAction);
    listContextMenu->addAction(removeAction);
    listContextMenu->addAction(clearAction);
    listContextMenu->addAction(propertiesAction);
    listContextMenu->addSeparator();
    listContextMenu->addAction(convertAction);
    listContextMenu->addAction(helpAction);
    audioMenu = new QMenu(this);
    audioMenu->setObjectName(QStringLiteral("audioMenu"));
    conversionList->setAudioPopupMenu(audioMenu);
    connect(conversionList, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        listContextMenu->popup(conversionList->viewport()->mapToGlobal(pos));
    });
    connect(conversionList, &ConversionList::playRequested, playerPanel, &PlayerPanel::play);

    // Tab runs through the window as the eye reads it: toolbar, list, the
    // preview's slider and buttons, then the bottom panel.
    QList<QWidget *> order = MainToolBar::makeKeyboardReachable(mainToolBar);
    order << conversionList << playerPanel->positionSlider();
    order += MainToolBar::makeKeyboardReachable(playerPanel->transportToolBar());
    order << bottomPanel->formatBox << bottomPanel->encoderOptionsButton << bottomPanel->outputFolderEdit
          << bottomPanel->openFolderButton << bottomPanel->facebookButton << bottomPanel->twitterButton;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void MainWindow::applyColors()
{
    // The window's own near-white, or the dark scheme's window colour.
    const QPalette app = QGuiApplication::palette();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, isDarkPalette(app) ? app.color(QPalette::Window) : kWindowColor);
    setPalette(pal);
}

bool MainWindow::event(QEvent *event)
{
    const bool done = QMainWindow::event(event);
    // The desktop (or the user) switched between light and dark.
    if (event->type() == QEvent::ApplicationPaletteChange)
        applyColors();
    return done;
}

void MainWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("mainMenu"));
    // Null entries stand for separators.
    const struct {
        const char *name;
        QString title;
        QList<QAction *> actions;
    } menus[] = {
        {"fileMenu", tr("File", "menu"),
         {addFileAction, addFolderAction, removeAction, clearAction, nullptr, propertiesAction, nullptr, fileExitAction}},
        {"actionMenu", tr("Action", "menu"), {convertAction, stopConvertAction, nullptr, settingsAction}},
        {"toolsMenu", tr("Tools", "menu"), companionActions},
        {"helpMenu", tr("Help", "menu"), {helpAction, nullptr, updatesAction}},
    };
    for (const auto &m : menus) {
        QMenu *menu = bar->addMenu(m.title);
        menu->setObjectName(QLatin1String(m.name));
        for (QAction *a : m.actions)
            a ? menu->addAction(a) : (void)menu->addSeparator();
    }

    // The menu bar is part of the window; the design size is that of the
    // area below it.
    resize(kDesignWidth, kDesignHeight + bar->sizeHint().height());
    setMinimumSize(kDesignWidth, kDesignHeight);
}

void MainWindow::setListView(QWidget *view)
{
    if (!view || view == m_listView)
        return;
    listPanel->setView(view);
    m_listView = view;
    // Same state as the other editing controls (enableControls).
    m_listView->setEnabled(addFileAction->isEnabled());
    m_listView->setFocus();
    setFocusProxy(m_listView);
}

// ---------------------------------------------------------------------------
// Start-up, show and close

void MainWindow::startUp()
{
    buildTables();
    automatic = false;
    busy = false;
    setAcceptDrops(true);

    setupUpdateCheck();
    versionNumber = updateCheck->fileVersion();
    setWindowTitle(updateCheck->productName() + QLatin1Char(' ') + versionNumber);

    if (settings().width != -1)
        resize(settings().width, height());
    if (settings().height != -1)
        resize(width(), settings().height);
    bottomPanel->outputFolderEdit->setText(settings().outputFolder);

    settingsDialog = new SettingsDialog(versionNumber, settings(), bottomPanel->openFolderButton,
                                        bottomPanel->outputFolderEdit, this);
    // Light or dark as the desktop (or the user) wants; nobody looks at an
    // automatic run, so it asks no desktop service.
    if (!m_session->isAutomatic()) {
        appearance = new AppearanceSwitcher(new DesktopColorScheme(this), this);
        appearance->setAppearance(ColorScheme::appearanceFromText(settings().appearance));
        connect(settingsDialog, &SettingsDialog::appearanceChanged, appearance, [this] {
            appearance->setAppearance(ColorScheme::appearanceFromText(settings().appearance));
        });
    }

    intake = new IntakeController(this, conversionList, settings(), this);
    connect(intake, &IntakeController::busyChanged, this, &MainWindow::updateBusy);
    connect(addFileAction, &QAction::triggered, intake, &IntakeController::addFiles);
    connect(addFolderAction, &QAction::triggered, intake, &IntakeController::addFolder);
    connect(removeAction, &QAction::triggered, intake, &IntakeController::removeSelected);
    connect(clearAction, &QAction::triggered, intake, &IntakeController::clearList);
    connect(propertiesAction, &QAction::triggered, intake, &IntakeController::showProperties);
    connect(conversionList, &ConversionList::propertiesRequested, intake, &IntakeController::showProperties);

    automatic = m_session->isAutomatic();
    overwriteDialog = std::make_unique<OverwriteDialog>(this);
    m_session->attach(conversionList->fileModel(), overwriteDialog.get());
    batch = m_session->batch();
    automaticRun = m_session->automaticRun();
    connect(batch, &BatchDriver::started, this, &MainWindow::updateBusy);
    connect(batch, &BatchDriver::progressChanged, bottomPanel->progressBar, &QProgressBar::setValue);
    // The desktop hears of the batch only from the window.
    if (!automatic) {
        endNotification = new EndNotification(this);
        launcherProgress = new LauncherProgress(this);
        connect(batch, &BatchDriver::started, this, [this] {
            m_rowsLeft = conversionList->fileModel()->count();
            launcherProgress->show(0, m_rowsLeft);
        });
        connect(batch, &BatchDriver::rowFinished, this, [this] { m_rowsLeft = qMax(0, m_rowsLeft - 1); });
        connect(batch, &BatchDriver::progressChanged, this, [this](int percent) {
            if (batch->isRunning())
                launcherProgress->show(percent, m_rowsLeft);
        });
    }
    connect(batch, &BatchDriver::statusTextChanged, bottomPanel->statusLine, &QLabel::setText);
    connect(batch, &BatchDriver::rowFinished, this, [this](int row) {
        conversionList->setCurrentIndex(conversionList->fileModel()->index(row, 0));
    });
    connect(batch, &BatchDriver::finished, this, &MainWindow::batchFinished);
    bottomPanel->updateFormatBox();

    intake->pendingFiles = m_session->commandLine().files;
    intake->pendingFolders = m_session->commandLine().folders;
    intake->setUnattended(automatic);
    if (automaticRun)
        intake->setFailureSink([run = automaticRun](const QString &path, const Reason &reason, const QString &message) {
            run->intakeFailed(path, reason, message);
        });
    // An automatic run without a screen shows its rows to nobody.
    intake->setThumbnails(!(automatic && QGuiApplication::platformName() == QLatin1String("offscreen")));
    if (automaticRun) {
        connect(intake, &IntakeController::finished, automaticRun,
                [this] { automaticRun->intakeFinished(intake->failures()); });
        connect(automaticRun, &AutomaticRun::convertRequested, this, &MainWindow::convert);
        connect(automaticRun, &AutomaticRun::exitRequested, this, [this](int code) {
            // The run may end before the window has seen the batch end (the
            // session's run hears it first): the work is over either way.
            updateBusy();
            // Ending before anything was converted leaves the settings as they were.
            if (code != AutomaticRun::NothingToConvert)
                close();
            endApplication(code);
        });
    }
    connect(m_session.get(), &Session::interrupted, this, &MainWindow::terminate);
    connect(intake, &IntakeController::finished, this, [this] {
        // An intake a termination signal cancelled: now the window can go.
        if (m_terminating && !automaticRun) {
            close();
            QCoreApplication::quit();
        }
    });
    intake->start();
}

void MainWindow::keepList(const QString &folder)
{
    if (automatic || m_listStore)
        return;
    m_listStore = std::make_unique<ListStore>(folder);
    ConversionListModel *model = conversionList->fileModel();
    ListStore::Loaded loaded = m_listStore->load();
    if (!loaded.rows.isEmpty()) {
        model->appendRows(loaded.rows, ConversionListModel::Origin::Saved);
        m_restoredCheck = std::make_unique<RestoredOutputsCheck>();
        connect(m_restoredCheck.get(), &RestoredOutputsCheck::outputFailed, this,
                [model](const QString &input, const Reason &reason) {
                    const int row = model->indexOfFile(input);
                    if (row < 0 || model->state(row) != RowState::Done)
                        return;
                    model->setState(row, RowState::Ready);
                    model->setStatusDetail(row, reason);
                    model->setOutput(row, QString());
                });
        m_restoredCheck->start(loaded.rows);
        // The saved list keeps no pictures: they come afterwards.
        QStringList withVideo;
        for (const MediaEntry &e : std::as_const(loaded.rows))
            if (e.hasVideo)
                withVideo << e.fileName;
        m_thumbnailRefill = std::make_unique<ThumbnailRefill>(model);
        m_thumbnailRefill->start(withVideo);
    }
    if (!loaded.notice.isEmpty())
        bottomPanel->statusLine->setText(loaded.notice);
    m_listStore->watch(model);
    batch->setKeepDone(true);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous() || m_shown)
        return;
    m_shown = true;
    fitAndCentreOnScreen(this);
    if (m_listView)
        m_listView->setFocus();
    // The check at start runs only when wanted and never when the program
    // was given a command line.
    if (settings().checkUpdates && arguments.isEmpty())
        startupUpdateCheck();
}

void MainWindow::startupUpdateCheck()
{
    // Only when the user allows it and the program was started without a
    // command line; this check speaks only when a newer version exists, and
    // the "latest version" box stays off for the rest of the run.
    if (!updateCheck || !settings().checkUpdates || !arguments.isEmpty())
        return;
    updateCheck->setNoUpdatesDialog(false);
    updateCheck->execute();
}

void MainWindow::setupUpdateCheck()
{
    updateCheck = new UpdateCheck(this);
    UpdateSite::load().applyTo(*updateCheck);
    updateCheck->setFailureDialog(false);
    updateCheck->setDownloadDialog(true);
}

void MainWindow::checkForUpdates()
{
    if (updateCheck)
        updateCheck->execute();
}

bool MainWindow::canClose()
{
    if (!busy)
        return true;
    QMessageBox::warning(this, tr("Operation in progress"),
                         tr("Operation in progress. Please wait..."));
    return false;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!canClose()) {
        event->ignore();
        return;
    }
    saveAndClose();
    event->accept();
}

void MainWindow::saveAndClose()
{
    settings().width = width();
    settings().height = height();
    // Command-line options were for this run only.
    m_session->saveSettings();
    if (m_listStore)
        m_listStore->saveNow();
    if (settingsDialog)
        settingsDialog->hide();
    // Waits for a running check; its result is dropped with the window.
    delete updateCheck;
    updateCheck = nullptr;
}

void MainWindow::endApplication(int exitCode)
{
    m_terminated = true;
    m_exitCode = exitCode;
    QCoreApplication::exit(exitCode);
}

void MainWindow::updateBusy()
{
    busy = (intake && intake->isBusy()) || (batch && batch->isRunning());
}

void MainWindow::enableControls(bool on)
{
    // A disabled widget loses the keyboard to the next one in the Tab order;
    // once the work is over it gets it back, so a keyboard user carries on
    // where they were.
    if (!on && !m_focusBeforeWork)
        m_focusBeforeWork = QApplication::focusWidget();
    if (m_listView)
        m_listView->setEnabled(on);
    addFileAction->setEnabled(on);
    addFolderAction->setEnabled(on);
    removeAction->setEnabled(on);
    clearAction->setEnabled(on);
    convertAction->setEnabled(on);
    settingsAction->setEnabled(on);
    encoderOptionsAction->setEnabled(on);
    bottomPanel->setEditable(on);
    stopConvertAction->setEnabled(!on);
    if (on && m_focusBeforeWork) {
        if (m_focusBeforeWork->isEnabled() && m_focusBeforeWork->window() == this)
            m_focusBeforeWork->setFocus(Qt::OtherFocusReason);
        m_focusBeforeWork = nullptr;
    }
}

// ---------------------------------------------------------------------------
// The batch

void MainWindow::convert()
{
    const BatchDriver::StartCheck check = batch->check(busy);
    if (check != BatchDriver::StartCheck::Ready) {
        // The automatic run reports it itself.
        if (automaticRun)
            m_session->startBatch(busy);
        else
            BatchNotices::showRefusal(check, this);
        return;
    }
    playerPanel->stopPlayback();
    enableControls(false);
    m_session->startBatch(busy);
}

void MainWindow::stopConversion()
{
    batch->stop();
    intake->cancel();
}

void MainWindow::terminate(bool batchStopping)
{
    if (m_terminating)
        return;
    m_terminating = true;
    // Running work ends first; its end (batchFinished, or the intake's end in
    // the automatic mode) closes the window.
    intake->cancel();
    if (batchStopping || intake->isBusy())
        return;
    if (automaticRun) {
        m_session->finishInterrupted();
        return;
    }
    // As at a normal close: the settings are saved.
    close();
    QCoreApplication::quit();
}

void MainWindow::batchFinished(bool interrupted)
{
    updateBusy();
    const QString folder = settings().sameFolder ? batch->lastOutputFolder() : settings().outputFolder;
    if (!interrupted && settings().openFolder && !folder.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    if (launcherProgress)
        launcherProgress->hide();
    // Somebody working in another window hears of the end on the desktop.
    if (endNotification && !m_terminating && !isActiveWindow())
        endNotification->show(BatchNotices::endText(interrupted), batch->summary().shownText(), folder);

    // Nobody watches an automatic run: no closing box (it ends the program).
    if (automaticRun) {
        enableControls(true);
        return;
    }
    // Stopped by a termination signal: end as at a normal close.
    if (m_terminating) {
        enableControls(true);
        close();
        QCoreApplication::quit();
        return;
    }
    BatchNotices::showEnd(interrupted, batch->summary());
    enableControls(true);
}

// ---------------------------------------------------------------------------
// Commands of the window itself

void MainWindow::showHelp()
{
    openHelp(helpFile);
}

bool MainWindow::openHelp(const QString &helpFile, const QString &topic)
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
                          tr("Unable to open help file %1").arg(info.absoluteFilePath()));
    return false;
}

void MainWindow::showSettings()
{
    if (!settingsDialog)
        return;
    settingsDialog->show();
    settingsDialog->raise();
    settingsDialog->activateWindow();
}

void MainWindow::launchCompanionAt(int index)
{
    if (index < 0 || index >= companionPrograms().size())
        return;
    const Companion &c = companionPrograms().at(index);
    launchCompanion(this, c.id, c.programFile, QString(), c.webPage);
}

// ---------------------------------------------------------------------------
// Drops of files and folders from the desktop

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Files and folders are welcome unless a batch runs (its commands are off).
    if (addFileAction->isEnabled() && !IntakeController::droppedPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QMainWindow::dragEnterEvent(event);
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QStringList paths = IntakeController::droppedPaths(event->mimeData());
    if (!addFileAction->isEnabled() || paths.isEmpty()) {
        QMainWindow::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    // The intake runs behind a modal dialog: start it after the drop has
    // been answered, so the file manager is not kept waiting.
    QTimer::singleShot(0, this, [this, paths] { intake->takePaths(paths); });
}
