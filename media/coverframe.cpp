#include "media/coverframe.h"

#include "engine/coverpicture.h"
#include "media/ffmpeglogsilencer.h"
#include "media/ffmpegpointers.h"
#include "media/filtergraph.h"
#include "media/memoryinput.h"
#include "media/probelog.h"
#include "media/streamdecoder.h"

#include <QStringList>

#include <cmath>

extern "C" {
#include <libavutil/display.h>
#include <libavutil/pixdesc.h>
}

namespace {

// Filters that turn a frame upright, as the encoder does on its own for a
// stream with a display matrix (a phone held upright).
QStringList uprightFilters(const AVStream *stream)
{
    const uint8_t *matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    if (!matrix)
        return {};
    double theta = -std::round(av_display_rotation_get(reinterpret_cast<const int32_t *>(matrix)));
    if (std::isnan(theta))
        return {};
    theta -= 360.0 * std::floor(theta / 360.0 + 0.9 / 360.0);
    if (std::abs(theta - 90.0) < 1.0)
        return {QStringLiteral("transpose=clock")};
    if (std::abs(theta - 180.0) < 1.0)
        return {QStringLiteral("hflip"), QStringLiteral("vflip")};
    if (std::abs(theta - 270.0) < 1.0)
        return {QStringLiteral("transpose=cclock")};
    if (std::abs(theta) > 1.0)
        return {QStringLiteral("rotate=%1*PI/180").arg(theta, 0, 'f', 3)};
    return {};
}

QByteArray encodeJpeg(AVFrame *picture)
{
    const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    CodecContextPtr encoder(avcodec_alloc_context3(codec));
    if (!codec || !encoder)
        return {};
    encoder->width = picture->width;
    encoder->height = picture->height;
    encoder->pix_fmt = AVPixelFormat(picture->format);
    encoder->sample_aspect_ratio = AVRational{1, 1};
    encoder->time_base = AVRational{1, 25};
    encoder->flags |= AV_CODEC_FLAG_QSCALE;
    encoder->global_quality = FF_QP2LAMBDA * 3;
    encoder->thread_count = 1;
    if (avcodec_open2(encoder.get(), codec, nullptr) < 0)
        return {};
    picture->quality = encoder->global_quality;
    picture->pict_type = AV_PICTURE_TYPE_NONE;
    picture->pts = 0;
    const PacketPtr packet(av_packet_alloc());
    if (!packet || avcodec_send_frame(encoder.get(), picture) < 0 || avcodec_send_frame(encoder.get(), nullptr) < 0)
        return {};
    if (avcodec_receive_packet(encoder.get(), packet.get()) < 0)
        return {};
    return QByteArray(reinterpret_cast<const char *>(packet->data), packet->size);
}

// The decoder of the picture stream `index`, reduced in size (lowres) where
// the stream states a frame larger than CoverFrame::MaxPixels and the codec
// can decode at a fraction; a frame still above the limit is refused before
// its buffers are allocated. Null when it cannot be opened.
CodecContextPtr openPictureDecoder(AVFormatContext *ctx, int index)
{
    for (unsigned i = 0; i < ctx->nb_streams; ++i)
        ctx->streams[i]->discard = int(i) == index ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    const AVStream *stream = ctx->streams[index];
    const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
    CodecContextPtr decoder(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0)
        return {};
    decoder->pkt_timebase = stream->time_base;
    decoder->thread_count = 1;
    // One picture wanted: key frames only.
    decoder->skip_frame = AVDISCARD_NONKEY;
    const int lowres = CoverFrame::lowresFor(stream->codecpar->width, stream->codecpar->height, codec->max_lowres);
    if (lowres > 0) {
        decoder->lowres = lowres;
        qCInfo(lcProbe) << "cover frame of" << stream->codecpar->width << "x" << stream->codecpar->height
                        << "pixels decoded at 1 /" << (1 << lowres) << "of its size";
    }
    // The limit applies to the frame as it is coded, before the reduction.
    decoder->max_pixels = CoverFrame::MaxPixels << (2 * lowres);
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return {};
    return decoder;
}

QByteArray coverFrame(const FormatContextPtr &ctx, qint64 atMs)
{
    const FilterLibrary &lavfi = FilterLibrary::get();
    if (!ctx)
        return {};
    const auto firstVideo = [&ctx] {
        for (unsigned i = 0; i < ctx->nb_streams; ++i)
            if (ctx->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
                return int(i);
        return -1;
    };
    int index = firstVideo();
    // The encoder's "v:0" is the first video stream once the file has been
    // looked at: where the header does not say it all, look first too.
    if (index < 0 || (ctx->ctx_flags & AVFMTCTX_NOHEADER) || ctx->streams[index]->codecpar->width <= 0
        || ctx->streams[index]->codecpar->codec_id == AV_CODEC_ID_NONE) {
        std::vector<AVDictionary *> streamOptions(ctx->nb_streams, nullptr);
        for (AVDictionary *&o : streamOptions) {
            av_dict_set(&o, "threads", "1", 0);
            // The search decodes a frame: never one of a size it cannot afford.
            av_dict_set_int(&o, "max_pixels", CoverFrame::MaxPixels, 0);
        }
        const int found = avformat_find_stream_info(ctx.get(), streamOptions.empty() ? nullptr : streamOptions.data());
        for (AVDictionary *&o : streamOptions)
            av_dict_free(&o);
        if (found < 0)
            return {};
        index = firstVideo();
    }
    if (index < 0)
        return {};
    AVStream *stream = ctx->streams[index];
    const CodecContextPtr decoder = openPictureDecoder(ctx.get(), index);
    if (!decoder)
        return {};

    if (atMs >= 0 && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
        // The key frame at or before the position, as the encoder's inexact seek.
        const int64_t start = ctx->start_time != AV_NOPTS_VALUE ? ctx->start_time : 0;
        const int64_t at = start + atMs * 1000;
        avformat_seek_file(ctx.get(), -1, INT64_MIN, at, at, 0);
    }

    const PacketPtr packet(av_packet_alloc());
    const FramePtr frame(av_frame_alloc());
    const FramePtr picture(av_frame_alloc());
    if (!packet || !frame || !picture)
        return {};

    FilterGraphPtr graph;
    AVFilterContext *source = nullptr;
    AVFilterContext *sink = nullptr;
    const auto build = [&](const AVFrame *first) {
        graph.reset(lavfi.avfilter_graph_alloc());
        if (!graph)
            return false;
        graph->nb_threads = 1;
        const AVRational sar =
            first->sample_aspect_ratio.num > 0 ? first->sample_aspect_ratio : stream->sample_aspect_ratio;
        const QByteArray args = QStringLiteral("video_size=%1x%2:pix_fmt=%3:time_base=%4/%5:pixel_aspect=%6/%7")
                                    .arg(first->width)
                                    .arg(first->height)
                                    .arg(QLatin1String(av_get_pix_fmt_name(AVPixelFormat(first->format))))
                                    .arg(stream->time_base.num)
                                    .arg(stream->time_base.den)
                                    .arg(sar.num > 0 ? sar.num : 1)
                                    .arg(sar.num > 0 ? sar.den : 1)
                                    .toLatin1();
        if (lavfi.avfilter_graph_create_filter(&source, lavfi.avfilter_get_by_name("buffer"), "in", args.constData(),
                                               nullptr, graph.get())
                < 0
            || lavfi.avfilter_graph_create_filter(&sink, lavfi.avfilter_get_by_name("buffersink"), "out", nullptr,
                                                  nullptr, graph.get())
                   < 0)
            return false;
        QStringList chain = uprightFilters(stream);
        chain << CoverPicture::frameFilter();
        return linkFilterChain(graph.get(), source, sink, chain.join(QLatin1Char(',')).toUtf8().constData());
    };

    // Each decoded key frame into the chain until one comes out; the chain
    // itself gives up after its few frames. A video none of whose frames
    // decode is given up after as many key packets as a few times that.
    int keyPackets = 0;
    int fed = 0;
    bool ended = false;
    const auto pull = [&]() -> bool {
        const int got = lavfi.av_buffersink_get_frame(sink, picture.get());
        if (got == AVERROR_EOF)
            ended = true;
        return got >= 0;
    };
    const auto drain = [&]() -> bool {
        while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
            if (!graph && !build(frame.get()))
                return false;
            frame->pts = frame->best_effort_timestamp;
            const int added = lavfi.av_buffersrc_add_frame(source, frame.get());
            av_frame_unref(frame.get());
            if (added < 0)
                return false;
            ++fed;
            if (pull())
                return true;
            if (ended || fed >= CoverPicture::KeyFramesTried)
                return false;
        }
        return false;
    };

    bool have = false;
    bool giveUp = false;
    bool refused = false; // a packet did not decode (a frame above the limit among others)
    while (!have && !giveUp && av_read_frame(ctx.get(), packet.get()) >= 0) {
        if (packet->stream_index == index) {
            if (packet->flags & AV_PKT_FLAG_KEY)
                ++keyPackets;
            if (avcodec_send_packet(decoder.get(), packet.get()) >= 0)
                have = drain();
            else
                refused = true;
            giveUp = ended || fed >= CoverPicture::KeyFramesTried || keyPackets > 4 * CoverPicture::KeyFramesTried;
        }
        av_packet_unref(packet.get());
    }
    if (!have && !giveUp) {
        avcodec_send_packet(decoder.get(), nullptr);
        have = drain();
    }
    if (!have && graph && !ended && lavfi.av_buffersrc_add_frame(source, nullptr) >= 0)
        have = pull();
    if (!have) {
        if (refused)
            qCInfo(lcProbe) << "no cover frame: its key frames did not decode (one above" << CoverFrame::MaxPixels
                            << "pixels is refused)";
        return {};
    }
    return encodeJpeg(picture.get());
}

} // namespace

namespace CoverFrame {

int lowresFor(int width, int height, int maxLowres)
{
    if (width <= 0 || height <= 0)
        return 0;
    for (int level = 0; level <= maxLowres; ++level) {
        const qint64 w = (qint64(width) + (1 << level) - 1) >> level;
        const qint64 h = (qint64(height) + (1 << level) - 1) >> level;
        if (w * h <= MaxPixels)
            return level;
    }
    return maxLowres;
}

} // namespace CoverFrame

QByteArray coverFrameJpeg(const QString &input, qint64 atMs)
{
    if (!FilterLibrary::get().loaded)
        return {};
    FFmpegLogSilencer quiet;
    return coverFrame(openLocalFile(input), atMs);
}

QByteArray coverFrameJpeg(AVIOContext *io, qint64 atMs)
{
    if (!FilterLibrary::get().loaded)
        return {};
    FFmpegLogSilencer quiet;
    return coverFrame(openCustomInput(io), atMs);
}
