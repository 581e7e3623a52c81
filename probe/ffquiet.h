#pragma once

// Keeps FFmpeg quiet while the probe or the thumbnailer works on the calling
// thread. FFmpeg's log level is process-wide, so lowering it would also mute
// the player; instead one filtering callback is installed once and drops
// messages only from threads that are inside a TFFQuietScope. Messages from
// other threads go to FFmpeg's default handler under the usual log level.
class TFFQuietScope
{
public:
    TFFQuietScope();
    ~TFFQuietScope();
    TFFQuietScope(const TFFQuietScope &) = delete;
    TFFQuietScope &operator=(const TFFQuietScope &) = delete;

    // True while the calling thread is inside a scope.
    static bool active();
};
