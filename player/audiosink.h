#pragma once

// The sound side of the preview: a resampler to packed float and the SDL
// sound device at the stream's own rate and channels. Its callback, on SDL's
// audio thread, takes frames from the session's audio queue and keeps the
// audio clock.

#include "media/ffmpegpointers.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>

class PlaybackSession;

class AudioSink
{
public:
    AudioSink() = default;
    ~AudioSink() { close(); }
    AudioSink(const AudioSink &) = delete;
    AudioSink &operator=(const AudioSink &) = delete;

    // Opens the device for `session`'s audio stream, paused. False with
    // `error` set: fatal when the resampler failed (`deviceOnly` false),
    // else only the device is missing.
    bool open(PlaybackSession &session, QString &error, bool &deviceOnly);
    // Closes the device (its callback has returned when this does) and
    // forgets the session. Safe in any state.
    void close();
    bool isOpen() const { return m_open; }

    void setPaused(bool paused);
    // Runs `change` while the callback cannot run.
    void withCallbackHeld(const std::function<void()> &change);

    // Plays silence while keeping the clock: for a single picture shown
    // while paused, which the clock carries to the screen.
    void setSilenced(bool on) { m_silenced = on; }
    bool isMuted() const { return m_muted.load(); }
    void setMuted(bool on) { m_muted = on; }

    // The timestamp (stream ticks) of the sound frame the device took last,
    // -1 when none since the last reset.
    int64_t clockPts() const { return m_pts.load(); }
    void resetClock() { m_pts = -1; }

    // Called on the audio thread when the queue ran dry at the end of the
    // file; must not wait for anything.
    void setEndHandler(std::function<void()> handler) { m_onEnd = std::move(handler); }

private:
    static void sdlCallback(void *userdata, uint8_t *stream, int len);
    void fill(uint8_t *stream, int len);
    // Takes the next frame of the current serial into the buffer; false when
    // there is none.
    bool refill();

    PlaybackSession *m_session = nullptr;
    std::function<void()> m_onEnd;
    bool m_open = false;
    int m_channels = 0;
    uint16_t m_deviceSamples = 1024;
    SwrContextPtr m_swr;
    // Audio thread only while the device is open.
    AvBufferPtr m_buffer;
    int m_bufferCapacity = 96000;
    int m_bufferSize = 0;
    int m_bufferIndex = 0;
    int m_bufferSerial = 0;
    // Written by the audio thread (and by the GUI thread with the callback held).
    std::atomic<int64_t> m_pts{-1};
    // Written by the GUI thread.
    std::atomic<bool> m_muted{false};
    std::atomic<bool> m_silenced{false};
};
