#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <atomic>

#include "list/intakeoptions.h"
#include "list/intakeworker.h"
#include "list/mediaentry.h"

class IntakeWorker;
class WaitDialog;
class QWidget;

// Runs the intake of files and folders: one worker at a time behind the
// modal wait dialog. The owner (the main window) keeps the pending lists;
// start() takes them over and terminated() hands back what the run built
// and the pending files a cancelled run did not reach.
class IntakeRunner : public QObject
{
    Q_OBJECT
public:
    explicit IntakeRunner(QWidget *owner);
    ~IntakeRunner() override; // cancels a running worker and waits for it

    // Starts a run over the pending entries and shows the wait dialog
    // modally; returns when the dialog closes (the run ended, or Cancel).
    // When the previous worker is still finishing after a Cancel, waits for
    // it first (behind the same dialog), so two runs never overlap; a Cancel
    // during that wait starts nothing and leaves the lists as they are.
    // Returns whether a run was started. `allFormats` accepts the newer
    // containers too (.mp4, .webm, .ts...: isVideoFile).
    bool start(QStringList &pendingFolders, QStringList &pendingFiles, bool recurse, bool allFormats = false);

    // A worker exists (running, or ended and not yet reported).
    bool isRunning() const { return m_thread != nullptr; }
    // Set by Cancel; polled by the worker.
    bool isCancelled() const { return m_cancelled.load(); }
    void cancel();

    // How the next workers take files in (see IntakeOptions).
    void setOptions(IntakeOptions options) { m_options = std::move(options); }

    // The wait dialog, made on first use (a child of the owner window).
    WaitDialog *waitForm();
    // The last worker started (null once it has reported).
    IntakeWorker *worker() const { return m_thread; }

    // Waits (serving the event loop) until no worker is left; false on time-out.
    bool waitForIdle(int timeoutMs);

signals:
    // A worker is about to start (the owner sets its busy state; mythread()
    // is the new worker).
    void runStarted();
    // The worker ended; runs on the GUI thread with the records in the order
    // built, the pending files left unread and, unattended, how many videos
    // gave no row (IntakeWorker::failures).
    void terminated(const MediaEntryList &results, const QStringList &unreachedFiles, int failures);

private:
    void onWorkerFinished();

    QWidget *m_owner;
    QPointer<WaitDialog> m_wait;
    IntakeWorker *m_thread = nullptr;
    std::atomic_bool m_cancelled{false};
    IntakeOptions m_options;
};
