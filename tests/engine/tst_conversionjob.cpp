/*
 * Tests ConversionJob and ConversionWorker: the worker turns pieces of the encoder's standard
 * error into a duration and progress percentages, and convertProfile and convertArguments build
 * the ffmpeg command line. ConversionJob runs requests and reports progressChanged, encoderDone
 * and finished on the GUI thread. The parsing tests call handleChunk directly. The others run the
 * real ffmpeg, or shell scripts written in its place, wait through Recorder for one finished
 * signal, and check the file produced with the FFmpeg libraries. /proc is scanned to count live
 * encoder children, so the cancel and destruction tests can show that the encoder really ended.
 */
#include "engine/conversionjob.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <unistd.h>

// Needed so that ConversionResult can be a QFETCH column type and sit in data rows.
Q_DECLARE_METATYPE(ConversionResult)

namespace {

// ok stays false unless an audio stream was found. The other fields keep their zero defaults when
// unknown.
struct AudioFacts
{
    bool ok = false;
    AVCodecID codec = AV_CODEC_ID_NONE;
    int sampleRate = 0;
    int channels = 0;
    qint64 bitRate = 0;
    int bitsPerSample = 0;
    double seconds = 0;
};

// Reads the first audio stream's parameters with the FFmpeg libraries.
AudioFacts probeAudio(const QString &path)
{
    AudioFacts f;
    AVFormatContext *ctx = nullptr;
    if (avformat_open_input(&ctx, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return f;
    // The guard holds a pointer to ctx and calls avformat_close_input on it, so every return after
    // a successful open closes the file.
    std::unique_ptr<AVFormatContext *, void (*)(AVFormatContext **)> guard(&ctx, avformat_close_input);
    if (avformat_find_stream_info(ctx, nullptr) < 0)
        return f;
    const int idx = av_find_best_stream(ctx, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (idx < 0)
        return f;
    const AVCodecParameters *par = ctx->streams[idx]->codecpar;
    f.ok = true;
    f.codec = par->codec_id;
    f.sampleRate = par->sample_rate;
    f.channels = par->ch_layout.nb_channels;
    f.bitRate = par->bit_rate;
    f.bitsPerSample = par->bits_per_coded_sample;
    // The container duration is in AV_TIME_BASE units (microseconds), so 20000000 gives 20.0 s. An
    // unknown or negative duration gives 0.
    f.seconds = ctx->duration > 0 ? double(ctx->duration) / AV_TIME_BASE : 0;
    return f;
}

// Records what a converter reports, on the GUI thread.
struct Recorder
{
    QList<int> progress;
    QList<ConversionResult> finished;
    bool wrongThread = false;

    void attach(ConversionJob &c)
    {
        // Connected with no context object, so each lambda runs in whichever thread emits.
        // wrongThread therefore records whether ConversionJob ever emits off the application's
        // main thread.
        QObject::connect(&c, &ConversionJob::progressChanged, [this](int cur) {
            wrongThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
            progress << cur;
        });
        QObject::connect(&c, &ConversionJob::finished, [this](ConversionResult r) {
            wrongThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
            finished << r;
        });
    }
    // Counts finished signals, which tests compare against 1 to wait for the single result of a
    // start.
    int results() const { return int(finished.size()); }
};

// Child processes of this test program that run the encoder.
int runningEncoders()
{
    // A process counts if its command name begins with "ffmpeg", it is not a zombie, and its
    // parent is this test process.
    int n = 0;
    const QString self = QString::number(::getpid());
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &e : entries) {
        QFile f(QStringLiteral("/proc/%1/stat").arg(e));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = f.readAll();
        const qsizetype close = line.lastIndexOf(')');
        if (close < 0 || !line.mid(0, close).contains("(ffmpeg"))
            continue;
        // After ") ", rest[0] is the state letter and rest[1] the parent pid, compared as text
        // against this process's pid.
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (rest.size() > 1 && rest[0] != "Z" && rest[1] == self.toLatin1())
            ++n;
    }
    return n;
}

QString mp3Args()
{
    // One string. It is split with QProcess::splitCommand where it joins other arguments;
    // elsewhere it is passed whole to convertProfile.
    return QStringLiteral("-acodec libmp3lame -ar 44100 -ac 2 -b:a 320k");
}

} // namespace

class TestConversionJob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chunkHandler_data();
    void chunkHandler();
    void carryOverIsBounded();
    void profileAndArguments();
    void encoderPath();
    void convertsForReal_data();
    void convertsForReal();
    void hostileNames_data();
    void hostileNames();
    void missingEncoder_data();
    void missingEncoder();
    void exitCodes_data();
    void exitCodes();
    void encoderDoneComesFirst_data();
    void encoderDoneComesFirst();
    void cancelEndsChild();
    void nextJobFromOnFinished();
    void outcomeOfEachRequest_data();
    void outcomeOfEachRequest();
    void destroyWhileRunning_data();
    void destroyWhileRunning();

private:
    QString m_ffmpeg;
    QString m_input;
};

void TestConversionJob::initTestCase()
{
    m_ffmpeg = QsTest::ffmpegPath();
    QVERIFY(!m_ffmpeg.isEmpty());
    // A 3-second clip with audio, reused by the tests that need a quick real conversion.
    m_input = QsTest::videoWithAudio(3.0);
    QVERIFY(!m_input.isEmpty());
}

void TestConversionJob::chunkHandler_data()
{
    QTest::addColumn<QByteArrayList>("pieces");
    QTest::addColumn<double>("duration");
    QTest::addColumn<QList<int>>("progress");

    const QByteArray dur83 = "Input #0, matroska,webm, from 'file:/x.mkv':\n"
                             "  Duration: 00:01:23.45, start: 0.000000, bitrate: 520 kb/s\n";
    const QByteArray dur8 = "  Duration: 00:00:08.00, start: 0.000000, bitrate: 520 kb/s\n";
    // Builds a stats line as ffmpeg prints it, ending in a carriage return with " bitrate=" right
    // after the time.
    auto stats = [](const char *time) {
        return QByteArray("size=     512kB time=") + time + " bitrate= 133.5kbits/s speed=41.2x    \r";
    };

    // Each row feeds its pieces to handleChunk in order and gives the duration expected afterwards
    // and every progress value that must be emitted.
    QTest::newRow("duration line") << QByteArrayList{dur83} << 83.0 << QList<int>{};
    QTest::newRow("duration cut by a read")
        << QByteArrayList{"  Duration: 00:0", "1:23.45, start: 0.000000, bitrate: 520 kb/s\n"} << 83.0 << QList<int>{};
    QTest::newRow("cut before the colon")
        << QByteArrayList{"  Duration", ": 00:01:23.45, start: 0.0\n"} << 83.0 << QList<int>{};
    QTest::newRow("cut inside the word") << QByteArrayList{"Input #0, from 'file:/x.mkv':\n  Dura",
                                                           "tion: 00:01:23.45, start: 0.0\n", stats("00:00:41.50")}
                                         << 83.0 << QList<int>{49};
    // The "Duration:" marker is found even when a read splits it after its first letter, so the
    // text from a partial marker is carried into the next piece.
    QTest::newRow("cut after its first letter")
        << QByteArrayList{"  D", "uration: 00:01:23.45, start: 0.0\n"} << 83.0 << QList<int>{};
    // "Dura" followed by "bility" is dropped as not being the marker, and the later real Duration
    // of 8 s is still found.
    QTest::newRow("word begun but not the marker")
        << QByteArrayList{"  Dura", "bility: 5\n", "  Duration: 00:00:08.00, start: 0.0\n", stats("00:00:01.00")} << 8.0
        << QList<int>{12};
    // Times count in whole seconds: 41.50 becomes 41, and 41 / 83 × 100 = 49.4 gives 49.
    QTest::newRow("progress 41.5 of 83") << QByteArrayList{dur83, stats("00:00:41.50")} << 83.0 << QList<int>{49};
    // 1 / 8 × 100 = 12.5 gives 12 and 3 / 8 × 100 = 37.5 gives 38, so halves round to the even
    // neighbour.
    QTest::newRow("halves to even, down") << QByteArrayList{dur8, stats("00:00:01.00")} << 8.0 << QList<int>{12};
    QTest::newRow("halves to even, up") << QByteArrayList{dur8, stats("00:00:03.00")} << 8.0 << QList<int>{38};
    // 10 / 8 gives 125; progress is not capped at 100.
    QTest::newRow("not capped") << QByteArrayList{dur8, stats("00:00:10.00")} << 8.0 << QList<int>{125};
    // A time that is zero, negative or N/A emits nothing, for example 0.50 truncated to 0 s.
    QTest::newRow("under a second") << QByteArrayList{dur83, stats("00:00:00.50")} << 83.0 << QList<int>{};
    QTest::newRow("negative time") << QByteArrayList{dur83, stats("-00:00:00.02")} << 83.0 << QList<int>{};
    QTest::newRow("time N/A") << QByteArrayList{dur83, "size=N/A time=N/A bitrate=N/A speed=N/A\r"} << 83.0
                              << QList<int>{};
    QTest::newRow("first stats line") << QByteArrayList{dur83,
                                                        "size=       0kB time=00:00:00.00 bitrate=N/A speed=   0x\r"}
                                      << 83.0 << QList<int>{};
    // time= counts only when " bitrate=" follows it, so this line yields no progress.
    QTest::newRow("no bitrate after time")
        << QByteArrayList{dur83, "bitrate=1 time=00:00:41.50 speed=1x\r"} << 83.0 << QList<int>{};
    // When one piece holds several stats lines, only the first time= is used, giving 49 and not
    // 72.
    QTest::newRow("only the first time counts")
        << QByteArrayList{dur83, stats("00:00:41.50") + stats("00:01:00.00")} << 83.0 << QList<int>{49};
    // 10 / 83 gives 12, 20 / 83 gives 24 and 83 / 83 gives 100, one value for each piece.
    QTest::newRow("several pieces") << QByteArrayList{dur83, stats("00:00:10.00"), stats("00:00:20.00"),
                                                      stats("00:01:23.00")}
                                    << 83.0 << QList<int>{12, 24, 100};
    // A piece that contains the Duration yields no progress from the same piece, whatever the
    // order of the two.
    QTest::newRow("duration and time in one piece")
        << QByteArrayList{dur83 + stats("00:00:41.50")} << 83.0 << QList<int>{};
    QTest::newRow("time before the duration in one piece")
        << QByteArrayList{stats("00:00:41.50") + dur83} << 83.0 << QList<int>{};
    QTest::newRow("no duration yet") << QByteArrayList{stats("00:00:41.50")} << 0.0 << QList<int>{};
    QTest::newRow("duration N/A") << QByteArrayList{"  Duration: N/A, start: 0.0, bitrate: N/A\n", stats("00:00:41.50")}
                                  << 0.0 << QList<int>{};
    // A duration is also cut to whole seconds: 0.40 becomes 0, and a duration of 0 emits no
    // progress.
    QTest::newRow("duration of zero") << QByteArrayList{"  Duration: 00:00:00.40, start: 0.0\n", stats("00:00:01.00")}
                                      << 0.0 << QList<int>{};
    // Fewer parts are read from the right: "01:23.45" is 83 s and "83.45" is 83 s.
    QTest::newRow("two-part duration") << QByteArrayList{"  Duration: 01:23.45, start: 0.0\n", stats("00:00:41.50")}
                                       << 83.0 << QList<int>{49};
    QTest::newRow("one-part duration") << QByteArrayList{"  Duration: 83.45, start: 0.0\n"} << 83.0 << QList<int>{};
    // A part that does not parse counts as 0, so only the minute part is left: 60 s.
    QTest::newRow("garbage parts read 0")
        << QByteArrayList{"  Duration: xx:01:yy.45, start: 0.0\n"} << 60.0 << QList<int>{};
    // Only the first Duration found is kept; the cover image's 0.04 s does not replace the 83 s.
    QTest::newRow("a second input's duration does not count")
        << QByteArrayList{dur83, "Input #1, image2, from 'file:/t/cover.jpg':\n  Duration: 00:00:00.04, start: 0.0\n",
                          stats("00:00:41.50")}
        << 83.0 << QList<int>{49};
    QTest::newRow("long duration") << QByteArrayList{"  Duration: 10:00:00.00, start: 0.0\n", stats("05:00:00.00")}
                                   << 36000.0 << QList<int>{50};
    // 999999 hours is 999999 × 3600 = 3599996400 s. The time "999999::" has empty parts read as 0,
    // so it equals the duration and gives 100.
    QTest::newRow("six hour digits") << QByteArrayList{"  Duration: 999999:00:00.00, start: 0.0\n", stats("999999::")}
                                     << 3599996400.0 << QList<int>{100};
}

void TestConversionJob::chunkHandler()
{
    QFETCH(QByteArrayList, pieces);
    QFETCH(double, duration);
    QFETCH(QList<int>, progress);

    // The worker is never started here; handleChunk runs on this thread, so its signals come
    // synchronously.
    ConversionWorker job(QStringLiteral("in"), QStringLiteral("out"), QStringLiteral("ffmpeg"), {});
    job.setFreeOnTerminate(false);
    QList<int> got;
    // progressChanged always carries a range of 0 to 100 besides the current value.
    QObject::connect(&job, &ConversionWorker::progressChanged, [&got](int mn, int mx, int cur) {
        QCOMPARE(mn, 0);
        QCOMPARE(mx, 100);
        got << cur;
    });
    for (const QByteArray &p : pieces)
        job.handleChunk(p);
    QCOMPARE(job.duration(), duration);
    QCOMPARE(got, progress);
}

void TestConversionJob::carryOverIsBounded()
{
    ConversionWorker job(QStringLiteral("in"), QStringLiteral("out"), QStringLiteral("ffmpeg"), {});
    job.setFreeOnTerminate(false);
    int sent = 0;
    QObject::connect(&job, &ConversionWorker::progressChanged, [&sent] { ++sent; });

    // A "Duration" that never completes (here inside a file name) must
    // neither grow the carried text without end nor block later progress.
    job.handleChunk("Input #0, from 'file:/My Duration");
    const QByteArray junk(4000, 'x');
    for (int i = 0; i < 40; ++i) {
        job.handleChunk(junk);
        QVERIFY(job.carriedText().size() <= ConversionWorker::MaxBuf);
    }
    // Once the junk makes clear that no marker follows, nothing is carried, so the next real
    // Duration parses normally.
    QVERIFY(job.carriedText().isEmpty());
    job.handleChunk("  Duration: 00:00:10.00, start: 0.0\n");
    QCOMPARE(job.duration(), 10.0);
    QVERIFY(job.carriedText().isEmpty());
    job.handleChunk("size= 1kB time=00:00:05.00 bitrate= 1kbits/s\r");
    // 5 / 10 gives one progress report of 50.
    QCOMPARE(sent, 1);
}

void TestConversionJob::profileAndArguments()
{
    // The profile strips global and audio-stream metadata, asks for ID3v2.3, maps audio stream 2
    // of input 0, drops video, and then appends the audio arguments split at blanks.
    const QStringList profile = convertProfile(2, mp3Args());
    QCOMPARE(profile,
             (QStringList{"-map_metadata:g", "-1", "-map_metadata:s:a", "-1", "-id3v2_version", "3", "-map", "0:a:2",
                          "-vn", "-acodec", "libmp3lame", "-ar", "44100", "-ac", "2", "-b:a", "320k"}));
    QCOMPARE(convertProfile(0, QStringList{"-acodec", "pcm_s24le"}),
             (QStringList{"-map_metadata:g", "-1", "-map_metadata:s:a", "-1", "-id3v2_version", "3", "-map", "0:a:0",
                          "-vn", "-acodec", "pcm_s24le"}));

    const QString in = QStringLiteral("-a \"b\" $(c).mkv");
    const QString out = QStringLiteral("/o/x y.mp3");
    // Both paths get a "file:" prefix, so ffmpeg reads names that begin with '-' or look like a
    // protocol as plain files.
    const QStringList args = convertArguments(in, out, profile);
    QCOMPARE(args.mid(0, 4), (QStringList{"-nostdin", "-y", "-i", "file:" + in}));
    QCOMPARE(args.last(), "file:" + out);
    QCOMPARE(args.mid(4, profile.size()), profile);

    ConversionWorker job(in, out, QStringLiteral("/usr/bin/ffmpeg"), profile);
    job.setFreeOnTerminate(false);
    // The readable command line quotes an argument that holds a blank, so the output part shows up
    // in double quotes.
    QVERIFY(job.commandLineText().startsWith(QStringLiteral("/usr/bin/ffmpeg -nostdin -y -i ")));
    QVERIFY(job.commandLineText().endsWith(QStringLiteral("\"file:/o/x y.mp3\"")));
}

void TestConversionJob::encoderPath()
{
    // Nothing beside the test program: the one on PATH.
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/ffmpeg");
    QVERIFY(!QFileInfo::exists(beside));
    QCOMPARE(::encoderPath(), m_ffmpeg);

    // A file that cannot run does not count; an executable one wins.
    {
        QFile f(beside);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
    }
    QFile::setPermissions(beside, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(::encoderPath(), m_ffmpeg);
    QFile::setPermissions(beside, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString found = ::encoderPath();
    // Removed before the compare, because a failing QCOMPARE returns at once and would otherwise
    // leave the file in place for later tests.
    QFile::remove(beside);
    QCOMPARE(found, beside);
}

void TestConversionJob::convertsForReal_data()
{
    QTest::addColumn<QString>("audioArgs");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<int>("codec");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");

    QTest::newRow("MP3 320k") << mp3Args() << "mp3" << int(AV_CODEC_ID_MP3) << 44100 << 2 << 0;
    QTest::newRow("WAV 24-bit 96 kHz") << "-acodec pcm_s24le -ar 96000 -ac 2"
                                       << "wav" << int(AV_CODEC_ID_PCM_S24LE) << 96000 << 2 << 24;
    QTest::newRow("mono 11025") << "-acodec libmp3lame -ar 11025 -ac 1 -b:a 64k"
                                << "mp3" << int(AV_CODEC_ID_MP3) << 11025 << 1 << 0;
}

void TestConversionJob::convertsForReal()
{
    QFETCH(QString, audioArgs);
    QFETCH(QString, ext);
    QFETCH(int, codec);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, bits);

    const QString out = QsTest::scratchDir() + QStringLiteral("/real.") + ext;
    QFile::remove(out);
    ConversionJob conv;
    Recorder rec;
    rec.attach(conv);
    // Only the first "time=" of a piece counts and times are whole seconds,
    // so the stats lines must come apart as they do for clips of some
    // length: a clip converted flat out prints them all in one burst. A 20 s
    // clip held to a 4 s job with a line every 0.1 s ends near 100 even when
    // the last lines arrive together.
    const QString input = QsTest::videoWithAudio(20.0);
    conv.start(input, out, m_ffmpeg,
               convertProfile(0, QStringList{"-stats_period", "0.1", "-af", "arealtime=speed=5"}
                                     << QProcess::splitCommand(audioArgs)));
    QVERIFY(conv.isRunning());
    // Waits up to 60 s for the single finished signal; the slowed 20 s clip should take about 4 s.
    QTRY_COMPARE_WITH_TIMEOUT(rec.results(), 1, 60000);
    QCOMPARE(rec.finished, QList<ConversionResult>{ConversionResult::Ok});
    QVERIFY(!conv.isRunning());
    QCOMPARE(conv.result(), ConversionResult::Ok);
    QVERIFY(!rec.wrongThread);
    QVERIFY(conv.errorMessage().isEmpty());

    // Progress rises to about 100.
    QVERIFY(!rec.progress.isEmpty());
    // Progress may repeat but must never go down.
    for (qsizetype i = 1; i < rec.progress.size(); ++i)
        QVERIFY(rec.progress[i] >= rec.progress[i - 1]);
    QString seen;
    for (int p : std::as_const(rec.progress))
        seen += QString::number(p) + QLatin1Char(' ');
    // The last value may pass 100 because progress is not capped. The whole sequence is printed if
    // the check fails.
    QVERIFY2(rec.progress.last() >= 90 && rec.progress.last() <= 110, qPrintable(seen));

    const AudioFacts f = probeAudio(out);
    QVERIFY(f.ok);
    QCOMPARE(int(f.codec), codec);
    QCOMPARE(f.sampleRate, rate);
    QCOMPARE(f.channels, channels);
    // Only the PCM row has a bit depth, and only the 44.1 kHz MP3 row asks for 320 kb/s.
    if (bits)
        QCOMPARE(f.bitsPerSample, bits);
    if (codec == AV_CODEC_ID_MP3 && rate == 44100)
        QCOMPARE(f.bitRate, qint64(320000));
    // The output keeps the clip's length to within half a second.
    QVERIFY(qAbs(f.seconds - 20.0) < 0.5);
}

void TestConversionJob::hostileNames_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("relative");

    QTest::newRow("blanks and quotes") << QStringLiteral("a \"quoted\" name") << false;
    QTest::newRow("command substitution") << QStringLiteral("$(touch PWNED) `touch PWNED2`") << false;
    QTest::newRow("leading dash, relative") << QStringLiteral("-y -f null") << true;
    QTest::newRow("leading dash, absolute") << QStringLiteral("-i") << false;
    QTest::newRow("newline") << QStringLiteral("line\nbreak -f mp3 evil") << false;
    QTest::newRow("non-ascii") << QStringLiteral("\u00e9t\u00e9 \u65e5\u672c \u0420\u0443\u0441") << false;
    QTest::newRow("protocol-like") << QStringLiteral("pipe:1 concat:x|y") << true;
    QTest::newRow("semicolon and redirection") << QStringLiteral("a; rm -rf b > c & d") << false;
}

void TestConversionJob::hostileNames()
{
    QFETCH(QString, base);
    QFETCH(bool, relative);

    // The counter gives each data row its own directory, since the row name holds characters that
    // are unsafe in paths.
    static int row = 0;
    const QString dir = QsTest::scratchDir() + QStringLiteral("/hostile-%1").arg(++row);
    QDir(dir).removeRecursively();
    QVERIFY(QDir().mkpath(dir));
    const QString inName = base + QStringLiteral(".mkv");
    const QString outName = base + QStringLiteral(".mp3");
    QVERIFY(QFile::copy(m_input, dir + QLatin1Char('/') + inName));

    // The working directory moves into the row's directory so that relative names resolve there.
    // It is restored once the result has come.
    const QString savedCwd = QDir::currentPath();
    QDir::setCurrent(dir);
    ConversionJob conv;
    Recorder rec;
    rec.attach(conv);
    conv.start(relative ? inName : dir + QLatin1Char('/') + inName,
               relative ? outName : dir + QLatin1Char('/') + outName, m_ffmpeg, convertProfile(0, mp3Args()));
    QTRY_COMPARE_WITH_TIMEOUT(rec.results(), 1, 60000);
    QDir::setCurrent(savedCwd);

    QCOMPARE(rec.finished, QList<ConversionResult>{ConversionResult::Ok});
    // Exactly the input and the one output: nothing else was created.
    QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    files.sort();
    QStringList expected{inName, outName};
    expected.sort();
    QCOMPARE(files, expected);
    QVERIFY(!QFileInfo::exists(savedCwd + QStringLiteral("/PWNED")));
    const AudioFacts f = probeAudio(dir + QLatin1Char('/') + outName);
    QVERIFY(f.ok);
    QCOMPARE(int(f.codec), int(AV_CODEC_ID_MP3));
}

void TestConversionJob::missingEncoder_data()
{
    QTest::addColumn<QString>("encoder");

    // An empty path, a path that does not exist and a file that cannot run must each end in Error,
    // with no progress and with an error message.
    QTest::newRow("empty path") << QString();
    QTest::newRow("missing file") << QStringLiteral("/nonexistent/ffmpeg");
    QTest::newRow("not executable") << QStringLiteral("/etc/hostname");
}

void TestConversionJob::missingEncoder()
{
    QFETCH(QString, encoder);

    ConversionJob conv;
    Recorder rec;
    rec.attach(conv);
    conv.start(m_input, QsTest::scratchDir() + QStringLiteral("/never.mp3"), encoder, convertProfile(0, mp3Args()));
    QTRY_COMPARE_WITH_TIMEOUT(rec.results(), 1, 10000);
    QCOMPARE(rec.finished, QList<ConversionResult>{ConversionResult::Error});
    QVERIFY(rec.progress.isEmpty());
    QCOMPARE(conv.result(), ConversionResult::Error);
    QVERIFY(!conv.isRunning());
    QVERIFY(!conv.errorMessage().isEmpty());
    // Cancel once the worker has gone does nothing harmful.
    conv.cancel();
    // Cancel is called both right after the result and after events have run for 50 ms.
    QTest::qWait(50);
    conv.cancel();
}

void TestConversionJob::exitCodes_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<ConversionResult>("expected");

