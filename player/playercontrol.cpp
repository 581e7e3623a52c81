// Preview player widget: opening, pause, resume, stop and seek, the display
// timer with the choice of the due frame, and the two published events.

#include "playercontrol.h"

#include "picturefit.h"
#include "playerlog.h"

#include <QPaintEvent>
#include <QPainter>

extern "C" {
#include <libavutil/time.h>
}

#include <cmath>

bool PlayerControl::sdlReady()
{
    return SdlRuntime::ready();
}
bool PlayerControl::sdlAudioReady()
{
    return SdlRuntime::audioReady();
}
QString PlayerControl::sdlStartupError()
{
    return SdlRuntime::startupError();
}

PlayerControl::VideoOutput PlayerControl::videoOutput()
{
    return SdlRuntime::videoReady() ? VideoOutput::Sdl : VideoOutput::Image;
}

void PlayerControl::fitVideoRect(int W, int H, int w, int h, AVRational sar, SDL_Rect &rect)
{
    fitPictureRect(W, H, w, h, sar, rect);
}

AVRational PlayerControl::guessSampleAspectRatio(const AVFormatContext *, const AVStream *stream, const AVFrame *frame)
{
    return pictureSampleAspectRatio(stream, frame);
}

PlayerControl::PlayerControl(QWidget *parent)
    : QWidget(parent)
    , m_video(this, SdlRuntime::videoReady(), [this](const QString &text) { setLastErrorString(text); })
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(26, 33, 43));
    setPalette(pal);
    if (m_video.sdlOutput()) {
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
    m_audio.setEndHandler([this] { postEof(); });
}

PlayerControl::~PlayerControl()
{
    stop();
    m_video.destroyWindow();
}

bool PlayerControl::outputReady() const
{
    if (m_video.sdlOutput())
        return m_video.ready();
    return SdlRuntime::ready() && m_video.ready();
}

QPaintEngine *PlayerControl::paintEngine() const
{
    return m_video.sdlOutput() ? nullptr : QWidget::paintEngine();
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
    if (!text.isNull()) {
        qCWarning(lcPlayer) << "cannot play" << m_url << "-" << text;
        setLastErrorString(text);
    }
    stop();
    return false;
}

bool PlayerControl::play(int AudioStreamIndex)
{
    if (m_playing) {
        setLastErrorString(QStringLiteral("The player already started."));
        return false;
    }
    if (!SdlRuntime::ready())
        return fail(SdlRuntime::startupError());
    // The picture output is bound on the first paint.
    if (!outputReady())
        return fail(QString());

    m_session = std::make_unique<PlaybackSession>([this](const QString &text) { setLastErrorString(text); });
    PlaybackSession::Options options;
    options.url = m_url;
    options.audioTrack = AudioStreamIndex;
    options.videoDisabled = m_videoDisabled;
    options.audioDisabled = m_audioDisabled;
    options.maxAudioFrames = m_maxAudioFrames;
    options.shownWidth = m_video.pixelWidth();
    options.shownHeight = m_video.pixelHeight();
    QString error;
    if (!m_session->open(options, error))
        return fail(error);

    if (hasVideo()) {
        if (m_video.sdlOutput()) {
            m_video.createWindow();
            if (!m_video.renderer())
                return fail(QString());
        }
        m_video.begin(m_session->videoWidth(), m_session->videoHeight(), m_session->videoPixelFormat(),
                      m_session->codedWidth(), m_session->codedHeight());
    }
    if (hasAudio()) {
        bool deviceOnly = false;
        if (!m_audio.open(*m_session, error, deviceOnly)) {
            // Without any sound device a file with pictures still plays them,
            // timed by the wall clock; a file of sound alone has nothing left.
            if (!deviceOnly || !hasVideo())
                return fail(error);
            qCWarning(lcPlayer) << "playing without sound:" << error;
            setLastErrorString(error);
            m_audio.close();
            m_session->dropAudio();
        }
    }

    m_videoPts = -1;
    m_videoSyncPts = -1;
    m_videoSyncTime = -1;
    m_showNextFrame = false;
    m_eofPosted = false;
    m_timing = PictureTiming();
    m_pendingLateTs = -1;

    m_playing = true;
    m_paused = false;
    if (!m_session->start(error))
        return fail(error);
    m_audio.setPaused(false);
    startDisplayTimer();
    return true;
}

void PlayerControl::pause()
{
    if (!m_playing)
        return;
    m_paused = true;
    stopDisplayTimer();
    m_audio.setPaused(true);
}

void PlayerControl::resume()
{
    if (!m_playing || !m_paused)
        return;
    // The picture-only clock restarts at the next frame, so nothing jumps.
    m_videoSyncPts = -1;
    m_videoSyncTime = -1;
    m_paused = false;
    startDisplayTimer();
    m_audio.setPaused(false);
}

