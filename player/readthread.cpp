// The player's read-and-decode worker: demuxes the open file, decodes the two
// selected streams and feeds the frame queues, throttled by their capacity.

#include "uexplayer.h"

extern "C" {
#include <libavutil/hwcontext.h>
#include <libavutil/error.h>
}

#include <chrono>

TReadThread::TReadThread(TCustomEXPlayerControl *parent)
    : FHWFrame(av_frame_alloc()), FParent(parent)
{
    // The body starts only now that every field is set.
    m_thread = std::thread([this] {
        Execute();
        m_finished = true;
    });
}

TReadThread::~TReadThread()
{
    m_terminated = true;
    if (m_thread.joinable())
        m_thread.join();
    av_frame_free(&fr);
    av_frame_free(&FHWFrame);
}

void TReadThread::Execute()
{
    TCustomEXPlayerControl *p = FParent;
    QsPlayer::PacketPtr packet(av_packet_alloc());
    if (!packet)
        return;
    AVPacket *pkt = packet.get();
    // Without pictures every decoded audio frame may be queued at once; with
    // pictures audio waits for the first accepted video frame, so the sound
    // does not run ahead of a picture that has not arrived yet.
    m_audioGate = p->FVideoStreamIndex < 0;

    while (p->FPlaying.load() && !m_terminated.load()) {
        if (p->FReadThreadSleep.load() || p->FEof.load()) {
            p->FReadThreadSleeping = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        if (p->FDelayAudioQueueing.load()) {
            if (p->FVideoStreamIndex >= 0)
                m_audioGate = false;
            p->FDelayAudioQueueing = false;
        }
        rc = av_read_frame(p->FFormatCtx.get(), pkt);
        if (rc < 0) {
            av_packet_unref(pkt);
            if (rc == AVERROR_EOF) {
                // A seek aimed at (or past) the last frame never sees a frame
                // beyond its target: end the catch-up here, so the display and
                // the sound device run again and report the end of the file.
                if (p->Ficeseek.load()) {
                    p->FSeeking = false;
                    p->Ficeseek = false;
                    p->StartTimer();
                    if (p->m_audioDeviceOpen && (!p->FPausing.load() || p->FVideoShowNextFrame.load()))
                        SDL_PauseAudio(0);
                }
                p->FEof = true;
                continue;
            }
            break;
        }
        if (p->FAudioStreamIndex >= 0 && pkt->stream_index == p->FAudioStreamIndex)
            DecodePacket(p->FAudioCtx.get(), p->FAudioQueue.get(), pkt, false);
        else if (p->FVideoStreamIndex >= 0 && pkt->stream_index == p->FVideoStreamIndex)
            DecodePacket(p->FVideoCtx.get(), p->FVideoQueue.get(), pkt, true);
        av_packet_unref(pkt);
    }
}

void TReadThread::DecodePacket(AVCodecContext *ctx, TEXPlayerQueue *queue, AVPacket *pkt, bool video)
{
    TCustomEXPlayerControl *p = FParent;
    if (avcodec_send_packet(ctx, pkt) < 0)
        return;

    const bool audioOnly = !video && p->FVideoStreamIndex < 0;
    const AVStream *stream = p->FFormatCtx->streams[pkt->stream_index];
    const double timeBase = video ? p->FVideoTimeBase : p->FAudioTimeBase;
    // Running timestamp for audio frames that come without one: it starts
    // from the packet's own timestamp, or else carries on from the last frame.
    if (audioOnly && pkt->pts != AV_NOPTS_VALUE)
        m_runningPts = pkt->pts;

    for (;;) {
        if (p->FReadThreadSleep.load())
            return;
        fr = av_frame_alloc();
        if (!fr)
            return;
        if (avcodec_receive_frame(ctx, fr) != 0) {
            av_frame_free(&fr);
            return;
        }
        int64_t ts = fr->best_effort_timestamp;

        if (audioOnly) {
            if (fr->pts == AV_NOPTS_VALUE) {
                // nb_samples counts samples; the timestamp counts stream ticks.
                const int rate = fr->sample_rate > 0 ? fr->sample_rate : ctx->sample_rate;
                const int64_t step = rate > 0 ? av_rescale_q(fr->nb_samples, AVRational{1, rate}, stream->time_base)
                                              : fr->nb_samples;
                fr->pts = m_runningPts + step;
                fr->best_effort_timestamp = fr->pts;
                ts = fr->pts;
            }
            m_runningPts = fr->pts;
        }

        if (p->Ficeseek.load()) {
            if (p->Ficeposition.load() >= p->Ficeposition2.load()) {
                p->FSeeking = true;
                p->StopTimer();
                if (SDL_GetAudioStatus() == SDL_AUDIO_PLAYING)
                    SDL_PauseAudio(1);
                if (fr->pts > 0 && fr->pts != AV_NOPTS_VALUE)
                    p->Ficeposition2 = int64_t(double(fr->pts) * timeBase * 1000.0);
            } else {
                p->FAudioBufSize = 0;
                p->FAudioBufIndex = 0;
                p->FSeeking = false;
                p->StartTimer();
                // A paused file without pictures stays silent after a seek.
                if (p->m_audioDeviceOpen && (!p->FPausing.load() || p->FVideoShowNextFrame.load()))
                    SDL_PauseAudio(0);
                p->Ficeseek = false;
            }
        }

        bool accepted;
        if (p->FReadThreadSleep.load())
            accepted = false;
        else if (ts < 0 && p->FVideoStreamIndex >= 0)
            accepted = false;
        else if (video) {
            accepted = true;
            m_audioGate = true;
        } else
            accepted = m_audioGate;
        if (!accepted) {
            av_frame_free(&fr);
            continue;
        }

        // Pictures decoded on the GPU are copied to system memory, keeping
        // the decoder's timestamps and properties.
        if (video && fr->hw_frames_ctx && FHWFrame) {
            const int r = av_hwframe_transfer_data(FHWFrame, fr, 0);
            if (r != 0) {
                av_frame_free(&fr);
                av_frame_unref(FHWFrame);
                char text[64] = {};
                av_strerror(r, text, sizeof text);
                p->SetLastErrorString(QString::fromUtf8(text));
                return;
            }
            av_frame_copy_props(FHWFrame, fr);
            av_frame_unref(fr);
            av_frame_move_ref(fr, FHWFrame);
            av_frame_unref(FHWFrame);
        }

        if (p->Ficeseek.load()) {
            av_frame_free(&fr);
            continue;
        }
        if (queue->Put(fr, true)) {
            fr = nullptr; // the queue owns it now
            continue;
        }
        av_frame_free(&fr);
        return;
    }
}