    // Exit code 0 gives Ok and 1 gives Error, unless the last line printed was "output buffer too
    // small". If another line follows that one, the exit counts as an error again.
    QTest::newRow("exit 0") << QByteArray("echo done; exit 0") << ConversionResult::Ok;
    QTest::newRow("exit 1") << QByteArray("echo 'Conversion failed!'; exit 1") << ConversionResult::Error;
    QTest::newRow("output buffer too small")
        << QByteArray("echo 'Error: output buffer too small'; exit 1") << ConversionResult::Ok;
    QTest::newRow("too small, but not last")
        << QByteArray("echo 'output buffer too small'; sleep 0.3; echo other; exit 1") << ConversionResult::Error;
    QTest::newRow("killed by a signal") << QByteArray("kill -9 $$") << ConversionResult::Error;
    QTest::newRow("silent exit 0") << QByteArray("exit 0") << ConversionResult::Ok;
}

void TestConversionJob::exitCodes()
{
    QFETCH(QByteArray, script);
    QFETCH(ConversionResult, expected);

    // A stand-in encoder: a script that writes and exits as told.
    const QString path = QsTest::scratchDir() + QStringLiteral("/fake-encoder");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The script is written fresh for each row, truncating the previous one, and made
        // executable by its owner.
        f.write("#!/bin/sh\n" + script + "\n");
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ConversionJob conv;
    Recorder rec;
    rec.attach(conv);
    // The input and output names are never opened by the script, and the profile is empty.
    conv.start(QStringLiteral("in.mkv"), QStringLiteral("out.mp3"), path, {});
    QTRY_COMPARE_WITH_TIMEOUT(rec.results(), 1, 10000);
    QCOMPARE(rec.finished, QList<ConversionResult>{expected});
}

