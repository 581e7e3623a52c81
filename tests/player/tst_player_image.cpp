// The preview on a platform without an X11 window for SDL (offscreen here):
// the widget scales each due frame itself and paints it as an image. Sound,
// clocks, seeking and the end of the file are those of the SDL output; what
// the widget shows is checked with QWidget::grab. Also the lighter decoding
// for a small pane, whose pictures are easiest to check here.

#include "playerhost.h"
#include "testsupport.h"

#include "player/playercontrol.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QVBoxLayout>

namespace {

const QColor DrawColour(26, 33, 44);

bool near(QColor a, QColor b, int tol)
{
    return qAbs(a.red() - b.red()) <= tol && qAbs(a.green() - b.green()) <= tol && qAbs(a.blue() - b.blue()) <= tol;
}

// Checks the eight bars (white, then seven at 75 %) inside `rect` of `shot`,
// and the draw colour just outside it where there is room.
QString barsProblem(const QImage &shot, const QRect &rect)
{
    static const QList<QColor> bars = {QColor(255, 255, 255), QColor(191, 191, 0), QColor(0, 191, 191),
                                       QColor(0, 191, 0),     QColor(191, 0, 191), QColor(191, 0, 0),
                                       QColor(0, 0, 191),     QColor(0, 0, 0)};
    for (int i = 0; i < bars.size(); ++i) {
        const int x = rect.x() + int((i + 0.5) * rect.width() / 8);
        for (double f : {0.15, 0.5, 0.85}) {
            const int y = rect.y() + int(f * rect.height());
            const QColor got = shot.pixelColor(x, y);
            if (!near(got, bars[i], 40))
                return QStringLiteral("bar %1 at (%2,%3): %4").arg(i).arg(x).arg(y).arg(got.name());
        }
    }
    QList<QPoint> outside;
    if (rect.top() >= 3)
        outside << QPoint(rect.center().x(), rect.top() - 3);
    if (rect.bottom() + 3 < shot.height())
        outside << QPoint(rect.center().x(), rect.bottom() + 3);
    if (rect.left() >= 3)
        outside << QPoint(rect.left() - 3, rect.center().y());
    if (rect.right() + 3 < shot.width())
        outside << QPoint(rect.right() + 3, rect.center().y());
    for (const QPoint &pt : outside)
        if (!near(shot.pixelColor(pt), DrawColour, 8))
            return QStringLiteral("outside at (%1,%2): %3").arg(pt.x()).arg(pt.y()).arg(shot.pixelColor(pt).name());
    return {};
}

QString barsWithKeyFrames(const QString &codec)
{
    // A key frame every second, so a change of decoding is taken up soon.
    QStringList quality =
        codec == QLatin1String("libx264") ? QStringList{"-preset", "ultrafast", "-qp", "0"} : QStringList{"-q:v", "2"};
    return QsTest::media(QStringLiteral("bars-%1-g25.mkv").arg(codec),
                         QStringList{"-f", "lavfi", "-i", "pal75bars=size=640x360:rate=25:duration=4", "-f", "lavfi",
                                     "-i", "sine=frequency=440:sample_rate=48000:duration=4", "-c:v", codec, "-g", "25",
                                     "-pix_fmt", "yuv420p"}
                             + quality + QStringList{"-c:a", "aac", "-ac", "2", "-shortest"});
}

} // namespace

class TestPlayerImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void imageOutputChosen();
    void playNeverPainted();
    void idleShowsDrawColour();
    void barsInFittedRect_data();
    void barsInFittedRect();
    void seekAndEndOfFile_data();
    void seekAndEndOfFile();
    void seekWhilePausedShowsOnePicture();
    void resizeRefitsPicture();
    void idlePictureCentred();
    void smallPaneDecodesLess_data();
    void smallPaneDecodesLess();

private:
    QImage grab() const { return m_player->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    bool waitForEof(int timeoutMs);
    bool waitForPicture(int64_t minPosition, int timeoutMs);

    QWidget *m_host = nullptr;
    PlayerControl *m_player = nullptr;
    int m_eofCount = 0;
};

void TestPlayerImage::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    m_player = PlayerHost::create(m_host);
    connect(m_player, &PlayerControl::endOfFile, this, [this] { ++m_eofCount; });
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
    QVERIFY2(PlayerControl::sdlReady(), qPrintable(PlayerControl::sdlStartupError()));
    QTRY_VERIFY(m_player->outputReady());
}

void TestPlayerImage::cleanupTestCase()
{
    delete m_host;
}

void TestPlayerImage::init()
{
    m_eofCount = 0;
}

