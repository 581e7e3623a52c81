/*
 * Opens local files and sets up a decoder for just one of their streams. The path is made absolute
 * before it is opened, and nthAudioStream maps an audio-stream ordinal to a container index.
 * openOnlyStream marks every other stream as discarded and opens a single-threaded decoder for the
 * chosen one. Callers open the file, pick the index, then open the decoder on that same context.
 */
#include "media/streamdecoder.h"

#include <QFileInfo>

FormatContextPtr openLocalFile(const QString &path, AVDictionary **options)
{
    const QByteArray name = QFileInfo(path).absoluteFilePath().toUtf8();
    AVFormatContext *ctx = nullptr;
    if (avformat_open_input(&ctx, name.constData(), nullptr, options) < 0)
        return {};
    return FormatContextPtr(ctx);
}

int nthAudioStream(const AVFormatContext *ctx, int n)
{
    if (n < 0)
        return -1;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        // n counts down at each audio stream; with video, audio, audio and n 1, index 2 is
        // returned.
        if (ctx->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && n-- == 0)
            return int(i);
    }
    return -1;
}

CodecContextPtr openOnlyStream(AVFormatContext *ctx, int index, AVDiscard skip)
{
    if (index < 0 || unsigned(index) >= ctx->nb_streams)
        return {};
    for (unsigned i = 0; i < ctx->nb_streams; ++i)
        ctx->streams[i]->discard = int(i) == index ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    const AVStream *stream = ctx->streams[index];
    const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
    CodecContextPtr decoder(avcodec_alloc_context3(codec));
    if (!codec || !decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0)
        return {};
    decoder->pkt_timebase = stream->time_base;
    decoder->thread_count = 1;
    decoder->skip_frame = skip;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return {};
    return decoder;
}
