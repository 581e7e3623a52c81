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
#include "window/windowactions.h"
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

} // namespace

MainWindow::MainWindow(const QStringList &arguments, TerminationSignals *terminationSignals, QWidget *parent)
    : MainWindow(std::make_unique<Session>(CommandLine::parse(arguments)), terminationSignals, parent)
{
}

MainWindow::MainWindow(std::unique_ptr<Session> session, TerminationSignals *terminationSignals, QWidget *parent)
    : QMainWindow(parent)
    , m_arguments(session->commandLine().arguments)
    , m_session(std::move(session))
{
    m_session->watch(terminationSignals);
    setObjectName(QStringLiteral("mainWindow"));
    setWindowIcon(programIcon());
    m_helpFile = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brantik.html"));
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
    m_batch = nullptr;
    m_automaticRun = nullptr;
}

Settings &MainWindow::settings()
{
    return m_session->settings();
}

void MainWindow::createActions()
{
    m_actions = std::make_unique<WindowActions>(this);
    for (int i = 0; i < m_actions->companionActions.size(); ++i)
        connect(m_actions->companionActions.at(i), &QAction::triggered, this, [this, i] { launchCompanionAt(i); });
    connect(m_actions->fileExitAction, &QAction::triggered, this, [this] { close(); });
    connect(m_actions->convertAction, &QAction::triggered, this, [this] { convert(); });
    connect(m_actions->stopConvertAction, &QAction::triggered, this, [this] { stopConversion(); });
    connect(m_actions->settingsAction, &QAction::triggered, this, [this] { showSettings(); });
    connect(m_actions->helpAction, &QAction::triggered, this, [this] { showHelp(); });
    connect(m_actions->updatesAction, &QAction::triggered, this, [this] { checkForUpdates(); });
    // Shortcuts work wherever the focus is in the window.
    addActions(allActions());
}

QList<QAction *> MainWindow::allActions() const
{
    return m_actions->all();
}

void MainWindow::buildLayout()
{
    setFont(programFont(11));
    applyColors();
    setAutoFillBackground(true);

    m_mainToolBar =
        new MainToolBar({m_actions->addFileAction, m_actions->addFolderAction, m_actions->removeAction,
                         m_actions->clearAction, nullptr, m_actions->convertAction, m_actions->stopConvertAction,
                         nullptr, m_actions->settingsAction, m_actions->helpAction},
                        this);
    addToolBar(Qt::TopToolBarArea, m_mainToolBar);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    outer->addLayout(middle, 1);

    m_listPanel = new ListPanel(central);
    m_noVideoImage = m_listPanel->noVideoImage();
    m_conversionList = new ConversionList(m_listPanel);
    m_conversionList->setContextMenuPolicy(Qt::CustomContextMenu);
    setListView(m_conversionList);
    middle->addWidget(m_listPanel, 1);

    // Side panel: player on top, time label, slider and transport buttons.
    // The automatic mode needs no preview (nor the sound and video devices).
    const bool withPlayer = !m_session->isAutomatic() && QGuiApplication::platformName() != QLatin1String("minimal");
    m_playerPanel = new PlayerPanel(m_conversionList,
                                    {m_actions->previousAction, m_actions->playAction, m_actions->pauseAction,
                                     m_actions->playerStopAction, m_actions->nextAction},
                                    withPlayer, central);
    middle->addWidget(m_playerPanel);

    // Bottom panel with the progress bar and the output rows.
    m_bottomPanel = new BottomPanel(settings(), m_actions->encoderOptionsAction, m_actions->openFolderAction, this);
    outer->addWidget(m_bottomPanel);
    connect(m_actions->encoderOptionsAction, &QAction::triggered, m_bottomPanel, &BottomPanel::showEncoderOptions);
    connect(m_actions->openFolderAction, &QAction::triggered, m_bottomPanel, &BottomPanel::openOutputFolder);

    setCentralWidget(central);

    // Context menus.
    m_listContextMenu = new QMenu(this);
    m_listContextMenu->setObjectName(QStringLiteral("listContextMenu"));
    m_listContextMenu->addAction(m_actions->addFileAction);
    m_listContextMenu->addAction(m_actions->removeAction);
    m_listContextMenu->addAction(m_actions->clearAction);
    m_listContextMenu->addAction(m_actions->propertiesAction);
    m_listContextMenu->addSeparator();
    m_listContextMenu->addAction(m_actions->convertAction);
    m_listContextMenu->addAction(m_actions->helpAction);
    m_audioMenu = new QMenu(this);
    m_audioMenu->setObjectName(QStringLiteral("audioMenu"));
    m_conversionList->setAudioPopupMenu(m_audioMenu);
    connect(m_conversionList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_listContextMenu->popup(m_conversionList->viewport()->mapToGlobal(pos)); });
    connect(m_conversionList, &ConversionList::playRequested, m_playerPanel, &PlayerPanel::play);

    // Tab runs through the window as the eye reads it: toolbar, list, the
    // preview's slider and buttons, then the bottom panel.
    QList<QWidget *> order = MainToolBar::makeKeyboardReachable(m_mainToolBar);
    order << m_conversionList << m_playerPanel->positionSlider();
    order += MainToolBar::makeKeyboardReachable(m_playerPanel->transportToolBar());
    order << m_bottomPanel->formatBox << m_bottomPanel->encoderOptionsButton << m_bottomPanel->outputFolderEdit
          << m_bottomPanel->openFolderButton << m_bottomPanel->facebookButton << m_bottomPanel->twitterButton;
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
    m_actions->fillMenuBar(menuBar());
    // The menu bar is part of the window; the design size is that of the
    // area below it.
    resize(kDesignWidth, kDesignHeight + menuBar()->sizeHint().height());
    setMinimumSize(kDesignWidth, kDesignHeight);
}

