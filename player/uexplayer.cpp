// Preview player control: process-wide SDL start-up, the opening sequence,
// pause, resume, stop and seek, and the two published events.

#include "uexplayer.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QThread>

extern "C" {
#include <libavutil/hwcontext.h>
}

#include <chrono>
#include <climits>
#include <cmath>
#include <thread>

namespace {
int g_refCount = 0;
bool g_sdlReady = false;
bool g_audioReady = false;
QString g_startupError;
} // namespace

void TCustomEXPlayerControl::SDLStartup()
{
    if (g_refCount++ != 0)
        return;
    g_sdlReady = false;
    g_audioReady = false;
    g_startupError.clear();
    // SDL must not take over SIGINT/SIGTERM from the application, and it has
    // to set up OpenGL on the widget's window it did not create itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_FOREIGN_WINDOW_OPENGL, "1");
    // SDL binds to the widget's X11 window; on any other platform the id it
    // would get is not an X window, so the preview stays idle there.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        g_startupError = QStringLiteral("SDL_Init-Error: %1")
                             .arg(QStringLiteral("the preview needs the xcb platform"));
        return;
    }
    // Timer and video first; sound on its own, so a machine without a sound
    // device still shows pictures.
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO) != 0) {
        g_startupError = QStringLiteral("SDL_Init-Error: %1").arg(QString::fromUtf8(SDL_GetError()));
        return;
    }
    g_audioReady = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1")) {
        SDL_ShowCursor(0);
        g_sdlReady = true;
    } else {
        g_startupError = QStringLiteral("SDL_SetHint LinearTexturRendering not set");
    }
}

void TCustomEXPlayerControl::SDLShutdown()
{
    if (g_refCount <= 0)
        return;
    if (--g_refCount == 0) {
        avformat_network_deinit();
        SDL_Quit();
        g_sdlReady = false;
        g_audioReady = false;
    }
}

bool TCustomEXPlayerControl::SDLReady() { return g_sdlReady; }
bool TCustomEXPlayerControl::SDLAudioReady() { return g_audioReady; }
QString TCustomEXPlayerControl::SDLStartupError() { return g_startupError; }

TCustomEXPlayerControl::TCustomEXPlayerControl(QWidget *parent)
    : QWidget(parent)
{
    SDLStartup();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(26, 33, 43));
    setPalette(pal);
    if (sdlOutput()) {
        // SDL draws into this widget's own X window; Qt must not paint it.
        setAttribute(Qt::WA_DontCreateNativeAncestors);
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_OpaquePaintEvent);
    } else {
        setAutoFillBackground(true);
    }
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { TimerTick(); });
    FTimerInterval = 15;
    FSDLAudioBufferSize = 1024;
    FAudioBufSizeMax = 96000;
    FMaxAudioFrames = 250;
    FVideoStreamIndex = -1;
    FAudioStreamIndex = -1;
    FBadFrameTolerance = 20.0;
    SetPixelFormat(SDL_PIXELFORMAT_IYUV, AV_PIX_FMT_YUV420P);
}

TCustomEXPlayerControl::~TCustomEXPlayerControl()
{
    Stop();
    DestroySDLWindow();
    SDLShutdown();
}

bool TCustomEXPlayerControl::sdlOutput() const
{
    return g_sdlReady;
}

QPaintEngine *TCustomEXPlayerControl::paintEngine() const
{
    return sdlOutput() ? nullptr : QWidget::paintEngine();
}

QString TCustomEXPlayerControl::LastErrorString() const
{
    QMutexLocker lock(&m_errorLock);
    return FLastErrorString;
}

void TCustomEXPlayerControl::SetLastErrorString(const QString &s)
{
    QMutexLocker lock(&m_errorLock);
    FLastErrorString = s;
}

bool TCustomEXPlayerControl::fail(const QString &text)
{
    if (!text.isNull())
        SetLastErrorString(text);
    Stop();
    return false;
}

int64_t TCustomEXPlayerControl::startTimeOrZero() const
{
    if (FFormatCtx && FFormatCtx->start_time != AV_NOPTS_VALUE)
        return FFormatCtx->start_time;
    return 0;
}

