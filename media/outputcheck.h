#pragma once

// Checks of a finished conversion with the FFmpeg libraries: how long an audio
// track really lasts, and whether an output file holds the whole of it.
//
// ffmpeg's exit code does not prove a whole output (a disk that fills at the
// end, a source cut short that ffmpeg reads to its premature end), and a
// file's header may promise more than the file holds (an MP4 index or a
// Matroska duration written before the data). Both functions therefore read
// packet timestamps near the real end of the file instead of trusting what a
// header claims; the stored duration of a source track is used only where the
// container keeps one per track.
//
// Thread-safe (each call opens its own context) and silent (FFmpeg's log is
// muted on the calling thread). Paths are made absolute, so no file name can
// read as a protocol.

#include "engine/reason.h"

#include <QString>

// Length in seconds of the `audioTrack`-th audio stream (0-based, the order
// of ffmpeg's `0:a:N`) of `source`, as the file declares it for that track:
// the stream's own duration where the container stores it (MP4 track, Ogg,
// FLAC, MP3 headers, Matroska DURATION tag; FFmpeg's Matroska writer stores
// the track's end there, so its start is taken off), else the end of its last
// packet, found by seeking near the end of the file. An audio track may start
// late or end before the video, so the container's duration is not the
// track's. A file cut short still declares its whole length: that is the
// point. -1 when unknown or the track is missing.
double audioTrackSeconds(const QString &source, int audioTrack);

struct OutputCheck
{
    bool ok = false;
    bool incomplete = false;     // shorter than expected: a cut output
    double outputSeconds = -1;   // measured length of the output's audio, -1 unknown
    double expectedSeconds = -1; // as passed
    Reason reason;               // empty when ok
    // A lossless output whose samples are not the source's (see comparePcm):
    // what differs. The output is whole all the same (`ok`).
    bool notIdentical = false;
    Reason difference;
};

// The output must hold exactly one audio stream of codec `expectedCodec` (an
// FFmpeg codec name such as "mp3", "pcm_s16le", "aac", "flac", "opus",
// "vorbis"; empty accepts any) that lasts at least expectedSeconds less what
// a whole output of that codec may lack: one frame, the encoder's priming and
// 50 ms for the source's timing, in absolute time (about 0.1 s for MP3 or
// AAC), never a share of the length. An expectedSeconds <= 0 skips the
// length test. Reasons: "the video's sound ends at 0:00:05 of 0:00:10; the
// video file may be cut" (incomplete: where the output's sound ends, rounded
// down, and the expected length), "no audio stream in the output", "output
// is mp3, expected aac", "cannot read the output".
// With `longestSeconds` > 0 (a piece of a track, which must also end where
// its span does) an output that lasts longer than that by more than the same
// allowance fails too: "the output's sound lasts ..., longer than the ...
// asked for".
OutputCheck checkOutput(const QString &output, const QString &expectedCodec, double expectedSeconds,
                        double longestSeconds = -1);
