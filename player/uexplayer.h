#pragma once

// Preview player: a native child widget that plays one media file with the
// FFmpeg libraries (demuxing and decoding on a worker thread) and SDL2
// (picture into the widget's own X11 window, sound through the default
// device).

#include "playerqueue.h"
#include "ffptr.h"

#include <QMutex>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

class TCustomEXPlayerControl;

// The read-and-decode worker. Runs from construction until the player stops.
class TReadThread
{
public:
    explicit TReadThread(TCustomEXPlayerControl *parent);
    // Asks the thread to end and waits for it. The player clears Playing and
    // wakes both queues first, so a thread blocked in Put returns.
    ~TReadThread();

    TReadThread(const TReadThread &) = delete;
    TReadThread &operator=(const TReadThread &) = delete;

    bool HWFrameAllocated() const { return FHWFrame != nullptr; }
    // True once the thread body has returned (end of playback or read error).
    bool Finished() const { return m_finished.load(); }

private:
    void Execute();
    // False when the reader should leave the packet (sleep request, refused Put).
    void DecodePacket(AVCodecContext *ctx, TEXPlayerQueue *queue, AVPacket *pkt, bool video);

    AVFrame *fr = nullptr;
    AVFrame *FHWFrame = nullptr;
    int rc = 0;
    TCustomEXPlayerControl *FParent;
    bool m_audioGate = false;
    int64_t m_runningPts = 0;
    std::atomic<bool> m_terminated{false};
    std::atomic<bool> m_finished{false};
    std::thread m_thread;
};

class TCustomEXPlayerControl : public QWidget
{
    Q_OBJECT
    friend class TReadThread;

public:
    explicit TCustomEXPlayerControl(QWidget *parent = nullptr);
    ~TCustomEXPlayerControl() override;

    // Opens Url and starts playback. AudioStreamIndex: -1 for the best audio
    // stream, else the n-th audio stream of the file (audio streams only,
    // from 0). False on failure with LastErrorString set.
    virtual bool Play(int AudioStreamIndex = -1);
    virtual void Pause();
    virtual void Resume();
    // Safe in any state.
    virtual void Stop();
    // Position in ms from the start of the file.
    virtual void Seek(int64_t ms);

    // Length of the open file in ms, -1 when none or unknown.
    int64_t Duration() const;
    // Position of the last picture shown (or sound heard) in ms, -1 when none.
    int64_t Position() const;
    // The audio clock alone (the sound frame the device took last) in ms,
    // -1 when there is none; for measuring picture against sound.
    int64_t AudioPosition() const;

    QString Url() const { return FUrl; }
    void SetUrl(const QString &url) { FUrl = url; }
    int VideoTimeCheck() const { return FTimerInterval; }
    void SetVideoTimeCheck(int ms) { FTimerInterval = ms > 0 ? ms : 1; }
    double BadFrameTolerance() const { return FBadFrameTolerance; }
    void SetBadFrameTolerance(double s) { FBadFrameTolerance = s; }
    bool Mute() const { return FMute.load(); }
    void SetMute(bool m) { FMute = m; }
    bool DisableAudio() const { return FDisableAudio; }
    void SetDisableAudio(bool v) { FDisableAudio = v; }
    bool DisableVideo() const { return FDisableVideo; }
    void SetDisableVideo(bool v) { FDisableVideo = v; }
    int MaxAudioFrames() const { return FMaxAudioFrames; }
    void SetMaxAudioFrames(int n) { if (n > 0) FMaxAudioFrames = n; }
    QString LastErrorString() const;
    void SetLastErrorString(const QString &s);
    bool Playing() const { return FPlaying.load(); }
    bool Pausing() const { return FPausing.load(); }
    bool Seeking() const { return FSeeking.load(); }
    SDL_Renderer *Renderer() const { return FRenderer.get(); }
    bool AudioAvailable() const { return FAudioStreamIndex >= 0; }
    // The file's stream numbers chosen by Play, -1 for none.
    int SelectedAudioStream() const { return FAudioStreamIndex; }
    int SelectedVideoStream() const { return FVideoStreamIndex; }
    bool VideoAvailable() const { return FVideoStreamIndex >= 0; }

    // Fits a w×h picture into the control (its size in device pixels), with
    // the sample aspect ratio of the last picture shown.
    void calcvideosize(int w, int h, SDL_Rect &rect) const;
    // The same rule for any box and ratio.
    static void FitVideoRect(int W, int H, int w, int h, AVRational sar, SDL_Rect &rect);
    // FFmpeg's published rule for a picture's sample aspect ratio.
    static AVRational GuessSampleAspectRatio(const AVFormatContext *fmt, const AVStream *stream,
                                             const AVFrame *frame);

    // The process-wide SDL state, for diagnostics.
    static bool SDLReady();
    static bool SDLAudioReady();
    static QString SDLStartupError();

    QPaintEngine *paintEngine() const override;

protected:
    virtual void CreateSDLWindow();
    virtual void DestroySDLWindow();
    virtual void TimerTick();
    virtual void Redraw();
    virtual void DoEof();
    virtual void DoProgress();
    virtual void StartTimer();
    virtual void StopTimer();
    virtual uint32_t GetRendererFlags();
    virtual void SetPixelFormat(uint32_t sdlFormat, AVPixelFormat avFormat);
    virtual void PaintOverlays(SDL_Renderer *renderer, bool &present);
    virtual void PaintTimes(SDL_Renderer *renderer, bool &present);
    virtual void PaintImage();
    virtual void PaintBackground();

