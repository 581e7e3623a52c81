#pragma once

// File names are bytes on Linux, and not every name is valid UTF-8. A QString
// cannot carry such bytes through QFile::encodeName/decodeName (Qt turns them
// into U+FFFD), so paths that may hold them go through these two instead:
// every byte that is not part of valid UTF-8 becomes the lone low surrogate
// U+DC80..U+DCFF in the QString and turns back into the same byte. Names that
// are valid UTF-8 read exactly as QFile::decodeName reads them.
//
// Qt's own file classes (QFile, QFileInfo, QDir) must not be given a path
// holding such a byte: they would look for another name.

#include <QByteArray>
#include <QString>

namespace LocalPath {

QString decode(const QByteArray &bytes);
QByteArray encode(const QString &path);
// Whether `path` holds bytes that are not valid UTF-8 (see decode()).
bool hasRawBytes(const QString &path);

// lstat() of the name: true when anything, even a dangling link, is there.
bool exists(const QString &path);
// The size of the file (following links); -1 when it cannot be read.
qint64 size(const QString &path);
// realpath(): empty when the path does not resolve.
QString canonical(const QString &path);
// Writes a folder's entries (a rename, a new name) through to the disk. 0 or
// an errno value; file systems that cannot sync a folder have nothing to write.
int syncFolder(const QString &folder);

// A name for an existing file that any reader taking UTF-8 can open: the
// path itself where it is valid UTF-8, else "/proc/self/fd/<n>" of a
// descriptor held as long as this object lives.
class ReadableName
{
public:
    explicit ReadableName(const QString &path);
    ~ReadableName();
    ReadableName(const ReadableName &) = delete;
    ReadableName &operator=(const ReadableName &) = delete;

    const QString &path() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace LocalPath
