#pragma once

// Lyrics from a video's text subtitles for its audio files: a synced .lrc
// beside each file and the plain text as the format's lyrics tag. The
// subtitles are read on the job's worker thread, once per video however
// many files it gives.

#include "media/subtitlelyrics.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

class PartFile;
struct ConversionRequest;

namespace LyricsStep {

// The subtitles of one video, read on first use from any thread.
class Source
{
public:
    // The track in `language` (ISO 639-2), else the default one, else the
    // first; `durationMs` is the video's length when known (-1 not).
    Source(const QString &input, const QString &language, qint64 durationMs = -1);
    const SubtitleLyrics::Lyrics &lyrics();

private:
    QString m_input;
    QString m_language;
    qint64 m_durationMs;
    std::once_flag m_once;
    SubtitleLyrics::Lyrics m_lyrics;
};

// The head of the .lrc of the file `request` makes: its title, artist,
// album and length ([ti:], [ar:], [al:], [length:mm:ss]), where known.
QByteArray lrcHeader(const ConversionRequest &request);

// The most text the lyrics tag takes, in bytes of UTF-8: a song's lyrics
// fit many times over. A film's worth of subtitles would make the tag (and
// the encoder's handling of it, which grows faster than the text) large for
// nothing a player shows; the .lrc keeps every line.
inline constexpr qsizetype MaxTagBytes = 64 * 1024;

// The tag that holds lyrics in a file of `extension` (".mp3"): "lyrics"
// (ID3 USLT, MP4 ©lyr), "LYRICS" (Vorbis comments); empty where the format
// keeps none (WAV).
QString tagKey(const QString &extension);

// "/music/clip.mp3" -> "/music/clip.lrc".
QString lrcPathFor(const QString &audioPath);

// Makes `request` read `source` before it encodes: the cues from `fromMs`
// to `toMs` (-1: the end), shifted to start at zero, go into `lrcPath` (the
// .lrc's temporary file, left empty when there are none) and into the
// output's lyrics tag. Its report's note says why there are none; the
// .lrc is among the files it wrote only when it holds the cues.
void add(ConversionRequest &request, const std::shared_ptr<Source> &source, const QString &lrcPath, qint64 fromMs = 0,
         qint64 toMs = -1);

// Puts the .lrc's temporary file `part` in place beside `audio` when the
// request's prepare wrote it in full (it is among `written`), else drops
// it; `part` is gone either way. A note when it could not be put in place.
Reason commit(std::unique_ptr<PartFile> &part, const QString &audio, const QStringList &written);

} // namespace LyricsStep