void MainWindow::setListView(QWidget *view)
{
    if (!view || view == m_listView)
        return;
    m_listPanel->setView(view);
    m_listView = view;
    // Same state as the other editing controls (enableControls).
    m_listView->setEnabled(m_actions->addFileAction->isEnabled());
    m_listView->setFocus();
    setFocusProxy(m_listView);
}

// ---------------------------------------------------------------------------
// Start-up, show and close

void MainWindow::startUp()
{
    buildTables();
    m_automatic = false;
    m_busy = false;
    setAcceptDrops(true);

    setupUpdateCheck();
    m_versionNumber = m_updateCheck->fileVersion();
    setWindowTitle(m_updateCheck->productName() + QLatin1Char(' ') + m_versionNumber);

    if (settings().width != -1)
        resize(settings().width, height());
    if (settings().height != -1)
        resize(width(), settings().height);
    m_bottomPanel->outputFolderEdit->setText(settings().outputFolder);

    m_settingsDialog = new SettingsDialog(m_versionNumber, settings(), m_bottomPanel->openFolderButton,
                                          m_bottomPanel->outputFolderEdit, this);
    // Light or dark as the desktop (or the user) wants; nobody looks at an
    // automatic run, so it asks no desktop service.
    if (!m_session->isAutomatic()) {
        m_appearance = new AppearanceSwitcher(new DesktopColorScheme(this), this);
        m_appearance->setAppearance(ColorScheme::appearanceFromText(settings().appearance));
        connect(m_settingsDialog, &SettingsDialog::appearanceChanged, m_appearance,
                [this] { m_appearance->setAppearance(ColorScheme::appearanceFromText(settings().appearance)); });
    }

    m_intake = new IntakeController(this, m_conversionList, settings(), this);
    connect(m_intake, &IntakeController::busyChanged, this, &MainWindow::updateBusy);
    connect(m_actions->addFileAction, &QAction::triggered, m_intake, &IntakeController::addFiles);
    connect(m_actions->addFolderAction, &QAction::triggered, m_intake, &IntakeController::addFolder);
    connect(m_actions->removeAction, &QAction::triggered, m_intake, &IntakeController::removeSelected);
    connect(m_actions->clearAction, &QAction::triggered, m_intake, &IntakeController::clearList);
    connect(m_actions->propertiesAction, &QAction::triggered, m_intake, &IntakeController::showProperties);
    connect(m_conversionList, &ConversionList::propertiesRequested, m_intake, &IntakeController::showProperties);

    m_automatic = m_session->isAutomatic();
    m_overwriteDialog = std::make_unique<OverwriteDialog>(this);
    m_session->attach(m_conversionList->fileModel(), m_overwriteDialog.get());
    m_batch = m_session->batch();
    m_automaticRun = m_session->automaticRun();
    connect(m_batch, &BatchDriver::started, this, &MainWindow::updateBusy);
    connect(m_batch, &BatchDriver::progressChanged, m_bottomPanel->progressBar, &QProgressBar::setValue);
    // The desktop hears of the batch only from the window.
    if (!m_automatic) {
        m_endNotification = new EndNotification(this);
        m_launcherProgress = new LauncherProgress(this);
        connect(m_batch, &BatchDriver::started, this, [this] {
            m_rowsLeft = m_conversionList->fileModel()->count();
            m_launcherProgress->show(0, m_rowsLeft);
        });
        connect(m_batch, &BatchDriver::rowFinished, this, [this] { m_rowsLeft = qMax(0, m_rowsLeft - 1); });
        connect(m_batch, &BatchDriver::progressChanged, this, [this](int percent) {
            if (m_batch->isRunning())
                m_launcherProgress->show(percent, m_rowsLeft);
        });
    }
    connect(m_batch, &BatchDriver::statusTextChanged, m_bottomPanel->statusLine, &QLabel::setText);
    connect(m_batch, &BatchDriver::rowFinished, this,
            [this](int row) { m_conversionList->setCurrentIndex(m_conversionList->fileModel()->index(row, 0)); });
    connect(m_batch, &BatchDriver::finished, this, &MainWindow::batchFinished);
    m_bottomPanel->updateFormatBox();

    m_intake->pendingFiles = m_session->commandLine().files;
    m_intake->pendingFolders = m_session->commandLine().folders;
    // An automatic run without a screen shows its rows to nobody.
    m_intake->setOptions(
        m_session->intakeOptions(!(m_automatic && QGuiApplication::platformName() == QLatin1String("offscreen"))));
    if (m_automaticRun)
        connect(m_intake, &IntakeController::finished, m_automaticRun,
                [this] { m_automaticRun->intakeFinished(m_intake->failures()); });
    m_session->followAutomaticRun(
        this, [this] { convert(); },
        [this](int code) {
            // The run may end before the window has seen the batch end (the
            // session's run hears it first): the work is over either way.
            updateBusy();
            // Ending before anything was converted leaves the settings as they were.
            if (code != AutomaticRun::NothingToConvert)
                close();
            endApplication(code);
        });
    connect(m_session.get(), &Session::interrupted, this, &MainWindow::terminate);
    connect(m_intake, &IntakeController::finished, this, [this] {
        // An intake a termination signal cancelled: now the window can go.
        if (m_terminating && !m_automaticRun) {
            close();
            QCoreApplication::quit();
        }
    });
    m_intake->start();
}

