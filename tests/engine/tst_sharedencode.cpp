// Several short videos in one encoder run: each output whole, with its own
// title, cover and gain; a run that fails is done again one video at a time,
// so only the bad one fails; a stop stops them all.

#include "engine/conversionjob.h"
#include "engine/encoderarguments.h"
#include "media/coverframe.h"
#include "media/loudnessmeter.h"
#include "media/outputcheck.h"
#include "filefacts.h"
#include "testsupport.h"


using QsTest::media;

namespace {

// Tests encoding several requests in one shared encoder run, and the argument list built for such
// a run. The `request` helper builds a full request for a real file, and `runShared` starts the
// job and records every signal into an `Ended` until `finished` comes. `arguments` checks the
// layout of inputs, maps, names and gains without running anything. The other three run real
// conversions: one where every output succeeds, one where a bad output makes the run fall back to
// separate encodes, and one cancelled at its first progress report.
QStringList mp3Options()
{
    return convertProfile(0, QStringLiteral("-acodec libmp3lame -b:a 128k"));
}

// Builds a request as the job would get it: the title is the output's base name ("/s/first.mp3"
// gives "first"), and the cover frame is taken a tenth of the way in (a 2.0 s track gives
// durationMs 2000 and coverAtMs 200).
ConversionRequest request(const QString &input, const QString &output, const QStringList &options)
{
    ConversionRequest r;
    r.input = input;
    r.output = output;
    r.encoder = QsTest::ffmpegPath();
    r.options = options;
    r.title = QFileInfo(output).completeBaseName();
    // The track length in seconds times 1000, truncated to whole milliseconds.
    r.durationMs = qint64(audioTrackSeconds(input, 0) * 1000);
    r.cover = ConversionRequest::Cover::AttachedPicture;
    r.coverAtMs = r.durationMs / 10;
    r.coverPicture = [](const ConversionRequest &q) { return coverFrameJpeg(q.input, q.coverAtMs); };
    const double seconds = double(r.durationMs) / 1000.0;
    // The check keeps its own copy of the expected length and gives an empty Reason when the
    // output passes.
    r.verify = [seconds](const QString &output) {
        const OutputCheck check = checkOutput(output, QString(), seconds);
        return check.ok ? Reason() : check.reason;
    };
    return r;
}

// What a shared run reported: how many times finished came, the last result, the per-request
// outcomes read at that moment, every percent in order, and how many times encoderDone came.
struct Ended
{
    int finished = 0;
    ConversionResult result = ConversionResult::Error;
    QList<ConversionOutcome> outcomes;
    QList<int> progress;
    int encoderDone = 0;
};

// onProgress runs after each percent is recorded, so a caller can act mid-run; stopEndsAll uses it
// to cancel.
Ended runShared(ConversionJob &job, const QList<ConversionRequest> &requests,
                const std::function<void()> &onProgress = {})
{
    Ended e;
    QObject::connect(&job, &ConversionJob::progressChanged, [&](int percent) {
        e.progress << percent;
        if (onProgress)
            onProgress();
    });
    QObject::connect(&job, &ConversionJob::encoderDone, [&] { ++e.encoderDone; });
    QObject::connect(&job, &ConversionJob::finished, [&](ConversionResult result) {
        ++e.finished;
        e.result = result;
        // Outcomes are read inside the finished handler, while the job still holds them.
        e.outcomes = job.outcomes();
    });
    job.startShared(requests);
    (void)QTest::qWaitFor([&e] { return e.finished > 0; }, 180000);
    return e;
}

} // namespace

class TestSharedEncode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QsTest::isolateEnvironment(); }
    void arguments_data();
    void arguments();
    void eachOutputItsOwn();
    void aBadOneFailsAlone();
    void stopEndsAll();
};

void TestSharedEncode::arguments_data()
{
    QTest::addColumn<QStringList>("covers");
    // Each request's input is followed by its cover input, if it has one: in "one cover" the
    // second video is input 1 and its cover is input 2.
    QTest::addColumn<QString>("maps"); // the -map values in order

    QTest::newRow("sound only") << QStringList{QString(), QString()} << "0:a:0 1:a:0";
    QTest::newRow("covers") << QStringList{"/s/c0.jpg", "/s/c1.jpg"} << "0:a:0 1:v:0 2:a:0 3:v:0";
    QTest::newRow("one cover") << QStringList{QString(), "/s/c1.jpg"} << "0:a:0 1:a:0 2:v:0";
}