void TestConversionJob::encoderDoneComesFirst_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("done");
    QTest::addColumn<ConversionResult>("expected");

    // After its final report the stand-in waits for the test's answer to
    // encoderDone: it ends only when that came while it still ran.
    QTest::newRow("final report, encoder still running")
        << QByteArray("echo 'video:0kB audio:196kB subtitle:0kB other streams:0kB global headers:0kB "
                      "muxing overhead: 0.28%'\nwhile [ ! -e \"$0.go\" ]; do sleep 0.05; done; exit 0")
        << 1 << ConversionResult::Ok;
    QTest::newRow("no report, clean exit") << QByteArray("echo done; exit 0") << 1 << ConversionResult::Ok;
    QTest::newRow("no report, failure") << QByteArray("echo 'Conversion failed!'; exit 1") << 0
                                        << ConversionResult::Error;
}

void TestConversionJob::encoderDoneComesFirst()
{
    QFETCH(QByteArray, script);
    QFETCH(int, done);
    QFETCH(ConversionResult, expected);

    const QString path = QsTest::scratchDir() + QStringLiteral("/reporting-encoder");
    // A .go file left from an earlier row would let the script exit before encoderDone.
    QFile::remove(path + QStringLiteral(".go"));
    QsTest::writeFile(path, "#!/bin/sh\n" + script + "\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ConversionRequest request =
        ConversionRequest::encodeOnly(QStringLiteral("in.mkv"), QStringLiteral("out.mp3"), path, {});
    // The check accepts any output, since the script writes no file.
    request.verify = [](const QString &) { return Reason(); };
    ConversionJob conv;
    Recorder rec;
    rec.attach(conv);
    QStringList order;
    // Writing the .go file releases the script's wait loop.
    connect(&conv, &ConversionJob::encoderDone, this, [&] {
        order << QStringLiteral("done");
        QsTest::writeFile(path + QStringLiteral(".go"), "");
    });
    connect(&conv, &ConversionJob::finished, this, [&] { order << QStringLiteral("finished"); });
    conv.start(request);
    QTRY_COMPARE_WITH_TIMEOUT(rec.results(), 1, 20000);
    QCOMPARE(rec.finished, QList<ConversionResult>{expected});
    QCOMPARE(order.count(QStringLiteral("done")), done);
    // finished always comes last, after any encoderDone.
    QCOMPARE(order.constLast(), QStringLiteral("finished"));
}

void TestConversionJob::cancelEndsChild()
{
    const QString input = QsTest::videoWithAudio(20.0);
    QVERIFY(!input.isEmpty());
    const QString out = QsTest::scratchDir() + QStringLiteral("/cancelled.mp3");

    ConversionJob conv;
    Recorder rec;
    rec.attach(conv);
    // The realtime filter makes the encoder take the clip's own 20 seconds.
    conv.start(input, out, m_ffmpeg,
               convertProfile(0, QStringList{"-af", "arealtime"} << QProcess::splitCommand(mp3Args())));
    // The first progress report shows the encoder is running and past startup before cancel is
    // sent.
    QTRY_VERIFY_WITH_TIMEOUT(!rec.progress.isEmpty(), 20000);
    QCOMPARE(runningEncoders(), 1);

    QElapsedTimer t;
    t.start();
    conv.cancel();
    QTRY_COMPARE_WITH_TIMEOUT(runningEncoders(), 0, 5000);
    const qint64 childGone = t.elapsed();
    QTRY_COMPARE_WITH_TIMEOUT(rec.results(), 1, 5000);
    const qint64 took = t.elapsed();
    qInfo("cancel: encoder gone after %lld ms, result after %lld ms", childGone, took);
    // The encoder must be gone within a second of cancel; both times are logged.
    QVERIFY2(childGone <= 1000, qPrintable(QString::number(childGone)));
    // A cancel is its own outcome, neither a success nor a failure.
    QCOMPARE(rec.finished, QList<ConversionResult>{ConversionResult::Cancelled});
    QCOMPARE(conv.result(), ConversionResult::Cancelled);
    QVERIFY(conv.failureReason().isEmpty());
    // The encoder was asked to stop, not killed: the partial file is usable.
    const AudioFacts f = probeAudio(out);
    QVERIFY(f.ok);
    // The file opens and is shorter than 15 s: the encoder finished the file and stopped well
    // before the 20 s the realtime filter would take.
    QVERIFY(f.seconds < 15.0);
    // Cancel is also called after the result has come.
    conv.cancel();
}

void TestConversionJob::nextJobFromOnFinished()
{
    const QString out1 = QsTest::scratchDir() + QStringLiteral("/chain1.mp3");
    const QString out2 = QsTest::scratchDir() + QStringLiteral("/chain2.wav");
    ConversionJob conv;
    QList<ConversionResult> results;
    ConversionWorker *first = nullptr;
    // The second job is started from inside the first one's finished handler; by then the job must
    // already report that it is not running, and it must use a new worker.
    QObject::connect(&conv, &ConversionJob::finished, [&](ConversionResult r) {
        results << r;
        if (results.size() == 1) {
            QVERIFY(!conv.isRunning());
            first = conv.worker();
            conv.start(m_input, out2, m_ffmpeg, convertProfile(0, QStringLiteral("-acodec pcm_s16le")));
            QVERIFY(conv.isRunning());
            QVERIFY(conv.worker() != first);
        }
    });
    conv.start(m_input, out1, m_ffmpeg, convertProfile(0, mp3Args()));
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 2, 60000);
    QCOMPARE(results, (QList<ConversionResult>{ConversionResult::Ok, ConversionResult::Ok}));
    QVERIFY(!conv.isRunning());
    QCOMPARE(int(probeAudio(out1).codec), int(AV_CODEC_ID_MP3));
    QCOMPARE(int(probeAudio(out2).codec), int(AV_CODEC_ID_PCM_S16LE));
    // Both workers free themselves.
    QTRY_VERIFY_WITH_TIMEOUT(conv.worker() == nullptr, 5000);
}

