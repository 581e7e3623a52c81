// Output check: true track lengths and whole outputs, against files made
// with the real ffmpeg (and copies of them cut in half).

#include "testsupport.h"

#include "media/outputcheck.h"

#include <QFile>
#include <QRegularExpression>

#include <thread>
#include <vector>

using QsTest::media;

namespace {

// Gives 320x240, 25 fps test-pattern video lasting `seconds`.
QStringList lavfiVideo(double seconds)
{
    return {"-f", "lavfi", "-i", QStringLiteral("testsrc2=size=320x240:rate=25:duration=%1").arg(seconds)};
}

// Gives a 44.1 kHz sine lasting `seconds`. The frequency parameter lets two sine tracks in one
// file differ.
QStringList lavfiSine(double seconds, int frequency = 440)
{
    return {"-f", "lavfi", "-i",
            QStringLiteral("sine=frequency=%1:sample_rate=44100:duration=%2").arg(frequency).arg(seconds)};
}

// These are the codec options shared by every fixture that has both video and audio.
QStringList h264Aac()
{
    return {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac"};
}

// 4 s of video with 2 s of audio: the container's duration is not the track's.
QString audioEndsFirst(const QString &ext, const QStringList &extra = {})
{
    // The name gets the "-live" part whenever extra is non-empty. The only callers pass either
    // nothing or {"-live", "1"}, so each file name maps to one set of options.
    return media(QStringLiteral("audio-ends-first%1.%2").arg(extra.isEmpty() ? "" : "-live", ext),
                 lavfiVideo(4) + lavfiSine(2) + h264Aac() + extra);
}

// Live Matroska stores no durations at all; the second track is shorter.
QString twoTracksNoDurations()
{
    // Input 0 is video, input 1 the 4 s 440 Hz sine, and input 2 the 1.5 s 880 Hz sine. Audio
    // track 0 therefore lasts 4 s and audio track 1 lasts 1.5 s.
    return media(QStringLiteral("two-tracks-live.mkv"),
                 lavfiVideo(4) + lavfiSine(4) + lavfiSine(1.5, 880) + h264Aac()
                     + QStringList{"-map", "0", "-map", "1", "-map", "2", "-live", "1"});
}

// 15 s of video whose 10 s of sound start 5 s in: Matroska's and MP4's
// container durations count the time before the sound.
QString lateSound(const QString &ext, const QStringList &extra = {})
{
    // -itsoffset applies to the input that follows it, so only the sine is shifted 5 s later
    // inside the 15 s video.
    return media(QStringLiteral("late-sound%1.%2").arg(extra.isEmpty() ? "" : "-live", ext),
                 lavfiVideo(15) + QStringList{"-itsoffset", "5"} + lavfiSine(10) + h264Aac()
                     + QStringList{"-map", "0", "-map", "1"} + extra);
}

// Ten hours of silence at 8 samples a second: a long track in 288 kB.
QString tenHours()
{
    // 36000 s × 8 samples/s × 1 byte = 288000 bytes of samples, plus the WAV header.
    return media(QStringLiteral("ten-hours.wav"),
                 {"-f", "lavfi", "-i", "anullsrc=r=8:cl=mono", "-t", "36000", "-c:a", "pcm_u8"});
}

// A copy of `path` without its last `seconds` of 8-per-second 8-bit sound.
QString withoutEnd(const QString &path, const QString &name, double seconds)
{
    // Any old copy is removed first, because QFile::copy does not overwrite an existing file.
    // Truncating seconds × 8 bytes drops that many seconds: 180 s gives 1440 bytes. On failure the
    // result is empty, which the rows reject through QVERIFY(!file.isEmpty()).
    const QString cut = QsTest::scratchDir() + QLatin1Char('/') + name;
    QFile::remove(cut);
    if (!QFile::copy(path, cut) || !QFile::resize(cut, QFileInfo(path).size() - qint64(seconds * 8)))
        return {};
    return cut;
}

// All three audio fixtures are 8 s long, which is why the check rows expect 8.0.
QString audioFile(const QString &ext, const QStringList &codec)
{
    return media(QStringLiteral("eight-seconds.%1").arg(ext), lavfiSine(8) + codec);
}

QString mp3File()
{
    return audioFile("mp3", {"-c:a", "libmp3lame", "-b:a", "128k"});
}
QString m4aFastStart()
{
    // +faststart moves the MP4 index to the front. A copy cut in half then still has a complete
    // index but only part of the sound.
    return audioFile("m4a", {"-c:a", "aac", "-movflags", "+faststart"});
}
QString mkaFile()
{
    return audioFile("mka", {"-c:a", "flac"});
}

} // namespace

class TestOutputCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void trackSeconds_data();
    void trackSeconds();
    void check_data();
    void check();
    void concurrentChecks();
};

