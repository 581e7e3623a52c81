#include "window/intakecontroller.h"

#include "engine/videofiles.h"
#include "listview/conversionlist.h"
#include "list/conversionlistmodel.h"
#include "window/intakerunner.h"
#include "window/propertieswindow.h"
#include "settings/settings.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

IntakeController::IntakeController(QWidget *window, ConversionList *list, Settings &settings, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_list(list)
    , m_settings(settings)
{
    // The wait dialog is made with the first run.
    m_runner = new IntakeRunner(window);
    connect(m_runner, &IntakeRunner::runStarted, this, [this] { setBusy(true); });
    connect(m_runner, &IntakeRunner::terminated, this, &IntakeController::runEnded);
}

IntakeController::~IntakeController() = default;

QString IntakeController::openDialogFilter() const
{
    return videoFileDialogFilter(m_settings.allFormats);
}

void IntakeController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}

void IntakeController::start()
{
    if (pendingFolders.isEmpty() && pendingFiles.isEmpty()) {
        emit finished();
        return;
    }
    setBusy(true);
    // Shows the wait dialog until the run ends or Cancel is pressed. A run
    // still finishing after a Cancel is waited for first; the worker owns
    // copies of the pending lists, so new entries never meet a running walk.
    m_options.preferredLanguages = preferredLanguages(m_settings);
    m_runner->setOptions(m_options);
    if (!m_runner->start(pendingFolders, pendingFiles, m_settings.recurse, m_settings.allFormats))
        setBusy(m_runner->isRunning());
}

void IntakeController::cancel()
{
    m_runner->cancel();
}

void IntakeController::runEnded(const MediaEntryList &results, const QStringList &unreached, int failures)
{
    m_failures = failures;
    // Entries a cancelled run did not reach wait for the next run, in front
    // of anything added meanwhile. Folders added meanwhile stay pending too:
    // the run's own folders were handed over when it started.
    pendingFiles = unreached + pendingFiles;
    setBusy(false);

    m_list->setUpdatesEnabled(false);
    m_list->fileModel()->appendRows(results);
    m_list->setUpdatesEnabled(true);
    if (m_list->fileModel()->count() > 0 && !m_list->selectionModel()->hasSelection())
        m_list->setCurrentIndex(m_list->fileModel()->index(0, 0));
    emit finished();
}

void IntakeController::addFiles()
{
    pendingFiles.clear();
    QFileDialog dialog(m_window);
    dialog.setObjectName(QStringLiteral("addVideoDialog"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilter(openDialogFilter());
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (!m_settings.recentFolder.isEmpty())
        dialog.setDirectory(m_settings.recentFolder);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return;
    m_settings.recentFolder = QFileInfo(chosen.first()).absolutePath() + QLatin1Char('/');
    for (const QString &path : chosen) {
        // The video test comes later, in the worker.
        pendingFiles << path;
        if (QFileInfo(path).isDir())
            pendingFolders << path;
    }
    start();
}

void IntakeController::addFolder()
{
    QFileDialog dialog(m_window, tr("Select Directory"));
    dialog.setObjectName(QStringLiteral("folderDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (QFileInfo(m_settings.recentFolder).isDir())
        dialog.setDirectory(m_settings.recentFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString folder = dialog.selectedFiles().first();
    m_settings.recentFolder = folder;
    pendingFolders << folder;
    start();
}

void IntakeController::removeSelected()
{
    const QList<int> rows = m_list->selectedRowNumbers();
    // From the bottom, one call per run of adjacent rows.
    int i = int(rows.size()) - 1;
    while (i >= 0) {
        int first = rows.at(i);
        int j = i - 1;
        while (j >= 0 && rows.at(j) == first - 1)
            first = rows.at(j--);
        m_list->fileModel()->removeRows(first, rows.at(i) - first + 1);
        i = j;
    }
}

void IntakeController::clearList()
{
    m_list->fileModel()->clear();
}

void IntakeController::showProperties()
{
    const int row = m_list->firstSelectedRow();
    if (row < 0)
        return;
    if (!m_properties)
        m_properties = new FileProperties::PropertiesWindow(m_window);
    m_properties->setFileName(m_list->fileModel()->fileName(row));
    m_properties->present();
}

void IntakeController::takePaths(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (isVideoFile(path, m_settings.allFormats))
            pendingFiles << path;
        if (QFileInfo(path).isDir())
            pendingFolders << path;
    }
    start();
}

QStringList IntakeController::droppedPaths(const QMimeData *mime)
{
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    for (const QUrl &url : mime->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths << url.toLocalFile();
    return paths;
}
