/*
 * Extracts the text of one subtitle stream as timed cues and turns cue lists into LRC or plain
 * text. read opens a file or a custom input, and readOpened picks the stream: by language tag,
 * else the first default stream, else the first subtitle stream. readOpened decodes that stream
 * and turns each event's rectangles into plain lines through rectText and assToPlain. Failures
 * come back as a note in the Lyrics rather than as cues. span cuts a chapter's cues and makes
 * their times relative to its start, and lrc and plainText format them.
 */
#include "media/subtitlelyrics.h"

#include "engine/localpath.h"
#include "media/ffmpeglogsilencer.h"
#include "media/ffmpegpointers.h"
#include "media/memoryinput.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace SubtitleLyrics {

namespace {

QString tag(const AVDictionary *d, const char *key)
{
    // av_dict_get with no flags matches the key ignoring case; empty when there is no such entry.
    const AVDictionaryEntry *e = av_dict_get(d, key, nullptr, 0);
    return e ? QString::fromUtf8(e->value) : QString();
}

// The text of one decoded rectangle; picture rectangles give none.
QString rectText(const AVSubtitleRect *rect)
{
    if (rect->type == SUBTITLE_ASS && rect->ass) {
        // "ReadOrder,Layer,Style,Name,MarginL,MarginR,MarginV,Effect,Text":
        // the text is all after the eighth comma.
        const QString event = QString::fromUtf8(rect->ass);
        qsizetype at = 0;
        // For "0,0,Default,,0,0,0,,Hello, world", at lands on "Hello, world" after eight commas,
        // so commas inside the text are kept; with fewer than eight commas at becomes -1 and the
        // whole event is used.
        for (int commas = 0; commas < 8 && at >= 0; ++commas) {
            at = event.indexOf(QLatin1Char(','), at);
            if (at >= 0)
                ++at;
        }
        return assToPlain(at >= 0 ? event.mid(at) : event);
    }
    if (rect->type == SUBTITLE_TEXT && rect->text)
        return QString::fromUtf8(rect->text).trimmed();
    return {};
}

} // namespace

QString assToPlain(const QString &assText)
{
    QString out;
    out.reserve(assText.size());
    // Override blocks {...} are dropped, while a '{' with no '}' after it is kept as text:
    // "{\i1}Hi\Nthere" gives "Hi" and "there" on two lines.
    for (qsizetype i = 0; i < assText.size(); ++i) {
        const QChar c = assText.at(i);
        if (c == QLatin1Char('{')) {
            const qsizetype end = assText.indexOf(QLatin1Char('}'), i);
            if (end >= 0) {
                i = end;
                continue;
            }
        }
        // \N and \n become line breaks and \h a space; any other backslash stays as it is.
        if (c == QLatin1Char('\\') && i + 1 < assText.size()) {
            const QChar next = assText.at(i + 1);
            if (next == QLatin1Char('N') || next == QLatin1Char('n')) {
                out += QLatin1Char('\n');
                ++i;
                continue;
            }
            if (next == QLatin1Char('h')) {
                out += QLatin1Char(' ');
                ++i;
                continue;
            }
        }
        out += c;
    }
    // Whitespace in each line is collapsed and empty lines are removed, so blank breaks leave no
    // gaps.
    QStringList lines = out.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.simplified();
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}

