// Preview player: frame queue, opening failures, playback timing, seeking,
// pausing, stopping, picture fitting and what lands on the screen.

#include "playerhost.h"
#include "testsupport.h"

#include "player/playercontrol.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QVBoxLayout>

#include <functional>
#include <thread>

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
}

namespace {

// Counts buffer releases made through countFree. It is atomic because frames may be freed on
// threads other than the test's, and the "clear" scenario resets it before counting.
std::atomic<int> g_framesFreed{0};

// Free callback for makeFrame's buffers: it records the release, then frees the 16 bytes that
// av_malloc gave.
void countFree(void *, uint8_t *data)
{
    ++g_framesFreed;
    av_free(data);
}

// A frame whose buffer reports its release, stamped with `pts`.
AVFrame *makeFrame(int64_t pts)
{
    // The pixel data is never read; only the pts and the moment the buffer is released matter to
    // the queue tests.
    AVFrame *f = av_frame_alloc();
    f->pts = pts;
    auto *data = static_cast<uint8_t *>(av_malloc(16));
    // The frame holds the only reference to the buffer, so freeing the frame drops that reference
    // and runs countFree exactly once.
    f->buf[0] = av_buffer_create(data, 16, countFree, nullptr, 0);
    f->data[0] = data;
    return f;
}

} // namespace

// One PlayerControl, inside a host window made in initTestCase, serves every playback test. The
// counters are raised by its signals and reset in init, so each test can check how often a signal
// came during that test alone.
class TestPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void queue_data();
    void queue();
    void blockedPutReleasedByUnblock();
    void blockedPutReleasedByGet();
    void blockedPutReleasedByInterrupt();

    void fitRect_data();
    void fitRect();
    void sampleAspectRatio_data();
    void sampleAspectRatio();
    void decodeReduction_data();
    void decodeReduction();

    void defaults();
    void rendererChoice();
    void badFrameTolerance_data();
    void badFrameTolerance();
    void playFailures_data();
    void playFailures();
    void playNeverPainted();
    void playFollowsWallClock();
    void seekToMiddle();
    void seekOutsideRangeIgnored();
    void laterSeekReplacesEarlier();
    void pauseHoldsPosition();
    void playsToEnd_data();
    void playsToEnd();
    void resumeWithoutSoundHasNoJump();
    void audioTrackChoice_data();
    void audioTrackChoice();
    void stopDuringPlaybackAndTwice();
    void screenshotShowsColourBars();
    void resizeRefitsPicture();
    void plainPictureWithoutSoundDevice();

private:
    // Hands the end-of-file counter to PlayerHost::waitForCount with the given time limit; the
    // result says whether the wait succeeded.
    bool waitForEof(int timeoutMs);

    QWidget *m_host = nullptr;
    PlayerControl *m_player = nullptr;
    // Raised by each endOfFile signal; tests expect exactly 1 after playing to the end.
    int m_eofCount = 0;
    // Raised by each stopped signal, whether playback ended by stop() or by a failed start.
    int m_progressCount = 0;
};

void TestPlayer::initTestCase()
{
    // Every later test relies on the xcb platform for the SDL window and for screen grabs, so a
    // different platform fails here, at once.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // create fills m_host with the window that holds the player; it is shown and deleted through
    // m_host alone.
    m_player = PlayerHost::create(m_host);
    connect(m_player, &PlayerControl::endOfFile, this, [this] { ++m_eofCount; });
    connect(m_player, &PlayerControl::stopped, this, [this] { ++m_progressCount; });
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
    // If SDL could not start, the message SDL left is shown instead of a bare failure.
    QVERIFY2(PlayerControl::sdlReady(), qPrintable(PlayerControl::sdlStartupError()));
    // The SDL window and renderer are made on the first paint.
    QTRY_VERIFY(m_player->renderer() != nullptr);
}

void TestPlayer::cleanupTestCase()
{
    delete m_host;
}

void TestPlayer::init()
{
    m_eofCount = 0;
    m_progressCount = 0;
    // Resets both disable flags, so a playsToEnd row that switched one off cannot affect the next
    // test.
    m_player->setAudioDisabled(false);
    m_player->setVideoDisabled(false);
}

void TestPlayer::cleanup()
{
    // Stops after each test, so the next play() cannot be refused with "The player already
    // started."
    m_player->stop();
}

bool TestPlayer::waitForEof(int timeoutMs)
{
    return PlayerHost::waitForCount(m_eofCount, timeoutMs);
}

// ---- frame queue ---------------------------------------------------------

void TestPlayer::queue_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::newRow("15 accepted, 16th refused without wait") << "full";
    QTest::newRow("put refused while not playing") << "stopped";
    QTest::newRow("get and peek on empty") << "empty";
    QTest::newRow("del on empty changes nothing") << "delEmpty";
    QTest::newRow("peek, del and get keep order") << "order";
    QTest::newRow("grow keeps order and frees one slot") << "grow";
    QTest::newRow("grow repeatedly while wrapping") << "growWrapped";
    QTest::newRow("clear frees and resets") << "clear";
    QTest::newRow("unblock switches refuse at once") << "unblock";
    QTest::newRow("serial travels with the frame") << "serial";
}

