/*
 * Decodes a source's audio track and an output's first audio stream to doubles in [-1, 1), then
 * compares them sample by sample in three windows: at the start, the middle and the end. The
 * allowed difference is scaled to one step of the output's integer samples. TrackReader opens a
 * file, picks its audio stream and answers read() calls, and append converts each decoded frame's
 * samples. Every read after the first from zero seeks, so reads may come in any order once open
 * has succeeded. comparePcm checks rate and channels first. It then reads each window from both
 * files, the source's a little wider so that a shift of a few samples still matches, and reports
 * the first differing frame and channel as a time.
 */
#include "media/pcmcompare.h"

#include "engine/localpath.h"
#include "media/ffmpeglogsilencer.h"
#include "media/ffmpegpointers.h"

#include <cmath>
#include <iterator>
#include <vector>

extern "C" {
#include <libavutil/samplefmt.h>
}

namespace {

// One audio stream of a file, decoded to normalised interleaved samples.
class TrackReader
{
public:
    // Counts audio streams only, so audioIndex 1 is the second audio stream even when a video
    // stream comes first; returns false at the first step that fails, and what was set up before
    // stays owned by the members.
    bool open(const QString &path, int audioIndex)
    {
        AVFormatContext *raw = nullptr;
        if (avformat_open_input(&raw, LocalPath::encode(path).constData(), nullptr, nullptr) < 0)
            return false;
        // Owned from here on, so a failure in a later step still closes the input.
        m_format.reset(raw);
        if (avformat_find_stream_info(raw, nullptr) < 0)
            return false;
        int seen = 0;
        for (unsigned i = 0; i < raw->nb_streams; ++i) {
            if (raw->streams[i]->codecpar->codec_type != AVMEDIA_TYPE_AUDIO)
                continue;
            if (seen++ == audioIndex) {
                m_stream = raw->streams[i];
                break;
            }
        }
        if (!m_stream)
            return false;
        const AVCodec *codec = avcodec_find_decoder(m_stream->codecpar->codec_id);
        if (!codec)
            return false;
        m_codec.reset(avcodec_alloc_context3(codec));
        if (!m_codec || avcodec_parameters_to_context(m_codec.get(), m_stream->codecpar) < 0
            || avcodec_open2(m_codec.get(), codec, nullptr) < 0)
            return false;
        m_packet.reset(av_packet_alloc());
        m_frame.reset(av_frame_alloc());
        // read() needs both the packet and the frame, so open succeeds only when both were
        // allocated.
        return m_packet && m_frame;
    }

    int rate() const { return m_codec->sample_rate; }
    int channels() const { return m_codec->ch_layout.nb_channels; }
    // Significant bits of an integer sample, 0 for float samples.
    int bits() const
    {
        // Planar and packed forms count alike: S16P is treated as S16.
        const AVSampleFormat f = av_get_packed_sample_fmt(m_codec->sample_fmt);
        if (f == AV_SAMPLE_FMT_FLT || f == AV_SAMPLE_FMT_DBL)
            return 0;
        const int raw = m_stream->codecpar->bits_per_raw_sample;
        const int width = 8 * av_get_bytes_per_sample(f);
        // A stream with bits_per_raw_sample 24 decoded to S32 gives 24; a missing or larger value
        // falls back to the format's full width, 32 here.
        return raw > 0 && raw <= width ? raw : width;
    }
    double seconds() const
    {
        // The stream's own duration in its time base comes first, then the container's in
        // AV_TIME_BASE units; 0 when neither is known.
        if (m_stream->duration > 0)
            return double(m_stream->duration) * av_q2d(m_stream->time_base);
        return m_format->duration > 0 ? double(m_format->duration) / AV_TIME_BASE : 0;
    }

