// Fuzzes the loudness meter, measureTrackLoudness, on arbitrary media bytes
// read from memory: a measure, when there is one, is a number in range.
//
// Input: byte 0 picks the track (0..3); the rest is the media file.

#include "fuzzcheck.h"
#include "media/loudnessmeter.h"
#include "media/memoryinput.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const MemoryInput input(QByteArrayView(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    const LoudnessMeasure m = measureTrackLoudness(input.io(), data[0] % 4, 0, 0, {}, [](double share) {
        FUZZ_CHECK(std::isfinite(share));
        return true;
    });
    if (m.integratedLufs)
        FUZZ_CHECK(!std::isnan(*m.integratedLufs) && *m.integratedLufs <= 100);
    if (m.truePeakDbtp)
        FUZZ_CHECK(!std::isnan(*m.truePeakDbtp));
    return 0;
}