void TestPlayer::queue()
{
    QFETCH(QString, scenario);
    // The queue reads this flag. Once it is false, put and get refuse at once, whether or not
    // there is room or a frame.
    std::atomic<bool> playing{true};
    // Fifteen slots, as count() confirms before any scenario runs.
    FrameQueue q(playing, 15);
    QCOMPARE(q.count(), 15);
    AVFrame *fr = nullptr;
    // Puts n frames with pts from, from+1, …, from+n−1, without blocking; each one must be
    // accepted.
    auto fill = [&](int n, int from = 0) {
        for (int i = 0; i < n; ++i)
            QVERIFY(q.put(makeFrame(from + i), false));
    };
    auto take = [&](const QList<int64_t> &expected) {
        for (int64_t pts : expected) {
            QVERIFY(q.get(fr, false));
            QCOMPARE(fr->pts, pts);
            av_frame_free(&fr);
        }
    };
    // Takes the expected frames in order, then requires the queue to be empty.
    auto drainExpect = [&](const QList<int64_t> &expected) {
        take(expected);
        QVERIFY(!q.get(fr, false));
    };

    if (scenario == "full") {
        fill(15);
        QVERIFY(q.isFull());
        AVFrame *extra = makeFrame(99);
        QVERIFY(!q.put(extra, false));
        av_frame_free(&extra);
        // With the ring full, the put index has wrapped round to the get index.
        QCOMPARE(q.putIndex(), q.getIndex());
        // Frees the 15 frames still queued.
        q.clear();
    } else if (scenario == "stopped") {
        playing = false;
        AVFrame *f = makeFrame(1);
        QVERIFY(!q.put(f, true)); // returns at once even with free slots
        QVERIFY(!q.get(fr, true));
        av_frame_free(&f);
        // A null frame is refused too while not playing.
        QVERIFY(!q.put(nullptr, false));
    } else if (scenario == "empty") {
        QVERIFY(!q.get(fr, false));
        QVERIFY(!q.peek(fr));
        // A failed peek leaves the caller's pointer untouched, here still null.
        QVERIFY(fr == nullptr);
        QVERIFY(!q.isFull());
    } else if (scenario == "delEmpty") {
        // Dropping from an empty queue must not move either index away from 0.
        q.drop();
        QCOMPARE(q.getIndex(), 0);
        QCOMPARE(q.putIndex(), 0);
    } else if (scenario == "order") {
        fill(3);
        QVERIFY(q.peek(fr));
        QCOMPARE(fr->pts, 0);
        // drop removes the head slot but does not free the frame: the pointer from peek still owns
        // it, hence the av_frame_free that follows.
        q.drop();
        av_frame_free(&fr);
        drainExpect({1, 2});
    } else if (scenario == "grow") {
        // Wrap first so the free slot lands in the middle of the array.
        fill(15);
        // 15 in and 5 out leaves frames 5–14 at slots 5–14. The next 5 puts (pts 15–19) then go
        // into slots 0–4, so the ring is full with the put index at 5, equal to the get index.
        take({0, 1, 2, 3, 4});
        fill(5, 15);
        QVERIFY(q.isFull());
        const int put = q.putIndex();
        // grow inserts one free slot at the put index, shifting the older frames up by one. The
        // put index stays at 5, the get index moves to 6, and the capacity becomes 16.
        QVERIFY(q.grow());
        QCOMPARE(q.count(), 16);
        QVERIFY(!q.isFull());
        QCOMPARE(q.putIndex(), put);
        QCOMPARE(q.getIndex(), put + 1);
        AVFrame *f = makeFrame(20);
        // The new slot takes pts 20, and the ring is full again. Draining must then return 5 to 20
        // with nothing lost and nothing repeated.
        QVERIFY(q.put(f, false));
        QVERIFY(q.isFull());
        QList<int64_t> expected;
        for (int i = 5; i <= 20; ++i)
            expected << i;
        drainExpect(expected);
    } else if (scenario == "growWrapped") {
        int64_t next = 0;
        int64_t expectedNext = 0;
        // Six rounds of: fill, grow by one, take seven. Every grow happens with the ring wrapped
        // at a different place.
        for (int round = 0; round < 6; ++round) {
            while (!q.isFull())
                QVERIFY(q.put(makeFrame(next++), false));
            QVERIFY(q.grow());
            for (int i = 0; i < 7; ++i) {
                QVERIFY(q.get(fr, false));
                QCOMPARE(fr->pts, expectedNext++);
                av_frame_free(&fr);
            }
        }
        // 15 slots grown six times gives 21.
        QCOMPARE(q.count(), 21);
        while (q.get(fr, false)) {
            QCOMPARE(fr->pts, expectedNext++);
            av_frame_free(&fr);
        }
        // The final drain ends exactly where the puts ended, so every frame came out once and in
        // order.
        QCOMPARE(expectedNext, next);
    } else if (scenario == "clear") {
        g_framesFreed = 0;
        fill(7);
        q.clear();
        // clear releases each queued frame; all seven buffers went through countFree.
        QCOMPARE(g_framesFreed.load(), 7);
        QCOMPARE(q.putIndex(), 0);
        QCOMPARE(q.getIndex(), 0);
        QVERIFY(!q.peek(fr));
        // Clearing keeps the capacity and only resets the indices.
        QCOMPARE(q.count(), 15);
    } else if (scenario == "unblock") {
        fill(1);
        q.setUnblockGet(true);
        // With unblock-get set, a blocking get returns false even though a frame is waiting.
        QVERIFY(!q.get(fr, true));
        q.setUnblockGet(false);
        q.setUnblockPut(true);
        AVFrame *f = makeFrame(5);
        // With unblock-put set, a blocking put is refused although 14 slots are free.
        QVERIFY(!q.put(f, true));
        av_frame_free(&f);
        q.setUnblockPut(false);
        // Clearing both flags restores normal work, and the frame put before them is still there.
        drainExpect({0});
    } else if (scenario == "serial") {
        // The third argument is stored with the frame. The put on the next line omits it and so
        // stores 0, which the last get reports.
        QVERIFY(q.put(makeFrame(0), false, 3));
        QVERIFY(q.put(makeFrame(1), false));
        int serial = -1;
        // peek reports the head's serial without removing it; get reports the same serial when it
        // takes the frame.
        QVERIFY(q.peek(fr, &serial));
        QCOMPARE(serial, 3);
        QVERIFY(q.get(fr, false, &serial));
        QCOMPARE(fr->pts, 0);
        QCOMPARE(serial, 3);
        av_frame_free(&fr);
        QVERIFY(q.get(fr, false, &serial));
        QCOMPARE(serial, 0);
        av_frame_free(&fr);
    } else {
        QFAIL("unknown scenario");
    }
}

