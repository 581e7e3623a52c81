#pragma once

// Keeps FFmpeg quiet while the probe or the thumbnailer works on the calling
// thread. FFmpeg's log level is process-wide, so lowering it would also mute
// the player; instead one filtering callback is installed once and drops
// messages only from threads that are inside a FFmpegLogSilencer. Messages from
// other threads go to FFmpeg's default handler under the usual log level.
class FFmpegLogSilencer
{
public:
    FFmpegLogSilencer();
    ~FFmpegLogSilencer();
    FFmpegLogSilencer(const FFmpegLogSilencer &) = delete;
    FFmpegLogSilencer &operator=(const FFmpegLogSilencer &) = delete;

    // True while the calling thread is inside a scope.
    static bool active();
};
