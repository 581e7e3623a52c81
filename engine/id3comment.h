#pragma once

// The MP3 muxer writes a "comment" tag as a user text frame (TXXX with the
// description "comment"), which players do not show as the comment; they
// read the comment frame (COMM). This moves it there in place, after the
// encode, in the ID3v2.3 tag the muxer wrote.

#include <QByteArray>
#include <QString>

namespace Id3Comment {

// The tag bytes (the whole ID3v2 tag, header included) with a TXXX
// "comment" frame turned into a COMM frame of language `language` (three
// letters; "und" when empty) and no description, the frames after it moved
// up and the tag's size kept by padding. Empty when there is nothing to
// change or the tag is not one this understands (not v2.3, unsynchronised,
// extended header).
QByteArray withCommentFrame(const QByteArray &tag, const QString &language = QString());

// The same for the TXXX frame the muxer writes for a "lyrics" tag (described
// "USLT"), made the unsynchronised lyrics frame (USLT) players show.
QByteArray withLyricsFrame(const QByteArray &tag, const QString &language = QString());

// Applies withCommentFrame (when `comment`) and withLyricsFrame (when
// `lyrics`) to the tag of the file at `path`, reading and writing it once;
// false with `error` set when the file could not be read or written. A file
// without such frames is left alone (true).
bool moveFrames(const QString &path, bool comment, bool lyrics, const QString &language, QString *error = nullptr);

} // namespace Id3Comment