// Tests a put blocked on a full queue: once unblock-put is set and the waiters are woken, it
// returns false.
void TestPlayer::blockedPutReleasedByUnblock()
{
    std::atomic<bool> playing{true};
    FrameQueue q(playing, 15);
    for (int i = 0; i < 15; ++i)
        QVERIFY(q.put(makeFrame(i), false));
    std::atomic<int> result{-1};
    AVFrame *extra = makeFrame(15);
    // The producer thread blocks on the full ring. result stays −1 until put returns; it becomes 1
    // if put accepted the frame and 0 if put refused it.
    std::thread producer([&] { result = q.put(extra, true) ? 1 : 0; });
    QTest::qWait(100);
    QCOMPARE(result.load(), -1); // still blocked on the full ring
    // The flag is set before the wake-up, so the woken put finds it set and returns instead of
    // waiting again.
    q.setUnblockPut(true);
    q.wakeUpPut();
    producer.join();
    QCOMPARE(result.load(), 0);
    av_frame_free(&extra); // a refused Put leaves the frame with its owner
    q.setUnblockPut(false);
    q.clear();
}

// Tests that taking a frame from a full three-slot queue wakes a blocked put, which then appends
// its frame after the others.
void TestPlayer::blockedPutReleasedByGet()
{
    std::atomic<bool> playing{true};
    FrameQueue q(playing, 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY(q.put(makeFrame(i), false));
    std::atomic<int> result{-1};
    std::thread producer([&] { result = q.put(makeFrame(3), true) ? 1 : 0; });
    QTest::qWait(50);
    QCOMPARE(result.load(), -1);
    AVFrame *fr = nullptr;
    // The get frees a slot and must wake the producer; join would hang if it did not.
    QVERIFY(q.get(fr, false));
    QCOMPARE(fr->pts, 0);
    av_frame_free(&fr);
    producer.join();
    QCOMPARE(result.load(), 1);
    // The released put placed pts 3 after 1 and 2.
    for (int64_t pts : {1, 2, 3}) {
        QVERIFY(q.get(fr, false));
        QCOMPARE(fr->pts, pts);
        av_frame_free(&fr);
    }
}

void TestPlayer::blockedPutReleasedByInterrupt()
{
    // A seek request lets a reader stuck on a full queue go, without a
    // consumer having to make room.
    std::atomic<bool> playing{true};
    std::atomic<bool> seekRequested{false};
    // The third argument is the seek flag; when it is set, the queue's blocking put gives up.
    FrameQueue q(playing, 2, &seekRequested);
    for (int i = 0; i < 2; ++i)
        QVERIFY(q.put(makeFrame(i), false));
    std::atomic<int> result{-1};
    AVFrame *extra = makeFrame(2);
    std::thread producer([&] { result = q.put(extra, true) ? 1 : 0; });
    QTest::qWait(50);
    QCOMPARE(result.load(), -1);
    seekRequested = true;
    // Setting the flag alone is not enough: the sleeping put has to be woken to see it.
    q.wakeUpPut();
    producer.join();
    QCOMPARE(result.load(), 0);
    av_frame_free(&extra);
    // Frees the two frames still queued.
    q.clear();
}

// ---- picture fitting -----------------------------------------------------

void TestPlayer::fitRect_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("sarNum");
    QTest::addColumn<int>("sarDen");
    QTest::addColumn<QRect>("expected");
    // 1920×1080 is wider than the 319×200 pane, so width decides. Height 319·1080/1920 = 179.4
    // becomes 179, and y = (200−179)/2 = 10.
    QTest::newRow("1080p square samples") << 319 << 200 << 1920 << 1080 << 1 << 1 << QRect(0, 10, 319, 179);
    // Display shape 720·16 / (576·15) = 4:3, so height decides. Width 200·4/3 = 266.7 becomes 266,
    // and x = (319−266)/2 = 26.
    QTest::newRow("PAL 16:15") << 319 << 200 << 720 << 576 << 16 << 15 << QRect(26, 0, 266, 200);
    // A 0/0 ratio is treated as 1:1, and 640×480 is also 4:3, hence the same rectangle as the PAL
    // row.
    QTest::newRow("unknown ratio counts square") << 319 << 200 << 640 << 480 << 0 << 0 << QRect(26, 0, 266, 200);
    // Width 200·1080/1920 = 112.5 becomes 112, and x = (319−112)/2 = 103.
    QTest::newRow("portrait") << 319 << 200 << 1080 << 1920 << 1 << 1 << QRect(103, 0, 112, 200);
    // With a zero frame dimension, the rectangle keeps the sentinel 7,7,7,7 it was given.
    QTest::newRow("zero size leaves rect") << 319 << 200 << 0 << 480 << 1 << 1 << QRect(7, 7, 7, 7);
}

void TestPlayer::fitRect()
{
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, sarNum);
    QFETCH(int, sarDen);
    QFETCH(QRect, expected);
    // The sentinel values show whether fitVideoRect wrote to the rectangle at all.
    SDL_Rect r{7, 7, 7, 7};
    PlayerControl::fitVideoRect(W, H, w, h, AVRational{sarNum, sarDen}, r);
    QCOMPARE(QRect(r.x, r.y, r.w, r.h), expected);
}

