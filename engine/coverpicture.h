#pragma once

// The cover picture of an output: one frame of the video, taken by the
// encoder into a JPEG of at most 600 pixels across with square pixels, then
// embedded into the output.
//
// MP3, M4A and FLAC take the JPEG as a second input mapped as an attached
// picture. The Ogg muxer (Opus, Vorbis) rejects picture streams; there the
// picture travels as a METADATA_BLOCK_PICTURE comment (a base64 FLAC picture
// block), passed in an ffmetadata file since a large picture would exceed the
// 128 KiB limit of one argument.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

namespace CoverPicture {

// Encoder arguments that write the frame at `atMs` (no seek when negative) of
// the first video stream of `input` to `jpegPath`.
QStringList extractArguments(const QString &input, const QString &jpegPath, qint64 atMs);

// Pixel size of a JPEG from its frame header; empty when unreadable.
QSize jpegSize(const QByteArray &jpeg);

// A FLAC PICTURE block (front cover) holding the JPEG, every number a 32-bit
// big-endian value; empty when the JPEG's size cannot be read.
QByteArray pictureBlock(const QByteArray &jpeg, const QString &description = QStringLiteral("Cover"));

// An ffmetadata value with '=', ';', '#', '\' and line ends escaped.
QString escapeMetadataValue(const QString &value);

// The text of an ffmetadata file that carries the picture as a
// METADATA_BLOCK_PICTURE comment; empty when the JPEG is unusable.
QByteArray vorbisCommentMetadata(const QByteArray &jpeg);

// The stream tags that mark an attached picture as the front cover in MP3
// (APIC type 3) and FLAC; nothing for containers without them.
QStringList attachedPictureTags(const QString &outputPath);

} // namespace CoverPicture