void TestSharedEncode::arguments()
{
    QFETCH(QStringList, covers);
    QFETCH(QString, maps);

    QList<ConversionRequest> requests;
    for (int i = 0; i < covers.size(); ++i) {
        ConversionRequest r;
        // The leading dash in the name checks that every path goes in as one "file:" argument and
        // is never read as an option.
        r.input = QStringLiteral("/in/-v%1.mkv").arg(i);
        r.output = QStringLiteral("/out/v%1.mp3").arg(i);
        r.options = convertProfile(0, QStringLiteral("-acodec libmp3lame"));
        r.cover = covers[i].isEmpty() ? ConversionRequest::Cover::None : ConversionRequest::Cover::AttachedPicture;
        r.coverPicture = [](const ConversionRequest &) { return QByteArray(); };
        requests << r;
    }
    // Gains go per request: none for the first, -3.5 dB for the second, which shows up below as
    // "volume=-3.50dB".
    const QStringList args = sharedEncodeArguments(requests, covers, {std::nullopt, -3.5});
    QStringList seen;
    for (qsizetype i = 0; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("-map"))
            seen << args[i + 1];
    QCOMPARE(seen.join(QLatin1Char(' ')), maps);
    // Every input first, every name a whole "file:" argument, each output last of its options.
    QCOMPARE(args.mid(0, 4), (QStringList{"-nostdin", "-y", "-i", "file:/in/-v0.mkv"}));
    QCOMPARE(args.last(), QStringLiteral("file:/out/v1.mp3"));
    QVERIFY(args.contains(QStringLiteral("file:/out/v0.mp3")));
    // The gain comes after the first output, so it belongs to the second output's options and not
    // the first's.
    QVERIFY(args.indexOf(QStringLiteral("file:/out/v0.mp3")) < args.indexOf(QStringLiteral("volume=-3.50dB")));
    // Two video inputs plus one per non-empty cover: "one cover" gives 2 + 2 - 1 = 3.
    QCOMPARE(args.count(QStringLiteral("-i")), 2 + covers.size() - covers.count(QString()));

    // A piece of a video, or a request that takes its picture in the run, never shares one.
    requests[1].spanMs = 1000;
    QVERIFY(sharedEncodeArguments(requests, covers, {}).isEmpty());
    requests[1].spanMs = 0;
    requests[1].coverPicture = nullptr;
    // With its picture callback removed, request 1 can share a run only in the row where its cover
    // is None.
    QCOMPARE(ConversionJob::canShare(requests[1]), covers[1].isEmpty());
}