void TestPlayer::sampleAspectRatio_data()
{
    QTest::addColumn<int>("streamNum");
    QTest::addColumn<int>("streamDen");
    QTest::addColumn<int>("frameNum");
    QTest::addColumn<int>("frameDen");
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("den");
    // The stream's 32/30 wins over the frame's ratio and comes back reduced to 16/15.
    QTest::newRow("stream wins") << 32 << 30 << 4 << 3 << 16 << 15;
    // A stream numerator of 0 means unset, so the frame's ratio is used.
    QTest::newRow("frame when stream unset") << 0 << 1 << 64 << 45 << 64 << 45;
    // A negative stream ratio and a 0/0 frame ratio both count as unknown, which comes back as
    // 0/1.
    QTest::newRow("negative counts unset") << -1 << 1 << 0 << 0 << 0 << 1;
}

void TestPlayer::sampleAspectRatio()
{
    QFETCH(int, streamNum);
    QFETCH(int, streamDen);
    QFETCH(int, frameNum);
    QFETCH(int, frameDen);
    QFETCH(int, num);
    QFETCH(int, den);
    AVStream stream{};
    stream.sample_aspect_ratio = AVRational{streamNum, streamDen};
    AVFrame *frame = av_frame_alloc();
    frame->sample_aspect_ratio = AVRational{frameNum, frameDen};
    // No format context is passed; the stream and the frame alone must decide.
    const AVRational r = PlayerControl::guessSampleAspectRatio(nullptr, &stream, frame);
    av_frame_free(&frame);
    QCOMPARE(r.num, num);
    QCOMPARE(r.den, den);
}

void TestPlayer::decodeReduction_data()
{
    QTest::addColumn<QString>("decoder");
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<int>("lowres");
    QTest::addColumn<int>("skipLoopFilter");
    // 1920×1080 fitted into the 319×200 pane is 319×179 (see fitRect).
    const QSize pane1080(319, 179);
    // H.264 and HEVC rows expect no lowres; they skip the loop filter instead.
    QTest::newRow("1080p H.264 in the side pane") << "h264" << QSize(1920, 1080) << pane1080 << 0 << int(AVDISCARD_ALL);
    QTest::newRow("1080p HEVC in the side pane") << "hevc" << QSize(1920, 1080) << pane1080 << 0 << int(AVDISCARD_ALL);
    // Halving twice gives 480×270, still at least 319×179; a third halving gives 240 < 319, so 2
    // is the most allowed.
    QTest::newRow("1080p MPEG-2: quarter size")
        << "mpeg2video" << QSize(1920, 1080) << pane1080 << 2 << int(AVDISCARD_DEFAULT);
    // One halving gives 360×288, at least 266×200; a second gives 180 < 266.
    QTest::newRow("PAL MPEG-4 (16:15): half size")
        << "mpeg4" << QSize(720, 576) << QSize(266, 200) << 1 << int(AVDISCARD_DEFAULT);
    // Three halvings give 512×270, at least 319×168; a fourth gives 256 < 319.
    QTest::newRow("JPEG 2000: never below the shown size")
        << "jpeg2000" << QSize(4096, 2160) << QSize(319, 168) << 3 << int(AVDISCARD_DEFAULT);
    // 638×358 is exactly twice the pane, and that is not enough to leave out the loop filter.
    QTest::newRow("exactly half: all of it") << "h264" << QSize(638, 358) << pane1080 << 0 << int(AVDISCARD_DEFAULT);
    QTest::newRow("large pane: all of it")
        << "mpeg2video" << QSize(1920, 1080) << QSize(1280, 720) << 0 << int(AVDISCARD_DEFAULT);
    QTest::newRow("VP9: nothing to leave out") << "vp9" << QSize(1920, 1080) << pane1080 << 0 << int(AVDISCARD_DEFAULT);
    // With no decoder, the result is the default: no lowres, default loop filter.
    QTest::newRow("no decoder") << "" << QSize(1920, 1080) << pane1080 << 0 << int(AVDISCARD_DEFAULT);
}

void TestPlayer::decodeReduction()
{
    QFETCH(QString, decoder);
    QFETCH(QSize, source);
    QFETCH(QSize, shown);
    QFETCH(int, lowres);
    QFETCH(int, skipLoopFilter);
    const AVCodec *codec = decoder.isEmpty() ? nullptr : avcodec_find_decoder_by_name(qPrintable(decoder));
    QVERIFY(decoder.isEmpty() || codec);
    const DecodeReduction r =
        DecodeReduction::forPicture(codec, source.width(), source.height(), shown.width(), shown.height());
    QCOMPARE(r.lowres, lowres);
    QCOMPARE(r.skipLoopFilter, skipLoopFilter);
    // pack and unpack must round-trip every result, so a value can be carried packed and read back
    // unchanged.
    QCOMPARE(DecodeReduction::unpack(r.pack()), r);
}

// ---- properties ----------------------------------------------------------

void TestPlayer::defaults()
{
    PlayerControl p;
    QCOMPARE(p.url(), QString());
    // These are the defaults a fresh control must report before any file is set.
    QCOMPARE(p.videoTimeCheck(), 15);
    QCOMPARE(p.badFrameTolerance(), 20.0);
    QVERIFY(!p.isMuted());
    QVERIFY(!p.audioDisabled());
    QVERIFY(!p.videoDisabled());
    QCOMPARE(p.maxAudioFrames(), 250);
    p.setMaxAudioFrames(0);
    // Zero and negative limits are ignored, so the limit stays 250.
    p.setMaxAudioFrames(-3);
    QCOMPARE(p.maxAudioFrames(), 250);
    QCOMPARE(p.lastErrorString(), QString());
    QVERIFY(!p.isPlaying());
    QVERIFY(!p.isPaused());
    // −1 for duration and position means nothing is open.
    QCOMPARE(p.duration(), -1);
    QCOMPARE(p.position(), -1);
    QVERIFY(p.renderer() == nullptr);
    QVERIFY(!p.hasAudio());
    QVERIFY(!p.hasVideo());
    // Everything that needs a file is harmless without one.
    p.pause();
    p.resume();
    p.seek(0);
    p.stop();
    QVERIFY(!p.isPlaying());
}