// Every fixture is generated with ffmpeg, so all tests depend on finding it.
void TestOutputCheck::initTestCase()
{
    QVERIFY(!QsTest::ffmpegPath().isEmpty());
}

// The track column counts audio tracks only, not container streams. A seconds value of -1 means
// audioTrackSeconds must report failure with exactly -1.
void TestOutputCheck::trackSeconds_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("track");
    QTest::addColumn<double>("seconds");

    // In these rows the container lasts 4 s, but the expected answer is the audio track's 2 s.
    QTest::newRow("Matroska with track durations, audio ends first") << audioEndsFirst("mkv") << 0 << 2.0;
    QTest::newRow("Matroska without durations, audio ends first") << audioEndsFirst("mkv", {"-live", "1"}) << 0 << 2.0;
    QTest::newRow("MP4, audio ends first") << audioEndsFirst("mp4") << 0 << 2.0;
    QTest::newRow("MPEG-TS, no stored durations") << audioEndsFirst("ts") << 0 << 2.0;
    QTest::newRow("first of two tracks, no durations") << twoTracksNoDurations() << 0 << 4.0;
    // In this file container stream 2 is audio track 1, and it lasts 1.5 s.
    QTest::newRow("second of two tracks, no durations") << twoTracksNoDurations() << 1 << 1.5;
    QTest::newRow("Matroska, sound starts 5 s late") << lateSound("mkv") << 0 << 10.0;
    QTest::newRow("Matroska without durations, sound starts 5 s late") << lateSound("mkv", {"-live", "1"}) << 0 << 10.0;
    QTest::newRow("MP4, sound starts 5 s late") << lateSound("mp4") << 0 << 10.0;
    QTest::newRow("ten hours") << tenHours() << 0 << 36000.0;
    // Audio track 2 asks for a third audio track, but this file holds only two.
    QTest::newRow("no such track") << twoTracksNoDurations() << 2 << -1.0;
    QTest::newRow("video only") << QsTest::videoOnly(2.0) << 0 << -1.0;
    QTest::newRow("missing file") << QsTest::scratchDir() + "/no such file.mkv" << 0 << -1.0;
}

void TestOutputCheck::trackSeconds()
{
    QFETCH(QString, file);
    QFETCH(int, track);
    QFETCH(double, seconds);

    QVERIFY(!file.isEmpty());
    const double got = audioTrackSeconds(file, track);
    // Known lengths may differ from the generated length by less than 0.1 s.
    if (seconds < 0)
        QCOMPARE(got, -1.0);
    else
        QVERIFY2(qAbs(got - seconds) < 0.1, qPrintable(QString::number(got)));
}