namespace {

Lyrics readOpened(const FormatContextPtr &ctx, const QString &language)
{
    Lyrics result;
    int err = 0;
    if ((err = avformat_find_stream_info(ctx.get(), nullptr)) < 0) {
        result.note = Reason(ReasonKind::SubtitlesNotRead, {ffmpegErrorText(err)});
        return result;
    }
    int chosen = -1, byDefault = -1, first = -1;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVStream *s = ctx->streams[i];
        if (s->codecpar->codec_type != AVMEDIA_TYPE_SUBTITLE)
            continue;
        if (first < 0)
            first = int(i);
        if (byDefault < 0 && (s->disposition & AV_DISPOSITION_DEFAULT))
            byDefault = int(i);
        // An empty language never matches, not even a stream without a language tag.
        if (chosen < 0 && !language.isEmpty() && tag(s->metadata, "language") == language)
            chosen = int(i);
    }
    if (chosen < 0)
        chosen = byDefault >= 0 ? byDefault : first;
    // Without any subtitle stream, the result has no cues and no note.
    if (chosen < 0)
        return result;
    AVStream *stream = ctx->streams[chosen];
    const AVCodecDescriptor *descriptor = avcodec_descriptor_get(stream->codecpar->codec_id);
    const QString codecName = descriptor ? QString::fromLatin1(descriptor->name) : QStringLiteral("unknown");
    // Only text subtitle codecs go on; picture codecs give a note naming the codec.
    if (!descriptor || !(descriptor->props & AV_CODEC_PROP_TEXT_SUB)) {
        result.note = Reason(ReasonKind::LyricsPictureSubtitles, {codecName});
        return result;
    }
    const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
    CodecContextPtr decoder(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0) {
        result.note = Reason(ReasonKind::LyricsNoDecoder, {codecName});
        return result;
    }
    decoder->pkt_timebase = stream->time_base;
    if ((err = avcodec_open2(decoder.get(), codec, nullptr)) < 0) {
        result.note = Reason(ReasonKind::LyricsUndecodableWhy, {codecName, ffmpegErrorText(err)});
        return result;
    }
    // With the other streams discarded, reading skips their packets.
    for (unsigned i = 0; i < ctx->nb_streams; ++i)
        if (int(i) != chosen)
            ctx->streams[i]->discard = AVDISCARD_ALL;
    // The audio file starts where the video starts, not at time zero.
    const qint64 originMs = ctx->start_time != AV_NOPTS_VALUE ? av_rescale(ctx->start_time, 1000, AV_TIME_BASE) : 0;
    const PacketPtr packet(av_packet_alloc());
    int failures = 0;
    while (packet && av_read_frame(ctx.get(), packet.get()) >= 0) {
        // Packets without a time stamp are skipped, since a cue's time comes from it.
        if (packet->stream_index == chosen && packet->pts != AV_NOPTS_VALUE) {
            AVSubtitle subtitle{};
            int got = 0;
            if (avcodec_decode_subtitle2(decoder.get(), &subtitle, &got, packet.get()) < 0) {
                ++failures;
            } else if (got) {
                // The packet's time in milliseconds from the file's start; start_display_time is
                // an offset from it. A pts of 2000 ms with a start time of 1000 ms gives at 1000.
                const qint64 at = av_rescale_q(packet->pts, stream->time_base, AVRational{1, 1000}) - originMs;
                QStringList parts;
                for (unsigned r = 0; r < subtitle.num_rects; ++r) {
                    const QString text = rectText(subtitle.rects[r]);
                    if (!text.isEmpty())
                        parts << text;
                }
                if (!parts.isEmpty()) {
                    Cue cue;
                    cue.startMs = qMax<qint64>(0, at + subtitle.start_display_time);
                    // The packet's duration comes first, then end_display_time when it lies after
                    // the start and is not UINT32_MAX; otherwise endMs keeps the Cue default.
                    if (packet->duration > 0)
                        cue.endMs = at + av_rescale_q(packet->duration, stream->time_base, AVRational{1, 1000});
                    else if (subtitle.end_display_time > subtitle.start_display_time
                             && subtitle.end_display_time != UINT32_MAX)
                        cue.endMs = at + subtitle.end_display_time;
                    cue.text = parts.join(QLatin1Char('\n'));
                    result.cues << cue;
                }
                avsubtitle_free(&subtitle);
            }
        }
        av_packet_unref(packet.get());
    }
    // When some cues were read, failures are not reported; only with no cues does the note say the
    // stream could not be decoded.
    if (result.cues.isEmpty() && failures > 0) {
        result.note = Reason(ReasonKind::LyricsUndecodable, {codecName});
        return result;
    }
    // The sort is stable, so cues with the same start keep their packet order.
    std::stable_sort(result.cues.begin(), result.cues.end(),
                     [](const Cue &a, const Cue &b) { return a.startMs < b.startMs; });
    return result;
}

} // namespace