void TestPlayer::rendererChoice()
{
    // Xvfb has OpenGL only on the processor (llvmpipe): SDL's software
    // renderer draws instead, unless SDL_RENDER_DRIVER names one (CTest runs
    // this program once more with "opengl").
    SDL_RendererInfo info{};
    // SDL returns 0 on success; the renderer was made on the first paint in initTestCase.
    QCOMPARE(sdl().SDL_GetRendererInfo(m_player->renderer(), &info), 0);
    const QString expected = qEnvironmentVariable("SDL_RENDER_DRIVER", QStringLiteral("software"));
    QCOMPARE(QString::fromUtf8(info.name), expected);
}

void TestPlayer::badFrameTolerance_data()
{
    QTest::addColumn<int>("jumpSeconds");
    QTest::addColumn<bool>("shown");
    // After one second the timestamps leap ahead of the picture-only clock.
    QTest::newRow("25 s ahead: discarded") << 25 << false;
    QTest::newRow("2 s ahead: waits") << 2 << true;
}

void TestPlayer::badFrameTolerance()
{
    QFETCH(int, jumpSeconds);
    QFETCH(bool, shown);
    // 2 s at 25 fps. From frame 25 on, gte(N,25) is 1, so each later frame's timestamp moves
    // forward by jumpSeconds.
    const QString file = QsTest::media(QStringLiteral("jump-%1s.mkv").arg(jumpSeconds),
                                       {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=2", "-vf",
                                        QStringLiteral("setpts=PTS+gte(N\\,25)*%1/TB").arg(jumpSeconds), "-c:v",
                                        "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    QVERIFY(!file.isEmpty());
    m_player->setUrl(file);
    QVERIFY(m_player->play());
    int64_t highest = -1;
    QElapsedTimer t;
    t.start();
    // Samples the position every 10 ms until end of file, with a 10 s limit, keeping the highest
    // value seen.
    while (m_eofCount == 0 && t.elapsed() < 10000) {
        highest = qMax(highest, m_player->position());
        QTest::qWait(10);
    }
    QCOMPARE(m_eofCount, 1);
    if (shown) {
        // The second half runs from 1+jump to 2+jump s, so for a 2 s jump the position must reach
        // 3000. The wait must also last at least 3500 ms, which rules out frames shown early.
        QVERIFY2(highest >= 1000 * jumpSeconds + 1000, qPrintable(QString::number(highest)));
        QVERIFY(t.elapsed() >= 1000 * jumpSeconds + 1500); // it waited for them
    } else {
        // With the 25 s jump above the default tolerance of 20, the later frames are dropped and
        // the position never reaches the second second.
        QVERIFY2(highest < 1000, qPrintable(QString::number(highest)));
    }
}

// ---- opening -------------------------------------------------------------

void TestPlayer::playFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("already playing") << "twice"
                                     << "The player already started.";
    QTest::newRow("no usable stream") << "subtitles"
                                      << "There was no video- and audiostream found.";
    QTest::newRow("garbage file") << "garbage"
                                  << "avformat_open_input: -";
    // Both file errors are checked by prefix, so the error code after the minus sign is not tied
    // to one value.
    QTest::newRow("missing file") << "missing"
                                  << "avformat_open_input: -";
}

void TestPlayer::playFailures()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    const QString dir = QsTest::scratchDir();
    // Cleared first, so a message left by an earlier test cannot satisfy startsWith.
    m_player->setLastErrorString(QString());
    if (kind == "twice") {
        m_player->setUrl(QsTest::videoWithAudio(2.0));
        QVERIFY(m_player->play());
        // The second play() is refused, and the first playback must keep running.
        QVERIFY(!m_player->play());
        // The running playback is untouched.
        QVERIFY(m_player->isPlaying());
        QVERIFY(m_player->duration() > 0);
    } else {
        QString path;
        if (kind == "subtitles") {
            path = dir + "/only-subtitles.srt";
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("1\n00:00:00,000 --> 00:00:01,000\nHello\n\n2\n00:00:01,000 --> 00:00:02,000\nWorld\n");
        } else if (kind == "garbage") {
            path = dir + "/garbage.mkv";
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QByteArray junk(4096, '\0');
            for (int i = 0; i < junk.size(); ++i)
                junk[i] = char((i * 7919 + 13) % 251);
            f.write(junk);
        } else {
            path = dir + "/no-such-file.mkv";
        }
        m_player->setUrl(path);
        const int progressBefore = m_progressCount;
        QVERIFY(!m_player->play());
        QVERIFY(!m_player->isPlaying());
        QCOMPARE(m_player->duration(), -1);
        QCOMPARE(m_player->position(), -1);
        QVERIFY(m_progressCount > progressBefore); // the failure stops the control
    }
    QVERIFY2(m_player->lastErrorString().startsWith(expected), qPrintable(m_player->lastErrorString()));
}

void TestPlayer::playNeverPainted()
{
    // This control is never shown, so it has no renderer.
    PlayerControl hidden;
    hidden.setUrl(QsTest::videoWithAudio(2.0));
    hidden.setLastErrorString(QStringLiteral("before"));
    // play() refuses without touching the error string, so "before" survives.
    QVERIFY(!hidden.play());
    QCOMPARE(hidden.lastErrorString(), QStringLiteral("before"));
    QVERIFY(!hidden.isPlaying());
}

