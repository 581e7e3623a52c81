#include "media/outputcheck.h"

#include "media/ffmpeglogsilencer.h"
#include "media/ffmpegpointers.h"
#include "media/streamdecoder.h"


#include <algorithm>
#include <cmath>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace {

FormatContextPtr openMedia(const QString &path)
{
    // Only lengths are read: no codec guessing from the first packets, which
    // costs a WAV reader several milliseconds per file.
    AVDictionary *options = nullptr;
    av_dict_set(&options, "max_probe_packets", "1", 0);
    FormatContextPtr ctx = openLocalFile(path, &options);
    av_dict_free(&options);
    return ctx;
}

bool isAudio(const AVStream *st)
{
    return st->codecpar->codec_type == AVMEDIA_TYPE_AUDIO;
}

int audioStreamCount(const AVFormatContext *ctx)
{
    return int(std::count_if(ctx->streams, ctx->streams + ctx->nb_streams, isAudio));
}

bool known(int64_t ts)
{
    return ts != AV_NOPTS_VALUE;
}

double toSeconds(int64_t ts, AVRational timeBase)
{
    return double(ts) * av_q2d(timeBase);
}

// "HH:MM:SS.nnnnnnnnn", as Matroska writers keep a track's length in its
// DURATION tag; -1 when absent or unreadable.
double durationTagSeconds(const AVStream *st)
{
    const AVDictionaryEntry *tag = av_dict_get(st->metadata, "DURATION", nullptr, 0);
    if (!tag || !tag->value)
        return -1;
    const QList<QByteArray> parts = QByteArray(tag->value).split(':');
    if (parts.size() != 3)
        return -1;
    bool okH = false, okM = false, okS = false;
    const double s = parts[0].toDouble(&okH) * 3600.0 + parts[1].toDouble(&okM) * 60.0 + parts[2].toDouble(&okS);
    return okH && okM && okS && s > 0 ? s : -1;
}

// The track's own stored length, -1 when the container keeps none for it.
double storedSeconds(const AVStream *st)
{
    if (known(st->duration) && st->duration > 0)
        return toSeconds(st->duration, st->time_base);
    return durationTagSeconds(st);
}

// mkvmerge keeps a track's length in DURATION, with statistics tags beside
// it; FFmpeg's Matroska writer keeps there where the track ends on the
// file's timeline, so a track that starts late has a DURATION longer than
// itself.
bool durationTagIsLength(const AVStream *st)
{
    return av_dict_get(st->metadata, "_STATISTICS_WRITING_APP", nullptr, 0) != nullptr;
}

// What the headers promise for the stream, -1 when they say nothing.
double claimedSeconds(const AVFormatContext *ctx, const AVStream *st)
{
    double s = storedSeconds(st);
    if (known(ctx->duration) && ctx->duration > 0)
        s = std::max(s, double(ctx->duration) / AV_TIME_BASE);
    return s;
}

// Containers whose packets carry absolute timestamps, so that reading can
// begin at any byte position.
bool resumesAnywhere(const AVFormatContext *ctx)
{
    const char *name = ctx->iformat ? ctx->iformat->name : nullptr;
    if (!name)
        return false;
    const QByteArray n(name);
    return n == "matroska,webm" || n == "mpegts" || n == "mpeg";
}

// First timestamp and the end of the last packet of one stream.
struct Span
{
    int64_t first = AV_NOPTS_VALUE;
    int64_t end = AV_NOPTS_VALUE;
    bool any() const { return known(end); }
};

// Reads packets to the end of the file (or the first read error).
Span readToEnd(AVFormatContext *ctx, int index, AVPacket *pkt, bool stopAtFirst = false)
{
    Span span;
    while (av_read_frame(ctx, pkt) >= 0) {
        if (pkt->stream_index == index) {
            const int64_t ts = known(pkt->pts) ? pkt->pts : pkt->dts;
            if (known(ts)) {
                if (!known(span.first) || ts < span.first)
                    span.first = ts;
                const int64_t end = ts + std::max<int64_t>(pkt->duration, 0);
                if (!known(span.end) || end > span.end)
                    span.end = end;
            }
        }
        av_packet_unref(pkt);
        if (stopAtFirst && span.any())
            break;
    }
    return span;
}

void keepOnly(AVFormatContext *ctx, int index)
{
    for (unsigned i = 0; i < ctx->nb_streams; ++i)
        ctx->streams[i]->discard = int(i) == index ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
}