void TestPlayerImage::cleanup()
{
    m_player->stop();
}

bool TestPlayerImage::waitForEof(int timeoutMs)
{
    return PlayerHost::waitForCount(m_eofCount, timeoutMs);
}

bool TestPlayerImage::waitForPicture(int64_t minPosition, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while ((m_player->position() < minPosition || m_player->pictureTiming().shown == 0) && t.elapsed() < timeoutMs)
        QTest::qWait(10);
    return m_player->position() >= minPosition;
}

void TestPlayerImage::imageOutputChosen()
{
    QCOMPARE(PlayerControl::videoOutput(), PlayerControl::VideoOutput::Image);
    // Painted by Qt like any widget, through the backing store: no painting
    // on screen, no native window of its own.
    QVERIFY(!m_player->testAttribute(Qt::WA_PaintOnScreen));
    QVERIFY(!m_player->testAttribute(Qt::WA_NativeWindow));
    QVERIFY(m_player->renderer() == nullptr);
}

void TestPlayerImage::playNeverPainted()
{
    PlayerControl hidden;
    hidden.setUrl(QsTest::videoWithAudio(2.0));
    hidden.setLastErrorString(QStringLiteral("before"));
    QVERIFY(!hidden.outputReady());
    QVERIFY(!hidden.play());
    QCOMPARE(hidden.lastErrorString(), QStringLiteral("before"));
}

void TestPlayerImage::idleShowsDrawColour()
{
    const QImage idle = grab();
    QCOMPARE(idle.size(), QSize(319, 200));
    for (const QPoint &pt : {QPoint(0, 0), QPoint(160, 100), QPoint(318, 199)})
        QVERIFY2(near(idle.pixelColor(pt), DrawColour, 2), qPrintable(idle.pixelColor(pt).name()));
}

void TestPlayerImage::barsInFittedRect_data()
{
    QTest::addColumn<bool>("withAudio");
    QTest::newRow("pictures only, wall clock") << false;
    QTest::newRow("with sound, audio clock") << true;
}

void TestPlayerImage::barsInFittedRect()
{
    QFETCH(bool, withAudio);
    const QString file = QsTest::colourBars(4.0, withAudio);
    QVERIFY(!file.isEmpty());
    m_player->setUrl(file);
    QVERIFY2(m_player->play(), qPrintable(m_player->lastErrorString()));
    QCOMPARE(m_player->hasAudio(), withAudio);
    QVERIFY(waitForPicture(500, 5000));
    m_player->pause();
    QTest::qWait(50);

    // 640×360 fits a 319×200 pane as 319×179 at (0, 10).
    const QImage shot = grab();
    QCOMPARE(shot.size(), QSize(319, 200));
    const QString problem = barsProblem(shot, QRect(0, 10, 319, 179));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(m_player->pictureTiming().shown > 0);

    // Paused means held: the same picture, the same position.
    const int64_t held = m_player->position();
    QTest::qWait(300);
    QCOMPARE(m_player->position(), held);
    m_player->resume();
    QVERIFY(waitForPicture(held + 300, 5000));
}

void TestPlayerImage::seekAndEndOfFile_data()
{
    barsInFittedRect_data();
}

void TestPlayerImage::seekAndEndOfFile()
{
    QFETCH(bool, withAudio);
    m_player->setUrl(QsTest::colourBars(4.0, withAudio));
    QVERIFY(m_player->play());
    QVERIFY(waitForPicture(200, 5000));
    m_player->seek(2500);
    QElapsedTimer t;
    t.start();
    while ((m_player->position() < 0 || m_player->isSeeking()) && t.elapsed() < 5000)
        QTest::qWait(2);
    const int64_t pos = m_player->position();
    QVERIFY2(qAbs(pos - 2500) <= 100, qPrintable(QString::number(pos)));
    QVERIFY(m_player->isPlaying());

    QVERIFY(waitForEof(8000));
    QTest::qWait(300); // later end-of-file requests must not raise it again
    QCOMPARE(m_eofCount, 1);
    QVERIFY(!m_player->isPlaying());
    QCOMPARE(m_player->position(), -1);
    // Back to the idle control.
    QTRY_VERIFY(near(grab().pixelColor(160, 100), DrawColour, 2));
}

