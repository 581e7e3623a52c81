// Preview player control: process-wide SDL start-up, the opening sequence,
// pause, resume, stop and seek, and the two published events.

#include "playercontrol.h"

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
#include <cstdio>
#include <thread>

namespace {
int g_refCount = 0;
bool g_sdlReady = false;
bool g_audioReady = false;
bool g_sdlVideo = false;
bool g_outputLogged = false;
QString g_startupError;
} // namespace

void PlayerControl::sdlStartup()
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
        sdl().SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (platform != QLatin1String("xcb")) {
        imageReason = QStringLiteral("the %1 platform has no X11 window for SDL").arg(platform);
    } else if (sdl().SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        imageReason = QStringLiteral("SDL video: %1").arg(QString::fromUtf8(sdl().SDL_GetError()));
    } else if (!sdl().SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1")) {
        imageReason = QStringLiteral("SDL_SetHint LinearTexturRendering not set");
        sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO);
    } else {
        sdl().SDL_ShowCursor(0);
        g_sdlVideo = true;
    }
    // Sound on its own, so a machine without a sound device still shows pictures.
    g_audioReady = sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;

    if (!g_outputLogged) {
        g_outputLogged = true;
        if (g_sdlVideo)
            std::fprintf(stderr, "preview: pictures drawn by SDL into the X11 window\n");
        else
            std::fprintf(stderr, "preview: pictures painted by Qt (%s)\n", qPrintable(imageReason));
    }
}

void PlayerControl::sdlShutdown()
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

bool PlayerControl::sdlReady() { return g_sdlReady; }
bool PlayerControl::sdlAudioReady() { return g_audioReady; }
QString PlayerControl::sdlStartupError() { return g_startupError; }

PlayerControl::VideoOutput PlayerControl::videoOutput()
{
    return g_sdlVideo ? VideoOutput::Sdl : VideoOutput::Image;
}

PlayerControl::PlayerControl(QWidget *parent)
    : QWidget(parent)
{
    sdlStartup();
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
        // Painted by Qt like any widget; paintEvent covers every pixel.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { displayTimerTick(); });
    m_timerInterval = 15;
    m_sdlAudioBufferSize = 1024;
    m_audioBufSizeMax = 96000;
    m_maxAudioFrames = 250;
    m_videoStreamIndex = -1;
    m_audioStreamIndex = -1;
    m_badFrameTolerance = 20.0;
    setPixelFormat(SDL_PIXELFORMAT_IYUV, AV_PIX_FMT_YUV420P);
}

PlayerControl::~PlayerControl()
{
    stop();
    destroySdlWindow();
    sdlShutdown();
}

bool PlayerControl::sdlOutput() const
{
    return g_sdlReady && g_sdlVideo;
}

bool PlayerControl::outputReady() const
{
    if (sdlOutput())
        return m_window && m_renderer;
    return g_sdlReady && m_painted;
}

QPaintEngine *PlayerControl::paintEngine() const
{
    return sdlOutput() ? nullptr : QWidget::paintEngine();
}

QString PlayerControl::lastErrorString() const
{
    QMutexLocker lock(&m_errorLock);
    return m_lastErrorString;
}

void PlayerControl::setLastErrorString(const QString &s)
{
    QMutexLocker lock(&m_errorLock);
    m_lastErrorString = s;
}

bool PlayerControl::fail(const QString &text)
{
    if (!text.isNull())
        setLastErrorString(text);
    stop();
    return false;
}

int64_t PlayerControl::startTimeOrZero() const
{
    if (m_formatCtx && m_formatCtx->start_time != AV_NOPTS_VALUE)
        return m_formatCtx->start_time;
    return 0;
}

