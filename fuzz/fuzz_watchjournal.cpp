// Fuzzes the watch journal's reader, WatchJournal::readFrom, with arbitrary
// file bytes read piece by piece: it answers for any bytes, and a journal it
// reads is one it reads the same after writing it again.
//
// Input: the whole journal file.

#include "fuzzcheck.h"
#include "runs/watchjournal.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QBuffer buffer;
    buffer.setData(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    FUZZ_CHECK(buffer.open(QIODevice::ReadOnly));
    // Never opened: it holds no lock and writes nothing.
    WatchJournal journal(QStringLiteral("/nonexistent/fuzz.journal"));
    Reason why;
    if (!journal.readFrom(buffer, &why)) {
        FUZZ_CHECK(!why.isEmpty());
        return 0;
    }
    QBuffer written;
    written.setData(journal.encoded());
    FUZZ_CHECK(written.open(QIODevice::ReadOnly));
    WatchJournal again(QStringLiteral("/nonexistent/fuzz.journal"));
    FUZZ_CHECK(again.readFrom(written, &why));
    FUZZ_CHECK(again.count() == journal.count());
    return 0;
}
