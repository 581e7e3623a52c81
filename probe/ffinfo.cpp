/*
 * Probes one media file through libavformat and fills the plain records of ffinfo.h. GetInfo opens
 * the container and reads its stream info, describes the best video stream into fVideoInfo, then
 * walks every stream, appending one TAudioInfo or TTextInfo per audio or subtitle stream. For each
 * stream it describes, FStream points at that stream, and openCodecContext fills the shared
 * scratch FCodecCtx from its parameters; the context is reset after each stream. The FFInfo
 * helpers turn FFmpeg rationals and tags into display text. GetInfo calls Stop first, and the
 * container stays open after a probe until Stop or destruction.
 */
#include "ffinfo.h"

#include "ffquiet.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/pixdesc.h>
#include <libavutil/samplefmt.h>
}

namespace {

// The live-instance count and the network layer's set-up go together: the
// first probe initialises FFmpeg's network layer, the last one releases it.
// Guarded, since the intake worker and the properties window probe on
// different threads.
std::mutex instanceMutex;
int instanceCount = 0;

// Low 32 bits of a 64-bit FFmpeg value, as the records keep them.
int32_t low32(int64_t value)
{
    // Keeps only the low 32 bits, e.g. 4,294,967,301 (2^32 + 5) becomes 5; going through the
    // unsigned types makes the truncation a plain modular conversion.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

bool usable(AVRational r)
{
    // A zero numerator or denominator counts as "not stated", which is what moves FrameRateText on
    // to the next rate.
    return r.num != 0 && r.den != 0;
}

QString tagValue(const AVDictionary *metadata, const char *key)
{
    const AVDictionaryEntry *entry = av_dict_get(metadata, key, nullptr, 0);
    // Empty QString when the key is absent or has no value; with flags 0, av_dict_get matches the
    // key case-insensitively.
    return entry && entry->value ? QString::fromUtf8(entry->value) : QString();
}

QString streamLanguage(const AVStream *stream)
{
    const AVDictionaryEntry *entry = av_dict_get(stream->metadata, "language", nullptr, 0);
    if (!entry || !entry->value)
        return {};
    // Empty when the stream has no language tag; otherwise the tag goes through
    // FFInfo::LanguageName, so a known ISO 639-2 code shows as a language name and anything else
    // shows as written.
    return FFInfo::LanguageName(QString::fromUtf8(entry->value));
}

QString codecName(AVCodecID id)
{
    return QString::fromUtf8(avcodec_get_name(id));
}

} // namespace

namespace FFInfo {

AVRational GuessSampleAspectRatio(AVRational streamSar, AVRational codecSar)
{
    const AVRational undefined{0, 1};
    // Reduces with av_reduce and maps any non-positive part to 0/1, e.g. 64/48 becomes 4/3, while
    // 0/0 or -1/1 become 0/1.
    auto normalised = [&](AVRational r) {
        av_reduce(&r.num, &r.den, r.num, r.den, INT_MAX);
        if (r.num <= 0 || r.den <= 0)
            return undefined;
        return r;
    };
    streamSar = normalised(streamSar);
    codecSar = normalised(codecSar);
    // After normalising, a zero numerator means "unknown", so the stream's ratio wins whenever it
    // is valid; both unknown gives 0/1.
    return streamSar.num ? streamSar : codecSar;
}

QString FrameRateText(AVRational avgFrameRate, AVRational realBaseFrameRate,
                      AVRational timeBase, const QLocale &locale)
{
    auto text = [&](double value, const char *unit) {
        // Two decimals in the locale's notation, e.g. 30000/1001 gives "29.97 fps" in an English
        // locale.
        return locale.toString(value, 'f', 2) + QLatin1Char(' ') + QLatin1String(unit);
    };
    if (usable(avgFrameRate))
        return text(av_q2d(avgFrameRate), "fps");
    if (usable(realBaseFrameRate))
        return text(av_q2d(realBaseFrameRate), "tbr");
    // A time base is a tick length; its rate (1/90000 s → 90,000 tbn) is
    // what says something about the stream.
    if (usable(timeBase))
        return text(av_q2d(av_inv_q(timeBase)), "tbn");
    return QStringLiteral("N/A");
}

QString AspectRatioText(int32_t width, int32_t height, AVRational sar)
{
    int num = 0;
    int den = 0;
    // The products are taken in 64 bits so large sizes cannot overflow, then reduced with both
    // parts capped at 1,048,576; e.g. 720×576 with SAR 16/15 gives 11520/8640, which reduces to
    // 4:3.
    av_reduce(&num, &den, int64_t(width) * sar.num, int64_t(height) * sar.den, 1024 * 1024);
    return QString::number(num) + QLatin1Char(':') + QString::number(den);
}

QString LanguageName(const QString &tag)
{
    // Trimmed and lower-cased so " ENG" still matches; the untouched tag is what comes back when
    // no name is found.
    const QString code = tag.trimmed().toLower();
    // "und", "mul", "zxx" and "mis" say that no single language applies.
    static const QStringList noLanguage{QStringLiteral("und"), QStringLiteral("mul"),
                                        QStringLiteral("zxx"), QStringLiteral("mis")};
    // Two-letter codes and region tags such as "en-US" fail the length test and are returned
    // unchanged.
    if (code.size() != 3 || noLanguage.contains(code))
        return tag;
    const QLocale::Language language = QLocale::codeToLanguage(code, QLocale::ISO639Part2);
    // AnyLanguage means Qt does not know the code, and C is the C locale's pseudo-language;
    // neither has a useful name.
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return tag;
    return QLocale::languageToString(language);
}

} // namespace FFInfo

void TFFGetInfo::FormatCloser::operator()(AVFormatContext *ctx) const
{
    avformat_close_input(&ctx);
}

void TFFGetInfo::CodecFreer::operator()(AVCodecContext *ctx) const
{
    avcodec_free_context(&ctx);
}

TFFGetInfo::TFFGetInfo()
{
    std::lock_guard lock(instanceMutex);
    // The post-increment tests the old value, so only the first live instance initialises the
    // network layer.
    if (instanceCount++ == 0)
        avformat_network_init();
}

TFFGetInfo::~TFFGetInfo()
{
    // Stop runs before the count drops, so this probe's contexts are closed before the last
    // instance deinitialises the network layer.
    Stop();
    std::lock_guard lock(instanceMutex);
    if (--instanceCount == 0)
        avformat_network_deinit();
}

int TFFGetInfo::LiveInstances()
{
    std::lock_guard lock(instanceMutex);
    return instanceCount;
}

bool TFFGetInfo::fail(const QString &text)
{
    // Stores the message and returns false, so callers can write "return fail(...)".
    FLastErrorString = text;
    return false;
}

// Allocates the scratch decoder context for FStream and copies the stream's
// parameters into it; on failure FLastErrorString holds the reason.
bool TFFGetInfo::openCodecContext(const char *what, const QString &allocFailure)
{
    // Allocated without a codec, because only the parameter copy is wanted and nothing is opened
    // for decoding; reset also frees the previous stream's context.
    FCodecCtx.reset(avcodec_alloc_context3(nullptr));
    if (!FCodecCtx)
        return fail(allocFailure);
    // FStream must already point at the stream being described, because the codec id, sizes and
    // formats come from its codecpar.
    const int err = avcodec_parameters_to_context(FCodecCtx.get(), FStream->codecpar);
    if (err < 0)
        return fail(QStringLiteral("avcodec_parameters_to_context (%1): %2")
                        .arg(QLatin1String(what)).arg(err));
    return true;
}

void TFFGetInfo::readAudioStream(TAudioInfo &info)
{
    const AVCodecContext *ctx = FCodecCtx.get();
    info.Codec = codecName(ctx->codec_id);
    info.Lang = streamLanguage(FStream);
    info.Title = tagValue(FStream->metadata, "title");
    // Only a native-order layout carries a bit mask; custom or unspecified orders record 0.
    info.ChannelLayout = ctx->ch_layout.order == AV_CHANNEL_ORDER_NATIVE
                             ? low32(int64_t(ctx->ch_layout.u.mask)) : 0;
    // A stream that states only its channel count (plain WAV, PCM in
    // Matroska) is named after the usual layout for that count, as ffmpeg
    // itself guesses it: "mono" reads better than "1 channels".
    AVChannelLayout named{};
    // E.g. 2 channels in unspecified order become the default 2-channel layout, which describes as
    // "stereo"; otherwise the stream's own layout is copied, and a failed copy leaves an empty
    // layout.
    if (ctx->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC && ctx->ch_layout.nb_channels > 0)
        av_channel_layout_default(&named, ctx->ch_layout.nb_channels);
    else if (av_channel_layout_copy(&named, &ctx->ch_layout) < 0)
        named = AVChannelLayout{};
    char layoutName[257] = {};
    // On a negative result the buffer is emptied, so ChannelLayoutName becomes an empty string.
    if (av_channel_layout_describe(&named, layoutName, sizeof layoutName) < 0)
        layoutName[0] = '\0';
    // Frees anything the copy allocated, such as a custom-order channel map.
    av_channel_layout_uninit(&named);
    info.ChannelLayoutName = QString::fromUtf8(layoutName);
    info.SampleRate = ctx->sample_rate;
    info.Channels = ctx->ch_layout.nb_channels;
    info.SamleFormat = ctx->sample_fmt;
    info.Bitrate = low32(ctx->bit_rate);
    // Raw bits take priority over coded bits; with neither, the size of the sample format is used
    // (S16 gives 2 bytes, so 16), and a format without a size gives 0.
    if (ctx->bits_per_raw_sample != 0)
        info.BitsPerSample = ctx->bits_per_raw_sample;
    else if (ctx->bits_per_coded_sample != 0)
        info.BitsPerSample = ctx->bits_per_coded_sample;
    else
        info.BitsPerSample = 8 * av_get_bytes_per_sample(ctx->sample_fmt);
}

bool TFFGetInfo::GetInfo(const QString &fname)
{
    // Mutes FFmpeg's log on this thread for the whole probe, including the early returns.
    TFFQuietScope quiet;

    // A second call starts from a clean probe rather than leaking the first file.
    Stop();
    FUrl = fname;
    // Back to the "No video" defaults, so an audio-only file reports no video.
    fVideoInfo = TVideoInfo();
    FLastErrorString.clear();

    // FFmpeg reads a name as a URL: an absolute path never reads as a
    // protocol ("concat:", "http:"...), whatever the file is called.
    const QByteArray path = QFile::encodeName(QFileInfo(fname).absoluteFilePath());
    AVFormatContext *ctx = nullptr;
    // On failure avformat_open_input frees the context itself, so ctx is handed to FFormatCtx only
    // after it succeeds.
    int err = avformat_open_input(&ctx, path.constData(), nullptr, nullptr);
    if (err < 0)
        return fail(QStringLiteral("avformat_open_input: %1").arg(err));
    // From here on, every early return leaves the container owned by FFormatCtx, and Stop or the
    // destructor closes it.
    FFormatCtx.reset(ctx);

    // Reads some packets to fill in codec parameters and frame rates that headers alone may not
    // give.
    err = avformat_find_stream_info(ctx, nullptr);
    if (err < 0)
        return fail(QStringLiteral("avformat_find_stream_info: %1").arg(err));

    tStreams = static_cast<int32_t>(ctx->nb_streams);
    tFileFormat = ctx->iformat && ctx->iformat->long_name
                      ? QString::fromUtf8(ctx->iformat->long_name) : QString();

    // A negative result (no video stream) leaves the index at the -1 that Stop set.
    const int best = av_find_best_stream(ctx, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (best >= 0)
        FVideoStreamIndex = best;

    if (FVideoStreamIndex >= 0) {
        FStream = ctx->streams[FVideoStreamIndex];
        if (!openCodecContext("video", QStringLiteral("Video-context could not be allocated.")))
            return false;
        const AVCodecParameters *par = FStream->codecpar;
        TVideoInfo &v = fVideoInfo;
        v.StreamIndex = FVideoStreamIndex;
        v.Codec = codecName(FCodecCtx->codec_id);
        v.Height = par->height;
        v.Width = par->width;
        v.PixelFormat = par->format;
        v.Bitrate = low32(par->bit_rate);
        // av_get_pix_fmt_name returns null for an unknown or absent format, hence "N/A".
        const char *pixName = av_get_pix_fmt_name(static_cast<AVPixelFormat>(par->format));
        v.PixelFormatName = pixName ? QString::fromUtf8(pixName) : QStringLiteral("N/A");
        v.FramesPerSecond = FFInfo::FrameRateText(FStream->avg_frame_rate, FStream->r_frame_rate,
                                                  FStream->time_base);
        v.Lang = streamLanguage(FStream);
        // BitsPerPixel averages over chroma subsampling (yuv420p gives 12); BitsDepth takes the
        // deepest component (yuv420p10le gives 10).
        if (const AVPixFmtDescriptor *desc = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(par->format))) {
            v.BitsPerPixel = av_get_bits_per_pixel(desc);
            int depth = 0;
            for (int c = 0; c < desc->nb_components; ++c)
                depth = std::max(depth, desc->comp[c].depth);
            v.BitsDepth = depth;
        }
        // Kept in FVideoSar for VideoSar() and used for the aspect text; e.g. 1920×1080 with a 1/1
        // ratio gives 16:9.
        FVideoSar = FFInfo::GuessSampleAspectRatio(FStream->sample_aspect_ratio,
                                                   par->sample_aspect_ratio);
        v.AspectRatio = FFInfo::AspectRatioText(v.Width, v.Height, FVideoSar);
        FCodecCtx.reset();
    }

    const QString contextFailure = QStringLiteral("Audio-context could not be allocated.");
    // Every container stream is visited, the video one included; only subtitle and audio streams
    // add entries, and each entry keeps its container index.
    for (int32_t i = 0; i < tStreams; ++i) {
        FStream = ctx->streams[i];
        switch (FStream->codecpar->codec_type) {
        case AVMEDIA_TYPE_SUBTITLE: {
            // The count and the list grow together, so fTextStreamsCount matches fTextInfo's size.
            ++fTextStreamsCount;
            fTextInfo.append(TTextInfo());
            TTextInfo &t = fTextInfo.last();
            t.StreamIndex = i;
            if (!openCodecContext("audio", contextFailure))
                return false;
            t.Lang = streamLanguage(FStream);
            t.Title = tagValue(FStream->metadata, "title");
            t.Codec = codecName(FCodecCtx->codec_id);
            t.Encoding = FCodecCtx->sub_charenc ? QString::fromUtf8(FCodecCtx->sub_charenc) : QString();
            break;
        }
        case AVMEDIA_TYPE_AUDIO: {
            ++fAudioStreamsCount;
            fAudioInfo.append(TAudioInfo());
            TAudioInfo &a = fAudioInfo.last();
            a.StreamIndex = i;
            if (!openCodecContext("audio", contextFailure))
                return false;
            // Reads from FCodecCtx and FStream, both set just above.
            readAudioStream(a);
            break;
        }
        default:
            break;
        }
        // Reset after every stream, including those that opened no context, so no context outlives
        // its stream.
        FCodecCtx.reset();
    }
    return true;
}

TAudioInfo TFFGetInfo::GetAudioStream(int32_t stream) const
{
    // The index counts audio entries from 0, not container streams.
    return fAudioInfo.at(stream);
}

TTextInfo TFFGetInfo::GetTextStream(int32_t stream) const
{
    return fTextInfo.at(stream);
}

int64_t TFFGetInfo::Duration() const
{
    if (!FFormatCtx || FFormatCtx->duration == AV_NOPTS_VALUE)
        return -1;
    // duration is in AV_TIME_BASE units (microseconds), so dividing by 1000 gives milliseconds:
    // 5,000,000 becomes 5000.
    return FFormatCtx->duration / 1000;
}

void TFFGetInfo::Stop()
{
    // Kept quiet here too, since closing the input may log.
    TFFQuietScope quiet;
    // The codec context is dropped before the format context that owns FStream's stream.
    FCodecCtx.reset();
    FStream = nullptr;
    FVideoSar = AVRational{0, 0};
    FVideoStreamIndex = -1;
    tStreams = 0;
    fAudioStreamsCount = 0;
    fTextStreamsCount = 0;
    fAudioInfo.clear();
    fTextInfo.clear();
    // Closing last releases the streams FStream pointed into; fVideoInfo, FUrl, tFileFormat and
    // FLastErrorString are left as they are, and GetInfo resets the video record and the error
    // text itself.
    FFormatCtx.reset();
}
