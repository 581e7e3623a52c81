/*
 * Works out a video's chapters as spans of output files. plan() sorts a copy of the chapters by
 * start and gives each an end. It drops or trims the chapters that are empty, run into the next
 * one or pass the video's length, and writes a note for each. cover() then stretches pieces or
 * adds loose ones so that the whole track is kept. Last, plan() numbers the pieces and names those
 * without a title.
 */
#include "batch/chaptersplit.h"

#include <algorithm>

namespace ChapterSplit {

namespace {

Reason describe(int index, const ChapterInfo &chapter)
{
    if (chapter.title.isEmpty())
        return Reason::numbered(ReasonKind::ChapterName, index + 1);
    return Reason(ReasonKind::ChapterNameTitled, {QString::number(index + 1), chapter.title});
}

// "0:01:05", with milliseconds where there are any ("0:01:05.250").
QString timeText(qint64 ms)
{
    // A negative time shows as 0:00:00, and hours are not padded: 3725250 ms gives 1:02:05.250.
    const qint64 s = qMax<qint64>(0, ms) / 1000;
    QString text = QStringLiteral("%1:%2:%3")
                       .arg(s / 3600)
                       .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                       .arg(s % 60, 2, 10, QLatin1Char('0'));
    if (ms % 1000 != 0)
        text += QStringLiteral(".%1").arg(ms % 1000, 3, 10, QLatin1Char('0'));
    return text;
}

// Stretches shorter than this are the timing of the chapters, not sound
// anyone would miss: they are taken in without a note.
constexpr qint64 NotedMs = 100;

// Makes `pieces` (in time order, not overlapping) cover the track from 0
// to `durationMs` (-1 unknown), noting what was added where.
void cover(QList<Piece> &pieces, const QList<Reason> &names, qint64 durationMs, QList<Reason> &notes)
{
    if (pieces.isEmpty())
        return;
    QList<Piece> covered;
    QList<Reason> coveredNames;
    // A loose piece has no chapter name, and its span is always noted.
    const auto loose = [&](qint64 from, qint64 to) {
        Piece p;
        p.startMs = from;
        p.endMs = to;
        covered << p;
        coveredNames << Reason();
        notes << Reason(ReasonKind::SoundOutsideChapters, {timeText(from), timeText(to)});
    };
    // A first chapter at 8000 ms leaves a loose piece from 0 to 8000. One at 3000 ms is moved to
    // start at 0, with a note. One at 50 ms is moved without a note.
    const qint64 lead = pieces.first().startMs;
    if (lead > LooseSoundMs) {
        loose(0, lead);
    } else if (lead > 0) {
        if (lead >= NotedMs)
            notes << Reason(ReasonKind::ChapterTakesBefore, {timeText(0), timeText(lead)}, names.first());
        pieces.first().startMs = 0;
    }
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        Piece p = pieces.at(i);
        // With the length unknown (-1), the last piece's gap counts as 0 and it keeps its end;
        // toEnd still reads it to the end of the track.
        const qint64 next = i + 1 < pieces.size() ? pieces.at(i + 1).startMs : durationMs;
        const qint64 gap = next >= 0 ? next - p.endMs : 0;
        // A chapter ending at 60000 ms, with the next one at 62000, is stretched to 62000. A 7000
        // ms gap becomes a loose piece after it instead.
        if (gap > 0 && gap <= LooseSoundMs) {
            if (gap >= NotedMs)
                notes << Reason(ReasonKind::ChapterTakesAfter, {timeText(p.endMs), timeText(next)}, names.at(i));
            p.endMs = next;
        }
        covered << p;
        coveredNames << names.at(i);
        if (gap > LooseSoundMs)
            loose(p.endMs, next);
    }
    // Set after the loop, so a loose piece at the tail, not the last chapter, is the one read to
    // the end.
    covered.last().toEnd = true;
    pieces = covered;
}

} // namespace

Plan plan(const QList<ChapterInfo> &given, qint64 durationMs)
{
    Plan result;
    // Containers keep chapters in time order, but a hand-made list need not be.
    QList<ChapterInfo> chapters = given;
    QList<Reason> names; // of the pieces kept
    // Chapters are numbered in sorted order. stable_sort keeps equal starts in their given order,
    // so of two chapters at one start the earlier is always dropped.
    std::stable_sort(chapters.begin(), chapters.end(),
                     [](const ChapterInfo &a, const ChapterInfo &b) { return a.startMs < b.startMs; });
    for (qsizetype i = 0; i < chapters.size(); ++i) {
        const ChapterInfo &c = chapters.at(i);
        const Reason name = describe(int(i), c);
        const qint64 start = qMax<qint64>(0, c.startMs);
        qint64 end = c.endMs;
        const qint64 nextStart = i + 1 < chapters.size() ? chapters.at(i + 1).startMs : -1;
        if (end < 0)
            end = nextStart >= 0 ? nextStart : durationMs;
        if (durationMs > 0 && start >= durationMs) {
            result.notes << Reason(ReasonKind::ChapterAfterEnd, {}, name);
            continue;
        }
        // end >= 0 keeps an unknown end (-1) from counting as empty here.
        if (end >= 0 && end <= start) {
            result.notes << Reason(ReasonKind::ChapterEmpty, {}, name);
            continue;
        }
        // A chapter from 0 to 70000 ms followed by one at 60000 is cut to end at 60000.
        if (nextStart >= 0 && end > nextStart) {
            if (nextStart <= start) {
                result.notes << Reason(ReasonKind::ChapterStartsWithNext, {}, name);
                continue;
            }
            result.notes << Reason(ReasonKind::ChapterOverlaps, {}, name);
            end = nextStart;
        }
        if (durationMs > 0 && end > durationMs) {
            result.notes << Reason(ReasonKind::ChapterPastEnd, {}, name);
            end = durationMs;
        }
        if (end <= start) {
            // Neither an end of its own, a next chapter nor a known length.
            result.notes << Reason(ReasonKind::ChapterNoEnd, {}, name);
            continue;
        }
        Piece p;
        p.startMs = start;
        p.endMs = end;
        p.title = c.title;
        result.pieces << p;
        names << name;
    }
    cover(result.pieces, names, durationMs, result.notes);
    // Numbering comes after cover(), so loose pieces are counted too and, having no title, are
    // named like untitled chapters.
    for (qsizetype i = 0; i < result.pieces.size(); ++i) {
        Piece &p = result.pieces[i];
        p.number = int(i) + 1;
        if (p.title.trimmed().isEmpty())
            p.title = QStringLiteral("Chapter %1").arg(p.number);
    }
    return result;
}

} // namespace ChapterSplit
