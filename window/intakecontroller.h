#pragma once

// Taking files into the conversion list: the pending files and folders (from
// the command line, Add Video, Add Folder and drops), the intake runs behind
// the wait dialog, and the list commands Remove, Clear All and File
// Properties.

#include <QObject>
#include <QStringList>

#include "list/intakeoptions.h"
#include "list/intakeworker.h"
#include "list/mediaentry.h"

class ConversionList;
class IntakeRunner;
class QMimeData;
class QWidget;
struct Settings;

namespace FileProperties {
class PropertiesWindow;
}

class IntakeController : public QObject
{
    Q_OBJECT
public:
    // Dialogs are owned by `window`; rows go into `list`.
    IntakeController(QWidget *window, ConversionList *list, Settings &settings, QObject *parent = nullptr);
    ~IntakeController() override;

    QStringList pendingFiles;   // video files waiting for intake
    QStringList pendingFolders; // folders waiting for intake

    // An intake runs (or a cancelled one still finishes).
    bool isBusy() const { return m_busy; }
    IntakeRunner *runner() const { return m_runner; }
    // "File Properties", made on first use.
    FileProperties::PropertiesWindow *propertiesWindow() const { return m_properties; }

    // How the intake runs take files in (see IntakeOptions); the preferred
    // languages are read from the settings again at each start, as the
    // settings dialog may have changed them.
    void setOptions(IntakeOptions options) { m_options = std::move(options); }
    // Unattended: the videos of the last run that gave no row.
    int failures() const { return m_failures; }
    // The Add Video dialog's filter (Qt filter syntax).
    QString openDialogFilter() const;

    // Takes the pending entries in; finished() follows when the run is over
    // (at once when nothing is pending).
    void start();
    void cancel();

    void addFiles();
    void addFolder();
    void removeSelected();
    void clearList();
    void showProperties();
    // Dropped or given paths: video files and folders go to the pending
    // lists, then the intake runs.
    void takePaths(const QStringList &paths);

    // Local files and folders named by a drop; other kinds of links are ignored.
    static QStringList droppedPaths(const QMimeData *mime);

signals:
    void busyChanged(bool busy);
    // An intake run has ended (or there was nothing to take in).
    void finished();

private:
    void runEnded(const MediaEntryList &results, const QStringList &unreached, int failures);
    void setBusy(bool busy);

    QWidget *m_window;
    ConversionList *m_list;
    Settings &m_settings;
    IntakeRunner *m_runner;
    FileProperties::PropertiesWindow *m_properties = nullptr;
    bool m_busy = false;
    IntakeOptions m_options;
    int m_failures = 0;
};
