// Measures what a long conversion list costs: the resident memory each row
// adds to the program, and the time to paint one full screen of it.
//
//   qs_bench_memory <width> <height> <file>...
//
// Takes every file in through the intake worker (probe, thumbnail, record,
// as a real run does), appends the records as rows of a shown list, drops
// the run's results, then paints full screens at spots across the list.
// Resident memory is read before the run (after a warm-up run that loads
// FFmpeg, the thumbnailer and the picture codecs) and after the painting.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>
#include <vector>

#include "listview/conversionlist.h"
#include "list/intakeworker.h"
#include "listview/thumbnailcache.h"
#include "listview/thumbnail.h"

namespace {

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

qint64 heapBytes()
{
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
}

MediaEntryList intake(const QStringList &files)
{
    std::atomic_bool cancelled{false};
    IntakeWorker worker({}, files, false, false, cancelled);
    worker.setThumbnailMaker(&makeCompressedThumbnail);
    worker.start();
    worker.wait();
    return worker.takeResults();
}

// Paints the viewport into `target` and returns the time in milliseconds.
double paintScreen(ConversionList &list, QImage &target)
{
    QElapsedTimer t;
    t.start();
    {
        QPainter p(&target);
        list.viewport()->render(&p);
    }
    return t.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <width> <height> <file>...\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int width = atoi(argv[1]);
    const int height = atoi(argv[2]);
    const QStringList files = app.arguments().mid(3);

    ConversionList list;
    list.resize(width, height);
    list.show();
    QApplication::processEvents();
    QImage target(list.viewport()->size(), QImage::Format_ARGB32_Premultiplied);

    // Warm-up: one small run, listed, painted and cleared again, so that the
    // libraries, icons and fonts are in before the baseline is taken.
    {
        const MediaEntryList warm = intake(files.mid(0, 8));
        list.fileModel()->appendRows(warm);
    }
    QApplication::processEvents();
    paintScreen(list, target);
    list.fileModel()->clear();
    QApplication::processEvents();
    const qint64 rss0 = residentBytes();
    const qint64 heap0 = heapBytes();

    QElapsedTimer intakeTime;
    intakeTime.start();
    qint64 thumbBytes = 0;
    {
        const MediaEntryList records = intake(files);
        for (const MediaEntry &r : records)
            thumbBytes += r.thumbnail.size();
        list.fileModel()->appendRows(records);
    } // the run's results go; the rows keep what they share with them
    const double intakeSeconds = intakeTime.elapsed() / 1000.0;
    QApplication::processEvents();
    const int rows = list.fileModel()->count();
    if (rows == 0) {
        std::fprintf(stderr, "no rows listed\n");
        return 1;
    }

    // Full screens at spots across the list: each one shows rows not painted
    // before (their thumbnails are decoded), then the same screen again.
    std::vector<double> cold, warm;
    const int steps = 40;
    for (int s = 0; s < steps; ++s) {
        list.scrollTo(list.fileModel()->index(int(qint64(rows - 1) * s / (steps - 1)), 0),
                      QAbstractItemView::PositionAtTop);
        QApplication::processEvents();
        cold.push_back(paintScreen(list, target));
        warm.push_back(paintScreen(list, target));
    }
    const qint64 rss1 = residentBytes();
    const qint64 heap1 = heapBytes();

    const double perRow = double(rss1 - rss0) / rows / 1024.0;
    std::printf("rows %d taken in (%.1f s); thumbnails %.2f KB on average\n", rows, intakeSeconds,
                double(thumbBytes) / rows / 1024.0);
    std::printf("heap: %.2f KB per row; record %zu bytes; %d pictures decoded, %d kept\n",
                double(heap1 - heap0) / rows / 1024.0, sizeof(MediaEntry), int(list.thumbnailCache()->decodeCount()),
                list.thumbnailCache()->count());
    std::printf("resident: %.1f MB before, %.1f MB with the rows\n", rss0 / 1048576.0, rss1 / 1048576.0);
    std::printf("paint: %.2f ms per full screen of new rows (max %.2f), %.2f ms repainted "
                "(%dx%d, %d rows visible)\n",
                median(cold), *std::max_element(cold.begin(), cold.end()), median(warm), width, height,
                height / list.nodeHeight() + 1);
    std::printf("memory: %.2f KB per row (goal <= 15)\n", perRow);
    return 0;
}
