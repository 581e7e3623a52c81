#pragma once

// A private folder for the scratch files of one job in the temporary folder
// ("/tmp/free-quillstone-Ab3x9Q", only its owner may enter), removed with the
// object. Like a temporary output it holds a lock while it exists, so that a
// later run removes what a killed run left and never a folder another
// running program still uses.

#include "engine/reason.h"

#include <QByteArray>
#include <QString>

class ScratchFolder
{
public:
    // Makes the folder in QDir::tempPath(). The first one of a process first
    // removes the stale folders there.
    ScratchFolder();
    // Removes the folder with everything in it; releases the lock.
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    bool isValid() const { return m_fd >= 0; }
    const QString &path() const { return m_path; }
    // Why the folder could not be made.
    const Reason &error() const { return m_error; }
    // Writes `bytes` as the file `name` in the folder: its path, or an empty
    // text when the folder or the file could not be made.
    QString writeFile(const QString &name, const QByteArray &bytes) const;

    // Removes this user's scratch folders in `parent` that no running program
    // holds (left by a run that was killed). Returns how many were removed.
    static int removeStale(const QString &parent);
    // removeStale(QDir::tempPath()), once per process, whether or not a
    // folder is ever made: most jobs need none.
    static void removeStaleOnce();

private:
    QString m_path;
    Reason m_error;
    int m_fd = -1;
};
