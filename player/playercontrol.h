#pragma once

// Preview player: a widget that plays one media file with the FFmpeg
// libraries (demuxing and decoding on a worker thread) and SDL2 (sound
// through the default device; on the xcb platform also the picture, drawn
// into the widget's own X11 window). Where SDL cannot be bound to an X11
// window, the widget scales each due frame itself and paints it as an image.

#include "avpointers.h"
#include "decodereduction.h"
#include "framequeue.h"

#include <QImage>
#include <QMutex>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

class PlayerControl;

// The read-and-decode worker. Runs from construction until the player stops.
class ReadThread
{
public:
    explicit ReadThread(PlayerControl *parent);
    // Asks the thread to end and waits for it. The player clears Playing and
    // wakes both queues first, so a thread blocked in Put returns.
    ~ReadThread();

    ReadThread(const ReadThread &) = delete;
    ReadThread &operator=(const ReadThread &) = delete;

    bool hwFrameAllocated() const { return m_hwFrame != nullptr; }
    // True once the thread body has returned (end of playback or read error).
    bool isFinished() const { return m_finished.load(); }

private:
    void run();
    // False when the reader should leave the packet (sleep request, refused Put).
    // `pkt` null drains the decoder.
    void decodePacket(AVCodecContext *ctx, FrameQueue *queue, AVPacket *pkt, int streamIndex, bool video);
    // Brings the video decoder to the reduction the player asks for; called
    // before a key frame is sent, where a change cannot smear the picture.
    void applyDecodeReduction();

    AVFrame *m_frame = nullptr;
    AVFrame *m_hwFrame = nullptr;
    int m_result = 0;
    PlayerControl *m_player;
    bool m_audioGate = false;
    int64_t m_runningPts = 0;
    // The decoder failed on a reduced-resolution picture: decode full size.
    bool m_lowresRefused = false;
    std::atomic<bool> m_terminated{false};
    std::atomic<bool> m_finished{false};
    std::thread m_thread;
};

class PlayerControl : public QWidget
{
    Q_OBJECT
    friend class ReadThread;

public:
    explicit PlayerControl(QWidget *parent = nullptr);
    ~PlayerControl() override;

    // Opens Url and starts playback. AudioStreamIndex: -1 for the best audio
    // stream, else the n-th audio stream of the file (audio streams only,
    // from 0). False on failure with lastErrorString set.
    virtual bool play(int AudioStreamIndex = -1);
    virtual void pause();
    virtual void resume();
    // Safe in any state.
    virtual void stop();
    // Position in ms from the start of the file.
    virtual void seek(int64_t ms);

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
    bool isMuted() const { return m_muted.load(); }
    void setMuted(bool m) { m_muted = m; }
    bool audioDisabled() const { return m_audioDisabled; }
    void setAudioDisabled(bool v) { m_audioDisabled = v; }
    bool videoDisabled() const { return m_videoDisabled; }
    void setVideoDisabled(bool v) { m_videoDisabled = v; }
    int maxAudioFrames() const { return m_maxAudioFrames; }
    void setMaxAudioFrames(int n) { if (n > 0) m_maxAudioFrames = n; }
    QString lastErrorString() const;
    void setLastErrorString(const QString &s);
    bool isPlaying() const { return m_playing.load(); }
    bool isPaused() const { return m_paused.load(); }
    bool isSeeking() const { return m_seeking.load(); }
    SDL_Renderer *renderer() const { return m_renderer.get(); }
    bool hasAudio() const { return m_audioStreamIndex >= 0; }
    // The file's stream numbers chosen by Play, -1 for none.
    int selectedAudioStream() const { return m_audioStreamIndex; }
    int selectedVideoStream() const { return m_videoStreamIndex; }
    bool hasVideo() const { return m_videoStreamIndex >= 0; }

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
    void calcVideoSize(int w, int h, SDL_Rect &rect) const;
    // The same rule for any box and ratio.
    static void fitVideoRect(int W, int H, int w, int h, AVRational sar, SDL_Rect &rect);
    // FFmpeg's published rule for a picture's sample aspect ratio.
    static AVRational guessSampleAspectRatio(const AVFormatContext *fmt, const AVStream *stream,
                                             const AVFrame *frame);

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
    virtual void createSdlWindow();
    virtual void destroySdlWindow();
    virtual void displayTimerTick();
    virtual void redraw();
    // The end of the file was reached while playing: tells the receivers,
    // then stops.
    virtual void endOfFileReached();
    virtual void startDisplayTimer();
    virtual void stopDisplayTimer();
    virtual uint32_t rendererFlags();
    virtual void setPixelFormat(uint32_t sdlFormat, AVPixelFormat avFormat);
    virtual void paintOverlays(SDL_Renderer *renderer, bool &present);
    virtual void paintTimes(SDL_Renderer *renderer, bool &present);
    virtual void paintImage();
    virtual void paintBackground();