bool TCustomEXPlayerControl::Play(int AudioStreamIndex)
{
    Ficeseek = false;
    FSeeking = false;
    if (FPlaying.load()) {
        SetLastErrorString(QStringLiteral("The player already started."));
        return false;
    }
    if (!g_sdlReady)
        return fail(g_startupError);
    if (!FWindow)
        return fail(QString());

    // Paths go to FFmpeg as UTF-8, which is what it expects on this system.
    const QByteArray path = FUrl.toUtf8();
    AVFormatContext *fc = nullptr;
    int r = avformat_open_input(&fc, path.constData(), nullptr, nullptr);
    if (r < 0)
        return fail(QStringLiteral("avformat_open_input: %1").arg(r));
    FFormatCtx.reset(fc);
    r = avformat_find_stream_info(fc, nullptr);
    if (r < 0)
        return fail(QStringLiteral("avformat_find_stream_info: %1").arg(r));

    FVideoStreamIndex = -1;
    FVideoCodec = nullptr;
    if (!FDisableVideo) {
        const AVCodec *dec = nullptr;
        r = av_find_best_stream(fc, AVMEDIA_TYPE_VIDEO, -1, -1, &dec, 0);
        // A cover picture in a sound file is no video to play.
        if (r >= 0 && !(fc->streams[r]->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
            FVideoStreamIndex = r;
            FVideoCodec = dec;
        }
    }

    FAudioStreamIndex = -1;
    FAudioCodec = nullptr;
    if (!FDisableAudio) {
        if (AudioStreamIndex == -1) {
            const AVCodec *dec = nullptr;
            r = av_find_best_stream(fc, AVMEDIA_TYPE_AUDIO, -1, FVideoStreamIndex, &dec, 0);
            if (r >= 0) {
                FAudioStreamIndex = r;
                FAudioCodec = dec;
            }
        } else {
            int n = 0;
            for (unsigned i = 0; i < fc->nb_streams; ++i) {
                if (fc->streams[i]->codecpar->codec_type != AVMEDIA_TYPE_AUDIO)
                    continue;
                if (n++ == AudioStreamIndex) {
                    FAudioStreamIndex = int(i);
                    FAudioCodec = avcodec_find_decoder(fc->streams[i]->codecpar->codec_id);
                    break;
                }
            }
            if (!FAudioCodec)
                FAudioStreamIndex = -1;
        }
    }

    if (FVideoStreamIndex < 0 && FAudioStreamIndex < 0)
        return fail(QStringLiteral("There was no video- and audiostream found."));

    FVideoWidth = FVideoHeight = 0;

    if (FVideoStreamIndex >= 0) {
        const AVStream *st = fc->streams[FVideoStreamIndex];
        FVideoTimeBase = av_q2d(st->time_base);
        FVideoCtx.reset(avcodec_alloc_context3(FVideoCodec));
        if (!FVideoCtx)
            return fail(QStringLiteral("Video-context could not be allocated."));
        r = avcodec_parameters_to_context(FVideoCtx.get(), st->codecpar);
        if (r < 0)
            return fail(QStringLiteral("avcodec_parameters_to_context (video): %1").arg(r));

        // VAAPI where the decoder offers it and a device opens; otherwise the
        // software decoder on every core.
        bAccel = false;
        for (int i = 0;; ++i) {
            const AVCodecHWConfig *cfg = avcodec_get_hw_config(FVideoCodec, i);
            if (!cfg)
                break;
            if (cfg->device_type == AV_HWDEVICE_TYPE_VAAPI
                && (cfg->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX))
                bAccel = true;
        }
        bool hw = false;
        if (bAccel) {
            AVBufferRef *device = nullptr;
            if (av_hwdevice_ctx_create(&device, AV_HWDEVICE_TYPE_VAAPI, nullptr, nullptr, 0) == 0) {
                FVideoCtx->hw_device_ctx = device;
                hw = true;
            }
        }
        AVDictionary *opts = nullptr;
        if (!hw) {
            av_dict_set(&opts, "threads", "auto", 0);
            FVideoCtx->flags2 |= AV_CODEC_FLAG2_FAST;
        }
        r = avcodec_open2(FVideoCtx.get(), FVideoCodec, &opts);
        av_dict_free(&opts);
        if (r < 0)
            return fail(QStringLiteral("avcodec_open2 (video): %1").arg(r));

        FVideoWidth = st->codecpar->width;
        FVideoHeight = st->codecpar->height;
        FVideoQueue = std::make_unique<TEXPlayerQueue>(FPlaying, 15);
        CreateSDLWindow();
        if (!FRenderer)
            return fail(QString());
        fCurrentWidth = FVideoWidth;
        fCurrentHeight = FVideoHeight;
        fCurrentPxFmt = FVideoCtx->pix_fmt;
        m_sourceWidth = FVideoCtx->width;
        m_sourceHeight = FVideoCtx->height;
        SetupVideoOutput();
        SDL_RenderClear(FRenderer.get());
        SDL_RenderPresent(FRenderer.get());
    }

    if (FAudioStreamIndex >= 0) {
        const AVStream *st = fc->streams[FAudioStreamIndex];
        FAudioQueue = std::make_unique<TEXPlayerQueue>(FPlaying, FMaxAudioFrames);
        FAudioTimeBase = av_q2d(st->time_base);
        FAudioCtx.reset(avcodec_alloc_context3(FAudioCodec));
        if (!FAudioCtx)
            return fail(QStringLiteral("Audio-context could not be allocated."));
        r = avcodec_parameters_to_context(FAudioCtx.get(), st->codecpar);
        if (r < 0)
            return fail(QStringLiteral("avcodec_parameters_to_context (audio): %1").arg(r));
        r = avcodec_open2(FAudioCtx.get(), FAudioCodec, nullptr);
        if (r != 0)
            return fail(QStringLiteral("avcodec_open2 (audio): %1").arg(r));
        if (!setupAudioOutput(st))
            return false;
    }

    FEof = false;
    FAudioBufSize = 0;
    FAudioBufIndex = 0;
    FAudioPts = -1;
    FVideoPts = -1;
    FVideoSynchPts = -1;
    FVideoSynchTime = -1;
    FReadThreadSleep = false;
    FReadThreadSleeping = false;
    FDelayAudioQueueing = false;
    FVideoShowNextFrame = false;
    m_eofPosted = false;

    // The reader runs only while Playing is set, so it is set first.
    FPlaying = true;
    FPausing = false;
    FReadThread = std::make_unique<TReadThread>(this);
    if (!FReadThread->HWFrameAllocated())
        return fail(QStringLiteral("Hardware Buffer Allocation Failed"));
    if (m_audioDeviceOpen)
        SDL_PauseAudio(0);
    StartTimer();
    return true;
}

void TCustomEXPlayerControl::Pause()
{
    if (!FPlaying.load())
        return;
    FPausing = true;
    StopTimer();
    if (m_audioDeviceOpen)
        SDL_PauseAudio(1);
}

void TCustomEXPlayerControl::Resume()
{
    if (!FPlaying.load() || !FPausing.load())
        return;
    // The picture-only clock restarts at the next frame, so nothing jumps.
    FVideoSynchPts = -1;
    FVideoSynchTime = -1;
    FPausing = false;
    StartTimer();
    if (m_audioDeviceOpen)
        SDL_PauseAudio(0);
}

void TCustomEXPlayerControl::Stop()
{
    // A Stop reached again from inside this one (a pending end-of-file call
    // run while we wait) must not start a second teardown.
    if (m_stopping)
        return;
    m_stopping = true;

    if (FPlaying.load()) {
        StopTimer();
        FPlaying = false;
        FPausing = false;
    }
    m_timerWanted = false;
    applyTimerState();

    for (TEXPlayerQueue *q : {FVideoQueue.get(), FAudioQueue.get()}) {
        if (q) {
            q->WakeUpGet();
            q->WakeUpPut();
        }
    }
    FReadThread.reset();

    // The device goes first: once closed, its callback can no longer be
    // inside the audio queue that is freed next.
    if (m_audioDeviceOpen) {
        SDL_CloseAudio();
        m_audioDeviceOpen = false;
    }
    FVideoQueue.reset();
    FAudioQueue.reset();

    FTexture.reset();
    FTextureValid = false;

    FAudioBuffer.reset();
    FAudioSwrCtx.reset();
    FAudioCtx.reset();

    FVideoDecodeFrame.reset();
    FVideoSwsCtx.reset();

    if (FVideoCtx) {
        avcodec_flush_buffers(FVideoCtx.get());
        // Freeing the context also drops its hardware device reference.
        FVideoCtx.reset();
    }

    Ficeseek = false;
    FSeeking = false;
    FVideoStreamIndex = -1;
    FAudioStreamIndex = -1;
    FVideoTimeBase = 0;
    FAudioTimeBase = 0;
    FAudioCodec = nullptr;
    FVideoCodec = nullptr;

    FFormatCtx.reset();

    FVideoWidth = FVideoHeight = 0;
    FVideoSar = AVRational{0, 0};
    FEof = false;
    FReadThreadSleep = false;
    FVideoShowNextFrame = false;
    FAudioPts = -1;
    FVideoPts = -1;
    m_stopping = false;

    DoProgress();
    update();
}

void TCustomEXPlayerControl::Seek(int64_t ms)
{
    if (!FPlaying.load() || ms < 0 || FSeeking.load())
        return;
    const int64_t duration = Duration();
    if (duration <= 0 || ms > duration)
        return;

    FSeeking = true;
    struct SeekingGuard {
        std::atomic<bool> &flag;
        ~SeekingGuard() { flag = false; }
    } guard{FSeeking};

    StopTimer();
    // The device is held even while paused: a single picture after an earlier
    // seek may still be feeding it silence.
    if (m_audioDeviceOpen)
        SDL_PauseAudio(1);

    // Park the reader. One that has already ended counts as parked.
    FReadThreadSleeping = false;
    FReadThreadSleep = true;
    for (TEXPlayerQueue *q : {FVideoQueue.get(), FAudioQueue.get()}) {
        if (q) {
            q->SetUnblockPut(true);
            q->WakeUpPut();
        }
    }
    while (!FReadThreadSleeping.load() && FReadThread && !FReadThread->Finished())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (TEXPlayerQueue *q : {FVideoQueue.get(), FAudioQueue.get()})
        if (q)
            q->SetUnblockPut(false);

    int64_t target = ms * 1000;
    int64_t preroll = (ms - 1000) * 1000;
    if (preroll < 0)
        preroll = 0;
    if (FFormatCtx->start_time != AV_NOPTS_VALUE) {
        target += FFormatCtx->start_time;
        preroll += FFormatCtx->start_time;
    }
    const int r = avformat_seek_file(FFormatCtx.get(), -1, INT64_MIN, preroll, INT64_MAX,
                                     AVSEEK_FLAG_BACKWARD);
    if (r >= 0) {
        if (FVideoQueue)
            FVideoQueue->Clear();
        if (FAudioQueue)
            FAudioQueue->Clear();
        FAudioPts = -1;
        FVideoPts = -1;
        FVideoSynchPts = -1;
        FVideoSynchTime = -1;
        FAudioBufSize = 0;
        FAudioBufIndex = 0;
        if (FVideoCtx)
            avcodec_flush_buffers(FVideoCtx.get());
        if (FAudioCtx)
            avcodec_flush_buffers(FAudioCtx.get());
    }

    Ficeseek = true;
    Ficeposition = target / 1000;
    Ficeposition2 = 0;

    FEof = false;
    FDelayAudioQueueing = true;
    if (FVideoStreamIndex >= 0 && FPausing.load())
        FVideoShowNextFrame = true;
    FReadThreadSleep = false;

    StartTimer();
    // While paused the device runs only to carry the single picture's
    // silence; a paused file without pictures stays quiet.
    if (m_audioDeviceOpen && (!FPausing.load() || FVideoShowNextFrame.load()))
        SDL_PauseAudio(0);
    update();
}

int64_t TCustomEXPlayerControl::Duration() const
{
    if (!FFormatCtx || FFormatCtx->duration == AV_NOPTS_VALUE)
        return -1;
    return FFormatCtx->duration / 1000;
}

int64_t TCustomEXPlayerControl::Position() const
{
    if (!FFormatCtx)
        return -1;
    // llrint rounds to nearest, halves to even (the default rounding mode).
    const int64_t start = FFormatCtx->start_time != AV_NOPTS_VALUE
                              ? std::llrint(double(FFormatCtx->start_time) / 1000.0)
                              : 0;
    int64_t result = -1;
    const int64_t vpts = FVideoPts.load();
    if (FVideoStreamIndex >= 0 && vpts >= 0)
        result = std::llrint(double(vpts) * FVideoTimeBase * 1000.0) - start;
    const int64_t apts = FAudioPts.load();
    if (result < 0 && FAudioStreamIndex >= 0 && apts >= 0)
        result = std::llrint(double(apts) * FAudioTimeBase * 1000.0) - start;
    return result;
}

int64_t TCustomEXPlayerControl::AudioPosition() const
{
    const int64_t apts = FAudioPts.load();
    if (!FFormatCtx || FAudioStreamIndex < 0 || apts < 0)
        return -1;
    const int64_t start = FFormatCtx->start_time != AV_NOPTS_VALUE
                              ? std::llrint(double(FFormatCtx->start_time) / 1000.0)
                              : 0;
    return std::llrint(double(apts) * FAudioTimeBase * 1000.0) - start;
}

void TCustomEXPlayerControl::StartTimer()
{
    m_timerWanted = true;
    applyTimerState();
}

void TCustomEXPlayerControl::StopTimer()
{
    m_timerWanted = false;
    applyTimerState();
}

void TCustomEXPlayerControl::applyTimerState()
{
    // The reader starts and stops the display timer during a seek's catch-up;
    // the timer lives on the GUI thread, so such requests are handed over
    // without waiting and the latest request wins.
    if (QThread::currentThread() != thread()) {
        if (!m_timerPosted.exchange(true))
            QMetaObject::invokeMethod(this, [this] {
                m_timerPosted = false;
                applyTimerState();
            }, Qt::QueuedConnection);
        return;
    }
    const bool want = m_timerWanted.load() && FPlaying.load();
    if (want && FTimerId == 0) {
        m_timer.start(FTimerInterval);
        FTimerId = m_timer.timerId();
    } else if (!want && FTimerId != 0) {
        m_timer.stop();
        FTimerId = 0;
    }
}

void TCustomEXPlayerControl::postEof()
{
    // From the sound device's thread: never wait for the GUI thread, which may
    // be closing the device and waiting for this callback.
    if (!m_eofPosted.exchange(true))
        QMetaObject::invokeMethod(this, [this] {
            m_eofPosted = false;
            DoEof();
        }, Qt::QueuedConnection);
}

void TCustomEXPlayerControl::DoEof()
{
    // Raised by the display and by the sound device, possibly several times;
    // only the first one while playing counts.
    if (!FPlaying.load() || m_stopping || m_inEof)
        return;
    Stop();
}

void TCustomEXPlayerControl::DoProgress()
{
}

bool TCustomEXPlayerControl::event(QEvent *e)
{
    // The native window is about to go or has been replaced (re-parenting):
    // SDL's window and everything drawn through it go with it.
    if (e->type() == QEvent::WinIdChange && FWindow) {
        Stop();
        DestroySDLWindow();
    }
    return QWidget::event(e);
}

TEXPlayerControl::TEXPlayerControl(QWidget *parent)
    : TCustomEXPlayerControl(parent)
{
}

TEXPlayerControl::~TEXPlayerControl()
{
    // The receivers belong to the owner, which may be going away already.
    OnEof = nullptr;
    OnProgress = nullptr;
}

void TEXPlayerControl::DoEof()
{
    if (!Playing() || m_stopping || m_inEof)
        return;
    m_inEof = true;
    bool handled = false;
    if (OnEof)
        OnEof(this, handled);
    m_inEof = false;
    if (!handled)
        Stop();
}

void TEXPlayerControl::DoProgress()
{
    if (OnProgress)
        OnProgress(this);
}