void PlayerControl::stop()
{
    // A Stop reached again from inside this one (a pending end-of-file call
    // run while we wait) must not start a second teardown.
    if (m_stopping)
        return;
    m_stopping = true;

    stopDisplayTimer();
    m_playing = false;
    m_paused = false;
    m_showNextFrame = false;
    // The device goes first: once closed, its callback can no longer be
    // inside the audio queue. Then the session aborts its queues, joins its
    // reader and frees the decoders and the file.
    m_audio.close();
    m_session.reset();
    m_video.end();
    m_videoPts = -1;
    m_videoSyncPts = -1;
    m_videoSyncTime = -1;
    m_pendingLateTs = -1;
    m_stopping = false;

    emit stopped();
    update();
}

void PlayerControl::seek(int64_t ms)
{
    if (!m_playing || !m_session || ms < 0)
        return;
    const int64_t length = duration();
    if (length <= 0 || ms > length)
        return;

    // With the callback held, no sound of the old place sets the clock after it is reset.
    m_audio.withCallbackHeld([&] {
        m_session->requestSeek(ms);
        m_audio.resetClock();
    });
    m_videoPts = -1;
    m_videoSyncPts = -1;
    m_videoSyncTime = -1;
    // While paused one picture of the new place is shown; the device runs
    // (silent) to carry the clock to it. A paused file without pictures
    // stays quiet.
    if (m_paused && hasVideo()) {
        m_showNextFrame = true;
        m_audio.setSilenced(true);
    }
    if (!m_paused || m_showNextFrame) {
        startDisplayTimer();
        m_audio.setPaused(false);
    }
    update();
}

int64_t PlayerControl::toMs(int64_t pts, double timeBase) const
{
    // llrint rounds to nearest, halves to even (the default rounding mode).
    const int64_t start = std::llrint(double(m_session->startTime()) / 1000.0);
    return std::llrint(double(pts) * timeBase * 1000.0) - start;
}

int64_t PlayerControl::duration() const
{
    return m_session ? m_session->durationMs() : -1;
}

int64_t PlayerControl::position() const
{
    if (!m_session)
        return -1;
    if (hasVideo() && m_videoPts >= 0)
        return toMs(m_videoPts, m_session->videoTimeBase());
    return audioPosition();
}

int64_t PlayerControl::audioPosition() const
{
    const int64_t apts = m_audio.clockPts();
    if (!m_session || !hasAudio() || apts < 0)
        return -1;
    return toMs(apts, m_session->audioTimeBase());
}

DecodeReduction PlayerControl::decodeReduction() const
{
    return m_session ? m_session->decodeReduction() : DecodeReduction();
}

double PlayerControl::videoFrameRate() const
{
    return m_session ? m_session->videoFrameRate() : 0;
}

void PlayerControl::startDisplayTimer()
{
    if (m_playing && !m_timer.isActive())
        m_timer.start(m_timerInterval);
}

void PlayerControl::stopDisplayTimer()
{
    m_timer.stop();
}

void PlayerControl::postEof()
{
    // From the sound device's thread: never wait for the GUI thread, which may
    // be closing the device and waiting for this callback.
    if (!m_eofPosted.exchange(true))
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_eofPosted = false;
                endOfFileReached();
            },
            Qt::QueuedConnection);
}

void PlayerControl::endOfFileReached()
{
    // Raised by the display and by the sound device, possibly several times;
    // only the first one while playing counts.
    if (!m_playing || m_stopping || m_inEof)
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
    if (e->type() == QEvent::WinIdChange && m_video.hasWindow()) {
        stop();
        m_video.destroyWindow();
    }
    return QWidget::event(e);
}

void PlayerControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_video.resized();
    if (m_playing && m_session)
        m_session->setShownArea(m_video.pixelWidth(), m_video.pixelHeight());
    m_video.redraw();
}

void PlayerControl::paintEvent(QPaintEvent *event)
{
    if (m_video.sdlOutput()) {
        renderFrame(false);
        return;
    }
    QPainter painter(this);
    if (!SdlRuntime::ready()) {
        painter.fillRect(event->rect(), palette().color(QPalette::Window));
        return;
    }
    m_video.paint(painter, !m_playing || isSeeking());
    if (m_pendingLateTs >= 0) {
        // The picture has reached the screen only now.
        recordLateness(m_pendingLateTs);
        m_pendingLateTs = -1;
    }
}