    // `count` frames of samples from frame position `first` (counted from
    // the stream's start), interleaved; fewer at the end of the stream.
    // From the start the frames are counted; after a seek the first frame's
    // time stamp says where it lies, which a container that keeps whole
    // milliseconds only tells to within a few samples.
    std::vector<double> read(qint64 first, qint64 count)
    {
        std::vector<double> out;
        const int ch = channels();
        // Positions count from the stream's start time, so position 0 is its first sample.
        const qint64 start = m_stream->start_time != AV_NOPTS_VALUE ? m_stream->start_time : 0;
        qint64 position = -1;
        // Only a first read from zero can decode from where the file was opened; any later read
        // seeks, because the demuxer has already moved on.
        if (first > 0 || m_started) {
            // A little early, then the frames before `first` are left out.
            const qint64 at = av_rescale_q(qMax<qint64>(0, first - rate()), AVRational{1, rate()}, m_stream->time_base);
            if (av_seek_frame(m_format.get(), m_stream->index, start + at, AVSEEK_FLAG_BACKWARD) < 0)
                return out;
        } else {
            // Decoding from the opening starts at sample 0, so no time stamp is needed.
            position = 0;
        }
        m_started = true;
        // Frames still held by the decoder belong to the previous read's place in the stream.
        avcodec_flush_buffers(m_codec.get());
        bool draining = false;
        // out holds interleaved values, so count frames are count * ch doubles.
        while (qint64(out.size()) < count * ch) {
            const int got = avcodec_receive_frame(m_codec.get(), m_frame.get());
            // EAGAIN means the decoder wants another packet; while draining, it means nothing is
            // left.
            if (got == AVERROR(EAGAIN)) {
                if (draining)
                    break;
                // At the end of input a null packet makes the decoder give out the frames it still
                // holds.
                if (av_read_frame(m_format.get(), m_packet.get()) < 0) {
                    draining = true;
                    avcodec_send_packet(m_codec.get(), nullptr);
                    continue;
                }
                // Packets of other streams are dropped without being sent.
                if (m_packet->stream_index == m_stream->index)
                    avcodec_send_packet(m_codec.get(), m_packet.get());
                av_packet_unref(m_packet.get());
                continue;
            }
            // AVERROR_EOF after draining, or a decode error, ends the read with what was gathered
            // so far.
            if (got < 0)
                break;
            // Only the first frame after a seek sets the position, from its time stamp in samples;
            // later frames follow on by nb_samples. Time base 1/1000, ts - start 2000 and rate
            // 44100 give 88200.
            if (position < 0) {
                const qint64 ts = m_frame->best_effort_timestamp;
                position =
                    ts != AV_NOPTS_VALUE ? av_rescale_q(ts - start, m_stream->time_base, AVRational{1, rate()}) : 0;
            }
            append(out, first, count, position);
            position += m_frame->nb_samples;
            av_frame_unref(m_frame.get());
        }
        return out;
    }

private:
    // Adds the samples of the current frame that fall in [first, first + count) and are not yet in
    // out, all channels of a frame together.
    void append(std::vector<double> &out, qint64 first, qint64 count, qint64 position)
    {
        const int ch = channels();
        const auto format = AVSampleFormat(m_frame->format);
        const bool planar = av_sample_fmt_is_planar(format);
        const AVSampleFormat packed = av_get_packed_sample_fmt(format);
        for (int i = 0; i < m_frame->nb_samples; ++i) {
            const qint64 at = position + i;
            // out.size() / ch frames past first are already in out, so earlier positions are
            // skipped.
            if (at < first + qint64(out.size()) / ch)
                continue;
            // Past the window, the rest of this frame is not needed either.
            if (at >= first + count)
                return;
            for (int c = 0; c < ch; ++c) {
                // Planar formats keep one plane per channel, indexed by frame; packed formats
                // interleave all channels in plane 0.
                const uint8_t *data = planar ? m_frame->extended_data[c] : m_frame->extended_data[0];
                const int index = planar ? i : i * ch + c;
                double v = 0;
                switch (packed) {
                // Integer samples are divided by 2^(bits-1), giving [-1, 1): S16 -32768 becomes
                // -1.0 and 16384 becomes 0.5; U8 is first moved down by 128.
                case AV_SAMPLE_FMT_U8: v = (reinterpret_cast<const uint8_t *>(data)[index] - 128) / 128.0; break;
                case AV_SAMPLE_FMT_S16: v = reinterpret_cast<const int16_t *>(data)[index] / 32768.0; break;
                case AV_SAMPLE_FMT_S32: v = reinterpret_cast<const int32_t *>(data)[index] / 2147483648.0; break;
                case AV_SAMPLE_FMT_S64:
                    v = double(reinterpret_cast<const int64_t *>(data)[index]) / 9223372036854775808.0;
                    break;
                case AV_SAMPLE_FMT_FLT: v = reinterpret_cast<const float *>(data)[index]; break;
                case AV_SAMPLE_FMT_DBL: v = reinterpret_cast<const double *>(data)[index]; break;
                // Any other format gives 0 for each of its samples.
                default: break;
                }
                out.push_back(v);
            }
        }
    }

