// Sound side of the player: the resampler to packed float, the SDL sound
// device with the stream's own rate and channels, and the callback that feeds
// it from the audio queue and keeps the audio clock.

#include "playercontrol.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libavutil/samplefmt.h>
}

#include <cstring>

bool PlayerControl::setupAudioOutput(const AVStream *stream)
{
    const AVCodecParameters *par = stream->codecpar;
    SwrContext *swr = swr_alloc();
    if (!swr)
        return fail(QStringLiteral("Audio-SWR-context could not be allocated."));
    m_audioSwrCtx.reset(swr);

    // Only the sample format and the interleaving change; rate and channel
    // layout stay as the stream has them.
    AVChannelLayout layout{};
    if (par->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC && par->ch_layout.nb_channels > 0)
        av_channel_layout_copy(&layout, &par->ch_layout);
    else
        av_channel_layout_default(&layout, par->ch_layout.nb_channels > 0 ? par->ch_layout.nb_channels
                                                                         : m_audioCtx->ch_layout.nb_channels);
    av_opt_set_chlayout(swr, "in_chlayout", &layout, 0);
    av_opt_set_chlayout(swr, "out_chlayout", &layout, 0);
    av_opt_set_int(swr, "in_sample_rate", par->sample_rate, 0);
    av_opt_set_int(swr, "out_sample_rate", par->sample_rate, 0);
    av_opt_set_sample_fmt(swr, "in_sample_fmt", m_audioCtx->sample_fmt, 0);
    av_opt_set_sample_fmt(swr, "out_sample_fmt", AV_SAMPLE_FMT_FLT, 0);
    const int channels = layout.nb_channels;
    av_channel_layout_uninit(&layout);
    const int r = swr_init(swr);
    if (r < 0)
        return fail(QStringLiteral("swr_init: %1").arg(r));

    m_audioBuffer.reset(static_cast<uint8_t *>(av_malloc(size_t(m_audioBufSizeMax))));
    if (!m_audioBuffer)
        return fail(QStringLiteral("Play: Memory allocation for audio buffer failed %1").arg(m_audioBufSizeMax));

    QString deviceError;
    if (sdlAudioReady()) {
        SDL_AudioSpec want{};
        want.freq = par->sample_rate;
        want.format = AUDIO_F32SYS;
        want.channels = uint8_t(channels);
        want.silence = 0;
        want.samples = m_sdlAudioBufferSize;
        want.callback = &PlayerControl::sdlAudioCallback;
        want.userdata = this;
        if (sdl().SDL_OpenAudio(&want, nullptr) < 0)
            deviceError = QStringLiteral("SDL_OpenAudio: %1").arg(QString::fromUtf8(sdl().SDL_GetError()));
        else
            m_audioDeviceOpen = true;
    } else {
        deviceError = QStringLiteral("SDL_OpenAudio: %1").arg(QStringLiteral("no sound device"));
    }
    if (m_audioDeviceOpen)
        return true;

    // Without any sound device a file with pictures still plays them, timed
    // by the wall clock; a file of sound alone has nothing left to play.
    if (m_videoStreamIndex < 0)
        return fail(deviceError);
    setLastErrorString(deviceError);
    m_audioQueue.reset();
    m_audioBuffer.reset();
    m_audioSwrCtx.reset();
    m_audioCtx.reset();
    m_audioCodec = nullptr;
    m_audioStreamIndex = -1;
    m_audioTimeBase = 0;
    return true;
}

void PlayerControl::sdlAudioCallback(void *userdata, uint8_t *stream, int len)
{
    static_cast<PlayerControl *>(userdata)->audioCallback(stream, len);
}

void PlayerControl::audioCallback(uint8_t *stream, int len)
{
    if (!m_playing.load()) {
        // Keep the device quiet rather than replaying whatever it held.
        memset(stream, 0, size_t(len));
        return;
    }
    while (len > 0 && m_playing.load()) {
        if (m_audioBufIndex.load() >= m_audioBufSize.load()) {
            AVFrame *frame = nullptr;
            if (!m_audioQueue || !m_audioQueue->get(frame, false)) {
                memset(stream, 0, size_t(len));
                if (m_eof.load())
                    postEof();
                return;
            }
            const int channels = m_audioCtx->ch_layout.nb_channels;
            const int size = av_samples_get_buffer_size(nullptr, channels, frame->nb_samples,
                                                        AV_SAMPLE_FMT_FLT, 0);
            if (size > m_audioBufSizeMax) {
                // Grows once to the largest frame seen, then stays.
                auto *grown = static_cast<uint8_t *>(av_realloc(m_audioBuffer.get(), size_t(size)));
                if (grown) {
                    (void)m_audioBuffer.release();
                    m_audioBuffer.reset(grown);
                    m_audioBufSizeMax = size;
                }
            }
            // Only the bytes of converted samples are played; the size
            // FFmpeg reports may carry alignment padding beyond them.
            int bytes = 0;
            if (size > 0 && size <= m_audioBufSizeMax) {
                if (m_muted.load() || m_videoShowNextFrame.load()) {
                    bytes = frame->nb_samples * channels * int(sizeof(float));
                    memset(m_audioBuffer.get(), 0, size_t(bytes));
                } else {
                    uint8_t *out = m_audioBuffer.get();
                    const int got = swr_convert(m_audioSwrCtx.get(), &out, frame->nb_samples,
                                                const_cast<const uint8_t **>(frame->extended_data),
                                                frame->nb_samples);
                    bytes = got > 0 ? got * channels * int(sizeof(float)) : 0;
                }
            }
            m_audioBufIndex = 0;
            m_audioBufSize = bytes;
            if (frame->best_effort_timestamp >= 0)
                m_audioPts = frame->best_effort_timestamp;
            av_frame_free(&frame);
            continue;
        }
        const int index = m_audioBufIndex.load();
        const int n = std::min(m_audioBufSize.load() - index, len);
        memcpy(stream, m_audioBuffer.get() + index, size_t(n));
        stream += n;
        len -= n;
        m_audioBufIndex = index + n;
    }
    if (len > 0)
        memset(stream, 0, size_t(len));
}
