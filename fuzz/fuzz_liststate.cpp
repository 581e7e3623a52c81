// Fuzzes the saved list's reader with arbitrary file bytes, both ways it
// reads: ListState::decode (the bytes at once) and ListState::read (a file
// piece by piece). Both must agree, and rows read back must survive encode
// and another read unchanged in number.
//
// Input: the whole list file.

#include "fuzzcheck.h"
#include "runs/liststate.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    Reason whyWhole, whyRead;
    const std::optional<MediaEntryList> whole = ListState::decode(bytes, &whyWhole);
    QBuffer buffer;
    buffer.setData(bytes);
    FUZZ_CHECK(buffer.open(QIODevice::ReadOnly));
    const std::optional<MediaEntryList> streamed = ListState::read(buffer, &whyRead);
    FUZZ_CHECK(whole.has_value() == streamed.has_value());
    if (!whole) {
        FUZZ_CHECK(!whyWhole.isEmpty() && whyWhole.kind() == whyRead.kind());
        return 0;
    }
    FUZZ_CHECK(whole->size() == streamed->size());
    const QByteArray again = ListState::encode(std::vector<MediaEntry>(whole->cbegin(), whole->cend()));
    const std::optional<MediaEntryList> back = ListState::decode(again);
    FUZZ_CHECK(back && back->size() == whole->size());
    return 0;
}
