// Plays one file in the preview player at the side pane's size (319×200)
// until its end, then prints the media length, the picture's offset from
// the sound clock (sampled every 100 ms) and how late the pictures reached
// the screen against the playback clock (the first picture, then median,
// 99th percentile, maximum, and how many were later than one frame
// interval).
//
// usage: bench_player <file>

#include "player/playercontrol.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_player <file>\n");
        return 2;
    }
    QWidget host;
    host.resize(319, 200);
    auto *player = new PlayerControl(&host);
    player->setGeometry(0, 0, 319, 200);
    host.show();

    std::vector<long long> offsets;
    long long duration = -1;
    double frameRate = 0;
    PlayerControl::PictureTiming timing;
    int rc = 1;
    QObject::connect(player, &PlayerControl::endOfFile, [&] {
        // Still playing here: the player stops right after this receiver.
        timing = player->pictureTiming();
        rc = 0;
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        const long long v = player->position();
        const long long a = player->audioPosition();
        if (v >= 0 && a >= 0)
            offsets.push_back(v - a);
    });
    // Start once the first paint has bound SDL to the widget.
    QTimer starter;
    QObject::connect(&starter, &QTimer::timeout, [&] {
        if (!player->outputReady())
            return;
        starter.stop();
        player->setUrl(QString::fromLocal8Bit(argv[1]));
        if (!player->play()) {
            std::fprintf(stderr, "play failed: %s\n", qPrintable(player->lastErrorString()));
            app.exit(1);
            return;
        }
        duration = player->duration();
        frameRate = player->videoFrameRate();
        sampler.start(100);
    });
    starter.start(10);
    app.exec();

    long long median = 0;
    if (!offsets.empty()) {
        std::sort(offsets.begin(), offsets.end());
        median = offsets[offsets.size() / 2];
    }
    std::printf("media_ms %lld av_offset_ms %lld samples %zu\n", duration, median, offsets.size());

    // The first picture after the start is timed by a sound clock that
    // starts where the first sound frame kept after it lies, so it is
    // reported on its own; the rest is steady playback.
    const double first = timing.lateMs.empty() ? 0.0 : double(timing.lateMs.front());
    std::vector<float> late(timing.lateMs.begin() + (timing.lateMs.empty() ? 0 : 1), timing.lateMs.end());
    std::sort(late.begin(), late.end());
    const double interval = frameRate > 0 ? 1000.0 / frameRate : 0;
    auto at = [&late](double q) { return late.empty() ? 0.0 : double(late[size_t(q * double(late.size() - 1))]); };
    const auto beyond = std::count_if(late.begin(), late.end(), [interval](float v) { return v > interval; });
    std::printf("shown %lld superseded %lld late_first_ms %.1f late_median_ms %.1f late_p99_ms %.1f late_max_ms %.1f "
                "frame_interval_ms %.1f late_beyond_interval %lld\n",
                static_cast<long long>(timing.shown), static_cast<long long>(timing.superseded), first, at(0.5),
                at(0.99), at(1.0), interval, static_cast<long long>(beyond));
    return rc;
}