void TestConversionJob::outcomeOfEachRequest_data()
{
    QTest::addColumn<bool>("secondRefused");
    QTest::newRow("both fine") << false;
    QTest::newRow("second refused by its check") << true;
}

void TestConversionJob::outcomeOfEachRequest()
{
    // What each request's prepare and verify find on the worker comes back
    // in that request's outcome, in the job's thread.
    QFETCH(bool, secondRefused);
    QList<ConversionRequest> requests;
    for (int i = 0; i < 2; ++i) {
        const QString out = QsTest::scratchDir() + QStringLiteral("/each%1.mp3").arg(i);
        const QString side = out + QStringLiteral(".txt");
        ConversionRequest r = ConversionRequest::encodeOnly(m_input, out, m_ffmpeg, convertProfile(0, mp3Args()));
        // prepare writes a side file beside the output and reports a note and the path it wrote.
        r.prepare = [side, i](ConversionRequest &) {
            PrepareReport report;
            report.note = Reason::text(QStringLiteral("note %1").arg(i));
            QFile file(side);
            if (file.open(QIODevice::WriteOnly) && file.write("side") == 4)
                report.written << side;
            return report;
        };
        const bool refuse = secondRefused && i == 1;
        // verify reports i + 1 seconds for a non-empty output (-1 otherwise), marks only request 0
        // as different, and refuses request 1 as cut short when asked.
        r.verify = [i, refuse](const QString &output) {
            OutputVerdict verdict(refuse ? Reason::text(QStringLiteral("cut short")) : Reason());
            verdict.cutShort = refuse;
            verdict.seconds = QFileInfo(output).size() > 0 ? i + 1 : -1;
            verdict.differs = i == 0;
            return verdict;
        };
        requests << r;
    }
    ConversionJob conv;
    Recorder rec;
    rec.attach(conv);
    conv.start(requests);
    // The whole list of requests gives a single finished signal.
    QTRY_COMPARE_WITH_TIMEOUT(rec.results(), 1, 60000);
    const QList<ConversionOutcome> each = conv.outcomes();
    QCOMPARE(each.size(), 2);
    QCOMPARE(each.at(0).result, ConversionResult::Ok);
    QCOMPARE(each.at(0).request, 0);
    QCOMPARE(each.at(0).note.english(), QStringLiteral("note 0"));
    QCOMPARE(each.at(0).written, QStringList{QsTest::scratchDir() + QStringLiteral("/each0.mp3.txt")});
    QCOMPARE(each.at(0).verdict.seconds, 1.0);
    QVERIFY(each.at(0).verdict.differs);
    QCOMPARE(each.at(1).request, 1);
    QCOMPARE(each.at(1).verdict.seconds, 2.0);
    QVERIFY(!each.at(1).verdict.differs);
    QCOMPARE(each.at(1).result, secondRefused ? ConversionResult::Error : ConversionResult::Ok);
    QCOMPARE(each.at(1).verdict.cutShort, secondRefused);
    // outcome() holds the last request's outcome, so its reason is the refusal text or empty.
    QCOMPARE(conv.outcome().reason.english(), secondRefused ? QStringLiteral("cut short") : QString());
    QCOMPARE(conv.outcome().request, 1);
}

