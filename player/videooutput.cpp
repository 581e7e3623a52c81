// Picture side of the player: the SDL window on the widget's X11 window, the
// display timer, the choice of the frame that is due, scaling into a texture
// of exactly the displayed size, and the idle picture.

#include "uexplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QResizeEvent>

#include <SDL2/SDL_image.h>

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/time.h>
}

#include <cmath>

int TCustomEXPlayerControl::pixelWidth() const
{
    return int(std::lround(width() * devicePixelRatioF()));
}

int TCustomEXPlayerControl::pixelHeight() const
{
    return int(std::lround(height() * devicePixelRatioF()));
}

QString TCustomEXPlayerControl::backgroundPath() const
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

void TCustomEXPlayerControl::CreateSDLWindow()
{
    if (FWindow || !sdlOutput())
        return;
    FWindow.reset(SDL_CreateWindowFrom(reinterpret_cast<void *>(winId())));
    if (!FWindow) {
        SetLastErrorString(QStringLiteral("SDL_CreateWindowFrom-Error: %1").arg(QString::fromUtf8(SDL_GetError())));
        DestroySDLWindow();
        return;
    }
    // SDL never learns the widget's size by itself.
    SDL_SetWindowSize(FWindow.get(), pixelWidth(), pixelHeight());
    FRenderer.reset(SDL_CreateRenderer(FWindow.get(), -1, GetRendererFlags()));
    if (!FRenderer) {
        SetLastErrorString(QStringLiteral("SDL_CreateRenderer: %1").arg(QString::fromUtf8(SDL_GetError())));
        DestroySDLWindow();
        return;
    }
    if (SDL_SetRenderDrawColor(FRenderer.get(), 26, 33, 44, 255) < 0) {
        SetLastErrorString(QStringLiteral("SDL_SetRenderDrawColor: %1").arg(QString::fromUtf8(SDL_GetError())));
        DestroySDLWindow();
        return;
    }
    const QString bg = backgroundPath();
    if (!bg.isEmpty()) {
        FBackground.reset(IMG_LoadTexture(FRenderer.get(), bg.toUtf8().constData()));
        if (FBackground)
            SDL_QueryTexture(FBackground.get(), nullptr, nullptr, &FBackWidth, &FBackHeight);
    }
}

void TCustomEXPlayerControl::DestroySDLWindow()
{
    // Textures belong to the renderer, the renderer to the window.
    FTexture.reset();
    FTextureValid = false;
    FBackground.reset();
    FBackWidth = FBackHeight = 0;
    FRenderer.reset();
    FWindow.reset();
}

uint32_t TCustomEXPlayerControl::GetRendererFlags()
{
    return SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
}

void TCustomEXPlayerControl::SetPixelFormat(uint32_t sdlFormat, AVPixelFormat avFormat)
{
    FSDLPixelFormat = sdlFormat;
    FAVPixelFormat = avFormat;
}

void TCustomEXPlayerControl::TimerTick()
{
    if (!FPlaying.load())
        return;
    if (FPausing.load() && !FVideoShowNextFrame.load()) {
        // Nothing to show until Resume; the timer has no work while paused.
        StopTimer();
        return;
    }
    // The frame choice runs right here, within the tick.
    if (window()->isMinimized())
        PaintMinimized();
    else
        Paint();
}

void TCustomEXPlayerControl::paintEvent(QPaintEvent *event)
{
    if (!sdlOutput()) {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().color(QPalette::Window));
        return;
    }
    RenderFrame(false);
}

void TCustomEXPlayerControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (FWindow)
        SDL_SetWindowSize(FWindow.get(), pixelWidth(), pixelHeight());
    Redraw();
}

