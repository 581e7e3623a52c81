#include "sdlruntime.h"

#include "playerlog.h"
#include "sdllibrary.h"

#include <QGuiApplication>

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstdio>

namespace {
// All of it is touched on the GUI thread only.
int g_refCount = 0;
bool g_sdlReady = false;
bool g_audioReady = false;
bool g_sdlVideo = false;
bool g_outputLogged = false;
QString g_startupError;
} // namespace

void SdlRuntime::acquire()
{
    if (g_refCount++ != 0)
        return;
    g_sdlReady = false;
    g_audioReady = false;
    g_sdlVideo = false;
    g_startupError.clear();
    const SdlLibrary &lib = sdl();
    if (lib.loaded) {
        // SDL must not take over SIGINT/SIGTERM from the application, and it
        // has to set up OpenGL on the widget's window it did not create itself.
        lib.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        lib.SDL_SetHint(SDL_HINT_VIDEO_FOREIGN_WINDOW_OPENGL, "1");
        // Where the software renderer is used, its window surface goes to the
        // X server directly, not through OpenGL once more.
        lib.SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (lib.SDL_Init(SDL_INIT_TIMER) != 0)
            g_startupError = QStringLiteral("SDL_Init-Error: %1").arg(QString::fromUtf8(lib.SDL_GetError()));
    } else {
        g_startupError = QStringLiteral("SDL library: %1").arg(lib.error);
    }
    if (!g_startupError.isEmpty()) {
        qCWarning(lcPlayer) << "SDL did not start:" << g_startupError;
        if (!g_outputLogged) {
            g_outputLogged = true;
            std::fprintf(stderr, "preview: no pictures and no sound (%s)\n", qPrintable(g_startupError));
        }
        return;
    }
    g_sdlReady = true;

    // SDL binds to the widget's X11 window. On any other platform the id it
    // would get is no X window (and Xlib kills the process over it), so the
    // widget paints the pictures itself there.
    const QString platform = QGuiApplication::platformName();
    QString imageReason;
    // Only SDL's X11 driver can bind to an X11 window; in a Wayland session
    // SDL would try its Wayland driver first. SDL_VIDEODRIVER still wins.
    if (platform == QLatin1String("xcb"))
        lib.SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (platform != QLatin1String("xcb")) {
        imageReason = QStringLiteral("the %1 platform has no X11 window for SDL").arg(platform);
    } else if (lib.SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        imageReason = QStringLiteral("SDL video: %1").arg(QString::fromUtf8(lib.SDL_GetError()));
        qCWarning(lcPlayer) << "SDL video did not start:" << imageReason;
    } else if (!lib.SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1")) {
        imageReason = QStringLiteral("SDL_SetHint LinearTexturRendering not set");
        lib.SDL_QuitSubSystem(SDL_INIT_VIDEO);
    } else {
        lib.SDL_ShowCursor(0);
        g_sdlVideo = true;
    }
    // Sound on its own, so a machine without a sound device still shows pictures.
    g_audioReady = lib.SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!g_audioReady)
        qCWarning(lcPlayer) << "SDL sound did not start:" << lib.SDL_GetError();

    if (!g_outputLogged) {
        g_outputLogged = true;
        if (g_sdlVideo)
            std::fprintf(stderr, "preview: pictures drawn by SDL into the X11 window\n");
        else
            std::fprintf(stderr, "preview: pictures painted by Qt (%s)\n", qPrintable(imageReason));
    }
}

void SdlRuntime::release()
{
    if (g_refCount <= 0)
        return;
    if (--g_refCount == 0) {
        avformat_network_deinit();
        if (sdl().loaded)
            sdl().SDL_Quit();
        g_sdlReady = false;
        g_audioReady = false;
        g_sdlVideo = false;
    }
}

bool SdlRuntime::ready()
{
    return g_sdlReady;
}
bool SdlRuntime::audioReady()
{
    return g_audioReady;
}
bool SdlRuntime::videoReady()
{
    return g_sdlReady && g_sdlVideo;
}
QString SdlRuntime::startupError()
{
    return g_startupError;
}
