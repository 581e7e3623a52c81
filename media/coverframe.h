#pragma once

// The cover picture of an output, made in this process with the FFmpeg
// libraries: the key frames of the first video stream from the one at or
// before `atMs` (the start when negative), turned upright by the stream's
// display matrix, through the same chain the encoder would use
// (CoverPicture::frameFilter: at most 600 pixels long, square pixels, the
// first of a few frames that is not black or flat), as a JPEG of the
// encoder's quality 3.
//
// A separate encoder input for the frame costs the encoder a second opening
// and stream analysis of the whole video; here only the frame's packets are
// read, and the key frames alone decoded.

//
// A frame larger than CoverFrame::MaxPixels would cost its whole size in
// memory for a picture of 600 pixels (a 16000x16000 key frame: 390 MB): it
// is decoded at a fraction of its size where the codec can (MJPEG, for one,
// down to an eighth), else refused before it is allocated, and the output
// then has no cover (the probe log says why).

#include <QByteArray>
#include <QString>

struct AVIOContext;

namespace CoverFrame {

// The most pixels of a decoded frame: an 8K UHD picture.
inline constexpr qint64 MaxPixels = qint64(7680) * 4320;

// The reduction (a frame decoded at 1/2^level of its width and height) that
// brings a `width`x`height` frame within MaxPixels, at most `maxLowres`.
int lowresFor(int width, int height, int maxLowres);

} // namespace CoverFrame

// The JPEG; empty when the input has no video stream, no frame decodes, or
// every frame tried is flat.
QByteArray coverFrameJpeg(const QString &input, qint64 atMs);
// The same of media bytes read through `io` (from where it stands).
QByteArray coverFrameJpeg(AVIOContext *io, qint64 atMs);