bool PlayerControl::play(int AudioStreamIndex)
{
    m_seekCatchingUp = false;
    m_seeking = false;
    if (m_playing.load()) {
        setLastErrorString(QStringLiteral("The player already started."));
        return false;
    }
    if (!g_sdlReady)
        return fail(g_startupError);
    // The picture output is bound on the first paint.
    if (!outputReady())
        return fail(QString());

    // Paths go to FFmpeg as UTF-8, which is what it expects on this system.
    const QByteArray path = m_url.toUtf8();
    AVFormatContext *fc = nullptr;
    int r = avformat_open_input(&fc, path.constData(), nullptr, nullptr);
    if (r < 0)
        return fail(QStringLiteral("avformat_open_input: %1").arg(r));
    m_formatCtx.reset(fc);
    r = avformat_find_stream_info(fc, nullptr);
    if (r < 0)
        return fail(QStringLiteral("avformat_find_stream_info: %1").arg(r));

    m_videoStreamIndex = -1;
    m_videoCodec = nullptr;
    if (!m_videoDisabled) {
        const AVCodec *dec = nullptr;
        r = av_find_best_stream(fc, AVMEDIA_TYPE_VIDEO, -1, -1, &dec, 0);
        // A cover picture in a sound file is no video to play.
        if (r >= 0 && !(fc->streams[r]->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
            m_videoStreamIndex = r;
            m_videoCodec = dec;
        }
    }

    m_audioStreamIndex = -1;
    m_audioCodec = nullptr;
    if (!m_audioDisabled) {
        if (AudioStreamIndex == -1) {
            const AVCodec *dec = nullptr;
            r = av_find_best_stream(fc, AVMEDIA_TYPE_AUDIO, -1, m_videoStreamIndex, &dec, 0);
            if (r >= 0) {
                m_audioStreamIndex = r;
                m_audioCodec = dec;
            }
        } else {
            int n = 0;
            for (unsigned i = 0; i < fc->nb_streams; ++i) {
                if (fc->streams[i]->codecpar->codec_type != AVMEDIA_TYPE_AUDIO)
                    continue;
                if (n++ == AudioStreamIndex) {
                    m_audioStreamIndex = int(i);
                    m_audioCodec = avcodec_find_decoder(fc->streams[i]->codecpar->codec_id);
                    break;
                }
            }
            if (!m_audioCodec)
                m_audioStreamIndex = -1;
        }
    }

    if (m_videoStreamIndex < 0 && m_audioStreamIndex < 0)
        return fail(QStringLiteral("There was no video- and audiostream found."));

    m_videoWidth = m_videoHeight = 0;

    if (m_videoStreamIndex >= 0) {
        const AVStream *st = fc->streams[m_videoStreamIndex];
        m_videoTimeBase = av_q2d(st->time_base);
        m_videoCtx.reset(avcodec_alloc_context3(m_videoCodec));
        if (!m_videoCtx)
            return fail(QStringLiteral("Video-context could not be allocated."));
        r = avcodec_parameters_to_context(m_videoCtx.get(), st->codecpar);
        if (r < 0)
            return fail(QStringLiteral("avcodec_parameters_to_context (video): %1").arg(r));

        // VAAPI where the decoder offers it and a device opens; otherwise the
        // software decoder on every core.
        m_hwAccel = false;
        for (int i = 0;; ++i) {
            const AVCodecHWConfig *cfg = avcodec_get_hw_config(m_videoCodec, i);
            if (!cfg)
                break;
            if (cfg->device_type == AV_HWDEVICE_TYPE_VAAPI
                && (cfg->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX))
                m_hwAccel = true;
        }
        bool hw = false;
        if (m_hwAccel) {
            AVBufferRef *device = nullptr;
            if (av_hwdevice_ctx_create(&device, AV_HWDEVICE_TYPE_VAAPI, nullptr, nullptr, 0) == 0) {
                m_videoCtx->hw_device_ctx = device;
                hw = true;
            }
        }
        m_hwDecoding = hw;
        m_videoWidth = st->codecpar->width;
        m_videoHeight = st->codecpar->height;
        m_streamSar = guessSampleAspectRatio(fc, st, nullptr);
        AVDictionary *opts = nullptr;
        DecodeReduction reduction;
        if (!hw) {
            opts = videoDecoderOptions();
            m_videoCtx->flags2 |= AV_CODEC_FLAG2_FAST;
            // Decode no finer than the pane can show.
            SDL_Rect shown{0, 0, 0, 0};
            fitVideoRect(pixelWidth(), pixelHeight(), m_videoWidth, m_videoHeight, m_streamSar, shown);
            reduction = DecodeReduction::forPicture(m_videoCodec, m_videoWidth, m_videoHeight, shown.w, shown.h);
            m_videoCtx->lowres = reduction.lowres;
            m_videoCtx->skip_loop_filter = AVDiscard(reduction.skipLoopFilter);
        }
        m_reductionWanted = reduction.pack();
        m_reductionApplied = reduction.pack();
        r = avcodec_open2(m_videoCtx.get(), m_videoCodec, &opts);
        av_dict_free(&opts);
        if (r < 0)
            return fail(QStringLiteral("avcodec_open2 (video): %1").arg(r));

        m_videoQueue = std::make_unique<FrameQueue>(m_playing, 15);
        if (sdlOutput()) {
            createSdlWindow();
            if (!m_renderer)
                return fail(QString());
        }
        m_fitWidth = m_videoWidth;
        m_fitHeight = m_videoHeight;
        m_currentWidth = m_videoWidth;
        m_currentHeight = m_videoHeight;
        m_currentPixelFormat = m_videoCtx->pix_fmt;
        m_sourceWidth = m_videoCtx->width;
        m_sourceHeight = m_videoCtx->height;
        setupVideoOutput();
        clearOutput();
        presentOutput();
    }

    if (m_audioStreamIndex >= 0) {
        const AVStream *st = fc->streams[m_audioStreamIndex];
        m_audioQueue = std::make_unique<FrameQueue>(m_playing, m_maxAudioFrames);
        m_audioTimeBase = av_q2d(st->time_base);
        m_audioCtx.reset(avcodec_alloc_context3(m_audioCodec));
        if (!m_audioCtx)
            return fail(QStringLiteral("Audio-context could not be allocated."));
        r = avcodec_parameters_to_context(m_audioCtx.get(), st->codecpar);
        if (r < 0)
            return fail(QStringLiteral("avcodec_parameters_to_context (audio): %1").arg(r));
        r = avcodec_open2(m_audioCtx.get(), m_audioCodec, nullptr);
        if (r != 0)
            return fail(QStringLiteral("avcodec_open2 (audio): %1").arg(r));
        if (!setupAudioOutput(st))
            return false;
    }

    m_eof = false;
    m_audioBufSize = 0;
    m_audioBufIndex = 0;
    m_audioPts = -1;
    m_videoPts = -1;
    m_videoSyncPts = -1;
    m_videoSyncTime = -1;
    m_readThreadSleep = false;
    m_readThreadSleeping = false;
    m_delayAudioQueueing = false;
    m_videoShowNextFrame = false;
    m_eofPosted = false;
    m_timing = PictureTiming();
    m_pendingLateTs = -1;

    // The reader runs only while Playing is set, so it is set first.
    m_playing = true;
    m_paused = false;
    m_readThread = std::make_unique<ReadThread>(this);
    if (!m_readThread->hwFrameAllocated())
        return fail(QStringLiteral("Hardware Buffer Allocation Failed"));
    if (m_audioDeviceOpen)
        sdl().SDL_PauseAudio(0);
    startDisplayTimer();
    return true;
}

void PlayerControl::pause()
{
    if (!m_playing.load())
        return;
    m_paused = true;
    stopDisplayTimer();
    if (m_audioDeviceOpen)
        sdl().SDL_PauseAudio(1);
}

void PlayerControl::resume()
{
    if (!m_playing.load() || !m_paused.load())
        return;
    // The picture-only clock restarts at the next frame, so nothing jumps.
    m_videoSyncPts = -1;
    m_videoSyncTime = -1;
    m_paused = false;
    startDisplayTimer();
    if (m_audioDeviceOpen)
        sdl().SDL_PauseAudio(0);
}

void PlayerControl::stop()
{
    // A Stop reached again from inside this one (a pending end-of-file call
    // run while we wait) must not start a second teardown.
    if (m_stopping)
        return;
    m_stopping = true;

    if (m_playing.load()) {
        stopDisplayTimer();
        m_playing = false;
        m_paused = false;
    }
    m_timerWanted = false;
    applyTimerState();

    for (FrameQueue *q : {m_videoQueue.get(), m_audioQueue.get()}) {
        if (q) {
            q->wakeUpGet();
            q->wakeUpPut();
        }
    }
    m_readThread.reset();

    // The device goes first: once closed, its callback can no longer be
    // inside the audio queue that is freed next.
    if (m_audioDeviceOpen) {
        sdl().SDL_CloseAudio();
        m_audioDeviceOpen = false;
    }
    m_videoQueue.reset();
    m_audioQueue.reset();

    m_texture.reset();
    m_textureValid = false;
    m_frameImage = QImage();
    m_scene = Scene::Blank;
    m_pendingLateTs = -1;

    m_audioBuffer.reset();
    m_audioSwrCtx.reset();
    m_audioCtx.reset();

    m_videoDecodeFrame.reset();
    m_videoSwsCtx.reset();

    if (m_videoCtx) {
        avcodec_flush_buffers(m_videoCtx.get());
        // Freeing the context also drops its hardware device reference.
        m_videoCtx.reset();
    }

    m_seekCatchingUp = false;
    m_seeking = false;
    m_videoStreamIndex = -1;
    m_audioStreamIndex = -1;
    m_videoTimeBase = 0;
    m_audioTimeBase = 0;
    m_audioCodec = nullptr;
    m_videoCodec = nullptr;

    m_formatCtx.reset();

    m_videoWidth = m_videoHeight = 0;
    m_fitWidth = m_fitHeight = 0;
    m_videoSar = AVRational{0, 0};
    m_hwDecoding = false;
    m_reductionWanted = DecodeReduction().pack();
    m_reductionApplied = DecodeReduction().pack();
    m_eof = false;
    m_readThreadSleep = false;
    m_videoShowNextFrame = false;
    m_audioPts = -1;
    m_videoPts = -1;
    m_stopping = false;

    emit stopped();
    update();
}

void PlayerControl::seek(int64_t ms)
{
    if (!m_playing.load() || ms < 0 || m_seeking.load())
        return;
    const int64_t length = duration();
    if (length <= 0 || ms > length)
        return;

    m_seeking = true;
    struct SeekingGuard {
        std::atomic<bool> &flag;
        ~SeekingGuard() { flag = false; }
    } guard{m_seeking};

    stopDisplayTimer();
    // The device is held even while paused: a single picture after an earlier
    // seek may still be feeding it silence.
    if (m_audioDeviceOpen)
        sdl().SDL_PauseAudio(1);

    // Park the reader. One that has already ended counts as parked.
    m_readThreadSleeping = false;
    m_readThreadSleep = true;
    for (FrameQueue *q : {m_videoQueue.get(), m_audioQueue.get()}) {
        if (q) {
            q->setUnblockPut(true);
            q->wakeUpPut();
        }
    }
    while (!m_readThreadSleeping.load() && m_readThread && !m_readThread->isFinished())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (FrameQueue *q : {m_videoQueue.get(), m_audioQueue.get()})
        if (q)
            q->setUnblockPut(false);

    int64_t target = ms * 1000;
    int64_t preroll = (ms - 1000) * 1000;
    if (preroll < 0)
        preroll = 0;
    if (m_formatCtx->start_time != AV_NOPTS_VALUE) {
        target += m_formatCtx->start_time;
        preroll += m_formatCtx->start_time;
    }
    const int r = avformat_seek_file(m_formatCtx.get(), -1, INT64_MIN, preroll, INT64_MAX,
                                     AVSEEK_FLAG_BACKWARD);
    if (r >= 0) {
        if (m_videoQueue)
            m_videoQueue->clear();
        if (m_audioQueue)
            m_audioQueue->clear();
        m_audioPts = -1;
        m_videoPts = -1;
        m_videoSyncPts = -1;
        m_videoSyncTime = -1;
        m_audioBufSize = 0;
        m_audioBufIndex = 0;
        if (m_videoCtx)
            avcodec_flush_buffers(m_videoCtx.get());
        if (m_audioCtx)
            avcodec_flush_buffers(m_audioCtx.get());
    }

    m_seekCatchingUp = true;
    m_seekTargetMs = target / 1000;
    m_seekReachedMs = 0;

    m_eof = false;
    m_delayAudioQueueing = true;
    if (m_videoStreamIndex >= 0 && m_paused.load())
        m_videoShowNextFrame = true;
    m_readThreadSleep = false;

    startDisplayTimer();
    // While paused the device runs only to carry the single picture's
    // silence; a paused file without pictures stays quiet.
    if (m_audioDeviceOpen && (!m_paused.load() || m_videoShowNextFrame.load()))
        sdl().SDL_PauseAudio(0);
    update();
}

int64_t PlayerControl::duration() const
{
    if (!m_formatCtx || m_formatCtx->duration == AV_NOPTS_VALUE)
        return -1;
    return m_formatCtx->duration / 1000;
}

int64_t PlayerControl::position() const
{
    if (!m_formatCtx)
        return -1;
    // llrint rounds to nearest, halves to even (the default rounding mode).
    const int64_t start = m_formatCtx->start_time != AV_NOPTS_VALUE
                              ? std::llrint(double(m_formatCtx->start_time) / 1000.0)
                              : 0;
    int64_t result = -1;
    const int64_t vpts = m_videoPts.load();
    if (m_videoStreamIndex >= 0 && vpts >= 0)
        result = std::llrint(double(vpts) * m_videoTimeBase * 1000.0) - start;
    const int64_t apts = m_audioPts.load();
    if (result < 0 && m_audioStreamIndex >= 0 && apts >= 0)
        result = std::llrint(double(apts) * m_audioTimeBase * 1000.0) - start;
    return result;
}

int64_t PlayerControl::audioPosition() const
{
    const int64_t apts = m_audioPts.load();
    if (!m_formatCtx || m_audioStreamIndex < 0 || apts < 0)
        return -1;
    const int64_t start = m_formatCtx->start_time != AV_NOPTS_VALUE
                              ? std::llrint(double(m_formatCtx->start_time) / 1000.0)
                              : 0;
    return std::llrint(double(apts) * m_audioTimeBase * 1000.0) - start;
}

void PlayerControl::startDisplayTimer()
{
    m_timerWanted = true;
    applyTimerState();
}

void PlayerControl::stopDisplayTimer()
{
    m_timerWanted = false;
    applyTimerState();
}

void PlayerControl::applyTimerState()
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
    const bool want = m_timerWanted.load() && m_playing.load();
    if (want && m_timerId == 0) {
        m_timer.start(m_timerInterval);
        m_timerId = m_timer.timerId();
    } else if (!want && m_timerId != 0) {
        m_timer.stop();
        m_timerId = 0;
    }
}