void MainWindow::keepList(const QString &folder)
{
    if (m_automatic || m_listStore)
        return;
    m_listStore = std::make_unique<ListStore>(folder);
    ConversionListModel *model = m_conversionList->fileModel();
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
        m_bottomPanel->statusLine->setText(loaded.notice);
    m_listStore->watch(model);
    m_batch->setKeepDone(true);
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
    if (settings().checkUpdates && m_arguments.isEmpty())
        startupUpdateCheck();
}

void MainWindow::startupUpdateCheck()
{
    // Only when the user allows it and the program was started without a
    // command line; this check speaks only when a newer version exists, and
    // the "latest version" box stays off for the rest of the run.
    if (!m_updateCheck || !settings().checkUpdates || !m_arguments.isEmpty())
        return;
    m_updateCheck->setNoUpdatesDialog(false);
    m_updateCheck->execute();
}

void MainWindow::setupUpdateCheck()
{
    m_updateCheck = new UpdateCheck(this);
    UpdateSite::load().applyTo(*m_updateCheck);
    m_updateCheck->setFailureDialog(false);
    m_updateCheck->setDownloadDialog(true);
}

void MainWindow::checkForUpdates()
{
    if (m_updateCheck)
        m_updateCheck->execute();
}

bool MainWindow::canClose()
{
    if (!m_busy)
        return true;
    QMessageBox::warning(this, tr("Operation in progress"), tr("Operation in progress. Please wait..."));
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
    if (m_settingsDialog)
        m_settingsDialog->hide();
    // Waits for a running check; its result is dropped with the window.
    delete m_updateCheck;
    m_updateCheck = nullptr;
}

