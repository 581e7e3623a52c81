#include "media/mediaprobe.h"

#include "engine/localpath.h"

#include "media/coverframe.h"
#include "media/ffmpeglogsilencer.h"
#include "media/memoryinput.h"
#include "media/languagenames.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <mutex>
#include <vector>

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
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

bool usable(AVRational r)
{
    return r.num != 0 && r.den != 0;
}

QString tagValue(const AVDictionary *metadata, const char *key)
{
    const AVDictionaryEntry *entry = av_dict_get(metadata, key, nullptr, 0);
    return entry && entry->value ? QString::fromUtf8(entry->value) : QString();
}

QString streamLanguage(const AVStream *stream)
{
    const AVDictionaryEntry *entry = av_dict_get(stream->metadata, "language", nullptr, 0);
    if (!entry || !entry->value)
        return {};
    return FFInfo::languageName(QString::fromUtf8(entry->value));
}

// Other names a descriptive tag goes by in some containers (the lookup
// ignores case, so Matroska's "ARTIST" is "artist" already).
QStringList tagSynonyms(const QString &key)
{
    if (key == QLatin1String("date"))
        return {QStringLiteral("date_released"), QStringLiteral("year")};
    if (key == QLatin1String("album_artist"))
        return {QStringLiteral("albumartist"), QStringLiteral("album artist")};
    if (key == QLatin1String("track"))
        return {QStringLiteral("tracknumber")};
    if (key == QLatin1String("disc"))
        return {QStringLiteral("discnumber")};
    if (key == QLatin1String("tracktotal"))
        return {QStringLiteral("totaltracks")};
    if (key == QLatin1String("disctotal"))
        return {QStringLiteral("totaldiscs")};
    // An AVI's album (IPRD) reads as its product.
    if (key == QLatin1String("album"))
        return {QStringLiteral("product")};
    return {};
}

QString firstTag(const AVDictionary *metadata, const QString &key)
{
    QString value = tagValue(metadata, key.toUtf8().constData()).trimmed();
    for (const QString &other : tagSynonyms(key)) {
        if (!value.isEmpty())
            break;
        value = tagValue(metadata, other.toUtf8().constData()).trimmed();
    }
    return value;
}

QString codecName(AVCodecID id)
{
    return QString::fromUtf8(avcodec_get_name(id));
}

} // namespace

