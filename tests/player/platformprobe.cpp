// Start-up as the program does it, for tst_platformchoice: applies the
// platform choice (unless told not to), makes the QApplication, then plays
// a clip in the preview and reports on stdout which platform it started on,
// how the pictures are shown and how far playback got.
//
// usage: platformprobe [--no-choice] <file>

#include "runs/platformchoice.h"
#include "player/playercontrol.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    const bool choose = !(argc > 1 && std::strcmp(argv[1], "--no-choice") == 0);
    if (argc < 2 + (choose ? 0 : 1)) {
        std::fprintf(stderr, "usage: platformprobe [--no-choice] <file>\n");
        return 2;
    }
    // As the program does: the check's X connection stays until Qt has its own.
    XServerConnection xServer;
    const QByteArray chosen = choose ? applyPlatformChoice(&xServer) : QByteArray();
    QApplication app(argc, argv);
    xServer.close();
    const QString file = QString::fromLocal8Bit(argv[argc - 1]);

    QWidget host;
    host.resize(319, 200);
    auto *player = new PlayerControl(&host);
    player->setGeometry(0, 0, 319, 200);
    host.show();

    int rc = 1;
    int64_t reached = -1;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (clock.elapsed() > 20000) {
            app.exit(1);
            return;
        }
        if (!player->isPlaying()) {
            if (!player->outputReady())
                return;
            player->setUrl(file);
            if (!player->play()) {
                std::fprintf(stderr, "play failed: %s\n", qPrintable(player->lastErrorString()));
                app.exit(1);
            }
            return;
        }
        reached = player->position();
        if (reached >= 500 && player->pictureTiming().shown > 0) {
            rc = 0;
            app.exit(0);
        }
    });
    poll.start(20);
    app.exec();
    std::printf("chosen=%s platform=%s output=%s position=%lld\n", chosen.isEmpty() ? "-" : chosen.constData(),
                qPrintable(QGuiApplication::platformName()),
                PlayerControl::videoOutput() == PlayerControl::VideoOutput::Sdl ? "sdl" : "image",
                static_cast<long long>(reached));
    player->stop();
    return rc;
}