// ---- playback ------------------------------------------------------------

void TestPlayer::playFollowsWallClock()
{
    const QString file = QsTest::videoWithAudio(5.0);
    QVERIFY(!file.isEmpty());
    m_player->setUrl(file);
    QVERIFY2(m_player->play(), qPrintable(m_player->lastErrorString()));
    QVERIFY(m_player->hasVideo());
    QVERIFY(m_player->hasAudio());
    // The 5 s clip must report a duration within 100 ms of 5000.
    QVERIFY(qAbs(m_player->duration() - 5000) < 100);

    // Measured once the start is behind, over 2.5 s of steady playback.
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > 500, 5000);
    QElapsedTimer wall;
    wall.start();
    const int64_t p0 = m_player->position();
    QTest::qWait(2500);
    const int64_t p1 = m_player->position();
    const double media = double(p1 - p0);
    const double elapsed = double(wall.elapsed());
    // Media time must follow wall time within 10 %: over 2500 ms of wall time, anywhere from 2250
    // to 2750 ms of media.
    QVERIFY2(qAbs(media - elapsed) <= 0.10 * elapsed,
             qPrintable(QStringLiteral("media %1 ms in %2 ms").arg(media).arg(elapsed)));

    QVERIFY(waitForEof(8000));
    QTest::qWait(300); // later end-of-file requests must not raise it again
    QCOMPARE(m_eofCount, 1);
    QVERIFY(!m_player->isPlaying());
    // After end of file the control is idle again and reports −1 for both values.
    QCOMPARE(m_player->duration(), -1);
    QCOMPARE(m_player->position(), -1);
}

void TestPlayer::seekToMiddle()
{
    m_player->setUrl(QsTest::videoWithAudio(5.0));
    QVERIFY(m_player->play());
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > 0, 5000);
    m_player->seek(2500);
    QElapsedTimer t;
    t.start();
    // Polls every 2 ms until the seek is done and a position is known, for at most 5 s.
    while ((m_player->position() < 0 || m_player->isSeeking()) && t.elapsed() < 5000)
        QTest::qWait(2);
    const int64_t pos = m_player->position();
    // A new position must lie within 100 ms of the 2500 ms target.
    QVERIFY2(qAbs(pos - 2500) <= 100, qPrintable(QString::number(pos)));
    QVERIFY(m_player->isPlaying());
    // Playback goes on from there to the end.
    QVERIFY(waitForEof(8000));
    QCOMPARE(m_eofCount, 1);
}

void TestPlayer::seekOutsideRangeIgnored()
{
    // With no file open, seek must do nothing and must not fail.
    m_player->seek(1000); // idle: nothing happens
    m_player->setUrl(QsTest::videoWithAudio(5.0));
    QVERIFY(m_player->play());
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > 200, 5000);
    m_player->pause();
    const int64_t held = m_player->position();
    m_player->seek(-1);
    // Targets below 0 or past the duration are ignored, so the paused position does not move.
    m_player->seek(m_player->duration() + 1);
    QCOMPARE(m_player->position(), held);
    // Exactly the end is a valid target and reaches the end of the file.
    m_player->resume();
    // A seek to exactly the duration is accepted and ends in end of file.
    m_player->seek(m_player->duration());
    QVERIFY(waitForEof(5000));
    QVERIFY(!m_player->isPlaying());
}

void TestPlayer::laterSeekReplacesEarlier()
{
    m_player->setUrl(QsTest::videoWithAudio(5.0));
    QVERIFY(m_player->play());
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > 0, 15000);
    // Both return at once; the reader goes where the last one points.
    m_player->seek(1000);
    // The second seek comes before the first is served, so only 3500 ms counts.
    m_player->seek(3500);
    QVERIFY(m_player->isSeeking());
    QTRY_VERIFY_WITH_TIMEOUT(!m_player->isSeeking() && m_player->position() >= 0, 15000);
    const int64_t pos = m_player->position();
    // The lower bound allows 100 ms before the target; the upper bound allows about a second of
    // playback after it.
    QVERIFY2(pos >= 3400 && pos < 4500, qPrintable(QString::number(pos)));
    QVERIFY(m_player->isPlaying());
}

void TestPlayer::pauseHoldsPosition()
{
    m_player->setUrl(QsTest::videoWithAudio(5.0));
    QVERIFY(m_player->play());
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > 300, 5000);
    m_player->pause();
    QVERIFY(m_player->isPaused());
    // The 50 ms wait lets the last picture settle before the held position is read.
    QTest::qWait(50);
    const int64_t held = m_player->position();
    QTest::qWait(600);
    QCOMPARE(m_player->position(), held);

    // A seek while paused shows one picture of the new place and stays paused.
    m_player->seek(3000);
    // One picture of the new place must arrive while still paused.
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() >= 2900, 5000);
    QTest::qWait(300); // the picture follows the silent sound that carries it
    const int64_t shown = m_player->position();
    // Paused, at most about 100 ms past the target may be reached.
    QVERIFY(shown <= 3100);
    QTest::qWait(500);
    QCOMPARE(m_player->position(), shown);
    QVERIFY(m_player->isPaused());

    m_player->resume();
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > shown + 300, 5000);
}

void TestPlayer::playsToEnd_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("sound only") << "audio";
    QTest::newRow("pictures only") << "video";
    QTest::newRow("video played as sound only") << "disableVideo";
    QTest::newRow("video played without sound") << "disableAudio";
    QTest::newRow("non-ASCII file name") << "unicode";
}

