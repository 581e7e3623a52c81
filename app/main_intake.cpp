// The conversion list in the main window: taking files and folders in
// (Add Video, Add Folder, drops, the command line), Remove, Clear All, the
// properties command and the list's mouse commands.
#include "app/mainform.h"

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

#include "engine/utils.h"
#include "list/conversionlist.h"
#include "list/filelistmodel.h"
#include "list/intake.h"
#include "list/intakethread.h"
#include "list/waitunit.h"
#include "probe/FileProperties.h"
#include "settings/config.h"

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

void Tmainform::setupIntake()
{
    VST = new TConversionList(PanelMain);
    VST->setAudioPopupMenu(AudioPopupMenu);
    VST->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(VST, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        MainPopupMenu->popup(VST->viewport()->mapToGlobal(pos));
    });
    connect(VST, &TConversionList::playRequested, this, [this] { PPlayActionExecute(); });
    connect(VST, &TConversionList::propertiesRequested, this, [this] { PropertiesActionExecute(); });
    setListView(VST);

    // The wait dialog is made with the first run.
    Intake = new TIntake(this);
    connect(Intake, &TIntake::runStarted, this, [this] {
        Busy = true;
        WaitForm = Intake->waitForm();
        mythread = Intake->mythread();
    });
    connect(Intake, &TIntake::terminated, this,
            [this](const TFileInfoList &results, const QStringList &unreached) {
                IntakeResults = results;
                UnreachedFiles = unreached;
                onterminate();
            });
}

TFileListModel *Tmainform::ListModel() const
{
    return VST ? VST->fileModel() : nullptr;
}

bool Tmainform::AppendRow(const TFileInfo &record)
{
    return VST->fileModel()->AppendRow(record);
}

void Tmainform::processfolder()
{
    if (PendingFolders.isEmpty() && PendingFiles.isEmpty()) {
        AutomateAfterIntake();
        return;
    }
    Busy = true;
    // Shows the wait dialog until the run ends or Cancel is pressed. A run
    // still finishing after a Cancel is waited for first; the worker owns
    // copies of the pending lists, so new entries never meet a running walk.
    Intake->setUnattended(automate);
    if (!Intake->start(PendingFolders, PendingFiles, Settings.recurse))
        Busy = Intake->isRunning();
}

void Tmainform::onterminate()
{
    // Entries a cancelled run did not reach wait for the next run, in front
    // of anything added meanwhile. Folders added meanwhile stay pending too:
    // the run's own folders were handed over when it started.
    PendingFiles = UnreachedFiles + PendingFiles;
    UnreachedFiles.clear();
    mythread = nullptr;
    Busy = false;
    if (WaitForm)
        WaitForm->finish();

    VST->setUpdatesEnabled(false);
    VST->fileModel()->AppendRows(IntakeResults);
    VST->setUpdatesEnabled(true);
    if (VST->fileModel()->count() > 0 && !VST->selectionModel()->hasSelection())
        VST->setCurrentIndex(VST->fileModel()->index(0, 0));

    AutomateAfterIntake();
}

void Tmainform::AutomateAfterIntake()
{
    if (!automate)
        return;
    if (VST->fileModel()->count() > 0) {
        // Start the batch from the event loop, with the window up.
        QTimer::singleShot(0, this, [this] { ConvertActionExecute(); });
    } else {
        EndApplication(1);
    }
}

void Tmainform::AddFileActionExecute()
{
    PendingFiles.clear();
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilter(OpenDialogFilter);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (!Settings.recent.isEmpty())
        dialog.setDirectory(Settings.recent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return;
    Settings.recent = QFileInfo(chosen.first()).absolutePath() + QLatin1Char('/');
    for (const QString &path : chosen) {
        // The video test comes later, in the worker.
        PendingFiles << path;
        if (QFileInfo(path).isDir())
            PendingFolders << path;
    }
    processfolder();
}

void Tmainform::AddFolderActionExecute()
{
    QFileDialog dialog(this, QStringLiteral("Select Directory"));
    dialog.setObjectName(QStringLiteral("FolderDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (QFileInfo(Settings.recent).isDir())
        dialog.setDirectory(Settings.recent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString folder = dialog.selectedFiles().first();
    Settings.recent = folder;
    PendingFolders << folder;
    processfolder();
}

void Tmainform::RemoveActionExecute()
{
    const QList<int> rows = VST->selectedRowNumbers();
    // From the bottom, one call per run of adjacent rows.
    int i = int(rows.size()) - 1;
    while (i >= 0) {
        int first = rows.at(i);
        int j = i - 1;
        while (j >= 0 && rows.at(j) == first - 1)
            first = rows.at(j--);
        VST->fileModel()->removeRows(first, rows.at(i) - first + 1);
        i = j;
    }
}

void Tmainform::ClearActionExecute()
{
    VST->fileModel()->clear();
}

void Tmainform::PropertiesActionExecute()
{
    const int row = VST->firstSelectedRow();
    if (row < 0)
        return;
    if (!FileInfo)
        FileInfo = new FileProperties::TFileInfo(this);
    FileInfo->setfilename(VST->fileModel()->fileName(row));
    FileInfo->present();
}

void Tmainform::WMDropFiles(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (IsVideoFile(path))
            PendingFiles << path;
        if (QFileInfo(path).isDir())
            PendingFolders << path;
    }
    processfolder();
}

void Tmainform::dragEnterEvent(QDragEnterEvent *event)
{
    // Files and folders are welcome unless a batch runs (its commands are off).
    if (AddFileAction->isEnabled() && !droppedPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QMainWindow::dragEnterEvent(event);
}

void Tmainform::dropEvent(QDropEvent *event)
{
    const QStringList paths = droppedPaths(event->mimeData());
    if (!AddFileAction->isEnabled() || paths.isEmpty()) {
        QMainWindow::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    // The intake runs behind a modal dialog: start it after the drop has
    // been answered, so the file manager is not kept waiting.
    QTimer::singleShot(0, this, [this, paths] { WMDropFiles(paths); });
}
