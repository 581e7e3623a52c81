#pragma once

// The cover picture of an output: one key frame of the video, at most 600
// pixels on its long side, upright, with square pixels, passed over when it
// is black or nearly uniform (fade-ins, title cards) for one of the next key
// frames; a video black throughout gets no cover.
//
// MP3, M4A and FLAC take the frame in the same encoder run as the sound: the
// input is opened a second time at the cover's position, its frame goes
// through frameFilter() and is muxed as an attached picture. The Ogg muxer
// (Opus, Vorbis) rejects picture streams; there the encoder first writes the
// frame to a JPEG, which travels as a METADATA_BLOCK_PICTURE comment (a
// base64 FLAC picture block) in an ffmetadata file, since a large picture
// would exceed the 128 KiB limit of one argument.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

namespace CoverPicture {

// How many key frames are looked at for one that is not black or uniform.
inline constexpr int KeyFramesTried = 8;
// The long side of the cover at most, in pixels.
inline constexpr int LongSide = 600;

// The video filter chain that turns the key frames of the cover input into
// the cover: the first few only, scaled, then the first one with some
// picture in it (none at all when every one is flat).
QString frameFilter();

// Input options that open `input` again for its cover frame: key frames
// only, from the one at or before `atMs` (the start when negative). They go
// before that input's "-i".
QStringList frameInputOptions(qint64 atMs);

// Encoder arguments that write the cover frame from `atMs` (no seek when
// negative) of the first video stream of `input` to `jpegPath`; no file when
// the video has no usable frame.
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
