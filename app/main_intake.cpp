// The conversion list in the main window: taking files and folders in
// (Add Video, Add Folder, drops, the command line), Remove, Clear All, the
// properties command and the list's mouse commands.
#include "app/mainwindow.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <algorithm>

#include "engine/videofiles.h"
#include "engine/displaytext.h"
#include "list/conversionlist.h"
#include "list/conversionlistmodel.h"
#include "list/intakerunner.h"
#include "list/intakeworker.h"
#include "list/waitdialog.h"
#include "probe/propertieswindow.h"
#include "settings/settings.h"

namespace {

// Local files and folders named by a drop; other kinds of links are ignored.
QStringList droppedPaths(const QMimeData *mime)
{
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    for (const QUrl &url : mime->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths << url.toLocalFile();
    return paths;
}

} // namespace

void MainWindow::setupIntake()
{
    conversionList = new ConversionList(listPanel);
    conversionList->setAudioPopupMenu(audioMenu);
    conversionList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(conversionList, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        listContextMenu->popup(conversionList->viewport()->mapToGlobal(pos));
    });
    connect(conversionList, &ConversionList::playRequested, this, [this] { play(); });
    connect(conversionList, &ConversionList::propertiesRequested, this, [this] { showProperties(); });
    setListView(conversionList);

    // The wait dialog is made with the first run.
    intakeRunner = new IntakeRunner(this);
    connect(intakeRunner, &IntakeRunner::runStarted, this, [this] {
        busy = true;
        waitDialog = intakeRunner->waitForm();
        intakeWorker = intakeRunner->worker();
    });
    connect(intakeRunner, &IntakeRunner::terminated, this,
            [this](const MediaEntryList &results, const QStringList &unreached) {
                intakeResults = results;
                unreachedFiles = unreached;
                intakeFinished();
            });
}

ConversionListModel *MainWindow::listModel() const
{
    return conversionList ? conversionList->fileModel() : nullptr;
}

bool MainWindow::appendRow(const MediaEntry &record)
{
    return conversionList->fileModel()->appendRow(record);
}

void MainWindow::startIntake()
{
    if (pendingFolders.isEmpty() && pendingFiles.isEmpty()) {
        automateAfterIntake();
        return;
    }
    busy = true;
    // Shows the wait dialog until the run ends or Cancel is pressed. A run
    // still finishing after a Cancel is waited for first; the worker owns
    // copies of the pending lists, so new entries never meet a running walk.
    intakeRunner->setUnattended(automatic);
    if (!intakeRunner->start(pendingFolders, pendingFiles, appSettings.recurse))
        busy = intakeRunner->isRunning();
}

void MainWindow::intakeFinished()
{
    // Entries a cancelled run did not reach wait for the next run, in front
    // of anything added meanwhile. Folders added meanwhile stay pending too:
    // the run's own folders were handed over when it started.
    pendingFiles = unreachedFiles + pendingFiles;
    unreachedFiles.clear();
    intakeWorker = nullptr;
    busy = false;
    if (waitDialog)
        waitDialog->finish();

    conversionList->setUpdatesEnabled(false);
    conversionList->fileModel()->appendRows(intakeResults);
    conversionList->setUpdatesEnabled(true);
    if (conversionList->fileModel()->count() > 0 && !conversionList->selectionModel()->hasSelection())
        conversionList->setCurrentIndex(conversionList->fileModel()->index(0, 0));

    automateAfterIntake();
}

void MainWindow::automateAfterIntake()
{
    if (!automatic)
        return;
    if (conversionList->fileModel()->count() > 0) {
        // Start the batch from the event loop, with the window up.
        QTimer::singleShot(0, this, [this] { convert(); });
    } else {
        endApplication(1);
    }
}

void MainWindow::addFiles()
{
    pendingFiles.clear();
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("addVideoDialog"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilter(openDialogFilter);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (!appSettings.recentFolder.isEmpty())
        dialog.setDirectory(appSettings.recentFolder);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return;
    appSettings.recentFolder = QFileInfo(chosen.first()).absolutePath() + QLatin1Char('/');
    for (const QString &path : chosen) {
        // The video test comes later, in the worker.
        pendingFiles << path;
        if (QFileInfo(path).isDir())
            pendingFolders << path;
    }
    startIntake();
}

void MainWindow::addFolder()
{
    QFileDialog dialog(this, QStringLiteral("Select Directory"));
    dialog.setObjectName(QStringLiteral("folderDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (QFileInfo(appSettings.recentFolder).isDir())
        dialog.setDirectory(appSettings.recentFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString folder = dialog.selectedFiles().first();
    appSettings.recentFolder = folder;
    pendingFolders << folder;
    startIntake();
}

void MainWindow::removeSelected()
{
    const QList<int> rows = conversionList->selectedRowNumbers();
    // From the bottom, one call per run of adjacent rows.
    int i = int(rows.size()) - 1;
    while (i >= 0) {
        int first = rows.at(i);
        int j = i - 1;
        while (j >= 0 && rows.at(j) == first - 1)
            first = rows.at(j--);
        conversionList->fileModel()->removeRows(first, rows.at(i) - first + 1);
        i = j;
    }
}

void MainWindow::clearList()
{
    conversionList->fileModel()->clear();
}

void MainWindow::showProperties()
{
    const int row = conversionList->firstSelectedRow();
    if (row < 0)
        return;
    if (!propertiesWindow)
        propertiesWindow = new FileProperties::PropertiesWindow(this);
    propertiesWindow->setFileName(conversionList->fileModel()->fileName(row));
    propertiesWindow->present();
}

void MainWindow::dropPaths(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (isVideoFile(path))
            pendingFiles << path;
        if (QFileInfo(path).isDir())
            pendingFolders << path;
    }
    startIntake();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Files and folders are welcome unless a batch runs (its commands are off).
    if (addFileAction->isEnabled() && !droppedPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QMainWindow::dragEnterEvent(event);
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QStringList paths = droppedPaths(event->mimeData());
    if (!addFileAction->isEnabled() || paths.isEmpty()) {
        QMainWindow::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    // The intake runs behind a modal dialog: start it after the drop has
    // been answered, so the file manager is not kept waiting.
    QTimer::singleShot(0, this, [this, paths] { dropPaths(paths); });
}
