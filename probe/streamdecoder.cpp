/*
 * Sets every other stream of the container to be discarded, then finds a decoder for the chosen
 * stream, fills it from the stream's parameters, limits it to one thread and the given frame skip,
 * and opens it.
 */
#include "streamdecoder.h"

CodecContextPtr openOnlyStream(AVFormatContext *ctx, int index, AVDiscard skip)
{
    // An out-of-range index returns null before any discard flag changes.
    if (index < 0 || unsigned(index) >= ctx->nb_streams)
        return {};
    for (unsigned i = 0; i < ctx->nb_streams; ++i)
        ctx->streams[i]->discard = int(i) == index ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    const AVStream *stream = ctx->streams[index];
    const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
    CodecContextPtr decoder(avcodec_alloc_context3(codec));
    if (!codec || !decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0)
        return {};
    // Packets carry the stream's time base, so the decoder's frames keep those units.
    decoder->pkt_timebase = stream->time_base;
    decoder->thread_count = 1;
    decoder->skip_frame = skip;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return {};
    return decoder;
}
