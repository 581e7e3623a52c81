#include "decodereduction.h"

#include <cstdint>

DecodeReduction DecodeReduction::forPicture(const AVCodec *codec, int sourceWidth, int sourceHeight, int shownWidth,
                                            int shownHeight)
{
    DecodeReduction r;
    if (!codec || sourceWidth <= 0 || sourceHeight <= 0 || shownWidth <= 0 || shownHeight <= 0)
        return r;
    if (2 * int64_t(shownWidth) >= sourceWidth || 2 * int64_t(shownHeight) >= sourceHeight)
        return r;
    // Deblocking smooths block edges a few source pixels wide; shrunk this
    // much, they fall inside one shown pixel. Skipping it on every frame
    // saves most (bench/player.sh); the small drift it leaves in predicted
    // frames ends at the next key frame and does not show at this size.
    if (codec->id == AV_CODEC_ID_H264 || codec->id == AV_CODEC_ID_HEVC)
        r.skipLoopFilter = AVDISCARD_ALL;
    // Each lowres step halves both sides; the decoded picture stays at least
    // as large as the shown one, so the scaler still only shrinks.
    while (r.lowres < codec->max_lowres && (sourceWidth >> (r.lowres + 1)) >= shownWidth
           && (sourceHeight >> (r.lowres + 1)) >= shownHeight)
        ++r.lowres;
    return r;
}
