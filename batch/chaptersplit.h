#pragma once

// How a video with chapters is split into one output per chapter: which
// chapters make a file and over which span. Pure work on the probe's
// chapter list; nothing here touches the disk.

#include "engine/reason.h"
#include "media/mediatags.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ChapterSplit {

// One output of a split.
struct Piece
{
    int number = 0; // from 1, counting the pieces kept
    qint64 startMs = 0;
    qint64 endMs = 0; // after startMs
    QString title;    // the chapter's title, else "Chapter <n>"
    qint64 lengthMs() const { return endMs - startMs; }
};

struct Plan
{
    QList<Piece> pieces; // in time order; empty: the video is converted whole
    // What was done about chapters that could not be taken as they are,
    // one line each ("chapter 2 "Intro": empty, skipped").
    QList<Reason> notes;
};

// The pieces of a video of `durationMs` (-1 unknown) with `chapters`: a
// chapter runs to its end, else to the next one's start, else to the end
// of the video. A chapter of no length is skipped, one that runs into the
// next is cut where the next starts, one that runs past the end of the
// video is cut there, one that starts at or past the end is skipped.
Plan plan(const QList<ChapterInfo> &chapters, qint64 durationMs);

} // namespace ChapterSplit
