// Picture side of the player: the display timer, the choice of the frame
// that is due, scaling it to exactly the displayed size, and the idle
// picture. The last step goes one of two ways: into an SDL texture on the
// widget's X11 window, or into a QImage that paintEvent draws.

#include "playercontrol.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QResizeEvent>


extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/time.h>
}

#include <cmath>
#include <cstring>

int PlayerControl::pixelWidth() const
{
    return int(std::lround(width() * devicePixelRatioF()));
}

int PlayerControl::pixelHeight() const
{
    return int(std::lround(height() * devicePixelRatioF()));
}

QString PlayerControl::backgroundPath() const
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

void PlayerControl::createSdlWindow()
{
    if (m_window || !sdlOutput())
        return;
    m_window.reset(sdl().SDL_CreateWindowFrom(reinterpret_cast<void *>(winId())));
    if (!m_window) {
        setLastErrorString(QStringLiteral("SDL_CreateWindowFrom-Error: %1").arg(QString::fromUtf8(sdl().SDL_GetError())));
        destroySdlWindow();
        return;
    }
    // SDL never learns the widget's size by itself.
    sdl().SDL_SetWindowSize(m_window.get(), pixelWidth(), pixelHeight());
    m_renderer.reset(sdl().SDL_CreateRenderer(m_window.get(), -1, rendererFlags()));
    if (m_renderer && openGlOnProcessor(m_renderer.get())) {
        // The picture is small: SDL's own pixel code plus one image to the
        // X server costs far less than OpenGL emulated on the processor.
        m_renderer.reset();
        m_renderer.reset(sdl().SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!m_renderer)
            m_renderer.reset(sdl().SDL_CreateRenderer(m_window.get(), -1, rendererFlags()));
    }
    if (!m_renderer) {
        setLastErrorString(QStringLiteral("SDL_CreateRenderer: %1").arg(QString::fromUtf8(sdl().SDL_GetError())));
        destroySdlWindow();
        return;
    }
    if (sdl().SDL_SetRenderDrawColor(m_renderer.get(), 26, 33, 44, 255) < 0) {
        setLastErrorString(QStringLiteral("SDL_SetRenderDrawColor: %1").arg(QString::fromUtf8(sdl().SDL_GetError())));
        destroySdlWindow();
        return;
    }
    const QString bg = backgroundPath();
    if (!bg.isEmpty()) {
        if (sdl().IMG_LoadTexture)
            m_background.reset(sdl().IMG_LoadTexture(m_renderer.get(), bg.toUtf8().constData()));
        if (m_background)
            sdl().SDL_QueryTexture(m_background.get(), nullptr, nullptr, &m_backWidth, &m_backHeight);
    }
}

bool PlayerControl::openGlOnProcessor(SDL_Renderer *renderer)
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

void PlayerControl::destroySdlWindow()
{
    // Textures belong to the renderer, the renderer to the window.
    m_texture.reset();
    m_textureValid = false;
    m_background.reset();
    m_backWidth = m_backHeight = 0;
    m_renderer.reset();
    m_window.reset();
}

uint32_t PlayerControl::rendererFlags()
{
    return SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
}

void PlayerControl::setPixelFormat(uint32_t sdlFormat, AVPixelFormat avFormat)
{
    m_sdlPixelFormat = sdlFormat;
    m_avPixelFormat = avFormat;
}

void PlayerControl::displayTimerTick()
{
    if (!m_playing.load())
        return;
    if (m_paused.load() && !m_videoShowNextFrame.load()) {
        // Nothing to show until Resume; the timer has no work while paused.
        stopDisplayTimer();
        return;
    }
    // The frame choice runs right here, within the tick.
    if (window()->isMinimized())
        paintMinimized();
    else
        paint();
}

void PlayerControl::paintEvent(QPaintEvent *event)
{
    if (sdlOutput()) {
        renderFrame(false);
        return;
    }
    QPainter painter(this);
    if (!sdlReady()) {
        painter.fillRect(event->rect(), palette().color(QPalette::Window));
        return;
    }
    if (!m_painted) {
        // The idle picture is looked for once, like SDL's on its first paint.
        m_painted = true;
        const QString bg = backgroundPath();
        if (!bg.isEmpty() && m_backgroundImage.load(bg)) {
            m_backWidth = m_backgroundImage.width();
            m_backHeight = m_backgroundImage.height();
        }
    }
    // Idle or seeking: the draw colour with the idle picture, as SDL shows it.
    if (!m_playing.load() || m_seeking.load()) {
        m_scene = Scene::Blank;
        paintBackground();
    }
    paintImageOutput(painter);
    m_paintedScene = m_scene;
    m_frameDirty = false;
    if (m_pendingLateTs >= 0) {
        recordLateness(m_pendingLateTs);
        m_pendingLateTs = -1;
    }
}