    void Paint() { RenderFrame(false); }
    void PaintMinimized() { RenderFrame(true); }
    void RenderFrame(bool minimised);
    void SetupVideoOutput();

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    static void SDLStartup();
    static void SDLShutdown();
    static void AudioCallback(void *userdata, uint8_t *stream, int len);
    void audioCallback(uint8_t *stream, int len);
    bool setupAudioOutput(const AVStream *stream);
    void applyTimerState();
    void postEof();
    bool fail(const QString &text);
    bool sdlOutput() const;
    int pixelWidth() const;
    int pixelHeight() const;
    QString backgroundPath() const;
    int64_t startTimeOrZero() const;

    // Display timer (a GUI-thread timer; FTimerId is its id, 0 when idle).
    QTimer m_timer;
    int FTimerId = 0;
    std::atomic<bool> m_timerWanted{false};
    std::atomic<bool> m_timerPosted{false};
    double FBadFrameTolerance = 20.0;
    std::atomic<bool> FSeeking{false};
    bool FDisableAudio = false;
    bool FDisableVideo = false;
    mutable QMutex m_errorLock;
    QString FLastErrorString;
    std::atomic<bool> FPausing{false};
    std::atomic<bool> FPlaying{false};
    std::atomic<bool> FMute{false};
    int FTimerInterval = 15;
    QString FUrl;
    QsPlayer::WindowPtr FWindow;
    QsPlayer::RendererPtr FRenderer;
    QsPlayer::TexturePtr FTexture;
    bool FTextureValid = false;
    uint16_t FSDLAudioBufferSize = 1024;
    uint32_t FSDLPixelFormat = SDL_PIXELFORMAT_IYUV;
    AVPixelFormat FAVPixelFormat = AV_PIX_FMT_YUV420P;
    std::unique_ptr<TReadThread> FReadThread;
    QsPlayer::FormatCtxPtr FFormatCtx;
    int FVideoStreamIndex = -1;
    double FVideoTimeBase = 0;
    const AVCodec *FVideoCodec = nullptr;
    QsPlayer::CodecCtxPtr FVideoCtx;
    QsPlayer::SwsPtr FVideoSwsCtx;
    QsPlayer::FramePtr FVideoDecodeFrame;
    std::unique_ptr<TEXPlayerQueue> FVideoQueue;
    int64_t FVideoSynchPts = -1;
    int64_t FVideoSynchTime = -1;
    std::atomic<int64_t> FVideoPts{-1};
    int FVideoWidth = 0;
    int FVideoHeight = 0;
    std::atomic<bool> FVideoShowNextFrame{false};
    AVRational FVideoSar{0, 0};
    QsPlayer::TexturePtr FBackground;
    int FBackWidth = 0;
    int FBackHeight = 0;
    int FAudioStreamIndex = -1;
    double FAudioTimeBase = 0;
    const AVCodec *FAudioCodec = nullptr;
    QsPlayer::CodecCtxPtr FAudioCtx;
    QsPlayer::SwrPtr FAudioSwrCtx;
    QsPlayer::AvBufferPtr FAudioBuffer;
    int FAudioBufSizeMax = 96000;
    std::atomic<int> FAudioBufSize{0};
    std::atomic<int> FAudioBufIndex{0};
    std::unique_ptr<TEXPlayerQueue> FAudioQueue;
    std::atomic<int64_t> FAudioPts{-1};
    std::atomic<bool> FReadThreadSleep{false};
    std::atomic<bool> FReadThreadSleeping{false};
    std::atomic<bool> FEof{false};
    std::atomic<bool> FDelayAudioQueueing{false};
    int FMaxAudioFrames = 250;
    bool bAccel = false;
    std::atomic<bool> Ficeseek{false};
    std::atomic<int64_t> Ficeposition{0};
    std::atomic<int64_t> Ficeposition2{0};
    int fCurrentWidth = 0;
    int fCurrentHeight = 0;
    AVPixelFormat fCurrentPxFmt = AV_PIX_FMT_NONE;
    int m_sourceWidth = 0;
    int m_sourceHeight = 0;

    bool m_audioDeviceOpen = false;
    std::atomic<bool> m_eofPosted{false};

protected:
    // A Stop is under way, or an end-of-file receiver is running.
    bool m_stopping = false;
    bool m_inEof = false;
};

// Event receivers of the published control.
using TEXPlayerControlEof = std::function<void(QObject *sender, bool &handled)>;
using TNotifyEvent = std::function<void(QObject *sender)>;

class TEXPlayerControl : public TCustomEXPlayerControl
{
    Q_OBJECT

public:
    explicit TEXPlayerControl(QWidget *parent = nullptr);
    ~TEXPlayerControl() override;

    TEXPlayerControlEof OnEof;
    TNotifyEvent OnProgress;

protected:
    void DoEof() override;
    void DoProgress() override;
};
