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

#include <QString>

// True length in seconds of the `audioTrack`-th audio stream (0-based, the
// order of ffmpeg's `0:a:N`) of `source`: the stream's own duration where the
// container stores it (MP4 track, Matroska DURATION tag, Ogg, FLAC, MP3
// headers...), else the end of its last packet, found by seeking near the end
// of the file. An audio track often ends before the video, so the container's
// duration is not the track's. -1 when unknown or the track is missing.
double audioTrackSeconds(const QString &source, int audioTrack);

struct OutputCheck
{
    bool ok = false;
    bool incomplete = false;        // shorter than expected: a cut output
    double outputSeconds = -1;      // measured length of the output's audio, -1 unknown
    double expectedSeconds = -1;    // as passed
    QString reason;                 // empty when ok
};

// The output must hold exactly one audio stream of codec `expectedCodec` (an
// FFmpeg codec name such as "mp3", "pcm_s16le", "aac", "flac", "opus",
// "vorbis"; empty accepts any) that lasts at least
// expectedSeconds - max(0.5 s, 1 %). An expectedSeconds <= 0 skips the length
// test. Reasons: "output 5.0 s of 10.0 s" (incomplete), "no audio stream in
// the output", "output is mp3, expected aac", "cannot read the output".
OutputCheck checkOutput(const QString &output, const QString &expectedCodec, double expectedSeconds);
