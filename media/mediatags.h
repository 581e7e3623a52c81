#pragma once

// What a probe records of a file's tags and chapters, in plain Qt types so
// that list records can hold them without the FFmpeg headers.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <utility>

// One chapter of a file: where it starts and ends and its title (may be empty).
struct ChapterInfo
{
    qint64 startMs = 0;
    qint64 endMs = -1; // -1 when the file does not say
    QString title;
};

// A descriptive tag of a file: lower-case key ("artist") and its value.
using TagPair = std::pair<QString, QString>;
using TagList = QList<TagPair>;
