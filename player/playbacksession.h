#pragma once

// One playback of one file: the demuxer, the two decoders, the frame queues
// and the read thread that feeds them. The widget and the sinks consume what
// it queues; it knows nothing of screens or sound devices.
//
// Seeking is a request: the GUI thread stores a target and wakes the reader,
// which seeks, flushes the decoders and bumps the serial. Frames queued under
// an older serial are dropped by whoever takes them out (the display or the
// sound callback), so no thread ever waits for another to park.

#include "decodereduction.h"
#include "framequeue.h"
#include "media/ffmpegpointers.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

// A thread that is asked to stop and joined when it goes; declared after
// everything its body uses, so it is gone before any of that is freed.
class StoppableThread
{
public:
    StoppableThread() = default;
    ~StoppableThread() { stop(); }
    StoppableThread(const StoppableThread &) = delete;
    StoppableThread &operator=(const StoppableThread &) = delete;

    void start(std::function<void()> body, std::function<void()> requestStop);
    bool running() const { return m_thread != nullptr; }
    // Asks the body to end (the request wakes whatever it waits on) and joins.
    void stop();

private:
    std::function<void()> m_requestStop;
    std::unique_ptr<QThread> m_thread;
};

class PlaybackSession
{
public:
    struct Options
    {
        QString url;
        // -1 for the best audio stream, else the n-th audio stream (from 0).
        int audioTrack = -1;
        bool videoDisabled = false;
        bool audioDisabled = false;
        int maxAudioFrames = 250;
        // The pane the picture is shown in, device pixels: the decoder
        // leaves out what it cannot show.
        int shownWidth = 0;
        int shownHeight = 0;
    };
    // Reports a failure met by the read thread (called on that thread).
    using ErrorReport = std::function<void(const QString &)>;

    explicit PlaybackSession(ErrorReport report);
    // Aborts the queues, joins the reader, then frees the decoders and the
    // file, in that order (the members' order below).
    ~PlaybackSession() = default;

    PlaybackSession(const PlaybackSession &) = delete;
    PlaybackSession &operator=(const PlaybackSession &) = delete;

    // Opens the file and its decoders; false with `error` set. Starts nothing.
    bool open(const Options &options, QString &error);
    // Leaves the sound out (no device to play it); only before start().
    void dropAudio();
    // Starts the read thread; false with `error` set.
    bool start(QString &error);
    // GUI thread: seek to `ms` from the start of the file. A later request
    // replaces one the reader has not taken yet.
    void requestSeek(int64_t ms);

    const AVFormatContext *formatContext() const { return m_format.get(); }
    const AVStream *videoStream() const;
    int videoStreamIndex() const { return m_videoIndex; }
    int audioStreamIndex() const { return m_audioIndex; }
    double videoTimeBase() const { return m_videoTimeBase; }
    double audioTimeBase() const { return m_audioTimeBase; }
    const AVCodecContext *audioCodecContext() const { return m_audioCtx.get(); }
    const AVCodecParameters *audioParameters() const;
    int videoWidth() const { return m_videoWidth; }
    int videoHeight() const { return m_videoHeight; }
    AVPixelFormat videoPixelFormat() const { return m_videoPixelFormat; }
    int codedWidth() const { return m_codedWidth; }
    int codedHeight() const { return m_codedHeight; }
    AVRational streamSar() const { return m_streamSar; }
    // The file's start time in FFmpeg's microseconds, 0 when unknown.
    int64_t startTime() const;
    // Length in ms, -1 when unknown.
    int64_t durationMs() const;
    double videoFrameRate() const;

    FrameQueue *videoQueue() const { return m_videoQueue.get(); }
    FrameQueue *audioQueue() const { return m_audioQueue.get(); }

    // The reader has read the whole file (after the last seek).
    bool atEnd() const { return m_eof.load(); }
    // A seek was asked for and its first frame is not queued yet.
    bool isSeeking() const { return m_seeking.load(); }
    // Frames stamped with another serial belong to a place left by a seek.
    int serial() const { return m_serial.load(); }

    // GUI thread: the pane is now `w`×`h` device pixels large; the reader
    // adapts the decoder at the next key frame.
    void setShownArea(int paneWidth, int paneHeight);
    DecodeReduction decodeReduction() const { return DecodeReduction::unpack(m_reductionApplied.load()); }
    bool hardwareDecoding() const { return m_hwDecoding; }

private:
    bool openVideo(const Options &options, QString &error);
    bool openAudio(QString &error);
    void abort();

    // Read thread.
    void readLoop();
    void performSeek();
    // False when the reader should leave the packet. `pkt` null drains.
    void decodePacket(AVCodecContext *ctx, FrameQueue *queue, const AVPacket *pkt, bool video);
    bool passesSeekTarget(const AVFrame *frame, bool video);
    void finishSeek();
    void applyDecodeReduction();
    DecodeReduction reductionFor(int paneWidth, int paneHeight) const;
    static AVDictionary *videoDecoderOptions();

    ErrorReport m_report;

    // Freed last: everything below refers to the file.
    FormatContextPtr m_format;
    int m_videoIndex = -1;
    int m_audioIndex = -1;
    double m_videoTimeBase = 0;
    double m_audioTimeBase = 0;
    const AVCodec *m_videoCodec = nullptr;
    const AVCodec *m_audioCodec = nullptr;
    // Replaced by the reader when the decode reduction changes; the GUI
    // thread never touches the decoders while the reader runs.
    CodecContextPtr m_videoCtx;
    CodecContextPtr m_audioCtx;
    bool m_hwDecoding = false;
    int m_videoWidth = 0;
    int m_videoHeight = 0;
    int m_codedWidth = 0;
    int m_codedHeight = 0;
    AVPixelFormat m_videoPixelFormat = AV_PIX_FMT_NONE;
    AVRational m_streamSar{0, 1};

    // Read thread only.
    FramePtr m_hwFrame;
    bool m_audioGate = false;
    bool m_lowresRefused = false;
    int64_t m_runningPts = 0;
    bool m_catchUpVideo = false;
    bool m_catchUpAudio = false;
    int64_t m_catchUpTargetMs = 0;

    // Cleared by abort() (any thread that ends the session); the queues
    // refuse while it is false.
    std::atomic<bool> m_running{false};
    // Written by the GUI thread (set) and the reader (taken).
    std::atomic<bool> m_seekRequested{false};
    std::atomic<int64_t> m_seekTargetMs{0};
    // Set by the GUI thread with a request, cleared by the reader when the
    // first frame at the target is queued (or the file ends).
    std::atomic<bool> m_seeking{false};
    // Written by the reader.
    std::atomic<bool> m_eof{false};
    std::atomic<int> m_serial{0};
    // Written by the GUI thread / the reader.
    std::atomic<int> m_reductionWanted{DecodeReduction().pack()};
    std::atomic<int> m_reductionApplied{DecodeReduction().pack()};
    std::mutex m_wakeLock;
    std::condition_variable m_wake;

    // Freed once the reader is joined.
    std::unique_ptr<FrameQueue> m_videoQueue;
    std::unique_ptr<FrameQueue> m_audioQueue;

    // Destroyed first: aborts the queues and joins the reader.
    StoppableThread m_reader;
};
