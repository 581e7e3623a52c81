#pragma once

// Keeps the window's conversion list in a file between runs (see
// ListState for the format): reads it back at start and writes it again
// whenever rows come, go or change their status, at most a few times a
// second and off the GUI thread. Writes are atomic (temporary file, rename,
// sync of the folder): a kill or a full disk leaves the previous list whole.
// A lock file lets only one window write: a second one reads the list it
// finds and never saves over the first's.

#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>

#include "engine/taskqueue.h"
#include "list/mediaentry.h"

class ConversionListModel;

class ListStore : public QObject
{
    Q_OBJECT
public:
    // $XDG_STATE_HOME/free-quillstone, else ~/.local/state/free-quillstone.
    static QString defaultFolder();

    // Makes `folder` when missing and tries to take its lock.
    explicit ListStore(const QString &folder, QObject *parent = nullptr);
    // Writes what has not been written yet (when this store writes).
    ~ListStore() override;

    QString filePath() const { return m_file; }
    // Whether this store holds the lock and so saves the list.
    bool isWriter() const { return m_writer; }

    struct Loaded
    {
        MediaEntryList rows;
        // One line for the user when something was left out: the file could
        // not be read (and was moved aside as "<file>.bad"), or videos of the
        // list are gone. Empty otherwise.
        QString notice;
        int gone = 0; // rows dropped because their video no longer exists
    };
    // The saved rows, as they were, but without rows whose video is gone and
    // with rows that were converting when the program ended as not converted.
    Loaded load();

    // Saves `model`'s rows whenever they change (coalesced), and soon when
    // it already has rows; the model must outlive this store or be detached
    // first.
    void watch(ConversionListModel *model);
    // Writes now, on the calling thread, once the write under way is done.
    void saveNow();

    // Writes `bytes` to `path` atomically and durably; false with `error`
    // set when anything failed (the old file is then untouched).
    static bool writeFile(const QString &path, const QByteArray &bytes, Reason *error = nullptr);

    // Shortest pause between two writes.
    static constexpr int SaveIntervalMs = 300;

signals:
    // A write has ended (on the GUI thread); `ok` false when it failed.
    void saved(bool ok);

private:
    void changed();
    void startWrite();
    void writeEnded(bool ok, const Reason &error);

    QString m_folder;
    QString m_file;
    QLockFile m_lock;
    bool m_writer = false;
    ConversionListModel *m_model = nullptr;
    QTimer m_timer;
    bool m_dirty = false;
    bool m_writing = false; // a write runs on the pool (GUI thread reads and writes this)
    TaskQueue m_writes;     // one after the other: writes never overlap
};
