// Fuzzes the encoder-output parser, ConversionWorker::handleChunk, with
// arbitrary output cut into pieces at arbitrary points, as reads of the pipe
// cut it.
//
// Input: byte 0 gives n (modulo 32); the next n bytes are piece lengths
// (each plus one), taken in turn until the text is used up; with n = 0 the
// text comes in pieces of 2048 bytes, the worker's read size. The rest of
// the input is the encoder's output.

#include "engine/conversionjob.h"
#include "fuzzcheck.h"

#include <QObject>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t lengthCount = std::min<std::size_t>(data[0] % 32, size - 1);
    const std::uint8_t *lengths = data + 1;
    const char *text = reinterpret_cast<const char *>(data + 1 + lengthCount);
    const std::size_t textSize = size - 1 - lengthCount;

    ConversionWorker worker(QStringLiteral("in"), QStringLiteral("out"), QStringLiteral("ffmpeg"), {});
    worker.setFreeOnTerminate(false);

    int reports = 0;
    QObject::connect(
        &worker, &ConversionWorker::progressChanged, &worker,
        [&worker, &reports](int minimum, int maximum, int current) {
            ++reports;
            FUZZ_CHECK(minimum == 0);
            FUZZ_CHECK(maximum == 100);
            // A percentage needs a known duration and a positive time; a
            // time past the duration may give more than 100 (the batch
            // progress clamps it).
            FUZZ_CHECK(worker.duration() > 0);
            FUZZ_CHECK(current >= 0);
        },
        Qt::DirectConnection);

    std::size_t offset = 0;
    std::size_t turn = 0;
    while (offset < textSize) {
        const std::size_t want = lengthCount > 0 ? std::size_t(lengths[turn++ % lengthCount]) + 1 : 2048;
        const std::size_t n = std::min(want, textSize - offset);
        const QByteArray before = worker.carriedText();
        const QByteArrayView piece(text + offset, qsizetype(n));
        offset += n;

        reports = 0;
        worker.handleChunk(piece);

        // At most one report per piece, and only from a stats line in it.
        FUZZ_CHECK(reports <= 1);
        if (reports == 1)
            FUZZ_CHECK((before + piece.toByteArray()).contains("time="));
        FUZZ_CHECK(worker.carriedText().size() <= ConversionWorker::MaxBuf);
        // Whole seconds, read from digits.
        const double duration = worker.duration();
        FUZZ_CHECK(std::isfinite(duration) && duration == std::floor(duration));
    }
    return 0;
}