namespace FFInfo {

AVRational guessSampleAspectRatio(AVRational streamSar, AVRational codecSar)
{
    const AVRational undefined{0, 1};
    auto normalised = [&](AVRational r) {
        av_reduce(&r.num, &r.den, r.num, r.den, INT_MAX);
        if (r.num <= 0 || r.den <= 0)
            return undefined;
        return r;
    };
    streamSar = normalised(streamSar);
    codecSar = normalised(codecSar);
    return streamSar.num ? streamSar : codecSar;
}

QString frameRateText(AVRational avgFrameRate, AVRational realBaseFrameRate, AVRational timeBase, const QLocale &locale)
{
    auto text = [&](double value, const char *unit) {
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

QString aspectRatioText(int32_t width, int32_t height, AVRational sar)
{
    int num = 0;
    int den = 0;
    av_reduce(&num, &den, int64_t(width) * sar.num, int64_t(height) * sar.den, 1024 * 1024);
    return QString::number(num) + QLatin1Char(':') + QString::number(den);
}

QString languageName(const QString &tag)
{
    return LanguageNames::ofTag(tag);
}

} // namespace FFInfo

MediaProbe::MediaProbe()
{
    std::lock_guard lock(instanceMutex);
    if (instanceCount++ == 0)
        avformat_network_init();
}

MediaProbe::~MediaProbe()
{
    close();
    std::lock_guard lock(instanceMutex);
    if (--instanceCount == 0)
        avformat_network_deinit();
}

int MediaProbe::liveInstances()
{
    std::lock_guard lock(instanceMutex);
    return instanceCount;
}

bool MediaProbe::fail(const QString &text)
{
    m_lastErrorString = text;
    return false;
}

// Allocates the scratch decoder context for m_stream and copies the stream's
// parameters into it; on failure m_lastErrorString holds the reason.
bool MediaProbe::openCodecContext(const char *what, const QString &allocFailure)
{
    m_codecCtx.reset(avcodec_alloc_context3(nullptr));
    if (!m_codecCtx)
        return fail(allocFailure);
    const int err = avcodec_parameters_to_context(m_codecCtx.get(), m_stream->codecpar);
    if (err < 0)
        return fail(QStringLiteral("avcodec_parameters_to_context (%1): %2").arg(QLatin1String(what)).arg(err)
                    + QStringLiteral(" (%1)").arg(ffmpegErrorText(err)));
    return true;
}

void MediaProbe::readAudioStream(AudioStreamInfo &info)
{
    const AVCodecContext *ctx = m_codecCtx.get();
    info.codec = codecName(ctx->codec_id);
    info.language = streamLanguage(m_stream);
    info.title = tagValue(m_stream->metadata, "title");
    info.languageTag = tagValue(m_stream->metadata, "language").trimmed();
    info.disposition = m_stream->disposition;
    info.channelLayout = ctx->ch_layout.order == AV_CHANNEL_ORDER_NATIVE ? low32(int64_t(ctx->ch_layout.u.mask)) : 0;
    // A stream that states only its channel count (plain WAV, PCM in
    // Matroska) is named after the usual layout for that count, as ffmpeg
    // itself guesses it: "mono" reads better than "1 channels".
    AVChannelLayout named{};
    if (ctx->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC && ctx->ch_layout.nb_channels > 0)
        av_channel_layout_default(&named, ctx->ch_layout.nb_channels);
    else if (av_channel_layout_copy(&named, &ctx->ch_layout) < 0)
        named = AVChannelLayout{};
    char layoutName[257] = {};
    if (av_channel_layout_describe(&named, layoutName, sizeof layoutName) < 0)
        layoutName[0] = '\0';
    av_channel_layout_uninit(&named);
    info.channelLayoutName = QString::fromUtf8(layoutName);
    info.sampleRate = ctx->sample_rate;
    info.channels = ctx->ch_layout.nb_channels;
    info.sampleFormat = ctx->sample_fmt;
    info.bitrate = low32(ctx->bit_rate);
    if (ctx->bits_per_raw_sample != 0)
        info.bitsPerSample = ctx->bits_per_raw_sample;
    else if (ctx->bits_per_coded_sample != 0)
        info.bitsPerSample = ctx->bits_per_coded_sample;
    else
        info.bitsPerSample = 8 * av_get_bytes_per_sample(ctx->sample_fmt);
}

const QStringList &MediaProbe::descriptiveTagKeys()
{
    static const QStringList keys{
        QStringLiteral("title"),        QStringLiteral("artist"),     QStringLiteral("album"),
        QStringLiteral("album_artist"), QStringLiteral("date"),       QStringLiteral("genre"),
        QStringLiteral("track"),        QStringLiteral("tracktotal"), QStringLiteral("disc"),
        QStringLiteral("disctotal"),    QStringLiteral("composer"),   QStringLiteral("comment"),
        QStringLiteral("description"),  QStringLiteral("copyright"),  QStringLiteral("language")};
    return keys;
}

QString MediaProbe::readTag(const QString &path, const char *key)
{
    FFmpegLogSilencer quiet;
    const QByteArray name = LocalPath::encode(QFileInfo(path).absoluteFilePath());
    AVFormatContext *ctx = nullptr;
    if (avformat_open_input(&ctx, name.constData(), nullptr, nullptr) < 0)
        return {};
    const FormatContextPtr open(ctx);
    QString value = tagValue(ctx->metadata, key);
    for (unsigned i = 0; value.isEmpty() && i < ctx->nb_streams; ++i)
        value = tagValue(ctx->streams[i]->metadata, key);
    return value;
}

namespace {

// Whether every audio stream has what the encoder's filter chain is built
// from: rate, channels and sample format.
bool audioFactsComplete(const AVFormatContext *ctx)
{
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVCodecParameters *par = ctx->streams[i]->codecpar;
        if (par->codec_type == AVMEDIA_TYPE_AUDIO
            && (par->sample_rate <= 0 || par->ch_layout.nb_channels <= 0 || par->format < 0))
            return false;
    }
    return true;
}

} // namespace

bool MediaProbe::readStreamInfo(const QByteArray &path, AVIOContext *io, VideoDetail detail)
{
    int err = 0;
    if (io) {
        // Read again from the start on the second search.
        if (avio_seek(io, 0, SEEK_SET) < 0)
            return fail(QStringLiteral("avio_seek: cannot go back to the start"));
        m_formatCtx = openCustomInput(io);
        if (!m_formatCtx)
            return fail(QStringLiteral("avformat_open_input: %1").arg(AVERROR_INVALIDDATA));
    } else {
        AVFormatContext *opened = nullptr;
        err = avformat_open_input(&opened, path.constData(), nullptr, nullptr);
        if (err < 0)
            return fail(QStringLiteral("avformat_open_input: %1").arg(err));
        m_formatCtx.reset(opened);
    }
    AVFormatContext *ctx = m_formatCtx.get();

    // A video stream whose container states its codec and size needs no
    // decoded frame: left out of the search, it would only make the search
    // read on for the pixel format it never finds, so the search is also
    // kept to half a second of the file (the encoder reads those bytes next
    // anyway). An audio stream still without its facts then gets the full
    // search below.
    bool skipped = false;
    if (detail == VideoDetail::Container) {
        for (unsigned i = 0; i < ctx->nb_streams; ++i) {
            AVStream *st = ctx->streams[i];
            const AVCodecParameters *par = st->codecpar;
            if (par->codec_type == AVMEDIA_TYPE_VIDEO && par->codec_id != AV_CODEC_ID_NONE && par->width > 0
                && par->height > 0) {
                st->discard = AVDISCARD_ALL;
                skipped = true;
            }
        }
        if (skipped)
            ctx->max_analyze_duration = AV_TIME_BASE / 2;
    }

    // The search decodes a frame or two per stream: threaded decoders would
    // only add thread start-up (and, frame-threaded, more frames) to each file.
    std::vector<AVDictionary *> streamOptions(ctx->nb_streams, nullptr);
    for (AVDictionary *&options : streamOptions) {
        av_dict_set(&options, "threads", "1", 0);
        // A frame too large to afford is not decoded: the container's size
        // still shows, the pixel format then does not.
        av_dict_set_int(&options, "max_pixels", CoverFrame::MaxPixels, 0);
    }
    err = avformat_find_stream_info(ctx, streamOptions.empty() ? nullptr : streamOptions.data());
    for (AVDictionary *&options : streamOptions)
        av_dict_free(&options);
    if (err < 0)
        return fail(QStringLiteral("avformat_find_stream_info: %1 (%2)").arg(err).arg(ffmpegErrorText(err)));
    if (skipped) {
        if (!audioFactsComplete(ctx)) {
            m_formatCtx.reset();
            return readStreamInfo(path, io, VideoDetail::Full);
        }
        for (unsigned i = 0; i < ctx->nb_streams; ++i)
            ctx->streams[i]->discard = AVDISCARD_DEFAULT;
    }
    return true;
}

bool MediaProbe::probe(const QString &fname, VideoDetail detail)
{
    FFmpegLogSilencer quiet;

    // A second call starts from a clean probe rather than leaking the first file.
    close();
    m_url = fname;
    m_videoInfo = VideoStreamInfo();
    m_lastErrorString.clear();

    // FFmpeg reads a name as a URL: an absolute path never reads as a
    // protocol ("concat:", "http:"...), whatever the file is called.
    const QByteArray path = LocalPath::encode(QFileInfo(fname).absoluteFilePath());
    if (!readStreamInfo(path, nullptr, detail))
        return false;
    return readFacts();
}

bool MediaProbe::probe(AVIOContext *io, VideoDetail detail)
{
    FFmpegLogSilencer quiet;
    close();
    m_videoInfo = VideoStreamInfo();
    m_lastErrorString.clear();
    if (!io)
        return fail(QStringLiteral("avio_alloc_context: no input"));
    if (!readStreamInfo({}, io, detail))
        return false;
    return readFacts();
}

bool MediaProbe::readFacts()
{
    AVFormatContext *ctx = m_formatCtx.get();

    m_streamCount = static_cast<int32_t>(ctx->nb_streams);
    m_fileFormat = ctx->iformat && ctx->iformat->long_name ? QString::fromUtf8(ctx->iformat->long_name) : QString();
    m_titleTag = tagValue(ctx->metadata, "title").trimmed();
    for (const QString &key : descriptiveTagKeys()) {
        if (key == QLatin1String("title"))
            continue; // the title has a place of its own
        QString value = firstTag(ctx->metadata, key);
        // A track's language is the track's own; other tags may sit on the
        // audio streams where the container keeps them there (Ogg).
        for (unsigned i = 0; value.isEmpty() && key != QLatin1String("language") && i < ctx->nb_streams; ++i)
            if (ctx->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
                value = firstTag(ctx->streams[i]->metadata, key);
        if (!value.isEmpty())
            m_tags.append({key, value});
    }
    for (unsigned i = 0; i < ctx->nb_chapters; ++i) {
        const AVChapter *chapter = ctx->chapters[i];
        ChapterInfo c;
        c.startMs = av_rescale_q(chapter->start, chapter->time_base, AVRational{1, 1000});
        if (chapter->end != AV_NOPTS_VALUE)
            c.endMs = av_rescale_q(chapter->end, chapter->time_base, AVRational{1, 1000});
        c.title = tagValue(chapter->metadata, "title");
        m_chapters.append(c);
    }

    const int best = av_find_best_stream(ctx, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (best >= 0)
        m_videoStreamIndex = best;

    if (m_videoStreamIndex >= 0) {
        m_stream = ctx->streams[m_videoStreamIndex];
        if (!openCodecContext("video", QStringLiteral("Video-context could not be allocated.")))
            return false;
        const AVCodecParameters *par = m_stream->codecpar;
        VideoStreamInfo &v = m_videoInfo;
        v.streamIndex = m_videoStreamIndex;
        v.codec = codecName(m_codecCtx->codec_id);
        v.height = par->height;
        v.width = par->width;
        v.pixelFormat = par->format;
        v.bitrate = low32(par->bit_rate);
        const char *pixName = av_get_pix_fmt_name(static_cast<AVPixelFormat>(par->format));
        v.pixelFormatName = pixName ? QString::fromUtf8(pixName) : QStringLiteral("N/A");
        v.framesPerSecond =
            FFInfo::frameRateText(m_stream->avg_frame_rate, m_stream->r_frame_rate, m_stream->time_base);
        v.language = streamLanguage(m_stream);
        if (const AVPixFmtDescriptor *desc = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(par->format))) {
            v.bitsPerPixel = av_get_bits_per_pixel(desc);
            int depth = 0;
            for (int c = 0; c < desc->nb_components; ++c)
                depth = std::max(depth, desc->comp[c].depth);
            v.bitDepth = depth;
        }
        m_videoSar = FFInfo::guessSampleAspectRatio(m_stream->sample_aspect_ratio, par->sample_aspect_ratio);
        v.aspectRatio = FFInfo::aspectRatioText(v.width, v.height, m_videoSar);
        m_codecCtx.reset();
    }

    const QString contextFailure = QStringLiteral("Audio-context could not be allocated.");
    for (int32_t i = 0; i < m_streamCount; ++i) {
        m_stream = ctx->streams[i];
        switch (m_stream->codecpar->codec_type) {
        case AVMEDIA_TYPE_SUBTITLE: {
            ++m_subtitleStreamCount;
            m_subtitleInfo.append(SubtitleStreamInfo());
            SubtitleStreamInfo &t = m_subtitleInfo.last();
            t.streamIndex = i;
            if (!openCodecContext("audio", contextFailure))
                return false;
            t.language = streamLanguage(m_stream);
            t.title = tagValue(m_stream->metadata, "title");
            t.codec = codecName(m_codecCtx->codec_id);
            t.encoding = m_codecCtx->sub_charenc ? QString::fromUtf8(m_codecCtx->sub_charenc) : QString();
            break;
        }
        case AVMEDIA_TYPE_AUDIO: {
            ++m_audioStreamCount;
            m_audioInfo.append(AudioStreamInfo());
            AudioStreamInfo &a = m_audioInfo.last();
            a.streamIndex = i;
            if (!openCodecContext("audio", contextFailure))
                return false;
            readAudioStream(a);
            break;
        }
        default: break;
        }
        m_codecCtx.reset();
    }
    return true;
}

AudioStreamInfo MediaProbe::audioStream(int32_t stream) const
{
    return m_audioInfo.at(stream);
}

SubtitleStreamInfo MediaProbe::subtitleStream(int32_t stream) const
{
    return m_subtitleInfo.at(stream);
}

int64_t MediaProbe::duration() const
{
    if (!m_formatCtx || m_formatCtx->duration == AV_NOPTS_VALUE)
        return -1;
    return m_formatCtx->duration / 1000;
}

ProbeFacts MediaProbe::facts() const
{
    ProbeFacts f;
    f.video = m_videoInfo;
    f.videoStreamIndex = m_videoStreamIndex;
    f.audio = m_audioInfo;
    f.subtitles = m_subtitleInfo;
    f.fileFormat = m_fileFormat;
    f.titleTag = m_titleTag;
    f.tags = m_tags;
    f.chapters = m_chapters;
    f.durationMs = duration();
    return f;
}

void MediaProbe::close()
{
    FFmpegLogSilencer quiet;
    m_codecCtx.reset();
    m_stream = nullptr;
    m_videoSar = AVRational{0, 0};
    m_videoStreamIndex = -1;
    m_streamCount = 0;
    m_audioStreamCount = 0;
    m_subtitleStreamCount = 0;
    m_audioInfo.clear();
    m_subtitleInfo.clear();
    m_titleTag.clear();
    m_tags.clear();
    m_chapters.clear();
    m_formatCtx.reset();
}
