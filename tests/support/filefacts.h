#pragma once

// What a finished audio file holds, read back with the FFmpeg libraries: the
// tests compare it with what the conversion should have written.

#include <QHash>
#include <QString>
#include <QStringList>

namespace QsTest {

struct FileFacts
{
    QHash<QString, QString> tags; // lower-case keys; the container's win over a stream's
    QStringList chapters;         // the chapters' titles
    double seconds = -1;          // the audio stream's length, else the container's
    bool picture = false;         // an attached picture, or an Ogg picture comment
    bool ok = false;              // the file could be opened and read
};

FileFacts readFileFacts(const QString &path);

// The tags of a file as library software reads them: mutagen, run with
// Debian's Python. Keys as mutagen names them ("TIT2", "COMM::rus", "trkn",
// "title" for Vorbis comments); values as text, several joined by "\n", a
// number pair as "3/12", a picture as "<picture>".
struct LibraryTags
{
    QHash<QString, QString> tags;
    bool available = false; // mutagen is installed
    bool ok = false;        // it read the file
    QString error;
};
LibraryTags readLibraryTags(const QString &path);

} // namespace QsTest
