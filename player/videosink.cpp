#include "videosink.h"

#include "picturefit.h"
#include "playerlog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <cstring>

namespace {
// What SDL's texture takes, and the same layout for the scaler.
constexpr uint32_t SdlPixelFormat = SDL_PIXELFORMAT_IYUV;
constexpr AVPixelFormat SdlAvPixelFormat = AV_PIX_FMT_YUV420P;
} // namespace

VideoSink::VideoSink(QWidget *widget, bool sdlOutput, ErrorReport report)
    : m_widget(widget)
    , m_sdl(sdlOutput)
    , m_report(std::move(report))
{
}

void VideoSink::fail(const QString &what)
{
    qCWarning(lcPlayer) << what;
    m_report(what);
}

int VideoSink::pixelWidth() const
{
    return int(std::lround(m_widget->width() * m_widget->devicePixelRatioF()));
}

int VideoSink::pixelHeight() const
{
    return int(std::lround(m_widget->height() * m_widget->devicePixelRatioF()));
}

bool VideoSink::ready() const
{
    return m_sdl ? m_window && m_renderer : m_painted;
}

QString VideoSink::backgroundPath()
{
    // The current folder first (where the picture has always been looked
    // for), then the program's own folder, where the installation puts it.
    const QString name = QStringLiteral("background.png");
    if (QFileInfo::exists(name))
        return QDir::current().absoluteFilePath(name);
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    if (QFileInfo::exists(beside))
        return beside;
    return QString();
}

void VideoSink::createWindow()
{
    if (m_window || !m_sdl)
        return;
    const SdlLibrary &lib = sdl();
    m_window.reset(lib.SDL_CreateWindowFrom(reinterpret_cast<void *>(m_widget->winId())));
    if (!m_window) {
        fail(QStringLiteral("SDL_CreateWindowFrom-Error: %1").arg(QString::fromUtf8(lib.SDL_GetError())));
        destroyWindow();
        return;
    }
    // SDL never learns the widget's size by itself.
    lib.SDL_SetWindowSize(m_window.get(), pixelWidth(), pixelHeight());
    const uint32_t flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    m_renderer.reset(lib.SDL_CreateRenderer(m_window.get(), -1, flags));
    if (m_renderer && openGlOnProcessor(m_renderer.get())) {
        // The picture is small: SDL's own pixel code plus one image to the
        // X server costs far less than OpenGL emulated on the processor.
        m_renderer.reset();
        m_renderer.reset(lib.SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!m_renderer)
            m_renderer.reset(lib.SDL_CreateRenderer(m_window.get(), -1, flags));
    }
    if (!m_renderer) {
        fail(QStringLiteral("SDL_CreateRenderer: %1").arg(QString::fromUtf8(lib.SDL_GetError())));
        destroyWindow();
        return;
    }
    if (lib.SDL_SetRenderDrawColor(m_renderer.get(), 26, 33, 44, 255) < 0) {
        fail(QStringLiteral("SDL_SetRenderDrawColor: %1").arg(QString::fromUtf8(lib.SDL_GetError())));
        destroyWindow();
        return;
    }
    const QString bg = backgroundPath();
    if (!bg.isEmpty()) {
        if (lib.IMG_LoadTexture)
            m_background.reset(lib.IMG_LoadTexture(m_renderer.get(), bg.toUtf8().constData()));
        if (m_background) {
            lib.SDL_QueryTexture(m_background.get(), nullptr, nullptr, &m_backWidth, &m_backHeight);
            // Drawn at its size in logical pixels: smoothed where the screen
            // has more device pixels than the file.
            lib.SDL_SetTextureScaleMode(m_background.get(), SDL_ScaleModeLinear);
        }
    }
}

