/*
 * Measures the integrated loudness and true peak of one audio track inside this process.
 * measureOpened finds and opens the track, seeks to the span, decodes packets and stamps each
 * frame with a sample count from the span's start. The first decoded frame builds a MeasureGraph,
 * whose filters trim to the span, run the encode's prefilter and convert to planar float. Each
 * filtered frame then goes into a LoudnessMeter. The meter K-weights and squares samples into 100
 * ms sums, forms overlapping 400 ms blocks and gates them at the end, while tracking one
 * oversampled peak across all channels. Graph calls go through the dynamically loaded filter
 * library, so both entry points give an empty measure when it did not load.
 */
#include "media/loudnessmeter.h"

#include "media/ffmpeglogsilencer.h"
#include "media/ffmpegpointers.h"
#include "media/filtergraph.h"
#include "media/memoryinput.h"
#include "media/streamdecoder.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <limits>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace {

// Far above full-scale noise (about +3 LUFS): anything louder is damage.
constexpr double MaxMeasurableLufs = 100;

constexpr double Pi = 3.14159265358979323846;
// Taps of each phase of the oversampling filter (a Hann-windowed sinc).
constexpr int TapsPerPhase = 12;
// Mean square of a block at the absolute gate, -70 LUFS.
const double AbsoluteGate = std::pow(10.0, (-70.0 + 0.691) / 10.0);

// BS.1770's loudness of a mean square. A mean square of 1.0 gives -0.691 LUFS and 0.1 gives
// -10.691. Zero or less gives -inf, so log10 never sees zero.
double loudnessOf(double meanSquare)
{
    return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : -std::numeric_limits<double>::infinity();
}


} // namespace

