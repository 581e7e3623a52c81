#pragma once

// What a folder watcher has done, kept across its runs: for each video, the
// size, modification time and file identity (device and inode) it had when it
// was converted or failed, with the failure's reason and the outputs made.
// The same video is never converted twice, a renamed one is known by its
// identity, and a failed one is tried again only once it changed. One journal
// per set of watched folders, in the state folder; written as a whole,
// atomically (ListStore::writeFile). A write that fails (a full disk) leaves
// the previous journal and is tried again later; a journal that cannot be
// read is moved aside as "<file>.bad".

#include "engine/reason.h"

#include <QHash>
#include <QJsonObject>
#include <QLockFile>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <memory>

class QIODevice;

class WatchJournal : public QObject
{
    Q_OBJECT
public:
    // A file as the journal knows it.
    struct Key
    {
        qint64 size = -1;
        qint64 mtimeNs = 0; // modification time, nanoseconds since the epoch
        QString identity;   // "<device>:<inode>"
        bool operator==(const Key &o) const { return size == o.size && mtimeNs == o.mtimeNs; }
    };
    // The key of `path` as it is now; size -1 when it cannot be read.
    static Key keyOf(const QString &path);

    // The journal of the set of `folders` (absolute) in `stateFolder`.
    static QString pathFor(const QString &stateFolder, const QStringList &folders);

    explicit WatchJournal(const QString &path, QObject *parent = nullptr);
    ~WatchJournal() override;

    // Takes the journal's lock (one watcher per set of folders), then reads
    // it. False with `error` set when another watcher holds it. `notice` is
    // set when the file could not be read and was moved aside.
    bool open(QString *error, QString *notice);
    QString filePath() const { return m_path; }

    enum class Verdict {
        New,    // never seen, or changed since: convert it
        Done,   // converted as it is now
        Failed, // failed as it is now: wait for a change
    };
    // What is known of `path` with `key`. A file known under another name
    // with the same identity, size and time (a rename) is recorded under the
    // new name too and counts as what it was.
    Verdict verdict(const QString &path, const Key &key);
    void recordDone(const QString &path, const Key &key, const QStringList &outputs);
    void recordFailed(const QString &path, const Key &key, const Reason &reason);
    // The outputs of `path` when it was converted as it was before, and
    // has changed since (`key` is what it is now): its writer had paused
    // for longer than the settle time. Empty otherwise.
    QStringList outputsBeforeChange(const QString &path, const Key &key) const;
    // Whether `path` is an output a recorded conversion made.
    bool isOutput(const QString &path) const { return m_outputs.contains(path); }
    int count() const { return int(m_entries.size()); }

    // Writes pending changes now (at the end of a run).
    void flush();

    // Reads the entries of a journal from `in`, piece by piece (at most
    // MaxFileBytes): what open() does with the file. False with `error` set
    // when it is no whole journal of this version.
    bool readFrom(QIODevice &in, Reason *error);
    // The journal as its file holds it.
    QByteArray encoded() const { return encode(); }

    // Pause between a change and its write, and between two tries after a
    // failed write.
    static constexpr int WriteDelayMs = 500;
    static constexpr int RetryDelayMs = 5000;
    // A journal larger than this (a quarter of a million videos and more)
    // is not read: like one that cannot be read, it is moved aside and the
    // watcher starts a fresh one.
    static constexpr qint64 MaxFileBytes = qint64(128) * 1024 * 1024;

private:
    struct Entry
    {
        Key key;
        bool failed = false;
        QString reason;
        QStringList outputs;
    };
    void record(const QString &path, Entry entry);
    void changed();
    void write();
    QByteArray encode() const;
    // False when `o` is no whole entry.
    bool addEntry(const QJsonObject &o);

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    QHash<QString, Entry> m_entries;      // by path
    QHash<QString, QString> m_byIdentity; // identity → path
    QHash<QString, Entry> m_gone;         // by identity: entries whose file was gone at the start
    QSet<QString> m_outputs;
    QTimer m_timer;
    bool m_dirty = false;
    bool m_failing = false; // the last write failed (reported once until one succeeds)
};