bool VideoSink::openGlOnProcessor(SDL_Renderer *renderer)
{
    // A renderer the user named (SDL_RENDER_DRIVER) stays.
    if (sdl().SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return false;
    SDL_RendererInfo info{};
    if (sdl().SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    // SDL's OpenGL renderer leaves its context current on this thread.
    using GetString = const unsigned char *(*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(sdl().SDL_GL_GetProcAddress("glGetString"));
    const unsigned char *name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!name)
        return false;
    const QByteArray text(reinterpret_cast<const char *>(name));
    return text.contains("llvmpipe") || text.contains("softpipe") || text.contains("Software Rasterizer");
}

void VideoSink::destroyWindow()
{
    m_texture.reset();
    m_textureValid = false;
    m_background.reset();
    m_backWidth = m_backHeight = 0;
    m_renderer.reset();
    m_window.reset();
}

void VideoSink::begin(int width, int height, AVPixelFormat format, int codedWidth, int codedHeight)
{
    m_fitWidth = m_currentWidth = width;
    m_fitHeight = m_currentHeight = height;
    m_currentFormat = format;
    m_sourceWidth = codedWidth;
    m_sourceHeight = codedHeight;
    setupScaler();
    clear();
    present();
}

void VideoSink::end()
{
    m_texture.reset();
    m_textureValid = false;
    m_frameImage = QImage();
    m_scene = Scene::Blank;
    m_scaled.reset();
    m_sws.reset();
    m_fitWidth = m_fitHeight = 0;
    m_sar = AVRational{0, 0};
}

void VideoSink::setupScaler()
{
    if (m_currentWidth <= 0 || m_currentHeight <= 0 || m_sourceWidth <= 0 || m_sourceHeight <= 0)
        return;
    // Shrinking (the usual case: a film into the side pane) averages the
    // covered source area, which is at least as smooth as bilinear filtering
    // and needs about 40 % less time; enlarging stays bilinear.
    const int flags = m_currentWidth < m_sourceWidth && m_currentHeight < m_sourceHeight ? SWS_AREA : SWS_BILINEAR;
    // AV_PIX_FMT_RGB32 is QImage::Format_RGB32's layout (0xffRRGGBB words).
    const AVPixelFormat target = m_sdl ? SdlAvPixelFormat : AV_PIX_FMT_RGB32;
    m_sws.reset(sws_getCachedContext(m_sws.release(), m_sourceWidth, m_sourceHeight, m_currentFormat, m_currentWidth,
                                     m_currentHeight, target, flags, nullptr, nullptr, nullptr));
    if (!m_sdl) {
        m_textureValid = false;
        m_frameImage = QImage(m_currentWidth, m_currentHeight, QImage::Format_RGB32);
        if (m_frameImage.isNull()) {
            fail(QStringLiteral("Video-decode-frame could not be allocated."));
            return;
        }
        m_frameImage.setDevicePixelRatio(m_widget->devicePixelRatioF());
        m_frameImage.fill(Qt::black);
        return;
    }
    m_scaled.reset(av_frame_alloc());
    if (!m_scaled) {
        fail(QStringLiteral("Video-decode-frame could not be allocated."));
        return;
    }
    m_scaled->width = m_currentWidth;
    m_scaled->height = m_currentHeight;
    m_scaled->format = SdlAvPixelFormat;
    if (av_frame_get_buffer(m_scaled.get(), 0) < 0) {
        fail(QStringLiteral("paint:av_frame_get_buffer"));
        return;
    }
    if (m_scaled->buf[0])
        memset(m_scaled->buf[0]->data, 0, m_scaled->buf[0]->size);
    m_texture.reset();
    m_textureValid = false;
    if (!m_renderer)
        return;
    m_texture.reset(sdl().SDL_CreateTexture(m_renderer.get(), SdlPixelFormat, SDL_TEXTUREACCESS_STREAMING,
                                            m_currentWidth, m_currentHeight));
    if (!m_texture)
        fail(QStringLiteral("SDL_CreateTexture: %1").arg(QString::fromUtf8(sdl().SDL_GetError())));
    else
        // Made at exactly the shown size, so it is copied pixel for pixel:
        // filtering would only cost time.
        sdl().SDL_SetTextureScaleMode(m_texture.get(), SDL_ScaleModeNearest);
}

bool VideoSink::show(const AVFrame *frame, AVRational sar)
{
    // Fitted by the frame's own size: it follows a size change in the
    // stream, and a reduced-resolution decode keeps the shape.
    m_fitWidth = frame->width;
    m_fitHeight = frame->height;
    SDL_Rect rect{0, 0, 0, 0};
    calcVideoSize(m_fitWidth, m_fitHeight, rect);
    const auto fmt = AVPixelFormat(frame->format);
    if (rect.w != m_currentWidth || rect.h != m_currentHeight || fmt != m_currentFormat || frame->width != m_sourceWidth
        || frame->height != m_sourceHeight) {
        m_currentWidth = rect.w;
        m_currentHeight = rect.h;
        m_currentFormat = fmt;
        m_sourceWidth = frame->width;
        m_sourceHeight = frame->height;
        setupScaler();
    }
    if (m_sdl) {
        if (m_sws && m_scaled)
            sws_scale(m_sws.get(), frame->data, frame->linesize, 0, frame->height, m_scaled->data, m_scaled->linesize);
        if (m_texture && m_scaled) {
            const AVFrame *d = m_scaled.get();
            if (sdl().SDL_UpdateYUVTexture(m_texture.get(), nullptr, d->data[0], d->linesize[0], d->data[1],
                                           d->linesize[1], d->data[2], d->linesize[2])
                != 0) {
                fail(QStringLiteral("SDL_UpdateYUVTexture: %1").arg(QString::fromUtf8(sdl().SDL_GetError())));
                return false;
            }
        }
    } else if (m_sws && !m_frameImage.isNull()) {
        // Straight into the image the widget paints: no copy.
        uint8_t *planes[4] = {m_frameImage.bits(), nullptr, nullptr, nullptr};
        const int lines[4] = {int(m_frameImage.bytesPerLine()), 0, 0, 0};
        sws_scale(m_sws.get(), frame->data, frame->linesize, 0, frame->height, planes, lines);
        m_frameDirty = true;
    }
    m_textureValid = true;
    m_sar = sar;
    drawPicture();
    return true;
}

void VideoSink::calcVideoSize(int w, int h, SDL_Rect &rect) const
{
    fitPictureRect(pixelWidth(), pixelHeight(), w, h, m_sar, rect);
}

void VideoSink::drawPicture()
{
    if (!m_sdl) {
        // The QImage is drawn by paint(); here only the choice of scene.
        if (!m_frameImage.isNull() && m_fitWidth != 0 && m_fitHeight != 0)
            m_scene = m_textureValid ? Scene::Picture : Scene::Blank;
        return;
    }
    if (!m_window || !m_renderer || !m_texture || m_fitWidth == 0 || m_fitHeight == 0)
        return;
    SDL_Rect rect{0, 0, 0, 0};
    calcVideoSize(m_fitWidth, m_fitHeight, rect);
    sdl().SDL_RenderClear(m_renderer.get());
    if (m_textureValid)
        sdl().SDL_RenderCopy(m_renderer.get(), m_texture.get(), nullptr, &rect);
}

void VideoSink::drawBackground()
{
    if (!m_sdl) {
        if (!m_backgroundImage.isNull())
            m_scene = Scene::Background;
        return;
    }
    if (!m_window || !m_renderer || !m_background)
        return;
    const int W = pixelWidth();
    const int H = pixelHeight();
    const qreal dpr = m_widget->devicePixelRatioF();
    const int w = std::min(int(std::lround(m_backWidth * dpr)), W);
    const int h = std::min(int(std::lround(m_backHeight * dpr)), H);
    const SDL_Rect rect{(W - w) / 2, (H - h) / 2, w, h};
    sdl().SDL_RenderClear(m_renderer.get());
    sdl().SDL_RenderCopy(m_renderer.get(), m_background.get(), nullptr, &rect);
}

void VideoSink::clear()
{
    if (m_sdl) {
        if (m_renderer)
            sdl().SDL_RenderClear(m_renderer.get());
    } else {
        m_scene = Scene::Blank;
    }
}

void VideoSink::present()
{
    if (m_sdl) {
        if (m_renderer)
            sdl().SDL_RenderPresent(m_renderer.get());
    } else if (m_scene != m_paintedScene || m_frameDirty) {
        // Nothing new, nothing to paint: an idle tick costs no repaint.
        m_widget->update();
    }
}

void VideoSink::redraw()
{
    if (m_sdl && !m_renderer)
        return;
    drawPicture();
    drawBackground();
    present();
}

void VideoSink::resized()
{
    if (m_window)
        sdl().SDL_SetWindowSize(m_window.get(), pixelWidth(), pixelHeight());
}

void VideoSink::paint(QPainter &painter, bool idle)
{
    if (!m_painted) {
        // The idle picture is looked for once, like SDL's on its first paint.
        m_painted = true;
        const QString bg = backgroundPath();
        if (!bg.isEmpty())
            m_backgroundSource.load(bg);
    }
    const qreal dpr = m_widget->devicePixelRatioF();
    if (!m_backgroundSource.isNull()
        && (m_backgroundImage.isNull() || !qFuzzyCompare(m_backgroundImage.devicePixelRatio(), dpr))) {
        // The idle picture at the screen's own pixel density: its size in
        // logical pixels stays, its pixels are the screen's.
        const QSize device = (QSizeF(m_backgroundSource.size()) * dpr).toSize();
        m_backgroundImage = device == m_backgroundSource.size()
                                ? m_backgroundSource
                                : m_backgroundSource.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_backgroundImage.setDevicePixelRatio(dpr);
        m_backWidth = m_backgroundImage.width();
        m_backHeight = m_backgroundImage.height();
    }
    // Idle or seeking: the draw colour with the idle picture, as SDL shows it.
    if (idle) {
        m_scene = Scene::Blank;
        drawBackground();
    }
    auto logical = [dpr](const SDL_Rect &r) { return QRectF(r.x / dpr, r.y / dpr, r.w / dpr, r.h / dpr); };
    painter.fillRect(m_widget->rect(), QColor(26, 33, 44));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_scene == Scene::Picture && !m_frameImage.isNull()) {
        // Scaled to this size already, except right after a resize.
        SDL_Rect r{0, 0, 0, 0};
        calcVideoSize(m_fitWidth, m_fitHeight, r);
        painter.drawImage(logical(r), m_frameImage);
    } else if (m_scene == Scene::Background && !m_backgroundImage.isNull()) {
        const int W = pixelWidth();
        const int H = pixelHeight();
        const int w = std::min(m_backWidth, W);
        const int h = std::min(m_backHeight, H);
        painter.drawImage(logical(SDL_Rect{(W - w) / 2, (H - h) / 2, w, h}), m_backgroundImage);
    }
    m_paintedScene = m_scene;
    m_frameDirty = false;
}
