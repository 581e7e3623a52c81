#pragma once

// Preview player: a widget that plays one media file with the FFmpeg
// libraries (demuxing and decoding on a worker thread, see PlaybackSession)
// and SDL2 (sound through the default device, see AudioSink; on the xcb
// platform also the picture, drawn into the widget's own X11 window, see
// VideoSink). Where SDL cannot be bound to an X11 window, the widget scales
// each due frame itself and paints it as an image.
//
// The widget itself keeps the transport state, the display timer and the
// choice of the frame that is due.

#include "audiosink.h"
#include "decodereduction.h"
#include "framequeue.h"
#include "playbacksession.h"
#include "sdlruntime.h"
#include "videosink.h"

#include <QMutex>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class PlayerControl : public QWidget
{
    Q_OBJECT

public:
    explicit PlayerControl(QWidget *parent = nullptr);
    ~PlayerControl() override;

    // Opens Url and starts playback. AudioStreamIndex: -1 for the best audio
    // stream, else the n-th audio stream of the file (audio streams only,
    // from 0). False on failure with lastErrorString set.
    bool play(int AudioStreamIndex = -1);
    void pause();
    void resume();
    // Safe in any state.
    void stop();
    // Position in ms from the start of the file. Returns at once: the read
    // thread carries the seek out, and isSeeking() is true until the first
    // frame of the new place is ready.
    void seek(int64_t ms);

    // Length of the open file in ms, -1 when none or unknown.
    int64_t duration() const;
    // Position of the last picture shown (or sound heard) in ms, -1 when none.
    int64_t position() const;
    // The audio clock alone (the sound frame the device took last) in ms,
    // -1 when there is none; for measuring picture against sound.
    int64_t audioPosition() const;

    QString url() const { return m_url; }
    void setUrl(const QString &url) { m_url = url; }
    int videoTimeCheck() const { return m_timerInterval; }
    void setVideoTimeCheck(int ms) { m_timerInterval = ms > 0 ? ms : 1; }
    double badFrameTolerance() const { return m_badFrameTolerance; }
    void setBadFrameTolerance(double s) { m_badFrameTolerance = s; }
    bool isMuted() const { return m_audio.isMuted(); }
    void setMuted(bool m) { m_audio.setMuted(m); }
    bool audioDisabled() const { return m_audioDisabled; }
    void setAudioDisabled(bool v) { m_audioDisabled = v; }
    bool videoDisabled() const { return m_videoDisabled; }
    void setVideoDisabled(bool v) { m_videoDisabled = v; }
    int maxAudioFrames() const { return m_maxAudioFrames; }
    void setMaxAudioFrames(int n)
    {
        if (n > 0)
            m_maxAudioFrames = n;
    }
    QString lastErrorString() const;
    void setLastErrorString(const QString &s);
    bool isPlaying() const { return m_playing; }
    bool isPaused() const { return m_paused; }
    bool isSeeking() const { return m_session && m_session->isSeeking(); }
    SDL_Renderer *renderer() const { return m_video.renderer(); }
    // Image output: the idle picture as last painted, at the widget's pixel ratio.
    const QImage &idlePicture() const { return m_video.idlePicture(); }
    bool hasAudio() const { return selectedAudioStream() >= 0; }
    // The file's stream numbers chosen by Play, -1 for none.
    int selectedAudioStream() const { return m_session ? m_session->audioStreamIndex() : -1; }
    int selectedVideoStream() const { return m_session ? m_session->videoStreamIndex() : -1; }
    bool hasVideo() const { return selectedVideoStream() >= 0; }

    // How pictures reach the screen, decided once per process: SDL into the
    // widget's own X11 window (xcb platform), or frames scaled here and
    // painted as images in paintEvent (everywhere else). Sound, clocks and
    // queues are the same for both.
    enum class VideoOutput { Sdl, Image };
    static VideoOutput videoOutput();
    // The picture output can take a Play: SDL's window and renderer exist
    // (they are made on the first paint), or the widget has been painted.
    bool outputReady() const;

    // What the video decoder currently runs with.
    DecodeReduction decodeReduction() const;

    // How the pictures shown since Play kept their time: each one's lateness
    // is the playback clock at the moment it reached the screen minus its
    // own time (0 or a little above when on time).
    struct PictureTiming
    {
        int64_t shown = 0;
        // Due pictures replaced by a later due one in the same tick.
        int64_t superseded = 0;
        std::vector<float> lateMs;
    };
    const PictureTiming &pictureTiming() const { return m_timing; }
    // Frames per second of the video stream, 0 when unknown or none.
    double videoFrameRate() const;

    // Fits a w×h picture into the control (its size in device pixels), with
    // the sample aspect ratio of the last picture shown.
    void calcVideoSize(int w, int h, SDL_Rect &rect) const { m_video.calcVideoSize(w, h, rect); }
    // The same rule for any box and ratio.
    static void fitVideoRect(int W, int H, int w, int h, AVRational sar, SDL_Rect &rect);
    // FFmpeg's published rule for a picture's sample aspect ratio.
    static AVRational guessSampleAspectRatio(const AVFormatContext *fmt, const AVStream *stream, const AVFrame *frame);

    // The process-wide SDL state, for diagnostics.
    static bool sdlReady();
    static bool sdlAudioReady();
    static QString sdlStartupError();

    QPaintEngine *paintEngine() const override;

signals:
    // Playback reached the end of the file; the player stops right after
    // the receivers have run.
    void endOfFile();
    // stop() has run (also when nothing was playing).
    void stopped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    bool fail(const QString &text);
    // The end of the file was reached while playing: tells the receivers,
    // then stops.
    void endOfFileReached();
    // From the sound device's thread: hands the end over to the GUI thread.
    void postEof();
    void startDisplayTimer();
    void stopDisplayTimer();
    void displayTimerTick();
    // Shows the frame that is due, if any (`minimised`: takes it without drawing).
    void renderFrame(bool minimised);
    // Takes the due frames out of the queue and returns the latest one;
    // `clear`: nothing to show, `ended`: the file is through.
    FramePtr takeDueFrame(int64_t &ts, bool &clear, bool &ended);
    double playbackClock() const;
    void recordLateness(int64_t ts);
    int64_t toMs(int64_t pts, double timeBase) const;

    // SDL outlives everything below that uses it.
    SdlRuntimeUse m_sdlUse;
    // Declared before the session: the sound device is closed (in stop())
    // before the session and its queues go.
    AudioSink m_audio;
    VideoSink m_video;
    std::unique_ptr<PlaybackSession> m_session;

    // Settings.
    QString m_url;
    int m_timerInterval = 15;
    double m_badFrameTolerance = 20.0;
    bool m_audioDisabled = false;
    bool m_videoDisabled = false;
    int m_maxAudioFrames = 250;

    mutable QMutex m_errorLock;
    QString m_lastErrorString;

    // Transport state, GUI thread only.
    bool m_playing = false;
    bool m_paused = false;
    // One picture is shown while paused (after a seek), then the pause holds.
    bool m_showNextFrame = false;
    // A Stop is under way, or an end-of-file receiver is running.
    bool m_stopping = false;
    bool m_inEof = false;
    // Set by the sound device's thread, cleared by the GUI thread.
    std::atomic<bool> m_eofPosted{false};

    QTimer m_timer;
    // The picture-only clock: the first frame's time and when it was due.
    int64_t m_videoSyncPts = -1;
    int64_t m_videoSyncTime = -1;
    // The last picture shown, stream ticks.
    int64_t m_videoPts = -1;
    int64_t m_pendingLateTs = -1;
    PictureTiming m_timing;
};