void TestPlayerImage::seekWhilePausedShowsOnePicture()
{
    m_player->setUrl(QsTest::colourBars(4.0, true));
    QVERIFY(m_player->play());
    QVERIFY(waitForPicture(300, 5000));
    m_player->pause();
    m_player->seek(3000);
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() >= 2900, 5000);
    QTest::qWait(300);
    const int64_t shown = m_player->position();
    QVERIFY(shown <= 3100);
    QTest::qWait(400);
    QCOMPARE(m_player->position(), shown);
    QVERIFY(m_player->isPaused());
    const QString problem = barsProblem(grab(), QRect(0, 10, 319, 179));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestPlayerImage::resizeRefitsPicture()
{
    QWidget host;
    host.resize(319, 200);
    auto *player = new PlayerControl(&host);
    player->setGeometry(0, 0, 319, 200);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTRY_VERIFY(player->outputReady());
    player->setUrl(QsTest::colourBars());
    QVERIFY(player->play());
    QTRY_VERIFY_WITH_TIMEOUT(player->position() > 300, 5000);

    // Wider than the picture's shape: 640×360 now fits as 355×200 at (22, 0).
    host.resize(400, 200);
    player->setGeometry(0, 0, 400, 200);
    QTest::qWait(300); // the next frames are scaled to the new size
    player->pause();
    QTest::qWait(50);
    const QImage shot = player->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), QSize(400, 200));
    const QString problem = barsProblem(shot, QRect(22, 0, 355, 200));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    player->stop();
}

void TestPlayerImage::idlePictureCentred()
{
    const QString source = qEnvironmentVariable("QS_SOURCE_DIR") + QStringLiteral("/resources/background.png");
    QFile::remove(QStringLiteral("background.png"));
    QVERIFY(QFile::copy(source, QStringLiteral("background.png")));
    {
        QWidget host;
        host.resize(319, 200);
        auto *second = new PlayerControl(&host);
        second->setGeometry(0, 0, 319, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTRY_VERIFY(second->outputReady());
        const QImage pic = second->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The play symbol's orange lies in the middle; the corners keep the draw colour.
        QVERIFY2(near(pic.pixelColor(162, 87), QColor(230, 120, 60), 40), qPrintable(pic.pixelColor(162, 87).name()));
        QVERIFY(near(pic.pixelColor(5, 5), DrawColour, 8));
    }
    QFile::remove(QStringLiteral("background.png"));
}

void TestPlayerImage::smallPaneDecodesLess_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("lowres");
    QTest::addColumn<int>("skipLoopFilter");
    // 640×360 in 319×179 is less than half: H.264 skips deblocking; the
    // MPEG decoders decode at half size, 320×180, still not below the shown size.
    QTest::newRow("H.264") << "libx264" << 0 << int(AVDISCARD_ALL);
    QTest::newRow("MPEG-2") << "mpeg2video" << 1 << int(AVDISCARD_DEFAULT);
    QTest::newRow("MPEG-4 part 2") << "mpeg4" << 1 << int(AVDISCARD_DEFAULT);
}

void TestPlayerImage::smallPaneDecodesLess()
{
    QFETCH(QString, codec);
    QFETCH(int, lowres);
    QFETCH(int, skipLoopFilter);
    const QString file = barsWithKeyFrames(codec);
    QVERIFY(!file.isEmpty());

    QWidget host;
    host.resize(319, 200);
    auto *player = new PlayerControl(&host);
    player->setGeometry(0, 0, 319, 200);
    int eofs = 0;
    connect(player, &PlayerControl::endOfFile, this, [&eofs] { ++eofs; });
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTRY_VERIFY(player->outputReady());
    player->setUrl(file);
    QVERIFY(player->play());
    const DecodeReduction small{lowres, skipLoopFilter};
    QCOMPARE(player->decodeReduction(), small);
    QTRY_VERIFY_WITH_TIMEOUT(player->position() > 400, 5000);
    QString problem =
        barsProblem(player->grab().toImage().convertToFormat(QImage::Format_RGB32), QRect(0, 10, 319, 179));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // A large pane decodes everything again, from the next key frame on.
    host.resize(700, 400);
    player->setGeometry(0, 0, 700, 400);
    QTRY_VERIFY_WITH_TIMEOUT(player->decodeReduction().isNone(), 3000);
    const int64_t at = player->position();
    QTRY_VERIFY_WITH_TIMEOUT(player->position() > at + 200, 3000);
    // 640×360 fits 700×400 as 700×393 at (0, 3).
    problem = barsProblem(player->grab().toImage().convertToFormat(QImage::Format_RGB32), QRect(0, 3, 700, 393));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // And small again; playback goes on to the end through both switches.
    host.resize(319, 200);
    player->setGeometry(0, 0, 319, 200);
    QTRY_VERIFY_WITH_TIMEOUT(player->decodeReduction() == small, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(eofs > 0, 8000);
    QCOMPARE(eofs, 1);
}

QS_TEST_MAIN(TestPlayerImage)
#include "tst_player_image.moc"
