/*
 * Owning handles for FFmpeg and SDL objects, each paired with the library's own release call, so
 * that a reset or destruction frees them. The SDL deleters go through the dynamically loaded
 * `sdl()` table.
 */
#pragma once

// Owning handles for the FFmpeg and SDL objects the player keeps between
// Play and Stop. Each deleter accepts null, so every release path is safe in
// any state.

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "player/sdllibrary.h"

namespace QsPlayer {

// `avformat_close_input` takes a pointer to a pointer; passing the address of the local copy lets
// it close the input and null that copy.
struct FormatCloser { void operator()(AVFormatContext *p) const { avformat_close_input(&p); } };
struct CodecCtxFree { void operator()(AVCodecContext *p) const { avcodec_free_context(&p); } };
struct FrameFree { void operator()(AVFrame *p) const { av_frame_free(&p); } };
struct PacketFree { void operator()(AVPacket *p) const { av_packet_free(&p); } };
// `sws_freeContext` takes the context itself, unlike the swr, codec, frame and packet calls, which
// take its address.
struct SwsFree { void operator()(SwsContext *p) const { sws_freeContext(p); } };
struct SwrFree { void operator()(SwrContext *p) const { swr_free(&p); } };
// For buffers from `av_malloc` or `av_realloc`, such as the audio sink's sample buffer; memory
// from `new` or `malloc` does not belong here.
struct AvFree { void operator()(uint8_t *p) const { av_free(p); } };
// The null test keeps the SDL table from being called for an empty handle.
struct SdlTextureFree { void operator()(SDL_Texture *p) const { if (p) sdl().SDL_DestroyTexture(p); } };
struct SdlRendererFree { void operator()(SDL_Renderer *p) const { if (p) sdl().SDL_DestroyRenderer(p); } };
struct SdlWindowFree { void operator()(SDL_Window *p) const { if (p) sdl().SDL_DestroyWindow(p); } };

using FormatCtxPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecCtxPtr = std::unique_ptr<AVCodecContext, CodecCtxFree>;
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFree>;
using SwsPtr = std::unique_ptr<SwsContext, SwsFree>;
using SwrPtr = std::unique_ptr<SwrContext, SwrFree>;
using AvBufferPtr = std::unique_ptr<uint8_t, AvFree>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlTextureFree>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlRendererFree>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlWindowFree>;

} // namespace QsPlayer
