#pragma once

#include "media/ffmpegpointers.h"
#include "media/mediatags.h"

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
struct VideoStreamInfo
{
    int32_t streamIndex = -1;
    QString codec = QStringLiteral("No video");
    int32_t height = 0;
    int32_t width = 0;
    int32_t pixelFormat = 0; // AVPixelFormat number
    int32_t bitrate = 0;     // bits per second, 0 when not stated
    QString pixelFormatName = QStringLiteral("N/A");
    QString framesPerSecond = QStringLiteral("N/A"); // number with unit: fps, tbr or tbn
    QString aspectRatio = QStringLiteral("N/A");     // display aspect ratio "16:9"
    QString language;
    int32_t bitsPerPixel = 0;
    int32_t bitDepth = 0;
};

// Facts of one audio stream.
struct AudioStreamInfo
{
    int32_t streamIndex = -1; // index in the container
    QString codec;
    QString language;
    int32_t channelLayout = 0; // low 32 bits of the channel mask, 0 when unknown
    int32_t sampleRate = 0;    // Hz
    int32_t channels = 0;
    int32_t sampleFormat = 0; // AVSampleFormat number
    int32_t bitrate = 0;      // bits per second
    int32_t bitsPerSample = 0;
    QString channelLayoutName; // "stereo", "5.1(side)", "3 channels"...
    QString title;
    QString languageTag;     // the "language" tag as the file states it, empty when none
    int32_t disposition = 0; // AV_DISPOSITION_* flags
};


// Facts of one subtitle stream.
struct SubtitleStreamInfo
{
    int32_t streamIndex = -1; // index in the container
    QString codec;
    QString language;
    QString encoding; // character encoding FFmpeg reports, usually empty
    QString title;
};

// What a probe learned of a file, as plain values: what the list's rows are
// made from, also when the probe ran in a helper process (MediaReader).
struct ProbeFacts
{
    VideoStreamInfo video;
    int32_t videoStreamIndex = -1;
    QList<AudioStreamInfo> audio;
    QList<SubtitleStreamInfo> subtitles;
    QString fileFormat;
    QString titleTag;
    TagList tags;
    QList<ChapterInfo> chapters;
    int64_t durationMs = -1;
};

// Pure helpers of the probe, public so that they can be checked on their own.
namespace FFInfo {

// FFmpeg's guess of a picture's sample aspect ratio when no decoded frame is
// at hand: the stream's own ratio when it states a valid one, else the codec
// parameters' ratio; an invalid ratio counts as 0/1 (unknown).
AVRational guessSampleAspectRatio(AVRational streamSar, AVRational codecSar);

// Frame-rate text with its unit: the average frame rate ("29.97 fps"), else
// the real base frame rate ("24.00 tbr"), else the time base's tick rate
// ("90,000.00 tbn"); "N/A" when none is known. Numbers use `locale`.
QString frameRateText(AVRational avgFrameRate, AVRational realBaseFrameRate, AVRational timeBase,
                      const QLocale &locale = QLocale());

// Display aspect ratio of a picture as "num:den" (width × SAR against
// height × SAR, reduced). An unknown SAR (0/1) gives "0:1".
QString aspectRatioText(int32_t width, int32_t height, AVRational sar);

// The name of the language of an ISO 639-2 tag as shown to people ("rus" →
// "Russian", in the interface's language); empty when the tag says that no
// single language applies (und, mul, zxx, mis), the tag itself when it
// names no known language (LanguageNames::ofTag).
QString languageName(const QString &tag);

} // namespace FFInfo

// Reads the container and stream headers of one media file with the FFmpeg
// libraries. One probe per file: construct, probe once, read, destroy.
// Failures are reported by probe's result and lastErrorString(), which
// quotes the failing FFmpeg function with its error code.
class MediaProbe
{
public:
    MediaProbe();
    ~MediaProbe();
    MediaProbe(const MediaProbe &) = delete;
    MediaProbe &operator=(const MediaProbe &) = delete;