void MainWindow::endApplication(int exitCode)
{
    m_terminated = true;
    m_exitCode = exitCode;
    QCoreApplication::exit(exitCode);
}

void MainWindow::updateBusy()
{
    m_busy = (m_intake && m_intake->isBusy()) || (m_batch && m_batch->isRunning());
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
    m_actions->addFileAction->setEnabled(on);
    m_actions->addFolderAction->setEnabled(on);
    m_actions->removeAction->setEnabled(on);
    m_actions->clearAction->setEnabled(on);
    m_actions->convertAction->setEnabled(on);
    m_actions->settingsAction->setEnabled(on);
    m_actions->encoderOptionsAction->setEnabled(on);
    m_bottomPanel->setEditable(on);
    m_actions->stopConvertAction->setEnabled(!on);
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
    const BatchDriver::StartCheck check = m_batch->check(m_busy);
    if (check != BatchDriver::StartCheck::Ready) {
        // The automatic run reports it itself.
        if (m_automaticRun)
            m_session->startBatch(m_busy);
        else
            BatchNotices::showRefusal(check, this);
        return;
    }
    m_playerPanel->stopPlayback();
    enableControls(false);
    m_session->startBatch(m_busy);
}

void MainWindow::stopConversion()
{
    m_batch->stop();
    m_intake->cancel();
}

void MainWindow::terminate(bool batchStopping)
{
    if (m_terminating)
        return;
    m_terminating = true;
    // Running work ends first; its end (batchFinished, or the intake's end in
    // the automatic mode) closes the window.
    m_intake->cancel();
    if (batchStopping || m_intake->isBusy())
        return;
    if (m_automaticRun) {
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
    const QString folder = settings().sameFolder ? m_batch->lastOutputFolder() : settings().outputFolder;
    if (!interrupted && settings().openFolder && !folder.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    if (m_launcherProgress)
        m_launcherProgress->hide();
    // Somebody working in another window hears of the end on the desktop.
    if (m_endNotification && !m_terminating && !isActiveWindow())
        m_endNotification->show(BatchNotices::endText(interrupted), m_batch->summary().shownText(), folder);

    // Nobody watches an automatic run: no closing box (it ends the program).
    if (m_automaticRun) {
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
    BatchNotices::showEnd(interrupted, m_batch->summary());
    enableControls(true);
}

// ---------------------------------------------------------------------------
// Commands of the window itself

void MainWindow::showHelp()
{
    openHelp(m_helpFile);
}

bool MainWindow::openHelp(const QString &file, const QString &topic)
{
    const QFileInfo info(file);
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
    if (!m_settingsDialog)
        return;
    m_settingsDialog->show();
    m_settingsDialog->raise();
    m_settingsDialog->activateWindow();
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
    if (m_actions->addFileAction->isEnabled() && !IntakeController::droppedPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QMainWindow::dragEnterEvent(event);
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QStringList paths = IntakeController::droppedPaths(event->mimeData());
    if (!m_actions->addFileAction->isEnabled() || paths.isEmpty()) {
        QMainWindow::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    // The intake runs behind a modal dialog: start it after the drop has
    // been answered, so the file manager is not kept waiting.
    QTimer::singleShot(0, this, [this, paths] { m_intake->takePaths(paths); });
}