void TestPlayer::playsToEnd()
{
    QFETCH(QString, kind);
    QString file;
    if (kind == "audio")
        file = QsTest::audioOnly(2.0);
    else if (kind == "video")
        file = QsTest::videoOnly(2.0);
    else
        file = QsTest::videoWithAudio(2.0);
    QVERIFY(!file.isEmpty());
    if (kind == "unicode") {
        // A name with Latin, Cyrillic and CJK letters checks that the path reaches the demuxer
        // intact.
        const QString copy = QsTest::scratchDir() + QStringLiteral("/vidéo кино 映画.mkv");
        // QFile::copy does not overwrite, so a copy left by an earlier run is removed first.
        QFile::remove(copy);
        QVERIFY(QFile::copy(file, copy));
        file = copy;
    }
    m_player->setVideoDisabled(kind == "disableVideo");
    m_player->setAudioDisabled(kind == "disableAudio");
    m_player->setUrl(file);
    QVERIFY2(m_player->play(), qPrintable(m_player->lastErrorString()));
    // Disabling a stream must make the control report it as absent, just like a file that lacks
    // it.
    QCOMPARE(m_player->hasVideo(), kind != "audio" && kind != "disableVideo");
    QCOMPARE(m_player->hasAudio(), kind != "video" && kind != "disableAudio");
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > 1000, 5000);
    QVERIFY(waitForEof(6000));
    QTest::qWait(200);
    QCOMPARE(m_eofCount, 1);
    QVERIFY(!m_player->isPlaying());
}

void TestPlayer::resumeWithoutSoundHasNoJump()
{
    m_player->setUrl(QsTest::videoOnly(5.0));
    QVERIFY(m_player->play());
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > 500, 5000);
    m_player->pause();
    QTest::qWait(50);
    const int64_t held = m_player->position();
    // After an 800 ms pause, a clock that kept running would jump by about that much; at most 300
    // ms ahead is allowed.
    QTest::qWait(800);
    m_player->resume();
    QTest::qWait(100);
    // The picture-only clock restarts at the next frame: no leap over the pause.
    const int64_t after = m_player->position();
    QVERIFY2(after >= held && after <= held + 300, qPrintable(QStringLiteral("%1 -> %2").arg(held).arg(after)));
}

void TestPlayer::audioTrackChoice_data()
{
    QTest::addColumn<int>("track");
    QTest::addColumn<int>("expectedStream");
    // Streams in file order: 0 video, 1 and 2 audio.
    QTest::newRow("best") << -1 << 1;
    // Track 1 counts among audio tracks only, so it maps to stream 2.
    QTest::newRow("second audio track") << 1 << 2;
    // A track that does not exist plays the picture alone, without sound.
    QTest::newRow("no such track: picture only") << 5 << -1;
}

void TestPlayer::audioTrackChoice()
{
    QFETCH(int, track);
    QFETCH(int, expectedStream);
    const QString file =
        QsTest::media(QStringLiteral("two-tracks.mkv"),
                      {"-f",      "lavfi",     "-i",       "testsrc2=size=160x120:rate=25:duration=2",
                       "-f",      "lavfi",     "-i",       "sine=frequency=440:sample_rate=44100:duration=2",
                       "-f",      "lavfi",     "-i",       "sine=frequency=880:sample_rate=48000:duration=2",
                       "-map",    "0",         "-map",     "1",
                       "-map",    "2",         "-c:v",     "libx264",
                       "-preset", "ultrafast", "-pix_fmt", "yuv420p",
                       "-c:a",    "aac"});
    QVERIFY(!file.isEmpty());
    m_player->setUrl(file);
    QVERIFY(m_player->play(track));
    QCOMPARE(m_player->selectedVideoStream(), 0);
    QCOMPARE(m_player->selectedAudioStream(), expectedStream);
    QCOMPARE(m_player->hasAudio(), expectedStream >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > 300, 5000);
}

void TestPlayer::stopDuringPlaybackAndTwice()
{
    m_player->setUrl(QsTest::videoWithAudio(5.0));
    QVERIFY(m_player->play());
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > 200, 5000);
    m_progressCount = 0;
    m_player->stop();
    QVERIFY(!m_player->isPlaying());
    QCOMPARE(m_player->position(), -1);
    m_player->stop();
    // stopped comes on both calls, even though the second found nothing playing.
    QCOMPARE(m_progressCount, 2);
    QTest::qWait(200);
    // A stop is not an end of file, so the end-of-file counter stays at 0.
    QCOMPARE(m_eofCount, 0);
    // Stop while paused, and a fresh start afterwards.
    QVERIFY(m_player->play());
    m_player->pause();
    m_player->stop();
    QVERIFY(!m_player->isPlaying());
    QVERIFY(!m_player->isPaused());
    // After a stop while paused, a new start must work as usual.
    QVERIFY(m_player->play());
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > 200, 5000);
}

