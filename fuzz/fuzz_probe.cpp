// Fuzzes the probe, MediaProbe::probe, on arbitrary media bytes read from
// memory: whatever the bytes, it answers, and what it reports is in range.
//
// Input: the whole media file.

#include "fuzzcheck.h"
#include "media/mediaprobe.h"
#include "media/memoryinput.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const MemoryInput input(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const auto detail : {MediaProbe::VideoDetail::Container, MediaProbe::VideoDetail::Full}) {
        MediaProbe probe;
        if (!probe.probe(input.io(), detail)) {
            FUZZ_CHECK(!probe.lastErrorString().isEmpty());
            continue;
        }
        FUZZ_CHECK(probe.streamCount() >= 0);
        FUZZ_CHECK(probe.audioStreamCount() + probe.subtitleStreamCount() <= probe.streamCount());
        FUZZ_CHECK(probe.videoStreamIndex() < probe.streamCount());
        for (int i = 0; i < probe.audioStreamCount(); ++i)
            FUZZ_CHECK(probe.audioStream(i).streamIndex < probe.streamCount());
    }
    return 0;
}