    void paint() { renderFrame(false); }
    void paintMinimized() { renderFrame(true); }
    void renderFrame(bool minimised);
    void setupVideoOutput();

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    static void sdlStartup();
    static void sdlShutdown();
    static void sdlAudioCallback(void *userdata, uint8_t *stream, int len);
    void audioCallback(uint8_t *stream, int len);
    bool setupAudioOutput(const AVStream *stream);
    void applyTimerState();
    void postEof();
    bool fail(const QString &text);
    bool sdlOutput() const;
    // True when `renderer` is SDL's OpenGL one on an OpenGL that runs on the
    // processor (Mesa's llvmpipe and softpipe).
    static bool openGlOnProcessor(SDL_Renderer *renderer);
    void clearOutput();
    void presentOutput();
    void paintImageOutput(QPainter &painter);
    double playbackClock() const;
    void recordLateness(int64_t ts);
    void updateDecodeReduction();
    int pixelWidth() const;
    int pixelHeight() const;
    QString backgroundPath() const;
    int64_t startTimeOrZero() const;

    // Display timer (a GUI-thread timer; m_timerId is its id, 0 when idle).
    QTimer m_timer;
    int m_timerId = 0;
    std::atomic<bool> m_timerWanted{false};
    std::atomic<bool> m_timerPosted{false};
    double m_badFrameTolerance = 20.0;
    std::atomic<bool> m_seeking{false};
    bool m_audioDisabled = false;
    bool m_videoDisabled = false;
    mutable QMutex m_errorLock;
    QString m_lastErrorString;
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_playing{false};
    std::atomic<bool> m_muted{false};
    int m_timerInterval = 15;
    QString m_url;
    QsPlayer::WindowPtr m_window;
    QsPlayer::RendererPtr m_renderer;
    QsPlayer::TexturePtr m_texture;
    bool m_textureValid = false;
    uint16_t m_sdlAudioBufferSize = 1024;
    uint32_t m_sdlPixelFormat = SDL_PIXELFORMAT_IYUV;
    AVPixelFormat m_avPixelFormat = AV_PIX_FMT_YUV420P;
    std::unique_ptr<ReadThread> m_readThread;
    QsPlayer::FormatCtxPtr m_formatCtx;
    int m_videoStreamIndex = -1;
    double m_videoTimeBase = 0;
    const AVCodec *m_videoCodec = nullptr;
    QsPlayer::CodecCtxPtr m_videoCtx;
    QsPlayer::SwsPtr m_videoSwsCtx;
    QsPlayer::FramePtr m_videoDecodeFrame;
    std::unique_ptr<FrameQueue> m_videoQueue;
    int64_t m_videoSyncPts = -1;
    int64_t m_videoSyncTime = -1;
    std::atomic<int64_t> m_videoPts{-1};
    int m_videoWidth = 0;
    int m_videoHeight = 0;
    std::atomic<bool> m_videoShowNextFrame{false};
    AVRational m_videoSar{0, 0};
    QsPlayer::TexturePtr m_background;
    int m_backWidth = 0;
    int m_backHeight = 0;
    int m_audioStreamIndex = -1;
    double m_audioTimeBase = 0;
    const AVCodec *m_audioCodec = nullptr;
    QsPlayer::CodecCtxPtr m_audioCtx;
    QsPlayer::SwrPtr m_audioSwrCtx;
    QsPlayer::AvBufferPtr m_audioBuffer;
    int m_audioBufSizeMax = 96000;
    std::atomic<int> m_audioBufSize{0};
    std::atomic<int> m_audioBufIndex{0};
    std::unique_ptr<FrameQueue> m_audioQueue;
    std::atomic<int64_t> m_audioPts{-1};
    std::atomic<bool> m_readThreadSleep{false};
    std::atomic<bool> m_readThreadSleeping{false};
    std::atomic<bool> m_eof{false};
    std::atomic<bool> m_delayAudioQueueing{false};
    int m_maxAudioFrames = 250;
    bool m_hwAccel = false;
    std::atomic<bool> m_seekCatchingUp{false};
    std::atomic<int64_t> m_seekTargetMs{0};
    std::atomic<int64_t> m_seekReachedMs{0};
    int m_currentWidth = 0;
    int m_currentHeight = 0;
    AVPixelFormat m_currentPixelFormat = AV_PIX_FMT_NONE;
    int m_sourceWidth = 0;
    int m_sourceHeight = 0;
    AVRational m_streamSar{0, 1};

    std::atomic<bool> m_audioDeviceOpen{false};
    std::atomic<bool> m_eofPosted{false};

    // Image output: the scaled picture, what the widget shows, and the idle
    // picture.
    enum class Scene { Blank, Picture, Background };
    QImage m_frameImage;
    Scene m_scene = Scene::Blank;
    Scene m_paintedScene = Scene::Blank;
    bool m_frameDirty = false;
    QImage m_backgroundImage;
    bool m_painted = false;
    int64_t m_pendingLateTs = -1;
    // Size the picture is fitted by: the last shown frame's, at first the stream's.
    int m_fitWidth = 0;
    int m_fitHeight = 0;

    // Decoder reduction: asked for by the GUI thread (Play, resize), carried
    // out by the read thread at a key frame.
    std::atomic<int> m_reductionWanted{DecodeReduction().pack()};
    std::atomic<int> m_reductionApplied{DecodeReduction().pack()};
    bool m_hwDecoding = false;
    AVDictionary *videoDecoderOptions() const;

    PictureTiming m_timing;

protected:
    // A Stop is under way, or an end-of-file receiver is running.
    bool m_stopping = false;
    bool m_inEof = false;
};
