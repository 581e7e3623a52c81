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

} // namespace

Plan plan(const QList<ChapterInfo> &given, qint64 durationMs)
{
    Plan result;
    // Containers keep chapters in time order, but a hand-made list need not be.
    QList<ChapterInfo> chapters = given;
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
        if (end >= 0 && end <= start) {
            result.notes << Reason(ReasonKind::ChapterEmpty, {}, name);
            continue;
        }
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
        p.number = int(result.pieces.size()) + 1;
        p.startMs = start;
        p.endMs = end;
        p.title = c.title;
        result.pieces << p;
    }
    for (Piece &p : result.pieces)
        if (p.title.trimmed().isEmpty())
            p.title = QStringLiteral("Chapter %1").arg(p.number);
    return result;
}

} // namespace ChapterSplit