void PlayerControl::paintImageOutput(QPainter &painter)
{
    const qreal dpr = devicePixelRatioF();
    auto logical = [dpr](const SDL_Rect &r) { return QRectF(r.x / dpr, r.y / dpr, r.w / dpr, r.h / dpr); };
    painter.fillRect(rect(), QColor(26, 33, 44));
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
}

void PlayerControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_window)
        sdl().SDL_SetWindowSize(m_window.get(), pixelWidth(), pixelHeight());
    updateDecodeReduction();
    redraw();
}

void PlayerControl::clearOutput()
{
    if (sdlOutput()) {
        if (m_renderer)
            sdl().SDL_RenderClear(m_renderer.get());
    } else {
        m_scene = Scene::Blank;
    }
}

void PlayerControl::presentOutput()
{
    if (sdlOutput()) {
        if (m_renderer)
            sdl().SDL_RenderPresent(m_renderer.get());
    } else if (m_scene != m_paintedScene || m_frameDirty) {
        // Nothing new, nothing to paint: an idle tick costs no repaint.
        update();
    }
}

double PlayerControl::playbackClock() const
{
    const int64_t apts = m_audioPts.load();
    if (m_audioStreamIndex >= 0 && apts >= 0)
        return double(apts) * m_audioTimeBase;
    return double(av_gettime_relative() - m_videoSyncTime) / 1000000.0 + double(m_videoSyncPts) * m_videoTimeBase;
}

void PlayerControl::recordLateness(int64_t ts)
{
    if (!m_playing.load() || m_paused.load() || m_videoSyncPts < 0)
        return;
    ++m_timing.shown;
    m_timing.lateMs.push_back(float((playbackClock() - double(ts) * m_videoTimeBase) * 1000.0));
}

