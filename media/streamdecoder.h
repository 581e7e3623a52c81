#pragma once

// One stream of an opened file, decoded in this process: the other streams
// are no longer read, and the decoder runs on the calling thread alone
// (threads would decode ahead what a measure or a single picture never uses).

#include "media/ffmpegpointers.h"

#include <QString>

// Opens the local file `path` (made absolute, so that no name reads as a
// protocol: "concat:", "http:"...) with the demuxer `options`, if any; null
// when it cannot be opened.
FormatContextPtr openLocalFile(const QString &path, AVDictionary **options = nullptr);

// Container index of the n-th audio stream (from 0), -1 when there is none.
int nthAudioStream(const AVFormatContext *ctx, int n);

// The decoder of stream `index` of `ctx`, frames at `skip` and below left
// undecoded (AVDISCARD_NONKEY: key frames only); null when it cannot be opened.
CodecContextPtr openOnlyStream(AVFormatContext *ctx, int index, AVDiscard skip = AVDISCARD_DEFAULT);
