#pragma once

// The picture side of the preview: scales a decoded frame to exactly the
// size it is shown at and puts it on the widget, one of two ways: into an SDL
// texture drawn on the widget's own X11 window, or into a QImage that the
// widget paints (where SDL has no X11 window). Also the idle picture.

#include "media/ffmpegpointers.h"
#include "sdllibrary.h"

#include <QImage>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

class VideoSink
{
public:
    using ErrorReport = std::function<void(const QString &)>;

    // `sdlOutput`: draw through SDL into `widget`'s X11 window.
    VideoSink(QWidget *widget, bool sdlOutput, ErrorReport report);
    ~VideoSink() { destroyWindow(); }
    VideoSink(const VideoSink &) = delete;
    VideoSink &operator=(const VideoSink &) = delete;

    bool sdlOutput() const { return m_sdl; }
    // SDL's window and renderer exist, or the widget has been painted once.
    bool ready() const;
    SDL_Renderer *renderer() const { return m_renderer.get(); }
    bool hasWindow() const { return bool(m_window); }
    // SDL path: binds SDL to the widget's window (once); GUI thread.
    void createWindow();
    // Textures belong to the renderer, the renderer to the window.
    void destroyWindow();

    // A stream starts: its picture size and format; the output is cleared.
    void begin(int width, int height, AVPixelFormat format, int codedWidth, int codedHeight);
    // The stream ends: everything made for it goes.
    void end();
    // There is somewhere to draw a picture into.
    bool hasTarget() const { return m_sdl ? bool(m_texture) : !m_frameImage.isNull(); }

    // Scales `frame` (sample aspect ratio `sar`) to the fitted size and draws
    // it; false when SDL refused the picture.
    bool show(const AVFrame *frame, AVRational sar);
    // Keeps the fitted size in step with the frame without drawing it.
    void clear();
    void present();
    void drawBackground();
    void redraw();
    void resized();

    // Image path, from paintEvent: the current picture, or the idle one when
    // `idle`.
    void paint(QPainter &painter, bool idle);

    // Image path: the idle picture as painted last, at the widget's device
    // pixel ratio (null before the first paint or without a picture).
    const QImage &idlePicture() const { return m_backgroundImage; }

    // Fits a w×h picture into the widget (device pixels) with the sample
    // aspect ratio of the last picture shown.
    void calcVideoSize(int w, int h, SDL_Rect &rect) const;
    int pixelWidth() const;
    int pixelHeight() const;

private:
    void setupScaler();
    void drawPicture();
    // True when `renderer` is SDL's OpenGL one on an OpenGL that runs on the
    // processor (Mesa's llvmpipe and softpipe).
    static bool openGlOnProcessor(SDL_Renderer *renderer);
    static QString backgroundPath();
    void fail(const QString &what);

    QWidget *m_widget;
    const bool m_sdl;
    ErrorReport m_report;

    SdlWindowPtr m_window;
    SdlRendererPtr m_renderer;
    SdlTexturePtr m_texture;
    SdlTexturePtr m_background;
    int m_backWidth = 0;
    int m_backHeight = 0;
    bool m_textureValid = false;
    SwsContextPtr m_sws;
    FramePtr m_scaled;

    // Size the picture is fitted by: the last shown frame's, at first the stream's.
    int m_fitWidth = 0;
    int m_fitHeight = 0;
    AVRational m_sar{0, 0};
    int m_currentWidth = 0;
    int m_currentHeight = 0;
    AVPixelFormat m_currentFormat = AV_PIX_FMT_NONE;
    int m_sourceWidth = 0;
    int m_sourceHeight = 0;

    // Image output: the scaled picture, what the widget shows, and the idle picture.
    enum class Scene { Blank, Picture, Background };
    QImage m_frameImage;
    Scene m_scene = Scene::Blank;
    Scene m_paintedScene = Scene::Blank;
    bool m_frameDirty = false;
    QImage m_backgroundSource; // as the file has it
    QImage m_backgroundImage;  // scaled for the widget's pixel ratio
    bool m_painted = false;
};