void PlayerControl::renderFrame(bool minimised)
{
    if (!sdlReady())
        return;
    const bool toSdl = sdlOutput();
    if (toSdl) {
        createSdlWindow();
        if (!m_renderer)
            return;
    }

    bool present = false;
    AVFrame *chosen = nullptr;
    int64_t chosenTs = -1;

    for (;;) {
        const bool target = toSdl ? bool(m_texture) : !m_frameImage.isNull();
        if (!m_playing.load() || m_seeking.load() || !target) {
            clearOutput();
            present = true;
            break;
        }
        if (m_paused.load() && !m_videoShowNextFrame.load())
            break;
        AVFrame *peeked = nullptr;
        if (!m_videoQueue || !m_videoQueue->peek(peeked)) {
            if (m_eof.load()) {
                av_frame_free(&chosen);
                endOfFileReached();
                // The end-of-file receiver may have stopped the player and
                // freed everything drawn with; only the idle picture is left.
                if (toSdl && !m_renderer)
                    return;
                if (!m_playing.load()) {
                    clearOutput();
                    present = true;
                }
            }
            break;
        }
        const int64_t ts = peeked->best_effort_timestamp;
        if (ts < 0) {
            m_videoQueue->drop();
            av_frame_free(&peeked);
            continue;
        }
        if (m_videoSyncPts < 0) {
            m_videoSyncPts = ts;
            m_videoSyncTime = av_gettime_relative();
        }
        const double frameTime = double(ts) * m_videoTimeBase;
        const double clock = playbackClock();
        if (frameTime > clock + m_badFrameTolerance) {
            m_videoQueue->drop();
            av_frame_free(&peeked);
            continue;
        }
        if (clock < 0 || frameTime > clock) {
            // The reader may be stuck behind a full picture queue while the
            // sound it needs lies further on in the file: make room.
            AVFrame *audioPeek = nullptr;
            if (m_audioQueue && !m_audioQueue->peek(audioPeek) && m_videoQueue->isFull())
                m_videoQueue->grow();
            break;
        }
        // Due: a later due frame replaces an earlier one unseen.
        if (chosen)
            ++m_timing.superseded;
        av_frame_free(&chosen);
        m_videoQueue->drop();
        chosen = peeked;
        chosenTs = ts;
    }

    bool shownNow = false;
    if (chosen) {
        if (m_videoShowNextFrame.load()) {
            if (m_paused.load()) {
                stopDisplayTimer();
                if (m_audioDeviceOpen)
                    sdl().SDL_PauseAudio(1);
            }
            m_videoShowNextFrame = false;
        }
        if (!minimised && m_videoStreamIndex >= 0) {
            // Fitted by the frame's own size: it follows a size change in the
            // stream, and a reduced-resolution decode keeps the shape.
            m_fitWidth = chosen->width;
            m_fitHeight = chosen->height;
            SDL_Rect rect{0, 0, 0, 0};
            calcVideoSize(m_fitWidth, m_fitHeight, rect);
            const auto fmt = AVPixelFormat(chosen->format);
            if (rect.w != m_currentWidth || rect.h != m_currentHeight || fmt != m_currentPixelFormat
                || chosen->width != m_sourceWidth || chosen->height != m_sourceHeight) {
                m_currentWidth = rect.w;
                m_currentHeight = rect.h;
                m_currentPixelFormat = fmt;
                m_sourceWidth = chosen->width;
                m_sourceHeight = chosen->height;
                setupVideoOutput();
            }
            bool shown = true;
            if (toSdl) {
                if (m_videoSwsCtx && m_videoDecodeFrame)
                    sws_scale(m_videoSwsCtx.get(), chosen->data, chosen->linesize, 0, chosen->height,
                              m_videoDecodeFrame->data, m_videoDecodeFrame->linesize);
                if (m_texture && m_videoDecodeFrame) {
                    const AVFrame *d = m_videoDecodeFrame.get();
                    if (sdl().SDL_UpdateYUVTexture(m_texture.get(), nullptr, d->data[0], d->linesize[0], d->data[1],
                                             d->linesize[1], d->data[2], d->linesize[2]) != 0) {
                        setLastErrorString(QStringLiteral("SDL_UpdateYUVTexture: %1").arg(QString::fromUtf8(sdl().SDL_GetError())));
                        shown = false;
                    }
                }
            } else if (m_videoSwsCtx && !m_frameImage.isNull()) {
                // Straight into the image the widget paints: no copy.
                uint8_t *planes[4] = {m_frameImage.bits(), nullptr, nullptr, nullptr};
                const int lines[4] = {int(m_frameImage.bytesPerLine()), 0, 0, 0};
                sws_scale(m_videoSwsCtx.get(), chosen->data, chosen->linesize, 0, chosen->height, planes, lines);
                m_frameDirty = true;
            }
            if (!shown) {
                m_videoPts = chosenTs;
                av_frame_free(&chosen);
                return;
            }
            m_textureValid = true;
            m_videoSar = guessSampleAspectRatio(m_formatCtx.get(), m_formatCtx->streams[m_videoStreamIndex], chosen);
            paintImage();
            present = true;
            shownNow = true;
        }
        m_videoPts = chosenTs;
        av_frame_free(&chosen);
    } else {
        paintOverlays(m_renderer.get(), present);
    }
    if (present)
        presentOutput();
    if (shownNow) {
        // SDL has put the picture on the screen now; a QImage gets there
        // when paintEvent has drawn it.
        if (toSdl)
            recordLateness(chosenTs);
        else
            m_pendingLateTs = chosenTs;
    }
}