void TestConversionJob::destroyWhileRunning_data()
{
    QTest::addColumn<bool>("guiBusy");
    QTest::newRow("worker reading") << false;
    QTest::newRow("reports queued, this thread busy") << true;
}

void TestConversionJob::destroyWhileRunning()
{
    QFETCH(bool, guiBusy);
    const QString input = QsTest::videoWithAudio(20.0);
    Recorder rec;
    auto conv = std::make_unique<ConversionJob>();
    rec.attach(*conv);
    conv->start(input, QsTest::scratchDir() + QStringLiteral("/destroyed.mp3"), m_ffmpeg,
                convertProfile(0, QStringList{"-af", "arealtime"} << QProcess::splitCommand(mp3Args())));
    QTRY_VERIFY_WITH_TIMEOUT(!rec.progress.isEmpty(), 20000);
    if (guiBusy) {
        // The encoder reports twice a second; meanwhile its reports pile up
        // for this thread, which does not serve them.
        QThread::msleep(1200);
    }
    const qsizetype seen = rec.progress.size();
    QElapsedTimer t;
    t.start();
    // Destroying the job while the encoder runs must return within 5 s and end the encoder.
    conv.reset();
    QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(runningEncoders(), 0, 3000);
    // Running events for 200 ms would deliver any report still queued; none may arrive.
    QTest::qWait(200);
    // Nothing is delivered once destruction has begun.
    QCOMPARE(rec.progress.size(), seen);
    QCOMPARE(rec.results(), 0);
}

QS_TEST_GUILESS_MAIN(TestConversionJob)
#include "tst_conversionjob.moc"
