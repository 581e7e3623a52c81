/*
 * Plays a session's decoded audio through the SDL sound device. `open` builds a resampler that
 * turns the decoder's sample format into packed float at the stream's own rate and layout,
 * allocates the byte buffer, records the session's serial and then opens the device. SDL calls
 * `sdlCallback` on its audio thread, which forwards to `fill`. `fill` drains the buffer and calls
 * `refill` to take the next frame of the current serial from the session's audio queue, converting
 * it (or zeroing it when muted or silenced) and updating the clock. The GUI thread uses
 * `withCallbackHeld` to change state the callback reads, and `close` must run before the session
 * goes away.
 */
#include "audiosink.h"

#include "playbacksession.h"
#include "playerlog.h"
#include "sdllibrary.h"
#include "sdlruntime.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libavutil/samplefmt.h>
}

#include <algorithm>
#include <cstring>

bool AudioSink::open(PlaybackSession &session, QString &error, bool &deviceOnly)
{
    // Reopening first drops any earlier device, buffer and session, so nothing from a previous
    // stream survives.
    close();
    // Every failure up to the device step leaves this false, and the caller reads that as a fatal
    // resampler failure.
    deviceOnly = false;
    const AVCodecParameters *par = session.audioParameters();
    const AVCodecContext *ctx = session.audioCodecContext();
    // With no audio stream or decoder it fails with `error` untouched.
    if (!par || !ctx)
        return false;
    m_swr.reset(swr_alloc());
    if (!m_swr) {
        error = QStringLiteral("Audio-SWR-context could not be allocated.");
        return false;
    }
    // Only the sample format and the interleaving change; rate and channel
    // layout stay as the stream has them.
    AVChannelLayout layout{};
    // An unspecified or empty layout falls back to the default layout for the channel count: a
    // stream with 2 channels and no order becomes plain stereo, and a stream with 0 channels takes
    // the decoder's count.
    if (par->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC && par->ch_layout.nb_channels > 0)
        av_channel_layout_copy(&layout, &par->ch_layout);
    else
        av_channel_layout_default(&layout, par->ch_layout.nb_channels > 0 ? par->ch_layout.nb_channels
                                                                          : ctx->ch_layout.nb_channels);
    SwrContext *swr = m_swr.get();
    av_opt_set_chlayout(swr, "in_chlayout", &layout, 0);
    av_opt_set_chlayout(swr, "out_chlayout", &layout, 0);
    av_opt_set_int(swr, "in_sample_rate", par->sample_rate, 0);
    av_opt_set_int(swr, "out_sample_rate", par->sample_rate, 0);
    av_opt_set_sample_fmt(swr, "in_sample_fmt", ctx->sample_fmt, 0);
    av_opt_set_sample_fmt(swr, "out_sample_fmt", AV_SAMPLE_FMT_FLT, 0);
    // The callback sizes its buffer by the decoder's channels, as before.
    m_channels = ctx->ch_layout.nb_channels;
    const int channels = layout.nb_channels;
    av_channel_layout_uninit(&layout);
    const int r = swr_init(swr);
    if (r < 0) {
        error = QStringLiteral("swr_init: %1 (%2)").arg(r).arg(ffmpegErrorText(r));
        return false;
    }
    // 96000 bytes holds most frames, for example 1024 samples × 2 channels × 4 bytes = 8192;
    // `refill` grows it for larger ones.
    m_bufferCapacity = 96000;
    m_buffer.reset(static_cast<uint8_t *>(av_malloc(size_t(m_bufferCapacity))));
    if (!m_buffer) {
        error = QStringLiteral("Play: Memory allocation for audio buffer failed %1").arg(m_bufferCapacity);
        return false;
    }
    // Starting with an empty buffer whose serial matches the session's keeps the first `fill` from
    // treating it as sound from before a seek.
    m_bufferSize = m_bufferIndex = 0;
    m_bufferSerial = session.serial();
    m_pts = -1;
    m_session = &session;

    // From here only the device can fail; the resampler, the buffer and the session stay set, so
    // the caller may go on without sound.
    deviceOnly = true;
    if (!SdlRuntime::audioReady()) {
        error = QStringLiteral("SDL_OpenAudio: %1").arg(QStringLiteral("no sound device"));
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = par->sample_rate;
    want.format = AUDIO_F32SYS;
    want.channels = uint8_t(channels);
    want.silence = 0;
    // Sample frames per callback; `fill` is asked for this many frames times channels times 4
    // bytes.
    want.samples = m_deviceSamples;
    want.callback = &AudioSink::sdlCallback;
    want.userdata = this;
    // With no obtained spec, SDL converts to the wanted format itself if the hardware differs.
    if (sdl().SDL_OpenAudio(&want, nullptr) < 0) {
        error = QStringLiteral("SDL_OpenAudio: %1").arg(QString::fromUtf8(sdl().SDL_GetError()));
        return false;
    }
    m_open = true;
    return true;
}

void AudioSink::close()
{
    // Once closed, the callback can no longer be inside the session's queue.
    if (m_open) {
        sdl().SDL_CloseAudio();
        m_open = false;
    }
    // The session is forgotten only after the device is closed, so the callback never reads a
    // session that is gone. `m_muted` is kept across close; `m_silenced` is not.
    m_session = nullptr;
    m_buffer.reset();
    m_swr.reset();
    m_bufferSize = m_bufferIndex = 0;
    m_silenced = false;
    m_pts = -1;
}

// Does nothing while no device is open.
void AudioSink::setPaused(bool paused)
{
    if (m_open)
        sdl().SDL_PauseAudio(paused ? 1 : 0);
}

void AudioSink::withCallbackHeld(const std::function<void()> &change)
{
    // The device lock is held only for `change`; the callback waits that long.
    if (m_open)
        sdl().SDL_LockAudio();
    // Without an open device there is no callback to exclude, so `change` runs unlocked.
    change();
    if (m_open)
        sdl().SDL_UnlockAudio();
}

void AudioSink::sdlCallback(void *userdata, uint8_t *stream, int len)
{
    static_cast<AudioSink *>(userdata)->fill(stream, len);
}

bool AudioSink::refill()
{
    // Loops past frames of an old serial. Each frame is freed by `FramePtr` at the end of its
    // pass, once its samples are copied.
    FrameQueue *queue = m_session->audioQueue();
    for (;;) {
        AVFrame *raw = nullptr;
        int serial = 0;
        if (!queue || !queue->get(raw, false, &serial))
            return false;
        FramePtr frame(raw);
        // Decoded before the last seek: not for this place.
        if (serial != m_session->serial())
            continue;
        // Example: 1152 samples × 2 channels × 4 bytes = 9216 bytes.
        const int size = av_samples_get_buffer_size(nullptr, m_channels, frame->nb_samples, AV_SAMPLE_FMT_FLT, 0);
        if (size > m_bufferCapacity) {
            // Grows once to the largest frame seen, then stays.
            auto *grown = static_cast<uint8_t *>(av_realloc(m_buffer.get(), size_t(size)));
            // If the reallocation fails, the size stays above capacity, `bytes` stays 0 and the
            // frame is skipped; `fill` then calls `refill` again for the next frame.
            if (grown) {
                (void)m_buffer.release();
                m_buffer.reset(grown);
                m_bufferCapacity = size;
            }
        }
        // Only the bytes of converted samples are played; the size FFmpeg
        // reports may carry alignment padding beyond them.
        int bytes = 0;
        if (size > 0 && size <= m_bufferCapacity) {
            // Zeros of the frame's length keep the queue and the clock moving at the normal pace
            // without feeding the resampler.
            if (m_muted.load() || m_silenced.load()) {
                bytes = frame->nb_samples * m_channels * int(sizeof(float));
                memset(m_buffer.get(), 0, size_t(bytes));
            } else {
                uint8_t *out = m_buffer.get();
                const int got = swr_convert(m_swr.get(), &out, frame->nb_samples,
                                            const_cast<const uint8_t **>(frame->extended_data), frame->nb_samples);
                bytes = got > 0 ? got * m_channels * int(sizeof(float)) : 0;
            }
        }
        m_bufferIndex = 0;
        m_bufferSize = bytes;
        // The clock moves to the frame just buffered, not to the sample the device is playing;
        // frames without a timestamp leave it as it was.
        if (frame->best_effort_timestamp >= 0)
            m_pts = frame->best_effort_timestamp;
        return true;
    }
}

void AudioSink::fill(uint8_t *stream, int len)
{
    // Read once, so a concurrent `close` cannot change the session between the checks below.
    PlaybackSession *session = m_session;
    // Sound left from before a seek is not played on.
    if (session && m_bufferSerial != session->serial()) {
        m_bufferSerial = session->serial();
        m_bufferSize = m_bufferIndex = 0;
    }
    // Quiet rather than replaying whatever the device held; during a seek
    // the queue still holds the old place.
    if (!session || session->isSeeking()) {
        memset(stream, 0, size_t(len));
        return;
    }
    while (len > 0) {
        if (m_bufferIndex >= m_bufferSize) {
            // When the queue is dry, the rest of the request is silence. The end handler runs only
            // at the end of the file and outside a seek, and it runs again on each later callback
            // while that holds.
            if (!refill()) {
                memset(stream, 0, size_t(len));
                if (session->atEnd() && !session->isSeeking() && m_onEnd)
                    m_onEnd();
                return;
            }
            continue;
        }
        // Copies as much as both the buffer and the request allow; the loop continues across
        // frames until `len` is filled.
        const int n = std::min(m_bufferSize - m_bufferIndex, len);
        memcpy(stream, m_buffer.get() + m_bufferIndex, size_t(n));
        stream += n;
        len -= n;
        m_bufferIndex += n;
    }
}
