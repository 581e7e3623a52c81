// Plays one file in the preview player at the side pane's size (319×200)
// until its end, then prints the media length and the picture's offset from
// the sound clock, sampled every 100 ms.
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
    int rc = 1;
    QObject::connect(player, &PlayerControl::endOfFile, [&] {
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
    return rc;
}
