// Opening a file for playback and the read thread that demuxes and decodes
// it into the frame queues.

#include "playbacksession.h"

#include "engine/localpath.h"

#include "picturefit.h"
#include "playerlog.h"
#include "sdllibrary.h"

extern "C" {
#include <libavutil/hwcontext.h>
}

#include <climits>
#include <cmath>

void StoppableThread::start(std::function<void()> body, std::function<void()> requestStop)
{
    stop();
    m_requestStop = std::move(requestStop);
    m_thread.reset(QThread::create(std::move(body)));
    m_thread->setObjectName(QStringLiteral("playerReader"));
    m_thread->start();
}

void StoppableThread::stop()
{
    if (!m_thread)
        return;
    if (m_requestStop)
        m_requestStop();
    m_thread->wait();
    m_thread.reset();
}

PlaybackSession::PlaybackSession(ErrorReport report)
    : m_report(std::move(report))
{
}

int64_t PlaybackSession::startTime() const
{
    if (m_format && m_format->start_time != AV_NOPTS_VALUE)
        return m_format->start_time;
    return 0;
}

int64_t PlaybackSession::durationMs() const
{
    if (!m_format || m_format->duration == AV_NOPTS_VALUE)
        return -1;
    return m_format->duration / 1000;
}

const AVStream *PlaybackSession::videoStream() const
{
    return m_format && m_videoIndex >= 0 ? m_format->streams[m_videoIndex] : nullptr;
}

const AVCodecParameters *PlaybackSession::audioParameters() const
{
    return m_format && m_audioIndex >= 0 ? m_format->streams[m_audioIndex]->codecpar : nullptr;
}

double PlaybackSession::videoFrameRate() const
{
    const AVStream *st = videoStream();
    if (!st)
        return 0;
    AVRational rate = st->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = st->r_frame_rate;
    return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
}

