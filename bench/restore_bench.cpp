// Times restoring a saved list: `qs_bench_restore <folder> <rows>` makes
// <rows> empty "videos" in <folder>, saves a list of them (as the window
// would, with realistic facts per row), then reads it back into a list model
// the way the window does at start (file, decode, existence check of every
// video, one insertion) and prints the median of a few runs in ms.

#include "runs/liststate.h"
#include "runs/liststore.h"
#include "list/conversionlistmodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: qs_bench_restore <folder> <rows>\n");
        return 64;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int count = QByteArray(argv[2]).toInt();
    const QString videos = folder + QStringLiteral("/videos");
    QDir().mkpath(videos);

    std::vector<MediaEntry> rows;
    rows.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        MediaEntry e;
        e.fileName = videos + QStringLiteral("/holiday clip %1.mkv").arg(i, 5, 10, QLatin1Char('0'));
        QFile touch(e.fileName);
        if (!touch.exists() && !touch.open(QIODevice::WriteOnly))
            return 1;
        e.title = QFileInfo(e.fileName).completeBaseName();
        e.titleTag = QStringLiteral("Holiday %1").arg(i);
        e.format = QStringLiteral("h264/aac");
        e.videoFormat = QStringLiteral("h264");
        e.container = QStringLiteral("Matroska / WebM");
        e.duration = QStringLiteral("00:03:20");
        e.resolution = QStringLiteral("1920x1080");
        e.audioTracks = {QStringLiteral("English: aac, 48000 Hz, stereo"),
                         QStringLiteral("German: ac3, 48000 Hz, 5.1")};
        e.audioCodecs = {QStringLiteral("aac"), QStringLiteral("ac3")};
        e.audioFacts = {AudioTrackFacts{48000, 2, 8, 0}, AudioTrackFacts{48000, 6, 8, 0}};
        e.subtitles = {QStringLiteral("English: subrip")};
        e.fileSize = 50'000'000 + i;
        e.durationMs = 200'000;
        e.hasVideo = e.hasAudio = true;
        e.state = i % 3 == 0 ? RowState::Done : RowState::Ready;
        if (e.state == RowState::Done)
            e.output = folder + QStringLiteral("/out/") + e.title + QStringLiteral(".mp3");
        rows.push_back(e);
    }
    const QString stateFolder = folder + QStringLiteral("/state");
    QDir().mkpath(stateFolder);
    const QByteArray bytes = ListState::encode(rows);
    if (!ListStore::writeFile(stateFolder + QStringLiteral("/list.state"), bytes))
        return 1;

    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer clock;
        clock.start();
        ListStore store(stateFolder);
        ListStore::Loaded loaded = store.load();
        ConversionListModel model;
        model.appendRows(loaded.rows, ConversionListModel::Origin::Saved);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (model.count() != count)
            return 1;
        times.push_back(ms);
    }
    // The decoding alone, for where the time goes.
    std::vector<double> decodes;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer clock;
        clock.start();
        if (!ListState::decode(bytes))
            return 1;
        decodes.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::sort(decodes.begin(), decodes.end());
    std::printf("%d rows, %.1f MB, decoding %.1f ms: %.1f ms\n", count, double(bytes.size()) / 1e6,
                decodes[decodes.size() / 2], times[times.size() / 2]);
    return 0;
}
