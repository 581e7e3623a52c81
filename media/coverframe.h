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

#include <QByteArray>
#include <QString>

// The JPEG; empty when the input has no video stream, no frame decodes, or
// every frame tried is flat.
QByteArray coverFrameJpeg(const QString &input, qint64 atMs);