void PlayerControl::postEof()
{
    // From the sound device's thread: never wait for the GUI thread, which may
    // be closing the device and waiting for this callback.
    if (!m_eofPosted.exchange(true))
        QMetaObject::invokeMethod(this, [this] {
            m_eofPosted = false;
            endOfFileReached();
        }, Qt::QueuedConnection);
}

void PlayerControl::endOfFileReached()
{
    // Raised by the display and by the sound device, possibly several times;
    // only the first one while playing counts.
    if (!m_playing.load() || m_stopping || m_inEof)
        return;
    m_inEof = true;
    emit endOfFile();
    m_inEof = false;
    stop();
}

bool PlayerControl::event(QEvent *e)
{
    // The native window is about to go or has been replaced (re-parenting):
    // SDL's window and everything drawn through it go with it.
    if (e->type() == QEvent::WinIdChange && m_window) {
        stop();
        destroySdlWindow();
    }
    return QWidget::event(e);
}

AVDictionary *PlayerControl::videoDecoderOptions() const
{
    // The software decoder on every core.
    AVDictionary *opts = nullptr;
    av_dict_set(&opts, "threads", "auto", 0);
    return opts;
}

DecodeReduction PlayerControl::decodeReduction() const
{
    return DecodeReduction::unpack(m_reductionApplied.load());
}

void PlayerControl::updateDecodeReduction()
{
    // Asked for here, carried out by the reader at the next key frame.
    if (!m_playing.load() || m_videoStreamIndex < 0 || m_hwDecoding)
        return;
    SDL_Rect shown{0, 0, 0, 0};
    fitVideoRect(pixelWidth(), pixelHeight(), m_videoWidth, m_videoHeight, m_streamSar, shown);
    m_reductionWanted = DecodeReduction::forPicture(m_videoCodec, m_videoWidth, m_videoHeight, shown.w, shown.h).pack();
}

double PlayerControl::videoFrameRate() const
{
    if (!m_formatCtx || m_videoStreamIndex < 0)
        return 0;
    const AVStream *st = m_formatCtx->streams[m_videoStreamIndex];
    AVRational rate = st->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = st->r_frame_rate;
    return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
}
