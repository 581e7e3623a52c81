#pragma once

// The temporary file an encoder writes before its result replaces the
// target: hidden beside the target, unique, with the target's extension so
// the encoder picks the same container ("/music/.movie.part-Ab3x9Q.mp3").
// While it exists it holds an exclusive lock, so a later run can tell a file
// left by a killed run (stale, removed) from one another instance still
// writes (kept).

#include "engine/reason.h"

#include <QString>

#include <memory>

class PartFile
{
public:
    // Creates the file (empty, usual permissions, locked). Null with `error`
    // set when the folder is not writable or the target's path is longer than
    // the system allows ("path too long").
    static std::unique_ptr<PartFile> create(const QString &target, Reason *error = nullptr);

    // Removes the file unless it was committed; releases the lock.
    ~PartFile();
    PartFile(const PartFile &) = delete;
    PartFile &operator=(const PartFile &) = delete;

    const QString &path() const { return m_path; }
    // Bytes written so far; -1 when the file is gone.
    qint64 size() const;

    enum class CommitMode {
        Replace,   // an existing file of that name is replaced in one step
        NoReplace, // the name is claimed only while it is free
    };
    enum class Commit {
        Done,      // the file is on disk under `target`
        NameTaken, // NoReplace found `target` taken; the file is kept for another try
        Failed,    // `error` says why; the file is removed, `target` left as it was
                   // (but for a replace whose folder then failed to sync)
    };
    // Writes the file through to the disk, puts it in place under `target`
    // and makes the new name itself durable, so that a power cut leaves
    // either the old file or the whole new one.
    Commit commit(const QString &target, CommitMode mode, Reason *error = nullptr);
    // commit() with CommitMode::Replace: false (and the file removed) on failure.
    bool commitTo(const QString &target, Reason *error = nullptr);
    void discard();

    // Whether `fileName` has the shape of a temporary output.
    static bool isPartFileName(const QString &fileName);

    // Removes the temporary outputs and video claims in `folder` that no
    // running program holds (left by a run that was killed). Returns how
    // many were removed.
    static int removeStale(const QString &folder);

private:
    PartFile(const QString &path, int fd)
        : m_path(path)
        , m_fd(fd)
    {
    }
    void release();

    QString m_path;
    int m_fd = -1;
    bool m_synced = false; // fsync'ed; a commit tried again needs no second one
};