void TestSharedEncode::eachOutputItsOwn()
{
    const QString dir = QsTest::scratchDir();
    // A 3 s clip with a 0.8 amplitude 440 Hz tone, loud enough that normalising it has to turn it
    // down.
    const QString loud = media("loud-clip.mkv", {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=3", "-f",
                                                 "lavfi", "-i", "aevalsrc='0.8*sin(2*PI*440*t)':s=48000:d=3", "-c:v",
                                                 "libx264", "-preset", "ultrafast", "-c:a", "aac"});
    QList<ConversionRequest> requests{
        request(QsTest::videoWithAudio(2.0), dir + "/first.mp3", mp3Options()),
        request(loud, dir + "/second.m4a", convertProfile(0, QStringLiteral("-c:a aac -b:a 128k"))),
        request(QsTest::audioOnly(3.0), dir + "/third.mp3", mp3Options()),
    };
    requests[1].normalizeLoudness = true;
    // The measurement runs inside the job; the progress callback lets the job report it.
    requests[1].measureLoudness = [](const ConversionRequest &r, const std::function<bool(double)> &progress) {
        return measureTrackLoudness(r.input, r.audioTrack, 0, 0, r.loudnessPrefilter, progress);
    };
    QVERIFY(ConversionJob::canShare(requests[1]));

    ConversionJob job;
    const Ended e = runShared(job, requests);
    QCOMPARE(e.finished, 1);
    QCOMPARE(e.result, ConversionResult::Ok);
    QCOMPARE(e.encoderDone, 1);
    QCOMPARE(e.outcomes.size(), 3);
    for (const ConversionOutcome &o : e.outcomes)
        QVERIFY2(o.result == ConversionResult::Ok, qPrintable(o.reason.english()));
    // Progress across the whole shared run never goes backwards.
    for (qsizetype i = 1; i < e.progress.size(); ++i)
        QVERIFY(e.progress[i] >= e.progress[i - 1]);

    const QStringList titles{"first", "second", "third"};
    for (int i = 0; i < 3; ++i) {
        const QsTest::FileFacts f = QsTest::readFileFacts(requests[i].output);
        QVERIFY(f.ok);
        QCOMPARE(f.tags.value(QStringLiteral("title")), titles[i]);
        // The audio-only file has no frame for a cover.
        QCOMPARE(f.picture, i != 2);
    }
    const LoudnessMeasure loudness = LoudnessMeasure::fromLines(QsTest::loudnessReport(requests[1].output));
    QVERIFY(loudness.integratedLufs);
    // The normalised output must land within 1 LU of -16 LUFS integrated.
    QVERIFY2(qAbs(*loudness.integratedLufs + 16.0) <= 1.0, qPrintable(QString::number(*loudness.integratedLufs)));
}

void TestSharedEncode::aBadOneFailsAlone()
{
    // The second output cannot be written: the run fails as a whole, and
    // each is done again on its own.
    const QString dir = QsTest::scratchDir();
    const QList<ConversionRequest> requests{
        request(QsTest::videoWithAudio(2.0), dir + "/good-1.mp3", mp3Options()),
        request(QsTest::videoWithAudio(2.0), dir + "/no/such/folder/bad.mp3", mp3Options()),
        request(QsTest::audioOnly(2.0), dir + "/good-2.mp3", mp3Options()),
    };
    ConversionJob job;
    const Ended e = runShared(job, requests);
    QCOMPARE(e.finished, 1);
    QCOMPARE(e.result, ConversionResult::Error);
    // The shared run is the one encoderDone reported, even though the requests were then done
    // again one at a time.
    QCOMPARE(e.encoderDone, 1);
    QCOMPARE(e.outcomes.size(), 3);
    QCOMPARE(e.outcomes[0].result, ConversionResult::Ok);
    QCOMPARE(e.outcomes[1].result, ConversionResult::Error);
    // The reason carries the system's error text for the missing folder.
    QVERIFY2(e.outcomes[1].reason.english().contains(QLatin1String("No such file or directory")),
             qPrintable(e.outcomes[1].reason.english()));
    QCOMPARE(e.outcomes[2].result, ConversionResult::Ok);
    // The job's outcome points to the request that failed, by its index.
    QCOMPARE(job.outcome().request, 1);
    QVERIFY(checkOutput(requests[0].output, QStringLiteral("mp3"), 2.0).ok);
    QVERIFY(checkOutput(requests[2].output, QStringLiteral("mp3"), 2.0).ok);
}

void TestSharedEncode::stopEndsAll()
{
    const QString dir = QsTest::scratchDir();
    const QList<ConversionRequest> requests{
        request(QsTest::longTone(), dir + "/long-1.mp3", mp3Options()),
        request(QsTest::longTone(), dir + "/long-2.mp3", mp3Options()),
    };
    ConversionJob job;
    bool cancelled = false;
    // Cancel at the first progress report only; the flag keeps later reports from cancelling
    // again.
    const Ended e = runShared(job, requests, [&] {
        if (!cancelled) {
            cancelled = true;
            job.cancel();
        }
    });
    QCOMPARE(e.finished, 1);
    QCOMPARE(e.result, ConversionResult::Cancelled);
    QCOMPARE(e.outcomes.size(), 2);
    // A stop marks every request as cancelled, not just the one being encoded.
    for (const ConversionOutcome &o : e.outcomes)
        QCOMPARE(o.result, ConversionResult::Cancelled);
}

QTEST_GUILESS_MAIN(TestSharedEncode)
#include "tst_sharedencode.moc"