void TCustomEXPlayerControl::RenderFrame(bool minimised)
{
    if (!sdlOutput())
        return;
    CreateSDLWindow();
    if (!FRenderer)
        return;

    bool present = false;
    AVFrame *chosen = nullptr;
    int64_t chosenTs = -1;

    for (;;) {
        if (!FPlaying.load() || FSeeking.load() || !FTexture) {
            SDL_RenderClear(FRenderer.get());
            present = true;
            break;
        }
        if (FPausing.load() && !FVideoShowNextFrame.load())
            break;
        AVFrame *peeked = nullptr;
        if (!FVideoQueue || !FVideoQueue->Peek(peeked)) {
            if (FEof.load()) {
                av_frame_free(&chosen);
                DoEof();
                // The end-of-file receiver may have stopped the player and
                // freed everything drawn with; only the idle picture is left.
                if (!FRenderer)
                    return;
                if (!FPlaying.load()) {
                    SDL_RenderClear(FRenderer.get());
                    present = true;
                }
            }
            break;
        }
        const int64_t ts = peeked->best_effort_timestamp;
        if (ts < 0) {
            FVideoQueue->Del();
            av_frame_free(&peeked);
            continue;
        }
        if (FVideoSynchPts < 0) {
            FVideoSynchPts = ts;
            FVideoSynchTime = av_gettime_relative();
        }
        const double frameTime = double(ts) * FVideoTimeBase;
        const int64_t apts = FAudioPts.load();
        double clock;
        if (FAudioStreamIndex >= 0 && apts >= 0)
            clock = double(apts) * FAudioTimeBase;
        else
            clock = double(av_gettime_relative() - FVideoSynchTime) / 1000000.0
                    + double(FVideoSynchPts) * FVideoTimeBase;
        if (frameTime > clock + FBadFrameTolerance) {
            FVideoQueue->Del();
            av_frame_free(&peeked);
            continue;
        }
        if (clock < 0 || frameTime > clock) {
            // The reader may be stuck behind a full picture queue while the
            // sound it needs lies further on in the file: make room.
            AVFrame *audioPeek = nullptr;
            if (FAudioQueue && !FAudioQueue->Peek(audioPeek) && FVideoQueue->full())
                FVideoQueue->Grow();
            break;
        }
        // Due: a later due frame replaces an earlier one unseen.
        av_frame_free(&chosen);
        FVideoQueue->Del();
        chosen = peeked;
        chosenTs = ts;
    }

    if (chosen) {
        if (FVideoShowNextFrame.load()) {
            if (FPausing.load()) {
                StopTimer();
                if (m_audioDeviceOpen)
                    SDL_PauseAudio(1);
            }
            FVideoShowNextFrame = false;
        }
        if (!minimised && FVideoCtx) {
            SDL_Rect rect{0, 0, 0, 0};
            calcvideosize(FVideoCtx->width, FVideoCtx->height, rect);
            const auto fmt = AVPixelFormat(chosen->format);
            if (rect.w != fCurrentWidth || rect.h != fCurrentHeight || fmt != fCurrentPxFmt
                || chosen->width != m_sourceWidth || chosen->height != m_sourceHeight) {
                fCurrentWidth = rect.w;
                fCurrentHeight = rect.h;
                fCurrentPxFmt = fmt;
                m_sourceWidth = chosen->width;
                m_sourceHeight = chosen->height;
                SetupVideoOutput();
            }
            bool shown = true;
            if (FVideoSwsCtx && FVideoDecodeFrame)
                sws_scale(FVideoSwsCtx.get(), chosen->data, chosen->linesize, 0, chosen->height,
                          FVideoDecodeFrame->data, FVideoDecodeFrame->linesize);
            if (FTexture && FVideoDecodeFrame) {
                const AVFrame *d = FVideoDecodeFrame.get();
                if (SDL_UpdateYUVTexture(FTexture.get(), nullptr, d->data[0], d->linesize[0],
                                         d->data[1], d->linesize[1], d->data[2], d->linesize[2]) != 0) {
                    SetLastErrorString(QStringLiteral("SDL_UpdateYUVTexture: %1").arg(QString::fromUtf8(SDL_GetError())));
                    shown = false;
                }
            }
            if (!shown) {
                FVideoPts = chosenTs;
                av_frame_free(&chosen);
                return;
            }
            FTextureValid = true;
            FVideoSar = GuessSampleAspectRatio(FFormatCtx.get(), FFormatCtx->streams[FVideoStreamIndex], chosen);
            PaintImage();
            present = true;
        }
        FVideoPts = chosenTs;
        av_frame_free(&chosen);
    } else {
        PaintOverlays(FRenderer.get(), present);
    }
    if (present)
        SDL_RenderPresent(FRenderer.get());
}

