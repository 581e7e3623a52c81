#pragma once

// The encoder program and the arguments each step of a conversion job gives
// it. Every file name is one whole "file:" argument; nothing goes through a
// shell.

#include "conversionrequest.h"

#include <QString>
#include <QStringList>

#include <optional>

// The encoder beside the program when present and executable, else the one
// on PATH, else an empty string.
QString encoderPath();

// The per-item options: "-map_metadata:g -1 -map_metadata:s:a -1
// -id3v2_version 3 -map 0:a:<index> -vn" followed by the audio options. The
// source's tags are not copied (its brands, encoder, handler names and
// creation time mean nothing in the audio file); the request writes the
// descriptive ones. Chapters keep their titles. The text form splits the audio options
// (e.g. "-acodec libmp3lame -af aresample=osr=44100:resampler=soxr -b:a 320k"
// from buildAudioArgs) at blanks, honouring double quotes; it must not hold
// file names.
QStringList convertProfile(int audioIndex, const QStringList &audioArgs);
QStringList convertProfile(int audioIndex, const QString &audioArgs);

// A path as one encoder argument that can only mean that local file.
QString encoderFileArgument(const QString &path);

// The encoder's arguments after its own name, as the job passes them.
QStringList convertArguments(const QString &inFile, const QString &outFile, const QStringList &profile);

// The ffmetadata file text that carries the request's tags (its title, its
// descriptive tags and its extra tag);
// empty when there are none. Tags never go as arguments: one argument may
// hold at most 128 KiB.
QByteArray tagMetadata(const ConversionRequest &request);
// Whether the request's tags are short enough to go to the encoder as
// `-metadata` arguments: a second (ffmetadata) input costs the encoder a few
// per cent of a short job, and one argument may hold at most 128 KiB.
bool tagsFitArguments(const ConversionRequest &request);

// The encode step of a request: the input, the cover picture (`coverJpeg`, an
// attached picture) or the ffmetadata file carrying it (`coverMetadata`, for
// Ogg), the options, the gain (first in the options' audio filter chain),
// the ffmetadata file with the tags (`tagsFile`, see tagMetadata()), the
// output. With `coverFrame` the attached picture is taken in the same run
// from the input itself, opened a second time at request.coverAtMs (see
// CoverPicture::frameFilter; no picture when the video has no usable frame
// or no video at all). Without cover, gain and tags it equals
// convertArguments.
QStringList encodeArguments(const ConversionRequest &request, const QString &coverJpeg = QString(),
                            const QString &coverMetadata = QString(), std::optional<double> gainDb = std::nullopt,
                            const QString &tagsFile = QString(), bool coverFrame = false);

// One encoder run for requests of different inputs that ConversionJob::canShare
// takes: each request's inputs (its video, its picture `coverJpegs[i]` when
// not empty), then each one's options (its gain `gains[i]` first in its audio
// filters) and output, its input numbers moved to where its inputs are.
// Empty when a request cannot share a run.
QStringList sharedEncodeArguments(const QList<ConversionRequest> &requests, const QStringList &coverJpegs,
                                  const QList<std::optional<double>> &gains);

// The loudness measure pass of a request (its output goes nowhere).
QStringList measureArguments(const ConversionRequest &request);
