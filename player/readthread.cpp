// The player's read-and-decode worker: demuxes the open file, decodes the two
// selected streams and feeds the frame queues, throttled by their capacity.

#include "playercontrol.h"

extern "C" {
#include <libavutil/hwcontext.h>
#include <libavutil/error.h>
}

#include <chrono>

ReadThread::ReadThread(PlayerControl *parent)
    : m_hwFrame(av_frame_alloc()), m_player(parent)
{
    // The body starts only now that every field is set.
    m_thread = std::thread([this] {
        run();
        // SDL keeps per-thread error state; it frees it only for threads
        // it made itself.
        if (sdl().loaded)
            sdl().SDL_TLSCleanup();
        m_finished = true;
    });
}

ReadThread::~ReadThread()
{
    m_terminated = true;
    if (m_thread.joinable())
        m_thread.join();
    av_frame_free(&m_frame);
    av_frame_free(&m_hwFrame);
}

void ReadThread::run()
{
    PlayerControl *p = m_player;
    QsPlayer::PacketPtr packet(av_packet_alloc());
    if (!packet)
        return;
    AVPacket *pkt = packet.get();
    // Without pictures every decoded audio frame may be queued at once; with
    // pictures audio waits for the first accepted video frame, so the sound
    // does not run ahead of a picture that has not arrived yet.
    m_audioGate = p->m_videoStreamIndex < 0;

    while (p->m_playing.load() && !m_terminated.load()) {
        if (p->m_readThreadSleep.load() || p->m_eof.load()) {
            p->m_readThreadSleeping = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        if (p->m_delayAudioQueueing.load()) {
            if (p->m_videoStreamIndex >= 0)
                m_audioGate = false;
            p->m_delayAudioQueueing = false;
        }
        m_result = av_read_frame(p->m_formatCtx.get(), pkt);
        if (m_result < 0) {
            av_packet_unref(pkt);
            if (m_result == AVERROR_EOF) {
                // A seek aimed at (or past) the last frame never sees a frame
                // beyond its target: end the catch-up here, so the display and
                // the sound device run again and report the end of the file.
                if (p->m_seekCatchingUp.load()) {
                    p->m_seeking = false;
                    p->m_seekCatchingUp = false;
                    p->startDisplayTimer();
                    if (p->m_audioDeviceOpen && (!p->m_paused.load() || p->m_videoShowNextFrame.load()))
                        sdl().SDL_PauseAudio(0);
                }
                p->m_eof = true;
                continue;
            }
            break;
        }
        if (p->m_audioStreamIndex >= 0 && pkt->stream_index == p->m_audioStreamIndex) {
            decodePacket(p->m_audioCtx.get(), p->m_audioQueue.get(), pkt, pkt->stream_index, false);
        } else if (p->m_videoStreamIndex >= 0 && pkt->stream_index == p->m_videoStreamIndex) {
            if (pkt->flags & AV_PKT_FLAG_KEY)
                applyDecodeReduction();
            decodePacket(p->m_videoCtx.get(), p->m_videoQueue.get(), pkt, pkt->stream_index, true);
        }
        av_packet_unref(pkt);
    }
}

void ReadThread::decodePacket(AVCodecContext *ctx, FrameQueue *queue, AVPacket *pkt, int streamIndex, bool video)
{
    PlayerControl *p = m_player;
    // A decoder that cannot take a reduced-resolution picture goes back to full size.
    auto refusesLowres = [&](int r) {
        if (video && ctx->lowres > 0 && r != AVERROR(EAGAIN) && r != AVERROR_EOF)
            m_lowresRefused = true;
    };
    const int sent = avcodec_send_packet(ctx, pkt);
    if (sent < 0) {
        refusesLowres(sent);
        return;
    }

    const bool audioOnly = !video && p->m_videoStreamIndex < 0;
    const AVStream *stream = p->m_formatCtx->streams[streamIndex];
    const double timeBase = video ? p->m_videoTimeBase : p->m_audioTimeBase;
    // Running timestamp for audio frames that come without one: it starts
    // from the packet's own timestamp, or else carries on from the last frame.
    if (audioOnly && pkt && pkt->pts != AV_NOPTS_VALUE)
        m_runningPts = pkt->pts;

    for (;;) {
        if (p->m_readThreadSleep.load())
            return;
        m_frame = av_frame_alloc();
        if (!m_frame)
            return;
        const int received = avcodec_receive_frame(ctx, m_frame);
        if (received != 0) {
            refusesLowres(received);
            av_frame_free(&m_frame);
            return;
        }
        int64_t ts = m_frame->best_effort_timestamp;

        if (audioOnly) {
            if (m_frame->pts == AV_NOPTS_VALUE) {
                // nb_samples counts samples; the timestamp counts stream ticks.
                const int rate = m_frame->sample_rate > 0 ? m_frame->sample_rate : ctx->sample_rate;
                const int64_t step = rate > 0 ? av_rescale_q(m_frame->nb_samples, AVRational{1, rate}, stream->time_base)
                                              : m_frame->nb_samples;
                m_frame->pts = m_runningPts + step;
                m_frame->best_effort_timestamp = m_frame->pts;
                ts = m_frame->pts;
            }
            m_runningPts = m_frame->pts;
        }

        if (p->m_seekCatchingUp.load()) {
            if (p->m_seekTargetMs.load() >= p->m_seekReachedMs.load()) {
                p->m_seeking = true;
                p->stopDisplayTimer();
                if (p->m_audioDeviceOpen && sdl().SDL_GetAudioStatus() == SDL_AUDIO_PLAYING)
                    sdl().SDL_PauseAudio(1);
                if (m_frame->pts > 0 && m_frame->pts != AV_NOPTS_VALUE)
                    p->m_seekReachedMs = int64_t(double(m_frame->pts) * timeBase * 1000.0);
            } else {
                p->m_audioBufSize = 0;
                p->m_audioBufIndex = 0;
                p->m_seeking = false;
                p->startDisplayTimer();
                // A paused file without pictures stays silent after a seek.
                if (p->m_audioDeviceOpen && (!p->m_paused.load() || p->m_videoShowNextFrame.load()))
                    sdl().SDL_PauseAudio(0);
                p->m_seekCatchingUp = false;
            }
        }

        bool accepted;
        if (p->m_readThreadSleep.load())
            accepted = false;
        else if (ts < 0 && p->m_videoStreamIndex >= 0)
            accepted = false;
        else if (video) {
            accepted = true;
            m_audioGate = true;
        } else
            accepted = m_audioGate;
        if (!accepted) {
            av_frame_free(&m_frame);
            continue;
        }

        // Pictures decoded on the GPU are copied to system memory, keeping
        // the decoder's timestamps and properties.
        if (video && m_frame->hw_frames_ctx && m_hwFrame) {
            const int r = av_hwframe_transfer_data(m_hwFrame, m_frame, 0);
            if (r != 0) {
                av_frame_free(&m_frame);
                av_frame_unref(m_hwFrame);
                char text[64] = {};
                av_strerror(r, text, sizeof text);
                p->setLastErrorString(QString::fromUtf8(text));
                return;
            }
            av_frame_copy_props(m_hwFrame, m_frame);
            av_frame_unref(m_frame);
            av_frame_move_ref(m_frame, m_hwFrame);
            av_frame_unref(m_hwFrame);
        }

        if (p->m_seekCatchingUp.load()) {
            av_frame_free(&m_frame);
            continue;
        }
        if (queue->put(m_frame, true)) {
            m_frame = nullptr; // the queue owns it now
            continue;
        }
        av_frame_free(&m_frame);
        return;
    }
}

void ReadThread::applyDecodeReduction()
{
    PlayerControl *p = m_player;
    if (p->m_hwDecoding || !p->m_videoCtx)
        return;
    DecodeReduction want = DecodeReduction::unpack(p->m_reductionWanted.load());
    if (m_lowresRefused)
        want.lowres = 0;
    const DecodeReduction have = DecodeReduction::unpack(p->m_reductionApplied.load());
    if (want == have)
        return;
    AVCodecContext *ctx = p->m_videoCtx.get();
    // The deblocking switch is read per frame, also by frame threads.
    if (want.lowres == have.lowres) {
        ctx->skip_loop_filter = AVDiscard(want.skipLoopFilter);
        p->m_reductionApplied = want.pack();
        return;
    }

    // A new picture size needs a new decoder. The old one first hands over
    // the pictures it still holds, so none is lost at the switch.
    decodePacket(ctx, p->m_videoQueue.get(), nullptr, p->m_videoStreamIndex, true);
    QsPlayer::CodecCtxPtr fresh(avcodec_alloc_context3(p->m_videoCodec));
    bool opened = fresh
                  && avcodec_parameters_to_context(fresh.get(),
                                                   p->m_formatCtx->streams[p->m_videoStreamIndex]->codecpar) >= 0;
    if (opened) {
        fresh->flags2 |= AV_CODEC_FLAG2_FAST;
        fresh->lowres = want.lowres;
        fresh->skip_loop_filter = AVDiscard(want.skipLoopFilter);
        AVDictionary *opts = p->videoDecoderOptions();
        opened = avcodec_open2(fresh.get(), p->m_videoCodec, &opts) >= 0;
        av_dict_free(&opts);
    }
    if (!opened) {
        // Keep the old decoder, ready for packets again, at its old size.
        avcodec_flush_buffers(ctx);
        ctx->skip_loop_filter = AVDiscard(want.skipLoopFilter);
        m_lowresRefused = true;
        p->m_reductionApplied = DecodeReduction{have.lowres, want.skipLoopFilter}.pack();
        return;
    }
    // The GUI thread never touches the decoder while the reader runs; the
    // frames already decoded keep their own references to their buffers.
    p->m_videoCtx = std::move(fresh);
    p->m_reductionApplied = want.pack();
}