void PlayerControl::displayTimerTick()
{
    if (!m_playing)
        return;
    if (m_paused && !m_showNextFrame) {
        // Nothing to show until Resume; the timer has no work while paused.
        stopDisplayTimer();
        return;
    }
    // The frame choice runs right here, within the tick.
    renderFrame(window()->isMinimized());
}

double PlayerControl::playbackClock() const
{
    const int64_t apts = m_audio.clockPts();
    if (hasAudio() && apts >= 0)
        return double(apts) * m_session->audioTimeBase();
    return double(av_gettime_relative() - m_videoSyncTime) / 1000000.0
           + double(m_videoSyncPts) * m_session->videoTimeBase();
}

void PlayerControl::recordLateness(int64_t ts)
{
    if (!m_playing || m_paused || m_videoSyncPts < 0 || !m_session)
        return;
    ++m_timing.shown;
    m_timing.lateMs.push_back(float((playbackClock() - double(ts) * m_session->videoTimeBase()) * 1000.0));
}

FramePtr PlayerControl::takeDueFrame(int64_t &ts, bool &clear, bool &ended)
{
    FramePtr chosen;
    for (;;) {
        PlaybackSession *s = m_session.get();
        if (!m_playing || !s || s->isSeeking() || !m_video.hasTarget()) {
            clear = true;
            break;
        }
        if (m_paused && !m_showNextFrame)
            break;
        FrameQueue *queue = s->videoQueue();
        AVFrame *peeked = nullptr;
        int serial = 0;
        if (!queue || !queue->peek(peeked, &serial)) {
            ended = s->atEnd();
            break;
        }
        const int64_t frameTs = peeked->best_effort_timestamp;
        // A frame from before the last seek, or one without a time.
        if (serial != s->serial() || frameTs < 0) {
            queue->drop();
            av_frame_free(&peeked);
            continue;
        }
        // The single picture of a seek while paused is shown as soon as it
        // is there: no clock runs to make it due.
        if (m_paused && m_showNextFrame) {
            queue->drop();
            chosen.reset(peeked);
            ts = frameTs;
            break;
        }
        if (m_videoSyncPts < 0) {
            m_videoSyncPts = frameTs;
            m_videoSyncTime = av_gettime_relative();
        }
        const double frameTime = double(frameTs) * s->videoTimeBase();
        const double clock = playbackClock();
        if (frameTime > clock + m_badFrameTolerance) {
            queue->drop();
            av_frame_free(&peeked);
            continue;
        }
        if (clock < 0 || frameTime > clock) {
            // The reader may be stuck behind a full picture queue while the
            // sound it needs lies further on in the file: make room.
            AVFrame *audioPeek = nullptr;
            if (s->audioQueue() && !s->audioQueue()->peek(audioPeek) && queue->isFull())
                queue->grow();
            break;
        }
        // Due: a later due frame replaces an earlier one unseen.
        if (chosen)
            ++m_timing.superseded;
        queue->drop();
        chosen.reset(peeked);
        ts = frameTs;
    }
    return chosen;
}

void PlayerControl::renderFrame(bool minimised)
{
    if (!SdlRuntime::ready())
        return;
    const bool toSdl = m_video.sdlOutput();
    if (toSdl) {
        m_video.createWindow();
        if (!m_video.renderer())
            return;
    }

    int64_t chosenTs = -1;
    bool present = false;
    bool ended = false;
    FramePtr chosen = takeDueFrame(chosenTs, present, ended);
    if (present) {
        m_video.clear();
    } else if (ended) {
        chosen.reset();
        endOfFileReached();
        // The end-of-file receiver may have stopped the player and freed
        // everything drawn with; only the idle picture is left.
        if (toSdl && !m_video.renderer())
            return;
        if (!m_playing) {
            m_video.clear();
            present = true;
        }
    }

    bool shownNow = false;
    if (chosen) {
        if (m_showNextFrame) {
            if (m_paused) {
                stopDisplayTimer();
                m_audio.setPaused(true);
            }
            m_showNextFrame = false;
            m_audio.setSilenced(false);
        }
        if (!minimised && hasVideo()) {
            const AVRational sar = pictureSampleAspectRatio(m_session->videoStream(), chosen.get());
            if (!m_video.show(chosen.get(), sar)) {
                m_videoPts = chosenTs;
                return;
            }
            present = true;
            shownNow = true;
        }
        m_videoPts = chosenTs;
    } else if (present) {
        // Drawing what will not be presented would only cost time: the next
        // picture clears the renderer anyway.
        m_video.drawBackground();
    }
    if (present)
        m_video.present();
    if (shownNow) {
        // SDL has put the picture on the screen now; a QImage gets there
        // when paintEvent has drawn it.
        if (toSdl)
            recordLateness(chosenTs);
        else
            m_pendingLateTs = chosenTs;
    }
}
