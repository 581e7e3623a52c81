// Sound side of the player: the resampler to packed float, the SDL sound
// device with the stream's own rate and channels, and the callback that feeds
// it from the audio queue and keeps the audio clock.

#include "uexplayer.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libavutil/samplefmt.h>
}

#include <cstring>

bool TCustomEXPlayerControl::setupAudioOutput(const AVStream *stream)
{
    const AVCodecParameters *par = stream->codecpar;
    SwrContext *swr = swr_alloc();
    if (!swr)
        return fail(QStringLiteral("Audio-SWR-context could not be allocated."));
    FAudioSwrCtx.reset(swr);

    // Only the sample format and the interleaving change; rate and channel
    // layout stay as the stream has them.
    AVChannelLayout layout{};
    if (par->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC && par->ch_layout.nb_channels > 0)
        av_channel_layout_copy(&layout, &par->ch_layout);
    else
        av_channel_layout_default(&layout, par->ch_layout.nb_channels > 0 ? par->ch_layout.nb_channels
                                                                         : FAudioCtx->ch_layout.nb_channels);
    av_opt_set_chlayout(swr, "in_chlayout", &layout, 0);
    av_opt_set_chlayout(swr, "out_chlayout", &layout, 0);
    av_opt_set_int(swr, "in_sample_rate", par->sample_rate, 0);
    av_opt_set_int(swr, "out_sample_rate", par->sample_rate, 0);
    av_opt_set_sample_fmt(swr, "in_sample_fmt", FAudioCtx->sample_fmt, 0);
    av_opt_set_sample_fmt(swr, "out_sample_fmt", AV_SAMPLE_FMT_FLT, 0);
    const int channels = layout.nb_channels;
    av_channel_layout_uninit(&layout);
    const int r = swr_init(swr);
    if (r < 0)
        return fail(QStringLiteral("swr_init: %1").arg(r));

    FAudioBuffer.reset(static_cast<uint8_t *>(av_malloc(size_t(FAudioBufSizeMax))));
    if (!FAudioBuffer)
        return fail(QStringLiteral("Play: Memory allocation for audio buffer failed %1").arg(FAudioBufSizeMax));

    QString deviceError;
    if (SDLAudioReady()) {
        SDL_AudioSpec want{};
        want.freq = par->sample_rate;
        want.format = AUDIO_F32SYS;
        want.channels = uint8_t(channels);
        want.silence = 0;
        want.samples = FSDLAudioBufferSize;
        want.callback = &TCustomEXPlayerControl::AudioCallback;
        want.userdata = this;
        if (SDL_OpenAudio(&want, nullptr) < 0)
            deviceError = QStringLiteral("SDL_OpenAudio: %1").arg(QString::fromUtf8(SDL_GetError()));
        else
            m_audioDeviceOpen = true;
    } else {
        deviceError = QStringLiteral("SDL_OpenAudio: %1").arg(QStringLiteral("no sound device"));
    }
    if (m_audioDeviceOpen)
        return true;

    // Without any sound device a file with pictures still plays them, timed
    // by the wall clock; a file of sound alone has nothing left to play.
    if (FVideoStreamIndex < 0)
        return fail(deviceError);
    SetLastErrorString(deviceError);
    FAudioQueue.reset();
    FAudioBuffer.reset();
    FAudioSwrCtx.reset();
    FAudioCtx.reset();
    FAudioCodec = nullptr;
    FAudioStreamIndex = -1;
    FAudioTimeBase = 0;
    return true;
}

void TCustomEXPlayerControl::AudioCallback(void *userdata, uint8_t *stream, int len)
{
    static_cast<TCustomEXPlayerControl *>(userdata)->audioCallback(stream, len);
}

void TCustomEXPlayerControl::audioCallback(uint8_t *stream, int len)
{
    if (!FPlaying.load()) {
        // Keep the device quiet rather than replaying whatever it held.
        memset(stream, 0, size_t(len));
        return;
    }
    while (len > 0 && FPlaying.load()) {
        if (FAudioBufIndex.load() >= FAudioBufSize.load()) {
            AVFrame *frame = nullptr;
            if (!FAudioQueue || !FAudioQueue->Get(frame, false)) {
                memset(stream, 0, size_t(len));
                if (FEof.load())
                    postEof();
                return;
            }
            const int channels = FAudioCtx->ch_layout.nb_channels;
            const int size = av_samples_get_buffer_size(nullptr, channels, frame->nb_samples,
                                                        AV_SAMPLE_FMT_FLT, 0);
            if (size > FAudioBufSizeMax) {
                // Grows once to the largest frame seen, then stays.
                auto *grown = static_cast<uint8_t *>(av_realloc(FAudioBuffer.get(), size_t(size)));
                if (grown) {
                    (void)FAudioBuffer.release();
                    FAudioBuffer.reset(grown);
                    FAudioBufSizeMax = size;
                }
            }
            // Only the bytes of converted samples are played; the size
            // FFmpeg reports may carry alignment padding beyond them.
            int bytes = 0;
            if (size > 0 && size <= FAudioBufSizeMax) {
                if (FMute.load() || FVideoShowNextFrame.load()) {
                    bytes = frame->nb_samples * channels * int(sizeof(float));
                    memset(FAudioBuffer.get(), 0, size_t(bytes));
                } else {
                    uint8_t *out = FAudioBuffer.get();
                    const int got = swr_convert(FAudioSwrCtx.get(), &out, frame->nb_samples,
                                                const_cast<const uint8_t **>(frame->extended_data),
                                                frame->nb_samples);
                    bytes = got > 0 ? got * channels * int(sizeof(float)) : 0;
                }
            }
            FAudioBufIndex = 0;
            FAudioBufSize = bytes;
            if (frame->best_effort_timestamp >= 0)
                FAudioPts = frame->best_effort_timestamp;
            av_frame_free(&frame);
            continue;
        }
        const int index = FAudioBufIndex.load();
        const int n = std::min(FAudioBufSize.load() - index, len);
        memcpy(stream, FAudioBuffer.get() + index, size_t(n));
        stream += n;
        len -= n;
        FAudioBufIndex = index + n;
    }
    if (len > 0)
        memset(stream, 0, size_t(len));
}
