#pragma once

// Library software reads a WAV file's tags from an ID3v2 tag in a RIFF chunk
// named "id3 "; the encoder writes only the RIFF INFO list, whose text has no
// character set (UTF-8 there reads as Latin-1 elsewhere) and which holds no
// picture. This writes that chunk after the encode.

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace WavId3 {

// An ID3v2.3 tag of `tags` (encoder keys as the request gives them: "title",
// "artist", "track", "comment", "lyrics"...; text in UTF-16) with `jpeg` as
// its front cover when not empty. Empty when there is nothing to write.
QByteArray tag(const QList<std::pair<QString, QString>> &tags, const QByteArray &jpeg = QByteArray());

// Appends `tag` to the WAV file at `path` as an "id3 " chunk (word-aligned)
// and updates the RIFF size. A file that already has such a chunk, or is
// not a plain RIFF WAVE file (RF64), is left alone (true). False with
// `error` set when the file could not be read or written.
bool append(const QString &path, const QByteArray &tag, QString *error = nullptr);

} // namespace WavId3