void PlayerControl::setupVideoOutput()
{
    if (m_currentWidth <= 0 || m_currentHeight <= 0 || m_sourceWidth <= 0 || m_sourceHeight <= 0)
        return;
    // Shrinking (the usual case: a film into the side pane) averages the
    // covered source area, which is at least as smooth as bilinear filtering
    // and needs about 40 % less time; enlarging stays bilinear.
    const int flags = m_currentWidth < m_sourceWidth && m_currentHeight < m_sourceHeight ? SWS_AREA
                                                                                       : SWS_BILINEAR;
    // AV_PIX_FMT_RGB32 is QImage::Format_RGB32's layout (0xffRRGGBB words).
    const AVPixelFormat target = sdlOutput() ? m_avPixelFormat : AV_PIX_FMT_RGB32;
    m_videoSwsCtx.reset(sws_getCachedContext(m_videoSwsCtx.release(), m_sourceWidth, m_sourceHeight,
                                            m_currentPixelFormat, m_currentWidth, m_currentHeight, target,
                                            flags, nullptr, nullptr, nullptr));
    if (!sdlOutput()) {
        m_textureValid = false;
        m_frameImage = QImage(m_currentWidth, m_currentHeight, QImage::Format_RGB32);
        if (m_frameImage.isNull()) {
            setLastErrorString(QStringLiteral("Video-decode-frame could not be allocated."));
            return;
        }
        m_frameImage.setDevicePixelRatio(devicePixelRatioF());
        m_frameImage.fill(Qt::black);
        return;
    }
    m_videoDecodeFrame.reset(av_frame_alloc());
    if (!m_videoDecodeFrame) {
        setLastErrorString(QStringLiteral("Video-decode-frame could not be allocated."));
        return;
    }
    m_videoDecodeFrame->width = m_currentWidth;
    m_videoDecodeFrame->height = m_currentHeight;
    m_videoDecodeFrame->format = m_avPixelFormat;
    if (av_frame_get_buffer(m_videoDecodeFrame.get(), 0) < 0) {
        setLastErrorString(QStringLiteral("paint:av_frame_get_buffer"));
        return;
    }
    if (m_videoDecodeFrame->buf[0])
        memset(m_videoDecodeFrame->buf[0]->data, 0, m_videoDecodeFrame->buf[0]->size);
    m_texture.reset();
    m_textureValid = false;
    if (!m_renderer)
        return;
    m_texture.reset(sdl().SDL_CreateTexture(m_renderer.get(), m_sdlPixelFormat, SDL_TEXTUREACCESS_STREAMING,
                                     m_currentWidth, m_currentHeight));
    if (!m_texture)
        setLastErrorString(QStringLiteral("SDL_CreateTexture: %1").arg(QString::fromUtf8(sdl().SDL_GetError())));
    else
        // Made at exactly the shown size, so it is copied pixel for pixel:
        // filtering would only cost time.
        sdl().SDL_SetTextureScaleMode(m_texture.get(), SDL_ScaleModeNearest);
}

void PlayerControl::fitVideoRect(int W, int H, int w, int h, AVRational sar, SDL_Rect &rect)
{
    if (w == 0 || h == 0)
        return;
    if (sar.num > 0 && sar.den > 0)
        w = int(std::llrint(double(w) * sar.num / sar.den));
    if (w <= 0)
        return;
    rect.w = W;
    rect.h = int(int64_t(W) * h / w);
    if (rect.h > H) {
        rect.h = H;
        rect.w = int(int64_t(H) * w / h);
    }
    rect.x = (W - rect.w) / 2;
    rect.y = (H - rect.h) / 2;
}

void PlayerControl::calcVideoSize(int w, int h, SDL_Rect &rect) const
{
    fitVideoRect(pixelWidth(), pixelHeight(), w, h, m_videoSar, rect);
}

AVRational PlayerControl::guessSampleAspectRatio(const AVFormatContext *, const AVStream *stream,
                                                          const AVFrame *frame)
{
    auto normalised = [](AVRational r) {
        if (r.num <= 0 || r.den <= 0)
            return AVRational{0, 1};
        av_reduce(&r.num, &r.den, r.num, r.den, INT_MAX);
        if (r.num <= 0 || r.den <= 0)
            return AVRational{0, 1};
        return r;
    };
    if (!stream)
        return AVRational{0, 1};
    const AVRational streamSar = normalised(stream->sample_aspect_ratio);
    const AVRational frameSar = normalised(frame ? frame->sample_aspect_ratio
                                                 : stream->codecpar->sample_aspect_ratio);
    return streamSar.num ? streamSar : frameSar;
}

void PlayerControl::paintImage()
{
    if (!sdlOutput()) {
        // The QImage is drawn by paintEvent; here only the choice of scene.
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

void PlayerControl::paintBackground()
{
    if (!sdlOutput()) {
        if (!m_backgroundImage.isNull())
            m_scene = Scene::Background;
        return;
    }
    if (!m_window || !m_renderer || !m_background)
        return;
    const int W = pixelWidth();
    const int H = pixelHeight();
    const int w = std::min(m_backWidth, W);
    const int h = std::min(m_backHeight, H);
    const SDL_Rect rect{(W - w) / 2, (H - h) / 2, w, h};
    sdl().SDL_RenderClear(m_renderer.get());
    sdl().SDL_RenderCopy(m_renderer.get(), m_background.get(), nullptr, &rect);
}

void PlayerControl::paintOverlays(SDL_Renderer *renderer, bool &present)
{
    paintTimes(renderer, present);
    // Drawing what will not be presented would only cost time: the next
    // picture clears the renderer anyway.
    if (present)
        paintBackground();
}

void PlayerControl::paintTimes(SDL_Renderer *, bool &)
{
}

void PlayerControl::redraw()
{
    if (sdlOutput() && !m_renderer)
        return;
    paintImage();
    bool present = true;
    paintOverlays(m_renderer.get(), present);
    presentOutput();
}
