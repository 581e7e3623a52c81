// Fuzzes the ID3 rewrite, Id3Comment::withCommentFrame and withLyricsFrame,
// with arbitrary tag bytes: a rewritten tag keeps the tag's size (the file's
// audio must not move) and is again one the rewrite reads.
//
// Input: the tag bytes (an ID3v2.3 header and frames, as the muxer writes).

#include "engine/id3comment.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray tag(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const auto change : {&Id3Comment::withCommentFrame, &Id3Comment::withLyricsFrame}) {
        const QByteArray changed = change(tag, QStringLiteral("eng"));
        if (changed.isEmpty())
            continue;
        FUZZ_CHECK(changed.startsWith("ID3"));
        // The size the header states, padded to it: no byte of the audio moves.
        const qsizetype stated = 10
                                 + (qsizetype(quint8(tag[6])) << 21 | qsizetype(quint8(tag[7])) << 14
                                    | qsizetype(quint8(tag[8])) << 7 | qsizetype(quint8(tag[9])));
        FUZZ_CHECK(changed.size() == stated);
        FUZZ_CHECK(changed.left(10) == tag.left(10));
        // The other frame still reads.
        const QByteArray again = change == &Id3Comment::withCommentFrame
                                     ? Id3Comment::withLyricsFrame(changed, QString())
                                     : Id3Comment::withCommentFrame(changed, QString());
        FUZZ_CHECK(again.isEmpty() || again.size() == changed.size());
    }
    return 0;
}