void TCustomEXPlayerControl::SetupVideoOutput()
{
    if (fCurrentWidth <= 0 || fCurrentHeight <= 0 || m_sourceWidth <= 0 || m_sourceHeight <= 0)
        return;
    // Shrinking (the usual case: a film into the side pane) averages the
    // covered source area, which is at least as smooth as bilinear filtering
    // and needs about 40 % less time; enlarging stays bilinear.
    const int flags = fCurrentWidth < m_sourceWidth && fCurrentHeight < m_sourceHeight ? SWS_AREA
                                                                                       : SWS_BILINEAR;
    FVideoSwsCtx.reset(sws_getCachedContext(FVideoSwsCtx.release(), m_sourceWidth, m_sourceHeight,
                                            fCurrentPxFmt, fCurrentWidth, fCurrentHeight, FAVPixelFormat,
                                            flags, nullptr, nullptr, nullptr));
    FVideoDecodeFrame.reset(av_frame_alloc());
    if (!FVideoDecodeFrame) {
        SetLastErrorString(QStringLiteral("Video-decode-frame could not be allocated."));
        return;
    }
    FVideoDecodeFrame->width = fCurrentWidth;
    FVideoDecodeFrame->height = fCurrentHeight;
    FVideoDecodeFrame->format = FAVPixelFormat;
    if (av_frame_get_buffer(FVideoDecodeFrame.get(), 0) < 0) {
        SetLastErrorString(QStringLiteral("paint:av_frame_get_buffer"));
        return;
    }
    if (FVideoDecodeFrame->buf[0])
        memset(FVideoDecodeFrame->buf[0]->data, 0, FVideoDecodeFrame->buf[0]->size);
    FTexture.reset();
    FTextureValid = false;
    if (!FRenderer)
        return;
    FTexture.reset(SDL_CreateTexture(FRenderer.get(), FSDLPixelFormat, SDL_TEXTUREACCESS_STREAMING,
                                     fCurrentWidth, fCurrentHeight));
    if (!FTexture)
        SetLastErrorString(QStringLiteral("SDL_CreateTexture: %1").arg(QString::fromUtf8(SDL_GetError())));
}

void TCustomEXPlayerControl::FitVideoRect(int W, int H, int w, int h, AVRational sar, SDL_Rect &rect)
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

void TCustomEXPlayerControl::calcvideosize(int w, int h, SDL_Rect &rect) const
{
    FitVideoRect(pixelWidth(), pixelHeight(), w, h, FVideoSar, rect);
}

AVRational TCustomEXPlayerControl::GuessSampleAspectRatio(const AVFormatContext *, const AVStream *stream,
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

void TCustomEXPlayerControl::PaintImage()
{
    if (!FWindow || !FRenderer || !FTexture || FVideoWidth == 0 || FVideoHeight == 0)
        return;
    SDL_Rect rect{0, 0, 0, 0};
    calcvideosize(FVideoWidth, FVideoHeight, rect);
    SDL_RenderClear(FRenderer.get());
    if (FTextureValid)
        SDL_RenderCopy(FRenderer.get(), FTexture.get(), nullptr, &rect);
}

void TCustomEXPlayerControl::PaintBackground()
{
    if (!FWindow || !FRenderer || !FBackground)
        return;
    const int W = pixelWidth();
    const int H = pixelHeight();
    const int w = std::min(FBackWidth, W);
    const int h = std::min(FBackHeight, H);
    const SDL_Rect rect{(W - w) / 2, (H - h) / 2, w, h};
    SDL_RenderClear(FRenderer.get());
    SDL_RenderCopy(FRenderer.get(), FBackground.get(), nullptr, &rect);
}

void TCustomEXPlayerControl::PaintOverlays(SDL_Renderer *renderer, bool &present)
{
    PaintTimes(renderer, present);
    // Drawing what will not be presented would only cost time: the next
    // picture clears the renderer anyway.
    if (present)
        PaintBackground();
}

void TCustomEXPlayerControl::PaintTimes(SDL_Renderer *, bool &)
{
}

void TCustomEXPlayerControl::Redraw()
{
    if (!FRenderer)
        return;
    PaintImage();
    bool present = true;
    PaintOverlays(FRenderer.get(), present);
    SDL_RenderPresent(FRenderer.get());
}