// Length of the stream from its packets: the end of its last packet, found by
// reading only the last seconds (or megabytes) of the file where the
// container allows, else the whole file. Trusts no header: a file cut short
// promises more than it holds. -1 when it has no packets.
double measuredSeconds(const QString &path, FormatContextPtr &ctx, int index)
{
    const PacketPtr pkt(av_packet_alloc());
    if (!pkt)
        return -1;
    keepOnly(ctx.get(), index);
    const AVStream *st = ctx->streams[index];
    const AVRational tb = st->time_base;
    // Without a sample rate the reader cannot time the packets between
    // timestamps (AAC in MPEG-TS): let the library learn it from this stream.
    if (st->codecpar->sample_rate <= 0)
        avformat_find_stream_info(ctx.get(), nullptr);

    int64_t start = st->start_time;
    if (!known(start))
        start = readToEnd(ctx.get(), index, pkt.get(), true).first;
    if (!known(start))
        return -1;

    const bool seekable = ctx->pb && (ctx->pb->seekable & AVIO_SEEKABLE_NORMAL);
    const double claimed = claimedSeconds(ctx.get(), st);
    if (seekable && claimed > 0) {
        // Near the promised end first; further back when the stream has
        // nothing there (a track that ends early, a file cut short).
        for (const double back : {10.0, 60.0, 600.0}) {
            if (claimed <= back)
                break;
            const int64_t target = av_rescale_q(start, tb, AV_TIME_BASE_Q) + int64_t((claimed - back) * AV_TIME_BASE);
            if (av_seek_frame(ctx.get(), -1, target, AVSEEK_FLAG_BACKWARD) < 0)
                break;
            const Span tail = readToEnd(ctx.get(), index, pkt.get());
            if (tail.any())
                return toSeconds(tail.end - start, tb);
        }
    }
    if (seekable && resumesAnywhere(ctx.get())) {
        const int64_t size = avio_size(ctx->pb);
        for (int64_t back = int64_t(4) << 20; back < size; back *= 8) {
            if (av_seek_frame(ctx.get(), -1, size - back, AVSEEK_FLAG_BYTE) < 0)
                break;
            const Span tail = readToEnd(ctx.get(), index, pkt.get());
            if (tail.any())
                return toSeconds(tail.end - start, tb);
        }
    }

    // The whole file, from a fresh start.
    ctx = openMedia(path);
    if (!ctx || index >= int(ctx->nb_streams))
        return -1;
    keepOnly(ctx.get(), index);
    if (ctx->streams[index]->codecpar->sample_rate <= 0)
        avformat_find_stream_info(ctx.get(), nullptr);
    const Span all = readToEnd(ctx.get(), index, pkt.get());
    if (!all.any())
        return -1;
    return toSeconds(all.end - std::min(start, all.first), tb);
}

// "1:02:03", or with `decimals` places ("0:00:08.2"): rounded down when
// `down`, else to the nearest.
QString clockText(double s, int decimals, bool down)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::max(0.0, s) * scale;
    const qint64 units = down ? qint64(std::floor(scaled)) : qint64(std::llround(scaled));
    const qint64 total = units / qint64(scale);
    QString text = QStringLiteral("%1:%2:%3")
                       .arg(total / 3600)
                       .arg(total / 60 % 60, 2, 10, QLatin1Char('0'))
                       .arg(total % 60, 2, 10, QLatin1Char('0'));
    if (decimals > 0)
        text += QStringLiteral(".%1").arg(units % qint64(scale), decimals, 10, QLatin1Char('0'));
    return text;
}

// "the video's sound ends at 0:00:05 of 0:00:10; ...": whole seconds, with
// as many decimals as it takes for the two times to differ.
Reason cutReason(double outputSeconds, double expectedSeconds)
{
    QString at, of;
    for (int decimals = 0; decimals <= 3; ++decimals) {
        at = clockText(outputSeconds, decimals, true);
        of = clockText(expectedSeconds, decimals, false);
        if (at != of)
            break;
    }
    return Reason(ReasonKind::SoundCut, {at, of});
}

// Samples a whole output of this codec may lack against its source: one
// frame that the encoder may leave unfilled at the end, plus the delay it
// puts in front and the reader takes off again.
int frameAndPriming(const AVCodecParameters *par)
{
    switch (par->codec_id) {
    case AV_CODEC_ID_MP3: return 1152 + 529;
    case AV_CODEC_ID_AAC: return 1024 + 2112;
    case AV_CODEC_ID_OPUS: return 960 + 312;  // at 48 kHz, as Opus always is
    case AV_CODEC_ID_VORBIS: return 2 * 2048; // a long block, and the overlap before it
    case AV_CODEC_ID_AC3:
    case AV_CODEC_ID_EAC3: return 1536 + 256;
    case AV_CODEC_ID_FLAC:
    case AV_CODEC_ID_ALAC:
    case AV_CODEC_ID_WAVPACK: return 64;
    default: break;
    }
    if (par->codec_id >= AV_CODEC_ID_FIRST_AUDIO && par->codec_id < AV_CODEC_ID_ADPCM_IMA_QT)
        return 64; // PCM: sample exact, a few to spare
    // Anything else ("original audio" copies whatever the video holds):
    // its own frame where stated, else a long one, plus AAC's priming.
    return (par->frame_size > 0 ? par->frame_size : 4096) + 2112;
}

