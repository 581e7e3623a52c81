#pragma once

// The folder watcher (--watch): converts every video that appears in the
// watched folders once it has settled (its size and time unchanged for the
// settle time, no writer holding it open or locked) and the probe reads it,
// until a termination signal. Files that came while no watcher ran are found
// by a walk at the start. The journal keeps what was converted or failed, so
// nothing is converted twice, across runs too. It reports through the
// session's automatic run ("Done: ...", JSON lines), feeding its batch driver
// one batch at a time with what has settled meanwhile. It never builds a
// window and never touches the window's list state.

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <atomic>

#include "batch/batchdriver.h"
#include "runs/folderwatch.h"
#include "runs/watchjournal.h"
#include "list/mediaentry.h"

class ConversionListModel;
class IntakeWorker;
class Session;

class WatchRun : public QObject
{
    Q_OBJECT
public:
    // Exit code when the watch cannot begin (no inotify, the folders watched
    // by another watcher already).
    static constexpr int CannotWatchExitCode = 1;

    // `session` must be in the watch mode; it outlives this run.
    explicit WatchRun(Session *session, QObject *parent = nullptr);
    ~WatchRun() override;

    // Opens the journal and starts watching; false (exitCode() set, the
    // reason printed) when it cannot.
    bool start();
    int exitCode() const { return m_exitCode; }

private:
    // A file waiting for its size and time to stay as they are.
    struct Pending
    {
        WatchJournal::Key key;
        qint64 changedAt = 0; // on m_clock
        bool writing = false; // a writer has it open (written to, no close seen)
    };

    bool isCandidate(const QString &path) const;
    void fileEvent(const QString &path, FolderWatch::Event event);
    void fileGone(const QString &path);
    // Makes the settle check run by `deadline` (on m_clock) at the latest.
    void armSettleTimer(qint64 deadline);
    void settleCheck();
    void settled(const QString &path, const WatchJournal::Key &key);
    void startProbe();
    void probeEnded();
    void probeFailed(const QString &path, const Reason &reason);
    void startBatch();
    void rowEnded(const BatchDriver::RowOutcome &outcome);
    void batchEnded();
    // Each input leaves the flight: a change seen meanwhile is looked at.
    void landed(const QString &path);
    QString rootOf(const QString &path) const;
    void interrupted();
    void endIfStopped();
    void end(int exitCode);

    Session *m_session;
    ConversionListModel *m_model;
    QStringList m_roots;
    bool m_allFormats = false;
    qint64 m_settleMs = 3000;
    QStringList m_excludedFolders;
    FolderWatch *m_watch = nullptr;
    WatchJournal *m_journal = nullptr;

    QElapsedTimer m_clock;
    QTimer m_settleTimer; // runs only while a file settles
    qint64 m_timerDeadline = 0;
    QHash<QString, Pending> m_pending;
    // Settled files from their settling to the end of their conversion, with
    // the key they settled with (what the journal records).
    QHash<QString, WatchJournal::Key> m_inFlight;
    // Outputs made of a file that changed after its conversion, by the
    // file: the next conversion of that file replaces them.
    QHash<QString, QString> m_remade;
    QStringList m_toProbe;
    QStringList m_probing;  // what the probe running now looks at
    MediaEntryList m_ready; // probed, waiting for the next batch
    IntakeWorker *m_intake = nullptr;
    std::atomic_bool m_intakeCancelled{false};
    int m_intakeFailures = 0;

    bool m_stopping = false;
    bool m_ended = false;
    int m_exitCode = 0;
};
