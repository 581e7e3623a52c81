#pragma once

#include <QSet>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <exception>
#include <functional>
#include <vector>

#include "list/mediaentry.h"

class MediaProbe;

// Fills a list record from a successful probe of `path` (no thumbnail):
// status "No audio" for a file without an audio stream, else "Ready!".
MediaEntry buildMediaEntry(const QString &path, const MediaProbe &probe);

// The intake worker: walks the pending folders (into sub-folders when asked),
// then takes the pending files, and builds one record per video file that
// the probe can read. It owns copies of the pending lists, so the GUI thread
// may fill new ones while a cancelled run is still finishing its last file.
class IntakeWorker : public QThread
{
    Q_OBJECT
public:
    // `gui` is the GUI-thread object through which the worker reports (the
    // wait dialog's label, error boxes); `cancelled` is polled between files.
    // `allFormats` accepts the newer containers too (isVideoFile), both in
    // folders and among the given files.
    IntakeWorker(QStringList pendingFolders, QStringList pendingFiles, bool recurse,
                 bool allFormats, std::atomic_bool &cancelled, QObject *gui,
                 QObject *parent = nullptr);
    ~IntakeWorker() override;

    // Results, valid once the run has ended.
    const MediaEntryList &results() const { return m_results; }
    MediaEntryList takeResults() { return std::move(m_results); }
    // Pending files the run did not reach (after a cancel).
    QStringList unreachedFiles() const { return m_pendingFiles; }
    // Unattended runs: the videos (by name) that gave no row, each reported
    // on stderr. Valid once the run has ended.
    int failures() const { return m_failures; }

    // Stops waiting for the GUI thread (the owner is about to join the thread
    // and cannot serve calls any more). Implies a cancel.
    void abandon();

    // Errors go to stderr instead of message boxes (nobody answers them in
    // the automatic mode). Set before start().
    void setUnattended(bool on) { m_unattended = on; }
    // Thumbnails are made unless nobody will see the rows. Set before start().
    void setThumbnails(bool on) { m_thumbnails = on; }

signals:
    // The file being probed, for the wait dialog's label (queued, never waits).
    void fileStarted(const QString &name);

protected:
    void run() override; // Execute
    virtual void handleException();

private:
    // One file to look at, in the order its row would take.
    struct Candidate;

    static void reportUnattended(const QString &message);
    void scanFolder(const QString &folder, bool recurse);
    // Probes the candidates on a small pool of threads and takes their rows
    // in the candidates' order. Returns how many were reached.
    qsizetype processCandidates(std::vector<Candidate> &candidates);
    void probeCandidate(Candidate &c);
    void takeCandidate(Candidate &c);
    bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }
    // Runs `fn` on the GUI thread and waits for it, unless abandoned.
    void synchronize(std::function<void()> fn);

    QStringList m_pendingFolders;
    QStringList m_pendingFiles;
    const bool m_recurse;
    const bool m_allFormats;
    std::atomic_bool &m_cancelled;
    std::atomic_bool m_abandoned{false};
    bool m_unattended = false;
    bool m_thumbnails = true;
    QObject *m_gui; // outlives the worker (its owner joins the thread first)
    MediaEntryList m_results;
    QSet<QString> m_names;         // paths already in m_results
    QSet<QString> m_unreadable;    // paths already reported as giving no row
    int m_failures = 0;
    QSet<QString> m_visitedFolders; // canonical folders walked in this run
    std::vector<Candidate> *m_scan = nullptr; // where scanFolder lists the files found

protected:
    std::exception_ptr m_exception; // what stopped the run, for handleException
};
