#pragma once

// Owning handles for the FFmpeg objects that the probe, the output check and
// the preview player hold, and the one way their failures become text. Each
// deleter accepts null, so every release path is safe in any state.

#include <QString>

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

struct FormatContextCloser
{
    void operator()(AVFormatContext *p) const { avformat_close_input(&p); }
};
struct CodecContextFree
{
    void operator()(AVCodecContext *p) const { avcodec_free_context(&p); }
};
struct FrameFree
{
    void operator()(AVFrame *p) const { av_frame_free(&p); }
};
struct PacketFree
{
    void operator()(AVPacket *p) const { av_packet_free(&p); }
};
struct SwsContextFree
{
    void operator()(SwsContext *p) const { sws_freeContext(p); }
};
struct SwrContextFree
{
    void operator()(SwrContext *p) const { swr_free(&p); }
};
struct AvBufferFree
{
    void operator()(uint8_t *p) const { av_free(p); }
};

using FormatContextPtr = std::unique_ptr<AVFormatContext, FormatContextCloser>;
using CodecContextPtr = std::unique_ptr<AVCodecContext, CodecContextFree>;
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFree>;
using SwsContextPtr = std::unique_ptr<SwsContext, SwsContextFree>;
using SwrContextPtr = std::unique_ptr<SwrContext, SwrContextFree>;
// A buffer from av_malloc.
using AvBufferPtr = std::unique_ptr<uint8_t, AvBufferFree>;

// FFmpeg's own words for an AVERROR code ("No such file or directory",
// "Invalid data found when processing input"). Inline, so a target that
// builds the player's sources alone needs no library for it.
inline QString ffmpegErrorText(int averror)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (av_strerror(averror, text, sizeof text) < 0)
        return QStringLiteral("error %1").arg(averror);
    return QString::fromUtf8(text);
}