bool PlaybackSession::open(const Options &options, QString &error)
{
    // Paths go to FFmpeg as the bytes of the name (UTF-8 where the name is).
    const QByteArray path = LocalPath::encode(options.url);
    AVFormatContext *fc = nullptr;
    int r = avformat_open_input(&fc, path.constData(), nullptr, nullptr);
    if (r < 0) {
        error = QStringLiteral("avformat_open_input: %1 (%2)").arg(r).arg(ffmpegErrorText(r));
        return false;
    }
    m_format.reset(fc);
    r = avformat_find_stream_info(fc, nullptr);
    if (r < 0) {
        error = QStringLiteral("avformat_find_stream_info: %1 (%2)").arg(r).arg(ffmpegErrorText(r));
        return false;
    }

    if (!options.videoDisabled) {
        const AVCodec *dec = nullptr;
        r = av_find_best_stream(fc, AVMEDIA_TYPE_VIDEO, -1, -1, &dec, 0);
        // A cover picture in a sound file is no video to play.
        if (r >= 0 && !(fc->streams[r]->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
            m_videoIndex = r;
            m_videoCodec = dec;
        }
    }
    if (!options.audioDisabled) {
        if (options.audioTrack == -1) {
            const AVCodec *dec = nullptr;
            r = av_find_best_stream(fc, AVMEDIA_TYPE_AUDIO, -1, m_videoIndex, &dec, 0);
            if (r >= 0) {
                m_audioIndex = r;
                m_audioCodec = dec;
            }
        } else {
            int n = 0;
            for (unsigned i = 0; i < fc->nb_streams; ++i) {
                if (fc->streams[i]->codecpar->codec_type != AVMEDIA_TYPE_AUDIO)
                    continue;
                if (n++ == options.audioTrack) {
                    m_audioIndex = int(i);
                    m_audioCodec = avcodec_find_decoder(fc->streams[i]->codecpar->codec_id);
                    break;
                }
            }
            if (!m_audioCodec)
                m_audioIndex = -1;
        }
    }
    if (m_videoIndex < 0 && m_audioIndex < 0) {
        error = QStringLiteral("There was no video- and audiostream found.");
        return false;
    }

    if (m_videoIndex >= 0 && !openVideo(options, error))
        return false;
    if (m_audioIndex >= 0) {
        m_audioQueue = std::make_unique<FrameQueue>(m_running, options.maxAudioFrames, &m_seekRequested);
        if (!openAudio(error))
            return false;
    }
    return true;
}

bool PlaybackSession::openVideo(const Options &options, QString &error)
{
    const AVStream *st = m_format->streams[m_videoIndex];
    m_videoTimeBase = av_q2d(st->time_base);
    m_videoCtx.reset(avcodec_alloc_context3(m_videoCodec));
    if (!m_videoCtx) {
        error = QStringLiteral("Video-context could not be allocated.");
        return false;
    }
    int r = avcodec_parameters_to_context(m_videoCtx.get(), st->codecpar);
    if (r < 0) {
        error = QStringLiteral("avcodec_parameters_to_context (video): %1 (%2)").arg(r).arg(ffmpegErrorText(r));
        return false;
    }

    // VAAPI where the decoder offers it and a device opens; otherwise the
    // software decoder on every core.
    bool offersVaapi = false;
    for (int i = 0;; ++i) {
        const AVCodecHWConfig *cfg = avcodec_get_hw_config(m_videoCodec, i);
        if (!cfg)
            break;
        if (cfg->device_type == AV_HWDEVICE_TYPE_VAAPI && (cfg->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX))
            offersVaapi = true;
    }
    if (offersVaapi) {
        AVBufferRef *device = nullptr;
        if (av_hwdevice_ctx_create(&device, AV_HWDEVICE_TYPE_VAAPI, nullptr, nullptr, 0) == 0) {
            m_videoCtx->hw_device_ctx = device;
            m_hwDecoding = true;
        }
    }
    m_videoWidth = st->codecpar->width;
    m_videoHeight = st->codecpar->height;
    m_streamSar = pictureSampleAspectRatio(st, nullptr);

    AVDictionary *opts = nullptr;
    DecodeReduction reduction;
    if (!m_hwDecoding) {
        opts = videoDecoderOptions();
        m_videoCtx->flags2 |= AV_CODEC_FLAG2_FAST;
        // Decode no finer than the pane can show.
        reduction = reductionFor(options.shownWidth, options.shownHeight);
        m_videoCtx->lowres = reduction.lowres;
        m_videoCtx->skip_loop_filter = AVDiscard(reduction.skipLoopFilter);
    }
    m_reductionWanted = reduction.pack();
    m_reductionApplied = reduction.pack();
    r = avcodec_open2(m_videoCtx.get(), m_videoCodec, &opts);
    av_dict_free(&opts);
    if (r < 0) {
        error = QStringLiteral("avcodec_open2 (video): %1 (%2)").arg(r).arg(ffmpegErrorText(r));
        return false;
    }
    m_videoPixelFormat = m_videoCtx->pix_fmt;
    m_codedWidth = m_videoCtx->width;
    m_codedHeight = m_videoCtx->height;
    m_videoQueue = std::make_unique<FrameQueue>(m_running, 15, &m_seekRequested);
    return true;
}

bool PlaybackSession::openAudio(QString &error)
{
    const AVStream *st = m_format->streams[m_audioIndex];
    m_audioTimeBase = av_q2d(st->time_base);
    m_audioCtx.reset(avcodec_alloc_context3(m_audioCodec));
    if (!m_audioCtx) {
        error = QStringLiteral("Audio-context could not be allocated.");
        return false;
    }
    int r = avcodec_parameters_to_context(m_audioCtx.get(), st->codecpar);
    if (r < 0) {
        error = QStringLiteral("avcodec_parameters_to_context (audio): %1 (%2)").arg(r).arg(ffmpegErrorText(r));
        return false;
    }
    r = avcodec_open2(m_audioCtx.get(), m_audioCodec, nullptr);
    if (r != 0) {
        error = QStringLiteral("avcodec_open2 (audio): %1 (%2)").arg(r).arg(ffmpegErrorText(r));
        return false;
    }
    return true;
}

void PlaybackSession::dropAudio()
{
    if (m_reader.running())
        return;
    m_audioQueue.reset();
    m_audioCtx.reset();
    m_audioCodec = nullptr;
    m_audioIndex = -1;
    m_audioTimeBase = 0;
}

AVDictionary *PlaybackSession::videoDecoderOptions()
{
    // The software decoder on every core.
    AVDictionary *opts = nullptr;
    av_dict_set(&opts, "threads", "auto", 0);
    return opts;
}

DecodeReduction PlaybackSession::reductionFor(int paneWidth, int paneHeight) const
{
    SDL_Rect shown{0, 0, 0, 0};
    fitPictureRect(paneWidth, paneHeight, m_videoWidth, m_videoHeight, m_streamSar, shown);
    return DecodeReduction::forPicture(m_videoCodec, m_videoWidth, m_videoHeight, shown.w, shown.h);
}

void PlaybackSession::setShownArea(int paneWidth, int paneHeight)
{
    // Asked for here, carried out by the reader at the next key frame.
    if (m_videoIndex < 0 || m_hwDecoding)
        return;
    m_reductionWanted = reductionFor(paneWidth, paneHeight).pack();
}

bool PlaybackSession::start(QString &error)
{
    m_hwFrame.reset(av_frame_alloc());
    if (!m_hwFrame) {
        error = QStringLiteral("Hardware Buffer Allocation Failed");
        return false;
    }
    m_running = true;
    m_reader.start(
        [this] {
            readLoop();
            // SDL keeps per-thread error state; it frees it only for threads
            // it made itself.
            if (sdl().loaded)
                sdl().SDL_TLSCleanup();
        },
        [this] { abort(); });
    return true;
}

void PlaybackSession::abort()
{
    {
        std::lock_guard lock(m_wakeLock);
        m_running = false;
    }
    m_wake.notify_all();
    // A reader blocked in a full queue, a consumer in an empty one.
    for (FrameQueue *q : {m_videoQueue.get(), m_audioQueue.get()}) {
        if (q) {
            q->wakeUpPut();
            q->wakeUpGet();
        }
    }
}

void PlaybackSession::requestSeek(int64_t ms)
{
    {
        std::lock_guard lock(m_wakeLock);
        m_seeking = true;
        m_seekTargetMs = ms;
        m_seekRequested = true;
    }
    m_wake.notify_all();
    // A Put waiting for room gives up, so the reader takes the request now.
    for (FrameQueue *q : {m_videoQueue.get(), m_audioQueue.get()})
        if (q)
            q->wakeUpPut();
}

// ---- read thread -----------------------------------------------------------

void PlaybackSession::readLoop()
{
    PacketPtr packet(av_packet_alloc());
    if (!packet) {
        qCWarning(lcPlayer) << "no packet for the reader";
        return;
    }
    AVPacket *pkt = packet.get();
    // Without pictures every decoded audio frame may be queued at once; with
    // pictures audio waits for the first accepted video frame, so the sound
    // does not run ahead of a picture that has not arrived yet.
    m_audioGate = m_videoIndex < 0;

    while (m_running.load()) {
        if (m_seekRequested.load()) {
            performSeek();
            continue;
        }
        if (m_eof.load()) {
            // Nothing left to read: wait for a seek or the end of the session.
            std::unique_lock lock(m_wakeLock);
            m_wake.wait(lock, [this] { return !m_running.load() || m_seekRequested.load(); });
            continue;
        }
        const int r = av_read_frame(m_format.get(), pkt);
        if (r < 0) {
            av_packet_unref(pkt);
            if (r != AVERROR_EOF)
                qCWarning(lcPlayer) << "reading" << m_format->url << "stopped:" << ffmpegErrorText(r);
            // A seek aimed at (or past) the last frame never sees a frame
            // beyond its target: it ends here, and the consumers report the
            // end of the file once the queues are empty.
            m_eof = true;
            m_catchUpVideo = m_catchUpAudio = false;
            finishSeek();
            continue;
        }
        if (m_audioIndex >= 0 && pkt->stream_index == m_audioIndex) {
            decodePacket(m_audioCtx.get(), m_audioQueue.get(), pkt, false);
        } else if (m_videoIndex >= 0 && pkt->stream_index == m_videoIndex) {
            if (pkt->flags & AV_PKT_FLAG_KEY)
                applyDecodeReduction();
            decodePacket(m_videoCtx.get(), m_videoQueue.get(), pkt, true);
        }
        av_packet_unref(pkt);
    }
}

void PlaybackSession::performSeek()
{
    int64_t ms = 0;
    {
        std::lock_guard lock(m_wakeLock);
        ms = m_seekTargetMs.load();
        m_seekRequested = false;
    }
    // From a second before the target, so the decoder has its reference
    // pictures; frames before the target are decoded and left out.
    const int64_t start = startTime();
    const int64_t preroll = std::max<int64_t>(ms - 1000, 0) * 1000 + start;
    const int r = avformat_seek_file(m_format.get(), -1, INT64_MIN, preroll, INT64_MAX, AVSEEK_FLAG_BACKWARD);
    if (r >= 0) {
        if (m_videoCtx)
            avcodec_flush_buffers(m_videoCtx.get());
        if (m_audioCtx)
            avcodec_flush_buffers(m_audioCtx.get());
    } else {
        qCWarning(lcPlayer) << "seek to" << ms << "ms failed:" << ffmpegErrorText(r);
    }
    // Everything queued so far belongs to the old place.
    ++m_serial;
    m_catchUpTargetMs = (ms * 1000 + start) / 1000;
    m_catchUpVideo = m_videoIndex >= 0;
    m_catchUpAudio = m_audioIndex >= 0;
    m_audioGate = m_videoIndex < 0;
    m_eof = false;
}

bool PlaybackSession::passesSeekTarget(const AVFrame *frame, bool video)
{
    bool &catchingUp = video ? m_catchUpVideo : m_catchUpAudio;
    if (!catchingUp)
        return true;
    const int64_t ts = frame->best_effort_timestamp;
    const double timeBase = video ? m_videoTimeBase : m_audioTimeBase;
    if (ts == AV_NOPTS_VALUE || std::llrint(double(ts) * timeBase * 1000.0) < m_catchUpTargetMs)
        return false;
    catchingUp = false;
    // The seek is done with the first frame at the target of the stream that
    // leads the display: pictures where there are any, else sound.
    if (video || m_videoIndex < 0)
        finishSeek();
    return true;
}

void PlaybackSession::finishSeek()
{
    // A newer request keeps the seek going.
    std::lock_guard lock(m_wakeLock);
    if (!m_seekRequested.load())
        m_seeking = false;
}

void PlaybackSession::decodePacket(AVCodecContext *ctx, FrameQueue *queue, const AVPacket *pkt, bool video)
{
    // A decoder that cannot take a reduced-resolution picture goes back to full size.
    auto refusesLowres = [&](int r) {
        if (video && ctx->lowres > 0 && r != AVERROR(EAGAIN) && r != AVERROR_EOF)
            m_lowresRefused = true;
    };
    const int sent = avcodec_send_packet(ctx, pkt);
    if (sent < 0) {
        refusesLowres(sent);
        if (sent != AVERROR(EAGAIN) && sent != AVERROR_EOF)
            qCInfo(lcPlayer) << (video ? "video" : "audio") << "decoder refused a packet:" << ffmpegErrorText(sent);
        return;
    }

    const bool audioOnly = !video && m_videoIndex < 0;
    const AVStream *stream = m_format->streams[video ? m_videoIndex : m_audioIndex];
    // Running timestamp for audio frames that come without one: it starts
    // from the packet's own timestamp, or else carries on from the last frame.
    if (audioOnly && pkt && pkt->pts != AV_NOPTS_VALUE)
        m_runningPts = pkt->pts;

    for (;;) {
        if (m_seekRequested.load() || !m_running.load())
            return;
        FramePtr frame(av_frame_alloc());
        if (!frame)
            return;
        const int received = avcodec_receive_frame(ctx, frame.get());
        if (received != 0) {
            refusesLowres(received);
            return;
        }
        int64_t ts = frame->best_effort_timestamp;
        if (audioOnly) {
            if (frame->pts == AV_NOPTS_VALUE) {
                // nb_samples counts samples; the timestamp counts stream ticks.
                const int rate = frame->sample_rate > 0 ? frame->sample_rate : ctx->sample_rate;
                const int64_t step = rate > 0 ? av_rescale_q(frame->nb_samples, AVRational{1, rate}, stream->time_base)
                                              : frame->nb_samples;
                frame->pts = m_runningPts + step;
                frame->best_effort_timestamp = frame->pts;
                ts = frame->pts;
            }
            m_runningPts = frame->pts;
        }

        if (!passesSeekTarget(frame.get(), video))
            continue;
        bool accepted;
        if (ts < 0 && m_videoIndex >= 0)
            accepted = false;
        else if (video)
            accepted = m_audioGate = true;
        else
            accepted = m_audioGate;
        if (!accepted)
            continue;

        // Pictures decoded on the GPU are copied to system memory, keeping
        // the decoder's timestamps and properties.
        if (video && frame->hw_frames_ctx && m_hwFrame) {
            const int r = av_hwframe_transfer_data(m_hwFrame.get(), frame.get(), 0);
            if (r != 0) {
                av_frame_unref(m_hwFrame.get());
                qCWarning(lcPlayer) << "picture from the hardware decoder lost:" << ffmpegErrorText(r);
                m_report(ffmpegErrorText(r));
                return;
            }
            av_frame_copy_props(m_hwFrame.get(), frame.get());
            av_frame_unref(frame.get());
            av_frame_move_ref(frame.get(), m_hwFrame.get());
        }

        if (!queue->put(frame.get(), true, m_serial.load()))
            return;            // ending, or a seek is waiting: the frame is freed here
        (void)frame.release(); // the queue owns it now
    }
}

void PlaybackSession::applyDecodeReduction()
{
    if (m_hwDecoding || !m_videoCtx)
        return;
    DecodeReduction want = DecodeReduction::unpack(m_reductionWanted.load());
    if (m_lowresRefused)
        want.lowres = 0;
    const DecodeReduction have = DecodeReduction::unpack(m_reductionApplied.load());
    if (want == have)
        return;
    AVCodecContext *ctx = m_videoCtx.get();
    // The deblocking switch is read per frame, also by frame threads.
    if (want.lowres == have.lowres) {
        ctx->skip_loop_filter = AVDiscard(want.skipLoopFilter);
        m_reductionApplied = want.pack();
        return;
    }

    // A new picture size needs a new decoder. The old one first hands over
    // the pictures it still holds, so none is lost at the switch.
    decodePacket(ctx, m_videoQueue.get(), nullptr, true);
    CodecContextPtr fresh(avcodec_alloc_context3(m_videoCodec));
    bool opened = fresh && avcodec_parameters_to_context(fresh.get(), m_format->streams[m_videoIndex]->codecpar) >= 0;
    if (opened) {
        fresh->flags2 |= AV_CODEC_FLAG2_FAST;
        fresh->lowres = want.lowres;
        fresh->skip_loop_filter = AVDiscard(want.skipLoopFilter);
        AVDictionary *opts = videoDecoderOptions();
        const int r = avcodec_open2(fresh.get(), m_videoCodec, &opts);
        av_dict_free(&opts);
        opened = r >= 0;
        if (!opened)
            qCWarning(lcPlayer) << "video decoder at reduction" << want.lowres << "did not open:" << ffmpegErrorText(r);
    }
    if (!opened) {
        // Keep the old decoder, ready for packets again, at its old size.
        avcodec_flush_buffers(ctx);
        ctx->skip_loop_filter = AVDiscard(want.skipLoopFilter);
        m_lowresRefused = true;
        m_reductionApplied = DecodeReduction{have.lowres, want.skipLoopFilter}.pack();
        return;
    }
    // The frames already decoded keep their own references to their buffers.
    m_videoCtx = std::move(fresh);
    m_reductionApplied = want.pack();
}
