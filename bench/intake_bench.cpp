// Measures the file intake in process and the painting of a long list.
//
//   qs_bench_intake intake <file>...   probe (in the program's reading
//                                      helpers) + thumbnail of every file, as
//                                      the intake worker does; prints the rows
//   qs_bench_intake paint <rows> [w h [png]]  paints full screens of a list of
//                                      <rows> rows; prints the median time per
//                                      screen (and saves the first screen)

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

#include "listview/conversionlist.h"
#include "list/intakeworker.h"
#include "media/mediareader.h"
#include "listview/thumbnail.h"

// Runs the intake worker over every file and prints how many rows and thumbnails came back. The
// exit status is 0 only when each file gave one row.
static int runIntake(const QStringList &files)
{
    // Read as the program reads: in its helpers.
    MediaReader::useHelper(QStringLiteral(QS_PROGRAM_PATH), {QStringLiteral("--read-media")});
    // Nothing ever sets this flag, so the worker always runs to the end. The worker holds it by
    // reference, which is why it must live until wait() returns.
    std::atomic_bool cancelled{false};
    IntakeWorker worker({}, files, false, false, cancelled);
    worker.setThumbnailMaker(&makeCompressedThumbnail);
    worker.start();
    // Blocks until the worker thread is done, so results() is read only once it is complete.
    worker.wait();
    const MediaEntryList rows = worker.results();
    int thumbs = 0;
    for (const MediaEntry &r : rows)
        thumbs += r.thumbnail.isEmpty() ? 0 : 1;
    std::printf("rows %lld thumbnails %d\n", static_cast<long long>(rows.size()), thumbs);
    return rows.size() == files.size() ? 0 : 1;
}

// Lists synthetic rows that all share one compressed thumbnail, then renders 40 screens spread
// across the list and prints the median time for each.
static int runPaint(int rows, int width, int height, const QString &saveAs)
{
    ConversionList list;
    list.resize(width, height);
    MediaEntryList records;
    records.reserve(rows);
    QImage picture(120, 75, QImage::Format_RGB888);
    picture.fill(QColor(40, 90, 160));
    const QByteArray thumb = compressThumbnail(picture);
    for (int i = 0; i < rows; ++i) {
        MediaEntry r;
        r.fileName = QStringLiteral("/media/videos/clip %1.mkv").arg(i);
        r.title = QStringLiteral("clip %1").arg(i);
        r.videoFormat = QStringLiteral("h264");
        r.format = QStringLiteral("h264/aac");
        r.resolution = QStringLiteral("1920x1080");
        r.duration = QStringLiteral("00:42:17");
        r.fileSize = 1234567890LL + i;
        r.state = RowState::Ready;
        // Rows 0, 7, 14 and so on have no video, so the painted screens mix both kinds of row.
        r.hasVideo = (i % 7) != 0;
        r.audioTracks = QStringList{QStringLiteral("English aac stereo"), QStringLiteral("German ac3 5.1(side)")};
        r.thumbnail = thumb;
        records.append(r);
    }
    list.fileModel()->appendRows(records);
    list.show();
    QApplication::processEvents();

    QImage target(list.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    // Screens across the list: top, middle, end, and in between.
    const int steps = 40;
    for (int s = 0; s < steps; ++s) {
        // Target row is (rows-1)*s/39: s=0 is the top and s=39 the last row. With rows=1000 and
        // s=20 that is 999*20/39 = 512. The qint64 keeps the product from overflowing for large
        // lists.
        list.scrollTo(list.fileModel()->index(int(qint64(rows - 1) * s / (steps - 1)), 0),
                      QAbstractItemView::PositionAtTop);
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        {
            QPainter p(&target);
            list.viewport()->render(&p);
        }
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    if (!saveAs.isEmpty()) {
        // The saved picture shows the top of the list with the second row selected, so the
        // selected look appears in it.
        list.scrollToTop();
        list.selectionModel()->select(list.fileModel()->index(1, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QApplication::processEvents();
        list.viewport()->grab().save(saveAs);
    }
    std::sort(ms.begin(), ms.end());
    // Counts rows fully visible plus one for the partly shown row at the bottom.
    const int visible = height / list.nodeHeight() + 1;
    std::printf("paint: %.2f ms per full screen (%d rows visible, %dx%d, %d rows listed)\n", ms[ms.size() / 2], visible,
                width, height, rows);
    return 0;
}

int main(int argc, char *argv[])
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Intake needs no widgets, so a QCoreApplication is enough; paint needs a QApplication.
    if (mode == QLatin1String("intake")) {
        QCoreApplication app(argc, argv);
        return runIntake(app.arguments().mid(2));
    }
    if (mode == QLatin1String("paint") && argc > 2) {
        // An empty platform defaults to offscreen, so painting works without a display, while a
        // platform already set is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        // Width and height are read only when both are given; otherwise the screen is 1280×1024.
        const int w = argc > 4 ? atoi(argv[3]) : 1280;
        const int h = argc > 4 ? atoi(argv[4]) : 1024;
        return runPaint(atoi(argv[2]), w, h, argc > 5 ? QString::fromLocal8Bit(argv[5]) : QString());
    }
    std::fprintf(stderr, "usage: %s intake <file>... | paint <rows> [width height [png]]\n", argv[0]);
    return 2;
}
