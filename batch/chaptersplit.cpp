#include "batch/chaptersplit.h"

#include <algorithm>

namespace ChapterSplit {

namespace {

QString describe(int index, const ChapterInfo &chapter)
{
    QString text = QStringLiteral("chapter %1").arg(index + 1);
    if (!chapter.title.isEmpty())
        text += QStringLiteral(" \"%1\"").arg(chapter.title);
    return text;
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
        const QString name = describe(int(i), c);
        const qint64 start = qMax<qint64>(0, c.startMs);
        qint64 end = c.endMs;
        const qint64 nextStart = i + 1 < chapters.size() ? chapters.at(i + 1).startMs : -1;
        if (end < 0)
            end = nextStart >= 0 ? nextStart : durationMs;
        if (durationMs > 0 && start >= durationMs) {
            result.notes << QStringLiteral("%1: starts after the end of the video, skipped").arg(name);
            continue;
        }
        if (end >= 0 && end <= start) {
            result.notes << QStringLiteral("%1: empty, skipped").arg(name);
            continue;
        }
        if (nextStart >= 0 && end > nextStart) {
            if (nextStart <= start) {
                result.notes << QStringLiteral("%1: starts with the next chapter, skipped").arg(name);
                continue;
            }
            result.notes << QStringLiteral("%1: overlaps the next chapter, cut where that starts").arg(name);
            end = nextStart;
        }
        if (durationMs > 0 && end > durationMs) {
            result.notes << QStringLiteral("%1: runs past the end of the video, cut there").arg(name);
            end = durationMs;
        }
        if (end <= start) {
            // Neither an end of its own, a next chapter nor a known length.
            result.notes << QStringLiteral("%1: no known end, skipped").arg(name);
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
