// Fuzzes the subtitle reader, SubtitleLyrics::read, on arbitrary media bytes
// read from memory, and what is made of its cues: the .lrc text and the
// capped lyrics tag.
//
// Input: byte 0 picks the language asked for (none, eng, rus); the rest is
// the media file.

#include "batch/lyricsstep.h"
#include "fuzzcheck.h"
#include "media/memoryinput.h"
#include "media/subtitlelyrics.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const QString languages[] = {QString(), QStringLiteral("eng"), QStringLiteral("rus")};
    const MemoryInput input(QByteArrayView(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    const SubtitleLyrics::Lyrics lyrics = SubtitleLyrics::read(input.io(), languages[data[0] % 3]);
    qint64 previous = 0;
    for (const SubtitleLyrics::Cue &cue : lyrics.cues) {
        FUZZ_CHECK(cue.startMs >= previous); // in time order
        FUZZ_CHECK(!cue.text.isEmpty());
        previous = cue.startMs;
    }
    if (lyrics.cues.isEmpty())
        return 0;
    const QByteArray lrc = SubtitleLyrics::lrc(lyrics.cues);
    FUZZ_CHECK(lrc.count('\n') >= lyrics.cues.size());
    bool cut = false;
    const QString tag = SubtitleLyrics::plainText(lyrics.cues, LyricsStep::MaxTagBytes, &cut);
    FUZZ_CHECK(tag.toUtf8().size() <= LyricsStep::MaxTagBytes);
    FUZZ_CHECK(cut || tag == SubtitleLyrics::plainText(lyrics.cues));
    return 0;
}