// How much shorter than the source track's length a whole output can be, in
// seconds: the codec's frame and priming, plus 50 ms for the source's own
// timing (Matroska keeps milliseconds; a source track's timestamps may count
// its encoder's priming, which its decoder drops).
double shortfallAllowed(const AVCodecParameters *par)
{
    const int rate = par->codec_id == AV_CODEC_ID_OPUS ? 48000 : (par->sample_rate > 0 ? par->sample_rate : 48000);
    return double(frameAndPriming(par)) / rate + 0.05;
}

} // namespace

double audioTrackSeconds(const QString &source, int audioTrack)
{
    FFmpegLogSilencer quiet;
    FormatContextPtr ctx = openMedia(source);
    if (!ctx)
        return -1;
    int index = nthAudioStream(ctx.get(), audioTrack);
    if (index < 0) {
        // Some containers announce streams only as they are read.
        if (avformat_find_stream_info(ctx.get(), nullptr) < 0)
            return -1;
        index = nthAudioStream(ctx.get(), audioTrack);
        if (index < 0)
            return -1;
    } else {
        // Without the library's estimates, a duration here is the track's own.
        const AVStream *st = ctx->streams[index];
        if (known(st->duration) && st->duration > 0)
            return toSeconds(st->duration, st->time_base);
        const double tagged = durationTagSeconds(st);
        if (tagged > 0 && durationTagIsLength(st))
            return tagged;
        if (tagged > 0) {
            // An end on the file's timeline, which starts at 0: the track
            // lasts from its first packet to there. Never the whole file's
            // length, which counts the time before a late track starts.
            const PacketPtr pkt(av_packet_alloc());
            if (!pkt)
                return -1;
            keepOnly(ctx.get(), index);
            const int64_t first = readToEnd(ctx.get(), index, pkt.get(), true).first;
            if (known(first)) {
                const double own = tagged - std::max(0.0, toSeconds(first, st->time_base));
                if (own > 0)
                    return own;
            }
            // No packet read at all: the measure below says what there is.
            ctx = openMedia(source);
            if (!ctx || index >= int(ctx->nb_streams))
                return -1;
        }
    }
    return measuredSeconds(source, ctx, index);
}

OutputCheck checkOutput(const QString &output, const QString &expectedCodec, double expectedSeconds,
                        double longestSeconds)
{
    FFmpegLogSilencer quiet;
    OutputCheck check;
    check.expectedSeconds = expectedSeconds;

    FormatContextPtr ctx = openMedia(output);
    if (!ctx) {
        check.reason = Reason(ReasonKind::OutputUnreadable);
        return check;
    }
    int count = audioStreamCount(ctx.get());
    int index = nthAudioStream(ctx.get(), 0);
    if (count == 0 || ctx->streams[index]->codecpar->codec_id == AV_CODEC_ID_NONE) {
        avformat_find_stream_info(ctx.get(), nullptr);
        count = audioStreamCount(ctx.get());
        index = nthAudioStream(ctx.get(), 0);
    }
    if (count == 0) {
        check.reason = Reason(ReasonKind::NoAudioStreamInOutput);
        return check;
    }
    if (count > 1) {
        check.reason = Reason::numbered(ReasonKind::OutputAudioStreams, count);
        return check;
    }

    const QString codec = QString::fromUtf8(avcodec_get_name(ctx->streams[index]->codecpar->codec_id));
    if (!expectedCodec.isEmpty() && codec.compare(expectedCodec, Qt::CaseInsensitive) != 0) {
        check.reason = Reason(ReasonKind::OutputCodec, {codec, expectedCodec});
        return check;
    }

    // Before the measure, which may reopen the file.
    const double allowed = shortfallAllowed(ctx->streams[index]->codecpar);
    const double seconds = measuredSeconds(output, ctx, index);
    check.outputSeconds = std::max(seconds, 0.0);
    if (expectedSeconds > 0) {
        // In absolute time: a percentage lets minutes go missing from a long file.
        if (check.outputSeconds < expectedSeconds - allowed) {
            check.incomplete = true;
            check.reason = cutReason(check.outputSeconds, expectedSeconds);
            return check;
        }
    } else if (seconds <= 0) {
        check.incomplete = true;
        check.reason = Reason(ReasonKind::NoAudioInOutput);
        return check;
    }
    // A piece that began too early (a copy from the key frame before its
    // start) or ran past its end holds sound of its neighbours.
    if (longestSeconds > 0 && check.outputSeconds > longestSeconds + allowed) {
        check.reason = Reason(ReasonKind::OutputTooLong,
                              {clockText(check.outputSeconds, 3, false), clockText(longestSeconds, 3, false)});
        return check;
    }
    check.ok = true;
    return check;
}