// A rate below 1 is clamped to 1 and a negative channel count to none. The oversampling factor
// falls as the rate rises: 44100 gives 4, 96000 gives 2, and 192000 and up gives 1, which turns
// the peak filter off. A 100 ms sub-block is the rate over ten, rounded and at least one sample:
// 48000 gives 4800 and 44100 gives 4410.
LoudnessMeter::LoudnessMeter(int sampleRate, int channels, std::vector<bool> surround, std::vector<bool> skipped)
    : m_rate(std::max(sampleRate, 1))
    , m_factor(sampleRate < 96000    ? 4
               : sampleRate < 192000 ? 2
                                     : 1)
    , m_channels(std::size_t(std::max(channels, 0)))
    , m_subBlock(std::max(1, int(std::lround(m_rate / 10.0))))
{
    // The K-weighting of BS.1770 (a high shelf, then a high-pass), its
    // analogue prototypes brought to this rate with the bilinear transform.
    {
        const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
        // k = tan(pi·f0/rate) pre-warps the corner so it lands at f0 after the bilinear transform.
        // Every coefficient is divided by a0, so the filter loop leaves the leading denominator
        // term out.
        const double k = std::tan(Pi * f0 / m_rate);
        const double vh = std::pow(10.0, gainDb / 20.0);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1.0 + k / q + k * k;
        m_shelf = {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                   2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    }
    {
        const double f0 = 38.13547087602444, q = 0.5003270373238773;
        const double k = std::tan(Pi * f0 / m_rate);
        const double a0 = 1.0 + k / q + k * k;
        // The numerator 1, -2, 1 is (1 - z^-1) squared, two zeros at DC, which makes this stage a
        // high-pass. Only its denominator is divided by a0.
        m_highPass = {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    }
    // When a channel is in both lists, skipped wins over surround. A list shorter than the channel
    // count leaves the remaining channels at weight 1. The weight 1.41 is the surround gain as a
    // power factor (10·log10 1.41 ≈ 1.49 dB). Each history starts as eleven zeros, one fewer than
    // a phase's taps, and addPeak copies it in front of the new samples.
    for (std::size_t c = 0; c < m_channels.size(); ++c) {
        Channel &ch = m_channels[c];
        if (c < skipped.size() && skipped[c])
            ch.weight = 0;
        else if (c < surround.size() && surround[c])
            ch.weight = 1.41;
        ch.history.assign(TapsPerPhase - 1, 0.0f);
    }

    // Phase p interpolates at p/factor past a sample, TapsPerPhase/2 samples
    // back; phase 0 is the sample itself. Stored reversed, to run forwards
    // over the samples, and each phase scaled to unity gain.
    if (m_factor > 1) {
        m_tapsPerPhase = TapsPerPhase;
        m_taps.resize(std::size_t(m_factor) * TapsPerPhase);
        const double half = TapsPerPhase / 2.0;
        // Worked for factor 4: u = m - 6 + p/4. In phase 0 every u is an integer, where the sinc
        // vanishes except at u = 0 (m = 6), and the window is zero at u = -6. After scaling, that
        // phase is essentially one tap of 1. Phase 2 sits half a sample on, with u running from
        // -5.5 to 5.5.
        for (int p = 0; p < m_factor; ++p) {
            double sum = 0;
            std::vector<double> phase(TapsPerPhase);
            for (int m = 0; m < TapsPerPhase; ++m) {
                const double u = m - half + double(p) / m_factor;
                const double sinc = u == 0 ? 1.0 : std::sin(Pi * u) / (Pi * u);
                const double window = std::abs(u) >= half ? 0.0 : 0.5 * (1.0 + std::cos(Pi * u / half));
                phase[std::size_t(m)] = sinc * window;
                sum += phase[std::size_t(m)];
            }
            for (int m = 0; m < TapsPerPhase; ++m)
                m_taps[std::size_t(p * TapsPerPhase + (TapsPerPhase - 1 - m))] = float(phase[std::size_t(m)] / sum);
            double absolute = 0;
            for (int m = 0; m < TapsPerPhase; ++m)
                absolute += std::abs(m_taps[std::size_t(p * TapsPerPhase + m)]);
            // m_bound starts at 1 and phase 0 sums to about 1 in absolute terms. The other phases'
            // negative side lobes push it higher.
            m_bound = std::max(m_bound, absolute);
        }
    }
}

// Raises the peak m_peak, shared by all channels, with one channel's new samples, and keeps that
// channel's last eleven samples for the next call. At 192 kHz and above only the sample peak
// counts. Otherwise each new sample ends a twelve-sample window, and each phase turns that window
// into one interpolated value, so n new samples give up to n × factor values.
void LoudnessMeter::addPeak(Channel &c, const float *samples, int frames)
{
    float samplePeak = 0;
    for (int i = 0; i < frames; ++i)
        samplePeak = std::max(samplePeak, std::abs(samples[i]));
    if (m_factor == 1) {
        m_peak = std::max(m_peak, double(samplePeak));
        return;
    }
    float historyPeak = 0;
    for (const float v : c.history)
        historyPeak = std::max(historyPeak, std::abs(v));
    const int keep = m_tapsPerPhase - 1;
    // No interpolated value can pass the samples' peak times the largest
    // sum of absolute taps of a phase: a quiet stretch needs no filtering.
    if (double(std::max(samplePeak, historyPeak)) * m_bound > m_peak) {
        // m_work is scratch space shared by all channels: the eleven history samples, then the new
        // ones. Output i reads m_work[i .. i+11], and the newest sample in that window is new
        // sample i.
        m_work.resize(std::size_t(keep + frames));
        std::copy(c.history.begin(), c.history.end(), m_work.begin());
        std::copy(samples, samples + frames, m_work.begin() + keep);
        double peak = std::max(m_peak, double(samplePeak));
        // Only windows wholly in the sound: one reaching before its start
        // would ring on a step from silence that is not in it.
        const int first = int(std::max<int64_t>(0, keep - c.seen));
        for (int i = first; i < frames; ++i) {
            const float *x = m_work.data() + i;
            for (int p = 0; p < m_factor; ++p) {
                const float *t = m_taps.data() + p * m_tapsPerPhase;
                float s0 = 0, s1 = 0, s2 = 0, s3 = 0;
                // Four running sums over the taps. The loop steps by four with no remainder, so
                // m_tapsPerPhase has to stay a multiple of four (twelve here).
                for (int m = 0; m < m_tapsPerPhase; m += 4) {
                    s0 += x[m] * t[m];
                    s1 += x[m + 1] * t[m + 1];
                    s2 += x[m + 2] * t[m + 2];
                    s3 += x[m + 3] * t[m + 3];
                }
                peak = std::max(peak, double(std::abs((s0 + s1) + (s2 + s3))));
            }
        }
        m_peak = peak;
    }
    c.seen += frames;
    // The last samples stay for the next call's first outputs.
    if (frames >= keep) {
        std::copy(samples + frames - keep, samples + frames, c.history.begin());
    } else {
        // Example with three new samples: history slots 3 to 10 move down to 0 to 7 and the new
        // samples fill slots 8 to 10, so the oldest three drop out.
        std::move(c.history.begin() + frames, c.history.end(), c.history.begin());
        std::copy(samples, samples + frames, c.history.end() - frames);
    }
}

// Peaks go first, over the whole call. Loudness then runs in pieces that never cross a 100 ms
// boundary, so each piece's energy lands in its own sub-block. Example at 48 kHz with 1000 samples
// already in the sub-block: a call of 4000 frames runs 3800 to close it, then 200 into the next.
void LoudnessMeter::add(const float *const *planes, int frames)
{
    for (std::size_t c = 0; c < m_channels.size(); ++c)
        addPeak(m_channels[c], planes[c], frames);

    int done = 0;
    while (done < frames) {
        const int n = std::min(frames - done, m_subBlock - m_inSubBlock);
        for (std::size_t c = 0; c < m_channels.size(); ++c) {
            Channel &ch = m_channels[c];
            // A zero-weight channel is not filtered at all; its filter state stays at zero.
            if (ch.weight == 0)
                continue;
            const float *x = planes[c] + done;
            double *z = ch.z;
            double sum = 0;
            for (int i = 0; i < n; ++i) {
                // Transposed direct form II, both stages.
                const double in = x[i];
                const double y1 = m_shelf.b0 * in + z[0];
                z[0] = m_shelf.b1 * in - m_shelf.a1 * y1 + z[1];
                z[1] = m_shelf.b2 * in - m_shelf.a2 * y1;
                const double y2 = m_highPass.b0 * y1 + z[2];
                z[2] = m_highPass.b1 * y1 - m_highPass.a1 * y2 + z[3];
                z[3] = m_highPass.b2 * y1 - m_highPass.a2 * y2;
                sum += y2 * y2;
            }
            // All channels add into one weighted sum, so a block's value is the weighted sum of
            // the channels' mean squares.
            m_subEnergy += ch.weight * sum;
        }
        done += n;
        m_inSubBlock += n;
        if (m_inSubBlock == m_subBlock) {
            // A 400 ms block ends with every 100 ms once four have passed.
            if (m_recentSubs.size() == 3) {
                const double total = m_recentSubs[0] + m_recentSubs[1] + m_recentSubs[2] + m_subEnergy;
                // The divisor counts one channel's samples over four sub-blocks, not the channel
                // count: 19200 at 48 kHz. Blocks start at the fourth 100 ms and then come every
                // 100 ms, each overlapping the last by 300 ms. A trailing partial sub-block never
                // reaches a block.
                m_blocks.push_back(total / (4.0 * m_subBlock));
                m_recentSubs.erase(m_recentSubs.begin());
            }
            m_recentSubs.push_back(m_subEnergy);
            m_subEnergy = 0;
            m_inSubBlock = 0;
        }
    }
}

// Two passes over all blocks. The first takes the mean of blocks above -70 LUFS and sets the
// relative gate at a tenth of it (10 LU down), never below the absolute gate. The second averages
// the blocks above that gate. Example: blocks 0.01, 0.001 and 0.00001 all pass the absolute gate
// with mean 0.00367, so the gate is 0.000367. The last block drops out, and the mean 0.0055 gives
// about -23.3 LUFS.
double LoudnessMeter::integratedLufs() const
{
    double sum = 0;
    int count = 0;
    for (const double block : m_blocks) {
        if (block > AbsoluteGate) {
            sum += block;
            ++count;
        }
    }
    if (count == 0)
        return -std::numeric_limits<double>::infinity();
    const double gate = std::max(AbsoluteGate, sum / count * 0.1);
    sum = 0;
    count = 0;
    for (const double block : m_blocks) {
        if (block > gate) {
            sum += block;
            ++count;
        }
    }
    return count ? loudnessOf(sum / count) : -std::numeric_limits<double>::infinity();
}

// A peak of 1.0 gives 0 dBTP and 0.5 about -6.02. Interpolated values can pass 1.0, which gives a
// positive figure.
double LoudnessMeter::truePeakDbtp() const
{
    return m_peak > 0 ? 20.0 * std::log10(m_peak) : -std::numeric_limits<double>::infinity();
}

namespace {

// Side, back, top-back and surround-direct channels get the surround weight. Front, centre, wide
// and top-front channels keep weight one.
bool countsAsSurround(AVChannel channel)
{
    switch (channel) {
    case AV_CHAN_SIDE_LEFT:
    case AV_CHAN_SIDE_RIGHT:
    case AV_CHAN_BACK_LEFT:
    case AV_CHAN_BACK_RIGHT:
    case AV_CHAN_BACK_CENTER:
    case AV_CHAN_TOP_BACK_LEFT:
    case AV_CHAN_TOP_BACK_RIGHT:
    case AV_CHAN_TOP_BACK_CENTER:
    case AV_CHAN_SURROUND_DIRECT_LEFT:
    case AV_CHAN_SURROUND_DIRECT_RIGHT: return true;
    default: return false;
    }
}

// The decoded track through the encode's filter chain into planar floats,
// and on into the meter.
class MeasureGraph
{
public:
    // Runs once per measure, from the first decoded frame, because the source must be told the
    // decoder's actual rate, sample format and layout. The source's time base is one over the
    // sample rate, matching the sample-counted pts that measureOpened sets. The meter is sized
    // from the sink after configuring, so a prefilter that remixes or resamples changes the
    // channel count, weights and rate the meter gets.
    bool build(const AVFrame *first, const QStringList &prefilter, bool trim, double spanSeconds)
    {
        m_graph.reset(m_lavfi.avfilter_graph_alloc());
        if (!m_graph)
            return false;
        m_graph->nb_threads = 1;
        char layout[256] = {};
        QByteArray args = QByteArrayLiteral("time_base=1/") + QByteArray::number(first->sample_rate)
                          + ":sample_rate=" + QByteArray::number(first->sample_rate)
                          + ":sample_fmt=" + av_get_sample_fmt_name(AVSampleFormat(first->format));
        // An unknown layout is taken as the usual one for its channel count,
        // as the encoder does.
        AVChannelLayout known{};
        // For example, a two-channel frame with an unspecified order is described as plain stereo.
        if (first->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&known, first->ch_layout.nb_channels);
        else if (av_channel_layout_copy(&known, &first->ch_layout) < 0)
            return false;
        const int described = av_channel_layout_describe(&known, layout, sizeof layout);
        av_channel_layout_uninit(&known);
        // av_channel_layout_describe returns the length it needs; zero or less means it failed.
        if (described <= 0)
            return false;
        args += QByteArrayLiteral(":channel_layout=") + layout;
        if (m_lavfi.avfilter_graph_create_filter(&m_source, m_lavfi.avfilter_get_by_name("abuffer"), "in",
                                                 args.constData(), nullptr, m_graph.get())
                < 0
            || m_lavfi.avfilter_graph_create_filter(&m_sink, m_lavfi.avfilter_get_by_name("abuffersink"), "out",
                                                    nullptr, nullptr, m_graph.get())
                   < 0)
            return false;

        // As the encoder's -ss/-t do: the span's samples only, then the chain.
        QStringList chain;
        // trim is true whenever a start or span was given. start=0 drops the samples before the
        // span, which carry negative pts after the seek. A 30000 ms span adds
        // "atrim=start=0:duration=30.000000".
        if (trim) {
            QString atrim = QStringLiteral("atrim=start=0");
            if (spanSeconds > 0)
                atrim += QStringLiteral(":duration=") + QString::number(spanSeconds, 'f', 6);
            chain << atrim;
        }
        for (const QString &filter : prefilter)
            if (!filter.isEmpty())
                chain << filter;
        // Last in the chain, so the sink hands out planar float and feed() can pass each frame's
        // planes to the meter as channels.
        chain << QStringLiteral("aformat=sample_fmts=fltp");
        const QByteArray filters = chain.join(QLatin1Char(',')).toUtf8();
        if (!linkFilterChain(m_graph.get(), m_source, m_sink, filters.constData()))
            return false;

        AVChannelLayout sinkLayout{};
        if (m_lavfi.av_buffersink_get_ch_layout(m_sink, &sinkLayout) < 0)
            return false;
        std::vector<bool> surround, skipped;
        for (int c = 0; c < sinkLayout.nb_channels; ++c) {
            const AVChannel channel = av_channel_layout_channel_from_index(&sinkLayout, unsigned(c));
            surround.push_back(countsAsSurround(channel));
            // Both low-frequency channels get weight zero. A channel may be neither surround nor
            // skipped, and then it counts once.
            skipped.push_back(channel == AV_CHAN_LOW_FREQUENCY || channel == AV_CHAN_LOW_FREQUENCY_2);
        }
        m_meter = std::make_unique<LoudnessMeter>(m_lavfi.av_buffersink_get_sample_rate(m_sink), sinkLayout.nb_channels,
                                                  surround, skipped);
        av_channel_layout_uninit(&sinkLayout);
        m_out.reset(av_frame_alloc());
        return bool(m_out);
    }

    // A frame in (null: the end), whatever came out into the meter.
    bool feed(AVFrame *frame)
    {
        // KEEP_REF leaves the caller's frame intact, and the caller unrefs it afterwards. A null
        // frame marks the end and flushes every filter. The loop then pulls every frame the sink
        // has ready; EAGAIN and EOF both end the pull without error.
        if (m_lavfi.av_buffersrc_add_frame_flags(m_source, frame, AV_BUFFERSRC_FLAG_KEEP_REF) < 0)
            return false;
        for (;;) {
            const int got = m_lavfi.av_buffersink_get_frame(m_sink, m_out.get());
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                return true;
            if (got < 0)
                return false;
            // The cast holds because the chain ends in fltp: one float plane per channel.
            m_meter->add(reinterpret_cast<const float *const *>(m_out->extended_data), m_out->nb_samples);
            av_frame_unref(m_out.get());
        }
    }

    // meter() is valid only after build() succeeded, which built() reports.
    bool built() const { return bool(m_meter); }
    const LoudnessMeter &meter() const { return *m_meter; }

private:
    // Declared first, so it is initialised before the graph. Both entry points check loaded before
    // a MeasureGraph is made.
    const FilterLibrary &m_lavfi = FilterLibrary::get();
    FilterGraphPtr m_graph;
    AVFilterContext *m_source = nullptr;
    AVFilterContext *m_sink = nullptr;
    FramePtr m_out;
    std::unique_ptr<LoudnessMeter> m_meter;
};

// Returns the empty measure on any failure or cancel. Each of the track's packets goes to the
// decoder, and drain() moves every frame it has ready into the graph. After the last packet the
// decoder and then the graph are flushed; only then does the meter hold its final figures.
LoudnessMeasure measureOpened(const FormatContextPtr &ctx, int audioTrack, qint64 startMs, qint64 spanMs,
                              const QStringList &prefilter, const std::function<bool(double)> &progress)
{
    const LoudnessMeasure none;
    if (!ctx)
        return none;
    int index = nthAudioStream(ctx.get(), audioTrack);
    // The track's numbering must be the encoder's: where streams show up only
    // as the file is read, or the header lacks the track's format, the
    // library looks first, as the encoder does.
    if (index < 0 || (ctx->ctx_flags & AVFMTCTX_NOHEADER) || ctx->streams[index]->codecpar->sample_rate <= 0
        || ctx->streams[index]->codecpar->ch_layout.nb_channels <= 0) {
        if (avformat_find_stream_info(ctx.get(), nullptr) < 0)
            return none;
        index = nthAudioStream(ctx.get(), audioTrack);
    }
    if (index < 0)
        return none;
    AVStream *stream = ctx->streams[index];
    const CodecContextPtr decoder = openOnlyStream(ctx.get(), index);
    if (!decoder)
        return none;

    // A span counts from the file's start, as the encoder's -ss does.
    const bool span = spanMs > 0 || startMs > 0;
    const int64_t fileStart = ctx->start_time != AV_NOPTS_VALUE ? ctx->start_time : 0;
    // Times here are in AV_TIME_BASE units (microseconds) from the file's own start. A start_time
    // of 1.4 s with startMs 10000 gives from = 11,400,000.
    const int64_t from = fileStart + std::max<qint64>(startMs, 0) * 1000; // in AV_TIME_BASE
    // Seeks back to a point at or before the span's start. Samples decoded before the start get
    // negative pts, and atrim cuts them.
    if (startMs > 0)
        av_seek_frame(ctx.get(), -1, from, AVSEEK_FLAG_BACKWARD);
    // The length progress is measured against: the span if one was given, else the file's duration
    // less the start, else 0, in which case progress reports 0 throughout.
    const double wantedSeconds = spanMs > 0          ? spanMs / 1000.0
                                 : ctx->duration > 0 ? double(ctx->duration) / AV_TIME_BASE - startMs / 1000.0
                                                     : 0.0;

    const PacketPtr packet(av_packet_alloc());
    const FramePtr frame(av_frame_alloc());
    if (!packet || !frame)
        return none;
    MeasureGraph graph;
    int64_t nextPts = 0;
    bool failed = false;
    // Pulls every frame the decoder has ready, builds the graph on the first, and stamps each
    // frame with its sample position from the span's start before feeding it. Example: at 48 kHz,
    // a frame at 11.5 s with from at 11.4 s gets pts 4800. A frame without a timestamp follows on
    // from the previous frame's end.
    const auto drain = [&]() {
        for (;;) {
            const int got = avcodec_receive_frame(decoder.get(), frame.get());
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                return;
            if (got < 0) {
                failed = true;
                return;
            }
            if (!graph.built() && !graph.build(frame.get(), prefilter, span, spanMs / 1000.0)) {
                failed = true;
                return;
            }
            // Sample-counted times from where the span starts.
            const int rate = frame->sample_rate;
            int64_t pts = frame->best_effort_timestamp;
            pts = pts != AV_NOPTS_VALUE
                      ? av_rescale_q(pts, stream->time_base, AVRational{1, rate}) - av_rescale(from, rate, AV_TIME_BASE)
                      : nextPts;
            frame->pts = pts;
            nextPts = pts + frame->nb_samples;
            if (!graph.feed(frame.get()))
                failed = true;
            av_frame_unref(frame.get());
            if (failed)
                return;
        }
    };

    int packets = 0;
    while (!failed && av_read_frame(ctx.get(), packet.get()) >= 0) {
        // Packets of other streams are dropped without decoding.
        if (packet->stream_index != index) {
            av_packet_unref(packet.get());
            continue;
        }
        const int64_t ts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        // The packet's position in seconds from the span's start, or -1 when it has neither pts
        // nor dts.
        const double at = ts != AV_NOPTS_VALUE
                              ? double(av_rescale_q(ts, stream->time_base, AV_TIME_BASE_Q) - from) / AV_TIME_BASE
                              : -1;
        // A bad packet is skipped, as the encoder does.
        if (avcodec_send_packet(decoder.get(), packet.get()) >= 0)
            drain();
        av_packet_unref(packet.get());
        // Reading stops once a packet starts more than a second past the span's end. Anything
        // decoded beyond the span is cut by atrim.
        if (spanMs > 0 && at > spanMs / 1000.0 + 1.0)
            break;
        // Progress is reported on every 64th packet. A packet with unknown time reports 0, clamped
        // from -1. A false answer abandons the measure.
        if (progress && ++packets % 64 == 0
            && !progress(wantedSeconds > 0 ? std::clamp(at / wantedSeconds, 0.0, 1.0) : 0))
            return none;
    }
    if (!failed) {
        // A null packet puts the decoder into draining mode, so drain() receives its buffered
        // frames before EOF.
        avcodec_send_packet(decoder.get(), nullptr);
        drain();
    }
    // feed(nullptr) flushes the filters so the last samples reach the meter. A track that decoded
    // no frame never built the graph and gives nothing.
    if (failed || !graph.built() || !graph.feed(nullptr))
        return none;
    LoudnessMeasure measure;
    // Samples far beyond full scale (a damaged float track) give a figure no
    // sound can have: no measure then, so the audio is left as it is.
    const double lufs = graph.meter().integratedLufs();
    if (std::isfinite(lufs) && lufs <= MaxMeasurableLufs)
        measure.integratedLufs = lufs;
    // The true peak is kept even when the loudness is left unset.
    measure.truePeakDbtp = graph.meter().truePeakDbtp();
    return measure;
}

} // namespace

LoudnessMeasure measureTrackLoudness(const QString &input, int audioTrack, qint64 startMs, qint64 spanMs,
                                     const QStringList &prefilter, const std::function<bool(double)> &progress)
{
    FFmpegLogSilencer quiet;
    // Without the filter library nothing is measured and the input is never opened.
    if (!FilterLibrary::get().loaded)
        return {};
    return measureOpened(openLocalFile(input), audioTrack, startMs, spanMs, prefilter, progress);
}

LoudnessMeasure measureTrackLoudness(AVIOContext *io, int audioTrack, qint64 startMs, qint64 spanMs,
                                     const QStringList &prefilter, const std::function<bool(double)> &progress)
{
    FFmpegLogSilencer quiet;
    if (!FilterLibrary::get().loaded)
        return {};
    // Same path, reading through io with openCustomInput instead of opening a local file.
    return measureOpened(openCustomInput(io), audioTrack, startMs, spanMs, prefilter, progress);
}
