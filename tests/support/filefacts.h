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

} // namespace QsTest
