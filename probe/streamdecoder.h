#pragma once

// One stream of an opened file, decoded in this process: the other streams
// are no longer read, and the decoder runs on the calling thread alone
// (threads would decode ahead what a measure or a single picture never uses).

#include "ffmpegpointers.h"

// The decoder of stream `index` of `ctx`, frames at `skip` and below left
// undecoded (AVDISCARD_NONKEY: key frames only); null when it cannot be opened.
CodecContextPtr openOnlyStream(AVFormatContext *ctx, int index, AVDiscard skip = AVDISCARD_DEFAULT);
