#pragma once

// Decoder work that a picture shown much smaller than its size cannot show:
// a reduced-resolution decode (`lowres`, where the decoder offers it) and the
// H.264/HEVC deblocking filter (`skipLoopFilter`, an AVDiscard value).

extern "C" {
#include <libavcodec/avcodec.h>
}

struct DecodeReduction
{
    int lowres = 0;
    int skipLoopFilter = AVDISCARD_DEFAULT;

    bool operator==(const DecodeReduction &) const = default;
    bool isNone() const { return *this == DecodeReduction(); }

    // The reduction for a `sourceWidth`×`sourceHeight` picture shown at
    // `shownWidth`×`shownHeight` pixels: none unless it is shrunk to less
    // than half its size both ways; the decoded picture never gets smaller
    // than the shown one.
    static DecodeReduction forPicture(const AVCodec *codec, int sourceWidth, int sourceHeight, int shownWidth,
                                      int shownHeight);

    // One int, so the value can pass between threads in a std::atomic<int>.
    // AVDiscard values lie within -16..48.
    constexpr int pack() const { return (lowres & 0xff) | ((skipLoopFilter + 128) << 8); }
    static constexpr DecodeReduction unpack(int packed)
    {
        DecodeReduction r;
        r.lowres = packed & 0xff;
        r.skipLoopFilter = (packed >> 8) - 128;
        return r;
    }
};
