#pragma once

// Lyrics from a video's text subtitles: the cues of one subtitle track,
// read with the FFmpeg libraries, as a synced LRC file and as the plain
// text a lyrics tag holds. Reads the file; safe on any thread.

#include "engine/reason.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct AVIOContext;

namespace SubtitleLyrics {

// One subtitle as plain text (override tags gone, line breaks kept as '\n').
struct Cue
{
    qint64 startMs = 0;
    qint64 endMs = -1; // -1 when the subtitle does not say
    QString text;
};

struct Lyrics
{
    QList<Cue> cues; // in time order
    // Why there are none, when there are none ("the subtitles are
    // pictures (hdmv_pgs_subtitle)..."); empty when the video has no
    // subtitle track at all.
    Reason note;
};

// The cues of the subtitle track of `path` whose language is `language`
// (ISO 639-2), else of its default subtitle track, else of its first.
// Picture subtitles (PGS, VobSub, DVB) and a track that cannot be decoded
// give no cues and a note.
Lyrics read(const QString &path, const QString &language);
// The same of media bytes read through `io` (from where it stands).
Lyrics read(AVIOContext *io, const QString &language);

// The cues that start in [fromMs, toMs) (toMs < 0: to the end), shifted so
// that `fromMs` is zero.
QList<Cue> span(const QList<Cue> &cues, qint64 fromMs, qint64 toMs);

// An LRC file: "[mm:ss.xx]line" per cue (the lines of a cue joined by a
// blank), a line of its own where a cue ends before the next starts. UTF-8.
QByteArray lrc(const QList<Cue> &cues);

// The cues' text, one line per line of each cue.
QString plainText(const QList<Cue> &cues);
// The same, cut after the last whole cue whose text keeps the whole within
// `maxBytes` of UTF-8; `cut` (when given) tells whether cues were left out.
QString plainText(const QList<Cue> &cues, qsizetype maxBytes, bool *cut = nullptr);

// The text of an ASS dialogue event's text field with {\...} override
// blocks removed and \N, \n and \h made line breaks and blanks.
QString assToPlain(const QString &assText);

// "[01:02.35]": minutes and hundredths of seconds, as LRC writes time.
QString lrcTime(qint64 ms);

} // namespace SubtitleLyrics