    // Declared first, so it is destroyed last, after the decoder that reads its stream.
    FormatContextPtr m_format;
    // Read before: a read from the start must seek back to it.
    bool m_started = false;
    // Belongs to m_format; null until open finds the requested audio stream.
    AVStream *m_stream = nullptr;
    CodecContextPtr m_codec;
    PacketPtr m_packet;
    FramePtr m_frame;
};

QString timeText(double seconds)
{
    const int s = int(seconds);
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

PcmComparison comparePcm(const QString &source, int audioIndex, const QString &output, double toleranceLsb,
                         double seconds, double sourceStart, double sourceLength)
{
    const FFmpegLogSilencer quiet;
    PcmComparison result;
    TrackReader in;
    TrackReader out;
    // When either file cannot be opened, compared stays false and there is no reason.
    if (!in.open(source, audioIndex) || !out.open(output, 0))
        return result;
    result.compared = true;
    // There is no resampling: a different rate or channel count ends the comparison with that
    // reason.
    if (in.rate() != out.rate() || in.channels() != out.channels()) {
        result.reason =
            Reason(ReasonKind::OutputFormatDiffers, {QString::number(out.rate()), QString::number(out.channels()),
                                                     QString::number(in.rate()), QString::number(in.channels())});
        return result;
    }
    const int rate = in.rate();
    // The tolerance follows the output's resolution, not the source's.
    const int bits = out.bits();
    // One step of the output's integer samples; float outputs compare exactly.
    const double step = bits > 0 ? std::ldexp(1.0, 1 - bits) : 0;
    // For a 16-bit output the step is 2^-15, so a tolerance of 1 allows one step; the 1e-12 covers
    // rounding in the doubles, so a tolerance of 0 still accepts equal samples.
    const double allowed = toleranceLsb * step + 1e-12;
    // The chapter's start in source frames: 12.5 s at 44100 gives 551250.
    const qint64 offset = std::llround(qMax(0.0, sourceStart) * rate);
    // Without a length, the span runs from sourceStart to the end of the source.
    const double span = sourceLength > 0 ? sourceLength : in.seconds() - qMax(0.0, sourceStart);
    // Windows are placed in the shorter of the span and the output; a span that is not positive
    // uses the output's length.
    const double length = qMax(0.0, qMin(span > 0 ? span : out.seconds(), out.seconds()));
    const qint64 count = qint64(seconds * rate);
    const qint64 total = qint64(length * rate);
    // After a seek the source's samples may lie a little off their time
    // stamps: its window is read wider and matched where it fits.
    const qint64 margin = rate / 500 + 1;
    // Start, middle and end windows in output frames; the last stops rate/10 frames (100 ms)
    // before the end. At 48000 Hz with 2 s windows over 60 s, these are 0, 1392000 and 2779200.
    const qint64 starts[] = {0, qMax<qint64>(0, total / 2 - count / 2), qMax<qint64>(0, total - count - rate / 10)};
    const int ch = in.channels();
    for (qsizetype w = 0; w < qsizetype(std::size(starts)); ++w) {
        const qint64 first = starts[w];
        // A piece shorter than the windows has them all in one place.
        if (w > 0 && first == starts[w - 1])
            continue;
        // A window that starts within the margin of the source's start cannot reach before sample
        // 0, so it gets no slack.
        const qint64 slack = offset + first > margin ? margin : 0;
        // The source is read slack frames early and 2 * slack frames longer, so the output window
        // can sit at any shift from 0 to 2 * slack.
        const std::vector<double> a = in.read(offset + first - slack, count + 2 * slack);
        const std::vector<double> b = out.read(first, count);
        // An empty output window, or a source too short to cover it, counts as unmatched at that
        // window's time.
        if (b.empty() || a.size() < b.size()) {
            result.reason = Reason(ReasonKind::SamplesUnmatched, {timeText(double(first) / rate)});
            return result;
        }
        // The first sample that differs at an offset; -1 when none does.
        const auto mismatch = [&](qint64 offset) -> qint64 {
            const size_t shift = size_t(offset * ch);
            // Only the overlap is compared, with b moved offset frames into a.
            const size_t n = qMin(b.size(), a.size() - shift);
            for (size_t i = 0; i < n; ++i)
                if (std::abs(a[i + shift] - b[i]) > allowed)
                    return qint64(i);
            return -1;
        };
        // Shift slack is where the time stamps put the output. Any other shift within the margin
        // that matches throughout also counts as equal, and differs keeps the position found at
        // the expected shift.
        qint64 differs = mismatch(slack);
        for (qint64 d = 0; d <= 2 * slack && differs >= 0; ++d)
            if (d != slack && mismatch(d) < 0)
                differs = -1;
        if (differs >= 0) {
            // differs indexes interleaved values: divided by ch it gives the frame, and the
            // remainder gives the channel, counted from 1. With ch 2, differs 9 is frame first +
            // 4, channel 2.
            const qint64 frame = first + differs / ch;
            result.reason = Reason(ReasonKind::SamplesDiffer,
                                   {timeText(double(frame) / rate), QString::number(int(differs % ch) + 1)});
            return result;
        }
    }
    // Reached only when every window matched.
    result.identical = true;
    return result;
}
