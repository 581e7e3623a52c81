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
    // The last piece reads on to the end of the track, which may last a
    // little longer or shorter than the video says: endMs is then only
    // what the video's length promises.
    bool toEnd = false;
    qint64 lengthMs() const { return endMs - startMs; }
};

struct Plan
{
    QList<Piece> pieces; // in time order; empty: the video is converted whole
    // What was done about chapters that could not be taken as they are,
    // one line each ("chapter 2 "Intro": empty, skipped").
    QList<Reason> notes;
};

// Sound outside every chapter longer than this has a piece of its own;
// shorter stretches go to the chapter beside them.
constexpr qint64 LooseSoundMs = 5000;

// The pieces of a video of `durationMs` (-1 unknown) with `chapters`: a
// chapter runs to its end, else to the next one's start, else to the end
// of the video. A chapter of no length is skipped, one that runs into the
// next is cut where the next starts, one that runs past the end of the
// video is cut there, one that starts at or past the end is skipped.
// Together the pieces hold the whole track: the sound before the first
// chapter goes to it, that after a chapter (before the next one or the
// end) to that chapter, or to a piece of its own when longer than
// LooseSoundMs; the last piece runs to the end of the track.
Plan plan(const QList<ChapterInfo> &chapters, qint64 durationMs);

} // namespace ChapterSplit