Lyrics read(const QString &path, const QString &language)
{
    FFmpegLogSilencer quiet;
    const LocalPath::ReadableName name(path);
    AVFormatContext *raw = nullptr;
    const int err = avformat_open_input(&raw, QFile::encodeName(name.path()).constData(), nullptr, nullptr);
    if (err < 0) {
        Lyrics result;
        result.note = Reason(ReasonKind::SubtitlesNotRead, {ffmpegErrorText(err)});
        return result;
    }
    return readOpened(FormatContextPtr(raw), language);
}

Lyrics read(AVIOContext *io, const QString &language)
{
    FFmpegLogSilencer quiet;
    // A null context means the input could not be opened, and the note then carries the
    // invalid-data error text.
    FormatContextPtr ctx = openCustomInput(io);
    if (!ctx) {
        Lyrics result;
        result.note = Reason(ReasonKind::SubtitlesNotRead, {ffmpegErrorText(AVERROR_INVALIDDATA)});
        return result;
    }
    return readOpened(ctx, language);
}

// Keeps the cues that start in [fromMs, toMs), where a negative toMs means no end, and moves their
// times to count from fromMs; known ends are clipped at toMs. From 60000 to 90000, a cue at
// 85000–95000 becomes 25000–30000.
QList<Cue> span(const QList<Cue> &cues, qint64 fromMs, qint64 toMs)
{
    QList<Cue> out;
    for (Cue cue : cues) {
        if (cue.startMs < fromMs || (toMs >= 0 && cue.startMs >= toMs))
            continue;
        cue.startMs -= fromMs;
        if (cue.endMs >= 0)
            cue.endMs = (toMs >= 0 ? qMin(cue.endMs, toMs) : cue.endMs) - fromMs;
        out << cue;
    }
    return out;
}

QString lrcTime(qint64 ms)
{
    // LRC times are minutes, seconds and hundredths, and negative times count as 0: 83456 ms gives
    // [01:23.45].
    const qint64 hundredths = qMax<qint64>(0, ms) / 10;
    return QStringLiteral("[%1:%2.%3]")
        .arg(hundredths / 6000, 2, 10, QLatin1Char('0'))
        .arg(hundredths / 100 % 60, 2, 10, QLatin1Char('0'))
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

QByteArray lrc(const QList<Cue> &cues)
{
    QByteArray out;
    for (qsizetype i = 0; i < cues.size(); ++i) {
        const Cue &cue = cues.at(i);
        QString line = cue.text;
        // LRC has one text line per time, so line breaks inside a cue become spaces.
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        out += (lrcTime(cue.startMs) + line + QLatin1Char('\n')).toUtf8();
        // The line goes off the screen where the subtitle ends.
        const qint64 next = i + 1 < cues.size() ? cues.at(i + 1).startMs : -1;
        // An end line is written only when the end is known, comes after the start and comes
        // before the next cue begins; otherwise the next cue's line takes over.
        if (cue.endMs > cue.startMs && (next < 0 || cue.endMs < next))
            out += (lrcTime(cue.endMs) + QLatin1Char('\n')).toUtf8();
    }
    return out;
}

// Cue texts are joined with line breaks, and cues with several lines keep their own breaks.
QString plainText(const QList<Cue> &cues)
{
    QStringList lines;
    for (const Cue &cue : cues)
        lines << cue.text;
    return lines.join(QLatin1Char('\n'));
}

// Takes whole cues only, until the next one would pass maxBytes of UTF-8, and *cut tells whether
// any cue was left out. With maxBytes 10, "abcd" takes 4 and "efgh" 5 with its break, 9 in all; a
// third cue "ij" would need 3 more and is cut.
QString plainText(const QList<Cue> &cues, qsizetype maxBytes, bool *cut)
{
    QStringList lines;
    qsizetype bytes = 0;
    bool left = false;
    for (const Cue &cue : cues) {
        // Its UTF-8 size and the line break before it.
        const qsizetype size = QStringView(cue.text).toUtf8().size() + (lines.isEmpty() ? 0 : 1);
        if (bytes + size > maxBytes) {
            left = true;
            break;
        }
        bytes += size;
        lines << cue.text;
    }
    if (cut)
        *cut = left;
    return lines.join(QLatin1Char('\n'));
}

} // namespace SubtitleLyrics