void TestPlayer::screenshotShowsColourBars()
{
    const QString file = QsTest::colourBars();
    QVERIFY(!file.isEmpty());
    m_player->setUrl(file);
    QVERIFY(m_player->play());
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > 500, 5000);
    QScreen *screen = m_player->screen();
    const auto grab = [&] {
        return screen->grabWindow(m_player->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    // On a loaded machine the first picture may reach the window after the
    // clock has moved on: wait for it rather than for a fixed time.
    QTRY_VERIFY_WITH_TIMEOUT(grab().pixelColor(19, 100).lightness() > 200, 5000);
    m_player->pause();
    QTest::qWait(100);

    const QImage shot = grab();
    QCOMPARE(shot.size(), QSize(319, 200));
    // 640×360 fits as 319×179 at (0, 10); white, then seven bars at 75 %.
    const QList<QColor> bars = {QColor(255, 255, 255), QColor(191, 191, 0), QColor(0, 191, 191), QColor(0, 191, 0),
                                QColor(191, 0, 191),   QColor(191, 0, 0),   QColor(0, 0, 191),   QColor(0, 0, 0)};
    auto near = [](QColor a, QColor b, int tol) {
        return qAbs(a.red() - b.red()) <= tol && qAbs(a.green() - b.green()) <= tol && qAbs(a.blue() - b.blue()) <= tol;
    };
    for (int i = 0; i < bars.size(); ++i) {
        // The centre of bar i: i = 0 gives x 19, and i = 7 gives 7.5·319/8 = 299.
        const int x = int((i + 0.5) * 319 / 8);
        // Rows 30, 100 and 170 all lie inside the picture's rows 10 to 188.
        for (int y : {30, 100, 170}) {
            const QColor got = shot.pixelColor(x, y);
            QVERIFY2(near(got, bars[i], 40),
                     qPrintable(QStringLiteral("bar %1 at (%2,%3): %4").arg(i).arg(x).arg(y).arg(got.name())));
        }
    }
    // Outside the fitted rectangle: the draw colour.
    for (int y : {3, 196})
        QVERIFY2(near(shot.pixelColor(160, y), QColor(26, 33, 44), 8), qPrintable(shot.pixelColor(160, y).name()));

    // Stopped, without "background.png" at hand, the control shows the plain draw colour.
    QVERIFY(!QFileInfo::exists(QStringLiteral("background.png")));
    m_player->stop();
    QTest::qWait(100);
    const QImage idle = grab();
    // The centre and two points near the edges all show the draw colour.
    for (const QPoint &pt : {QPoint(160, 100), QPoint(20, 100), QPoint(300, 180)})
        QVERIFY2(near(idle.pixelColor(pt), QColor(26, 33, 44), 8), qPrintable(idle.pixelColor(pt).name()));

    // With the picture in the current folder, a new control shows it centred.
    const QString source = qEnvironmentVariable("QS_SOURCE_DIR") + QStringLiteral("/resources/background.png");
    // The picture is copied into the current folder so that the new control finds it, and removed
    // again at the end.
    QVERIFY(QFile::copy(source, QStringLiteral("background.png")));
    {
        // A fresh control is needed, because the existing one was made before the picture was
        // there.
        QWidget host;
        host.resize(319, 200);
        auto *second = new PlayerControl(&host);
        second->setGeometry(0, 0, 319, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTRY_VERIFY(second->renderer() != nullptr);
        QTest::qWait(100);
        const QImage pic = screen->grabWindow(second->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        // The play symbol's orange lies in the middle; the corners keep the draw colour.
        QVERIFY2(near(pic.pixelColor(162, 87), QColor(230, 120, 60), 40), qPrintable(pic.pixelColor(162, 87).name()));
        QVERIFY(near(pic.pixelColor(5, 5), QColor(26, 33, 44), 8));
    }
    QFile::remove(QStringLiteral("background.png"));
}

void TestPlayer::resizeRefitsPicture()
{
    QWidget host;
    host.resize(319, 200);
    auto *player = new PlayerControl(&host);
    player->setGeometry(0, 0, 319, 200);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTRY_VERIFY(player->renderer() != nullptr);
    player->setUrl(QsTest::colourBars());
    QVERIFY(player->play());
    QTRY_VERIFY_WITH_TIMEOUT(player->position() > 300, 5000);

    // Wider than the picture's shape: 640×360 now fits as 355×200 at (22, 0).
    host.resize(400, 200);
    player->setGeometry(0, 0, 400, 200);
    QTest::qWait(300); // the next frames are drawn at the new size
    player->pause();
    QTest::qWait(100);
    const QImage shot = player->screen()->grabWindow(player->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), QSize(400, 200));
    auto near = [](QColor a, QColor b, int tol) {
        return qAbs(a.red() - b.red()) <= tol && qAbs(a.green() - b.green()) <= tol && qAbs(a.blue() - b.blue()) <= tol;
    };
    // x = 10 and x = 390 lie outside 22…376, in the draw colour.
    QVERIFY2(near(shot.pixelColor(10, 100), QColor(26, 33, 44), 8), qPrintable(shot.pixelColor(10, 100).name()));
    QVERIFY2(near(shot.pixelColor(390, 100), QColor(26, 33, 44), 8), qPrintable(shot.pixelColor(390, 100).name()));
    // x = 30 lies in the first bar, white; x = 368 lies in the last bar, black.
    QVERIFY2(near(shot.pixelColor(30, 100), QColor(255, 255, 255), 40), qPrintable(shot.pixelColor(30, 100).name()));
    QVERIFY2(near(shot.pixelColor(368, 100), QColor(0, 0, 0), 40), qPrintable(shot.pixelColor(368, 100).name()));
    player->stop();
}

void TestPlayer::plainPictureWithoutSoundDevice()
{
    // Run by CTest a second time with a sound driver that does not exist.
    if (PlayerControl::sdlAudioReady())
        QSKIP("a sound device is available in this run");
    m_player->setUrl(QsTest::videoWithAudio(2.0));
    QVERIFY2(m_player->play(), qPrintable(m_player->lastErrorString()));
    QVERIFY(m_player->hasVideo());
    // The sound stream is left out, and the picture plays alone to the end.
    QVERIFY(!m_player->hasAudio());
    QVERIFY(waitForEof(6000));
    QCOMPARE(m_eofCount, 1);
    // A file of sound alone has nothing left to play.
    m_player->setUrl(QsTest::audioOnly(2.0));
    // A file with sound alone has no stream left to play, so play() fails with SDL's audio error.
    QVERIFY(!m_player->play());
    QVERIFY(m_player->lastErrorString().startsWith(QStringLiteral("SDL_OpenAudio: ")));
}

QS_TEST_MAIN(TestPlayer)
#include "tst_player.moc"
