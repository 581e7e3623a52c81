#pragma once

#include "engine/reason.h"

#include <QSet>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <exception>
#include <functional>
#include <vector>

#include <QByteArray>

#include "list/mediaentry.h"

class MediaProbe;
struct ProbeFacts;

// Fills a list record from a successful probe of `path` (no thumbnail):
// state NoAudio for a file without an audio stream, else Ready. The row's
// track is the one TrackChoice::preferredTrack picks for `preferredLanguages`
// (ISO 639-2 codes).
MediaEntry buildMediaEntry(const QString &path, const MediaProbe &probe, const QStringList &preferredLanguages = {});
MediaEntry buildMediaEntry(const QString &path, const ProbeFacts &probe, const QStringList &preferredLanguages = {});
// The row of a video the reader crashed on: its name, size and folder,
// failed with `reason`.
MediaEntry unreadEntry(const QString &path, const QString &root, const Reason &reason);

// The intake worker: walks the pending folders (into sub-folders when asked),
// then takes the pending files, and builds one record per video file that
// the probe can read. It owns copies of the pending lists, so the GUI thread
// may fill new ones while a cancelled run is still finishing its last file.
// It never waits for the thread that started it: what a window would show
// (the file in hand, files that could not be added, an error that stopped
// the run) travels as queued signals; an unattended run prints it instead.
class IntakeWorker : public QThread
{
    Q_OBJECT
public:
    // `cancelled` is polled between files. `allFormats` accepts the newer
    // containers too (isVideoFile), both in folders and among the given files.
    IntakeWorker(QStringList pendingFolders, QStringList pendingFiles, bool recurse, bool allFormats,
                 std::atomic_bool &cancelled, QObject *parent = nullptr);
    ~IntakeWorker() override;

    // Results, valid once the run has ended.
    const MediaEntryList &results() const { return m_results; }
    MediaEntryList takeResults() { return std::move(m_results); }
    // Pending files the run did not reach (after a cancel).
    QStringList unreachedFiles() const { return m_pendingFiles; }
    // Unattended runs: the videos (by name) that gave no row, each reported
    // on stderr. Valid once the run has ended.
    int failures() const { return m_failures; }

    // Cancels the run; the owner is about to join the thread.
    void abandon();

    // Errors go to stderr instead of the signals below (nobody answers a box
    // in the automatic mode). Set before start().
    void setUnattended(bool on) { m_unattended = on; }
    // Unattended: takes each video that gave no row (its path, why, and the
    // line for people) instead of stderr; called on the intake's thread.
    using FailureSink = std::function<void(const QString &path, const Reason &reason, const QString &message)>;
    void setFailureSink(FailureSink sink) { m_failureSink = std::move(sink); }
    // Makes a row's picture (compressed bytes) on the intake's threads; the
    // window supplies it, since the core has no image code. Without one, or
    // with thumbnails off (nobody will see the rows), rows have no picture.
    // Set before start(); called from several threads at once.
    using ThumbnailMaker = std::function<QByteArray(const QString &path)>;
    void setThumbnailMaker(ThumbnailMaker maker) { m_thumbnailMaker = std::move(maker); }
    void setThumbnails(bool on) { m_thumbnails = on; }
    // The languages (ISO 639-2 codes, most wanted first) that pick each new
    // row's track. Set before start().
    void setPreferredLanguages(const QStringList &codes) { m_preferredLanguages = codes; }

signals:
    // The file being probed, for the wait dialog's label.
    void fileStarted(const QString &name);
    // A video found in a folder could not be taken in ("Could not add file: ").
    void fileRejected(const QString &path);
    // An error stopped the run; `message` says what happened.
    void failed(const QString &message);

protected:
    void run() override; // Execute
    virtual void handleException();

private:
    // One file to look at, in the order its row would take.
    struct Candidate;

    static void reportUnattended(const QString &message);
    // `root` is the added folder the walk started from.
    void scanFolder(const QString &folder, bool recurse, const QString &root);
    // Probes the candidates on the shared pool, a few at once, and takes their rows
    // in the candidates' order. Returns how many were reached.
    qsizetype processCandidates(std::vector<Candidate> &candidates);
    void probeCandidate(Candidate &c);
    void takeCandidate(Candidate &c);
    bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

    QStringList m_pendingFolders;
    QStringList m_pendingFiles;
    const bool m_recurse;
    const bool m_allFormats;
    std::atomic_bool &m_cancelled;
    bool m_unattended = false;
    FailureSink m_failureSink;
    bool m_thumbnails = true;
    ThumbnailMaker m_thumbnailMaker;
    QStringList m_preferredLanguages;
    MediaEntryList m_results;
    QSet<QString> m_names;      // paths already in m_results
    QSet<QString> m_unreadable; // paths already reported as giving no row
    int m_failures = 0;
    QSet<QString> m_visitedFolders;           // canonical folders walked in this run
    std::vector<Candidate> *m_scan = nullptr; // where scanFolder lists the files found

protected:
    std::exception_ptr m_exception; // what stopped the run, for handleException
};
