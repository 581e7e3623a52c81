#pragma once

// Where a picture goes in the pane, and which sample aspect ratio it has:
// the rules the display, the decoder's reduction and the tests share.

#include <SDL2/SDL_rect.h>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libavutil/rational.h>
}

#include <climits>
#include <cmath>
#include <cstdint>

// Fits a w×h picture with sample aspect ratio `sar` into a W×H box, centred;
// `rect` stays as it is when the picture has no size.
inline void fitPictureRect(int W, int H, int w, int h, AVRational sar, SDL_Rect &rect)
{
    if (w == 0 || h == 0)
        return;
    if (sar.num > 0 && sar.den > 0)
        w = int(std::llrint(double(w) * sar.num / sar.den));
    if (w <= 0)
        return;
    rect.w = W;
    rect.h = int(int64_t(W) * h / w);
    if (rect.h > H) {
        rect.h = H;
        rect.w = int(int64_t(H) * w / h);
    }
    rect.x = (W - rect.w) / 2;
    rect.y = (H - rect.h) / 2;
}

// FFmpeg's published rule for a picture's sample aspect ratio: the stream's
// when it states one, else the frame's (or, without a frame, the codec's).
inline AVRational pictureSampleAspectRatio(const AVStream *stream, const AVFrame *frame)
{
    auto normalised = [](AVRational r) {
        if (r.num <= 0 || r.den <= 0)
            return AVRational{0, 1};
        av_reduce(&r.num, &r.den, r.num, r.den, INT_MAX);
        if (r.num <= 0 || r.den <= 0)
            return AVRational{0, 1};
        return r;
    };
    if (!stream)
        return AVRational{0, 1};
    const AVRational streamSar = normalised(stream->sample_aspect_ratio);
    const AVRational frameSar = normalised(frame ? frame->sample_aspect_ratio : stream->codecpar->sample_aspect_ratio);
    return streamSar.num ? streamSar : frameSar;
}
