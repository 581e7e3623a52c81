// Fuzzes the cover frame made in the program, coverFrameJpeg, on arbitrary
// media bytes read from memory: a cover, when one comes out, is a JPEG of at
// most CoverPicture::LongSide pixels, and no frame costs more than the
// decoder's pixel limit (the run's RSS limit catches one that would).
//
// Input: byte 0 picks the position (none, the start, a second in); the rest
// is the media file.

#include "engine/coverpicture.h"
#include "fuzzcheck.h"
#include "media/coverframe.h"
#include "media/memoryinput.h"

#include <QSize>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qint64 atMs = data[0] % 3 == 0 ? -1 : (data[0] % 3 == 1 ? 0 : 1000);
    const MemoryInput input(QByteArrayView(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    const QByteArray jpeg = coverFrameJpeg(input.io(), atMs);
    if (jpeg.isEmpty())
        return 0;
    const QSize picture = CoverPicture::jpegSize(jpeg);
    FUZZ_CHECK(picture.isValid());
    FUZZ_CHECK(qMax(picture.width(), picture.height()) <= CoverPicture::LongSide);
    return 0;
}
