#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <memory>

extern "C" {
#include <libavutil/rational.h>
}

struct AVFormatContext;
struct AVCodecContext;
struct AVStream;

// Facts of the best video stream of a file. The defaults are the "no video"
// state that a probe reports for audio-only files.
struct TVideoInfo
{
    int32_t StreamIndex = -1;
    QString Codec = QStringLiteral("No video");
    int32_t Height = 0;
    int32_t Width = 0;
    int32_t PixelFormat = 0;            // AVPixelFormat number
    int32_t Bitrate = 0;                // bits per second, 0 when not stated
    QString PixelFormatName = QStringLiteral("N/A");
    QString FramesPerSecond = QStringLiteral("N/A"); // number with unit: fps, tbr or tbn
    QString AspectRatio = QStringLiteral("N/A");     // display aspect ratio "16:9"
    QString Lang;
    int32_t BitsPerPixel = 0;
    int32_t BitsDepth = 0;
};

// Facts of one audio stream.
struct TAudioInfo
{
    int32_t StreamIndex = -1;           // index in the container
    QString Codec;
    QString Lang;
    int32_t ChannelLayout = 0;          // low 32 bits of the channel mask, 0 when unknown
    int32_t SampleRate = 0;             // Hz
    int32_t Channels = 0;
    int32_t SamleFormat = 0;            // AVSampleFormat number
    int32_t Bitrate = 0;                // bits per second
    int32_t BitsPerSample = 0;
    QString ChannelLayoutName;          // "stereo", "5.1(side)", "3 channels"...
    QString Title;
};

// Facts of one subtitle stream.
struct TTextInfo
{
    int32_t StreamIndex = -1;           // index in the container
    QString Codec;
    QString Lang;
    QString Encoding;                   // character encoding FFmpeg reports, usually empty
    QString Title;
};

// Pure helpers of the probe, public so that they can be checked on their own.
namespace FFInfo {

// FFmpeg's guess of a picture's sample aspect ratio when no decoded frame is
// at hand: the stream's own ratio when it states a valid one, else the codec
// parameters' ratio; an invalid ratio counts as 0/1 (unknown).
AVRational GuessSampleAspectRatio(AVRational streamSar, AVRational codecSar);

// Frame-rate text with its unit: the average frame rate ("29.97 fps"), else
// the real base frame rate ("24.00 tbr"), else the time base's tick rate
// ("90,000.00 tbn"); "N/A" when none is known. Numbers use `locale`.
QString FrameRateText(AVRational avgFrameRate, AVRational realBaseFrameRate,
                      AVRational timeBase, const QLocale &locale = QLocale());

// Display aspect ratio of a picture as "num:den" (width × SAR against
// height × SAR, reduced). An unknown SAR (0/1) gives "0:1".
QString AspectRatioText(int32_t width, int32_t height, AVRational sar);

// English name of the language of an ISO 639-2 tag ("rus" → "Russian");
// the tag itself when it names no single known language (und, mul, zxx...).
QString LanguageName(const QString &tag);

} // namespace FFInfo

// Reads the container and stream headers of one media file with the FFmpeg
// libraries. One probe per file: construct, GetInfo once, read, destroy.
// Failures are reported by GetInfo's result and LastErrorString(), which
// quotes the failing FFmpeg function with its error code.
class TFFGetInfo
{
public:
    TFFGetInfo();
    ~TFFGetInfo();
    TFFGetInfo(const TFFGetInfo &) = delete;
    TFFGetInfo &operator=(const TFFGetInfo &) = delete;

    // Probes `fname`; true on success. The container stays open (for
    // Duration) until Stop or destruction.
    bool GetInfo(const QString &fname);

    // Copies of one entry, indexed from 0; callers stay below the count.
    TAudioInfo GetAudioStream(int32_t stream) const;
    TTextInfo GetTextStream(int32_t stream) const;
    TAudioInfo AudioStream(int32_t stream) const { return GetAudioStream(stream); }
    TTextInfo TextStream(int32_t stream) const { return GetTextStream(stream); }

    const TVideoInfo &VideoStream() const { return fVideoInfo; }
    int32_t VideoStreamIndex() const { return FVideoStreamIndex; }
    int32_t AudioStreamsCount() const { return fAudioStreamsCount; }
    int32_t TextStreamsCount() const { return fTextStreamsCount; }
    int32_t Streams() const { return tStreams; }
    QString FileFormat() const { return tFileFormat; }
    QString Url() const { return FUrl; }
    AVRational VideoSar() const { return FVideoSar; }
    QString LastErrorString() const { return FLastErrorString; }

    // Duration of the file in milliseconds; −1 when nothing is open or the
    // file does not state it.
    int64_t Duration() const;

    // Releases every FFmpeg object and empties the results; safe in any state.
    void Stop();

    // Number of probes alive in the process.
    static int LiveInstances();

private:
    struct FormatCloser { void operator()(AVFormatContext *ctx) const; };
    struct CodecFreer { void operator()(AVCodecContext *ctx) const; };

    bool fail(const QString &text);
    bool openCodecContext(const char *what, const QString &allocFailure);
    void readAudioStream(TAudioInfo &info);

    QString FUrl;
    std::unique_ptr<AVFormatContext, FormatCloser> FFormatCtx;
    int32_t FVideoStreamIndex = -1;
    std::unique_ptr<AVCodecContext, CodecFreer> FCodecCtx;
    AVStream *FStream = nullptr;
    AVRational FVideoSar{0, 0};
    QString FLastErrorString;
    QString tFileFormat;
    int32_t tStreams = 0;
    int32_t fAudioStreamsCount = 0;
    int32_t fTextStreamsCount = 0;
    TVideoInfo fVideoInfo;
    QList<TAudioInfo> fAudioInfo;
    QList<TTextInfo> fTextInfo;
};