// The reason column is a regular expression matched against the English reason, and "^$" demands
// an empty reason.
void TestOutputCheck::check_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("incomplete");
    QTest::addColumn<QString>("reason"); // a pattern

    QTest::newRow("whole mp3") << mp3File() << "mp3" << 8.0 << true << false << "^$";
    QTest::newRow("whole m4a") << m4aFastStart() << "aac" << 8.0 << true << false << "^$";
    // An empty codec accepts whatever codec the output has.
    QTest::newRow("any codec") << mkaFile() << "" << 8.0 << true << false << "^$";
    // When the expected length is -1, the check must still pass. check() then compares the
    // output's length against the files' 8 s.
    QTest::newRow("length not known") << mp3File() << "mp3" << -1.0 << true << false << "^$";
    // A shortfall of 0.05 s passes but 0.25 s fails, so for this 8 s mp3 the tolerance lies
    // between the two.
    QTest::newRow("within a frame and the priming") << mp3File() << "mp3" << 8.05 << true << false << "^$";
    // At 8.25 s, whole seconds would print both lengths as 0:00:08, so the expected message
    // carries tenths. At 8.7 s the lengths round apart to 8 and 9, and whole seconds are enough.
    QTest::newRow("a quarter second short")
        << mp3File() << "mp3" << 8.25 << false << true
        << "^the video's sound ends at 0:00:08\\.0 of 0:00:08\\.[23]; the video file may be cut$";
    QTest::newRow("past the tolerance") << mp3File() << "mp3" << 8.7 << false << true
                                        << "^the video's sound ends at 0:00:08 of 0:00:09; the video file may be cut$";
    QTest::newRow("ten hours whole") << tenHours() << "pcm_u8" << 36000.0 << true << false << "^$";
    // 0.5 %: a share of the length would have let three minutes go.
    QTest::newRow("ten hours, last 3 minutes cut")
        << withoutEnd(tenHours(), "ten-hours-cut.wav", 180) << "pcm_u8" << 36000.0 << false << true
        << "^the video's sound ends at 9:57:00 of 10:00:00; the video file may be cut$";
    // A codec mismatch fails the check without marking the output incomplete, since the failure
    // has nothing to do with length.
    QTest::newRow("other codec") << mp3File() << "aac" << 8.0 << false << false << "^output is mp3, expected aac$";
    // The pattern accepts either 3 or 4 s, because where the cut falls relative to the stored
    // frames decides which whole second the remaining sound reaches.
    QTest::newRow("Matroska cut in half")
        << QsTest::firstHalf(mkaFile(), "cut.mka") << "flac" << 8.0 << false << true
        << "^the video's sound ends at 0:00:0[34] of 0:00:08; the video file may be cut$";
    QTest::newRow("MP4 with its index first, cut in half")
        << QsTest::firstHalf(m4aFastStart(), "cut.m4a") << "aac" << 8.0 << false << true
        << "^the video's sound ends at 0:00:0[34] of 0:00:08; the video file may be cut$";
    QTest::newRow("mp3 cut in half") << QsTest::firstHalf(mp3File(), "cut.mp3") << "mp3" << 8.0 << false << true
                                     << "^the video's sound ends at 0:00:0[34] of 0:00:08; the video file may be cut$";
    // Stream-count failures also leave incomplete false, whatever the expected length.
    QTest::newRow("no audio stream") << QsTest::videoOnly(2.0) << "" << 2.0 << false << false
                                     << "^no audio stream in the output$";
    // Two audio streams are rejected even though the expected 4 s matches the first stream.
    QTest::newRow("two audio streams") << twoTracksNoDurations() << "" << 4.0 << false << false
                                       << "^the output holds 2 audio streams$";
    QTest::newRow("missing file") << QsTest::scratchDir() + "/none.mp3"
                                  << "mp3" << 8.0 << false << false << "^cannot read the output$";
}

void TestOutputCheck::check()
{
    QFETCH(QString, file);
    QFETCH(QString, codec);
    QFETCH(double, expected);
    QFETCH(bool, ok);
    QFETCH(bool, incomplete);
    QFETCH(QString, reason);

    QVERIFY(!file.isEmpty());
    // The reason is read through english(), so the patterns do not depend on any installed
    // translation.
    const OutputCheck c = checkOutput(file, codec, expected);
    QVERIFY2(QRegularExpression(reason).match(c.reason.english()).hasMatch(), qPrintable(c.reason.english()));
    QCOMPARE(c.ok, ok);
    QCOMPARE(c.incomplete, incomplete);
    // The expected length is echoed back unchanged, including -1.
    QCOMPARE(c.expectedSeconds, expected);
    // An incomplete output must still have a known, non-negative length that falls short of the
    // expected one.
    if (incomplete)
        QVERIFY(c.outputSeconds >= 0 && c.outputSeconds < expected);
    // When the expected length is unknown, the passing rows use 8 s files, so 8.0 serves as the
    // reference.
    if (ok && expected > 0)
        QVERIFY2(qAbs(c.outputSeconds - expected) < 0.2, qPrintable(QString::number(c.outputSeconds)));
    else if (ok)
        QVERIFY2(qAbs(c.outputSeconds - 8.0) < 0.2, qPrintable(QString::number(c.outputSeconds)));
}

// Sixteen slots each check file i % 4 five times on their own thread. Each thread writes only its
// own slot, and the slots are read only after every join.
void TestOutputCheck::concurrentChecks()
{
    // Job workers check their outputs at the same time.
    const QStringList files{mp3File(), QsTest::firstHalf(mkaFile(), "cut.mka"), m4aFastStart(),
                            QsTest::firstHalf(m4aFastStart(), "cut.m4a")};
    // files.size() is 4, so there are 16 results and every file is checked by four threads.
    std::vector<OutputCheck> results(files.size() * 4);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < results.size(); ++i) {
        threads.emplace_back([&results, &files, i] {
            for (int round = 0; round < 5; ++round)
                results[i] = checkOutput(files[qsizetype(i) % files.size()], QString(), 8.0);
        });
    }
    for (std::thread &t : threads)
        t.join();
    for (size_t i = 0; i < results.size(); ++i)
        QCOMPARE(results[i].ok, i % 2 == 0);
}

QS_TEST_GUILESS_MAIN(TestOutputCheck)
#include "tst_outputcheck.moc"