    // How much a probe learns of the video streams. Full: what decoding a
    // frame tells (pixel format, bit depth), for the properties window.
    // Container: only what the container states (codec, size, frame rate,
    // aspect); no video frame is decoded, which is most of a probe's cost.
    // The audio and subtitle facts are the same either way.
    enum class VideoDetail { Full, Container };

    // Probes `fname`; true on success. The container stays open (for
    // Duration) until Stop or destruction.
    bool probe(const QString &fname, VideoDetail detail = VideoDetail::Full);
    // Probes media bytes read through `io` (not owned; it must outlive the
    // probe's open container), with no file name.
    bool probe(AVIOContext *io, VideoDetail detail = VideoDetail::Full);

    // Copies of one entry, indexed from 0; callers stay below the count.
    AudioStreamInfo audioStream(int32_t stream) const;
    SubtitleStreamInfo subtitleStream(int32_t stream) const;

    const VideoStreamInfo &videoStream() const { return m_videoInfo; }
    int32_t videoStreamIndex() const { return m_videoStreamIndex; }
    int32_t audioStreamCount() const { return m_audioStreamCount; }
    int32_t subtitleStreamCount() const { return m_subtitleStreamCount; }
    int32_t streamCount() const { return m_streamCount; }
    QString fileFormat() const { return m_fileFormat; }
    // The file's own title tag, empty when it has none.
    QString titleTag() const { return m_titleTag; }
    // The file's descriptive tags but its title and language (see
    // descriptiveTagKeys()), from the container, else from its audio
    // streams (where Ogg keeps its comments); technical ones are left out.
    const TagList &descriptiveTags() const { return m_tags; }
    // The file's chapters in order.
    const QList<ChapterInfo> &chapters() const { return m_chapters; }
    QString url() const { return m_url; }
    AVRational videoSar() const { return m_videoSar; }
    QString lastErrorString() const { return m_lastErrorString; }

    // Duration of the file in milliseconds; −1 when nothing is open or the
    // file does not state it.
    int64_t duration() const;

    // What the last probe learned, as values.
    ProbeFacts facts() const;

    // Releases every FFmpeg object and empties the results; safe in any state.
    void close();

    // Number of probes alive in the process.
    static int liveInstances();

    // The value of tag `key` (any case) of the file `path`, from the
    // container's tags or else from its streams' (where Ogg keeps its
    // comments); empty when the file has none or cannot be read. Reads the
    // headers only.
    static QString readTag(const QString &path, const char *key);

    // The tags an audio file takes over from its video, in the order they
    // are written: what players show and sort by, never the technical ones
    // (brands, encoder, handler names, creation time...).
    static const QStringList &descriptiveTagKeys();

private:
    bool fail(const QString &text);
    // Opens the file and reads its stream facts into m_formatCtx; false
    // (with the error text set) when that fails.
    // `io` instead of the file at `path` when not null.
    bool readStreamInfo(const QByteArray &path, AVIOContext *io, VideoDetail detail);
    // The facts of the opened container.
    bool readFacts();
    bool openCodecContext(const char *what, const QString &allocFailure);
    void readAudioStream(AudioStreamInfo &info);

    QString m_url;
    FormatContextPtr m_formatCtx;
    int32_t m_videoStreamIndex = -1;
    CodecContextPtr m_codecCtx;
    AVStream *m_stream = nullptr;
    AVRational m_videoSar{0, 0};
    QString m_lastErrorString;
    QString m_fileFormat;
    QString m_titleTag;
    TagList m_tags;
    QList<ChapterInfo> m_chapters;
    int32_t m_streamCount = 0;
    int32_t m_audioStreamCount = 0;
    int32_t m_subtitleStreamCount = 0;
    VideoStreamInfo m_videoInfo;
    QList<AudioStreamInfo> m_audioInfo;
    QList<SubtitleStreamInfo> m_subtitleInfo;
};
