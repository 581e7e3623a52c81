// The player's sources built with AddressSanitizer: one short play, seek,
// pause and stop cycle over every thread the player runs (reader, sound
// device, display), plus a producer and consumer on one queue.

#include "testsupport.h"

#include "player/playercontrol.h"

#include <thread>

class TestPlayerAsan : public QObject
{
    Q_OBJECT

private slots:
    void queueAcrossThreads();
    void playSeekStopCycle();
};

void TestPlayerAsan::queueAcrossThreads()
{
    std::atomic<bool> playing{true};
    FrameQueue q(playing, 4);
    std::thread producer([&] {
        for (int i = 0; i < 2000; ++i) {
            AVFrame *f = av_frame_alloc();
            f->pts = i;
            if (!q.put(f, true)) {
                av_frame_free(&f);
                return;
            }
        }
    });
    int64_t expected = 0;
    while (expected < 2000) {
        AVFrame *f = nullptr;
        if (q.get(f, false)) {
            QCOMPARE(f->pts, expected++);
            av_frame_free(&f);
        } else if (expected % 97 == 0 && q.isFull()) {
            q.grow();
        }
    }
    producer.join();
}

void TestPlayerAsan::playSeekStopCycle()
{
    QWidget host;
    host.resize(319, 200);
    auto *player = new PlayerControl(&host);
    player->setGeometry(0, 0, 319, 200);
    int eofs = 0;
    QObject::connect(player, &PlayerControl::endOfFile, [&] { ++eofs; });
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTRY_VERIFY(player->outputReady());

    player->setUrl(QsTest::videoWithAudio(3.0));
    for (int round = 0; round < 2; ++round) {
        QVERIFY2(player->play(), qPrintable(player->lastErrorString()));
        QTRY_VERIFY_WITH_TIMEOUT(player->position() > 200, 5000);
        player->seek(1500);
        QTest::qWait(200);
        player->pause();
        player->seek(500);
        QTest::qWait(200);
        player->resume();
        QTest::qWait(200);
        player->stop();
        player->stop();
    }
    // Once to the end, where the display and the sound device both report it.
    QVERIFY(player->play());
    player->seek(2500);
    QTRY_VERIFY_WITH_TIMEOUT(eofs > 0, 8000);
    QVERIFY(!player->isPlaying());
}

QS_TEST_MAIN(TestPlayerAsan)
#include "tst_player_asan.moc"
