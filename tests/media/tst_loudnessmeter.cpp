// The loudness meter against the encoder's own EBU R128 filter (ebur128 with
// true peak), on generated sources: the same track, span and filter chain
// must give the same integrated loudness and true peak.

#include "testsupport.h"

#include "engine/conversionrequest.h"
#include "media/loudnessmeter.h"


#include <cmath>

using QsTest::media;

namespace {

// Builds the ffmpeg arguments that read a generated lavfi source instead of a file. Callers append
// output options and pass the whole list to media(), which returns the path used by the rows.
QStringList lavfi(const QString &source)
{
    return {"-f", "lavfi", "-i", source};
}

// What the encoder's filter reports for the same request.
LoudnessMeasure reference(const ConversionRequest &request)
{
    // The span arguments are added only when spanMs is positive. They are in seconds with three
    // decimals, so startMs 3000 and spanMs 4500 give "-ss 3.000 -t 4.500". With spanMs 0 there is
    // no span at all and startMs is ignored, which is why agreesWithEncoder fills in a length
    // before calling this.
    QStringList span;
    if (request.spanMs > 0)
        span << "-ss" << QString::number(request.startMs / 1000.0, 'f', 3) << "-t"
             << QString::number(request.spanMs / 1000.0, 'f', 3);
    // "0:a:N" picks the N-th audio stream of the first input. The prefilter list is joined with
    // commas into one filter chain that runs ahead of the meter. The report is parsed into the
    // same measure type that measureTrackLoudness returns, so the two can be compared field by
    // field.
    return LoudnessMeasure::fromLines(QsTest::loudnessReport(request.input, span,
                                                             QStringLiteral("0:a:%1").arg(request.audioTrack),
                                                             request.loudnessPrefilter.join(QLatin1Char(','))));
}

} // namespace

// Each private slot is a QTest test function, and every _data slot supplies the rows for the slot
// of the same name without the suffix.
class TestLoudnessMeter : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any test function.
    void initTestCase() { QsTest::isolateEnvironment(); }
    void agreesWithEncoder_data();
    void agreesWithEncoder();
    void peakBetweenSamples();
    void nothingToMeasure_data();
    void nothingToMeasure();
    void stops();
};

// The rows cover several sample rates, stereo and 5.1 layouts, a second audio track, a downmixing
// prefilter, a closed span and an open-ended span.
void TestLoudnessMeter::agreesWithEncoder_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("track");
    QTest::addColumn<QStringList>("prefilter");
    QTest::addColumn<qint64>("startMs");
    QTest::addColumn<qint64>("spanMs");

    // The 12 s length matters: agreesWithEncoder derives the reference's span as 12000 - startMs
    // for the open-ended row that uses this file.
    const QString pink = media("pink.mka", lavfi("anoisesrc=color=pink:amplitude=0.3:sample_rate=48000:duration=12")
                                               + QStringList{"-ac", "2", "-c:a", "flac"});
    // Loud, then nearly silent: the gates leave the quiet part out.
    const QString gated = media(
        "gated.mka", lavfi("aevalsrc='if(lt(t,4),0.5,0.002)*sin(2*PI*1000*t)|if(lt(t,4),0.4,0.002)*sin(2*PI*500*t)':"
                           "s=44100:d=10")
                         + QStringList{"-c:a", "flac"});
    // There are no codec options here, so the WAV gets ffmpeg's default codec for that container
    // at 96 kHz.
    const QString highRate = media("high-rate.wav", lavfi("aevalsrc='0.7*sin(2*PI*7000*t+1)':s=96000:d=3"));
    // 5.1 with LFE and surrounds, in a video's second audio track.
    const QString surround =
        media("surround.mkv", lavfi("testsrc2=size=160x120:rate=10:duration=8")
                                  + lavfi("sine=frequency=300:sample_rate=48000:duration=8")
                                  + lavfi("anoisesrc=color=brown:amplitude=0.4:sample_rate=48000:duration=8,"
                                          "pan=5.1|FL=c0|FR=0.5*c0|FC=0.3*c0|LFE=c0|BL=0.7*c0|BR=0.2*c0")
                                  + QStringList{"-map", "0:v", "-map", "1:a", "-map", "2:a", "-c:v", "libx264",
                                                "-preset", "ultrafast", "-c:a", "aac", "-b:a", "192k"});

    QTest::newRow("pink noise, 48 kHz stereo") << pink << 0 << QStringList() << qint64(0) << qint64(0);
    QTest::newRow("gated") << gated << 0 << QStringList() << qint64(0) << qint64(0);
    QTest::newRow("96 kHz") << highRate << 0 << QStringList() << qint64(0) << qint64(0);
    // Track 1 is the 5.1 brown noise, because the 300 Hz sine was mapped first and became audio
    // track 0.
    QTest::newRow("5.1 as it is") << surround << 1 << QStringList() << qint64(0) << qint64(0);
    // The same resample string goes to both the meter and the reference. It mixes to stereo at
    // 44.1 kHz and drops the LFE, since lfe_mix_level is 0.
    QTest::newRow("5.1 mixed to stereo at 44.1 kHz")
        << surround << 1
        << QStringList{"aresample=osr=44100:ochl=stereo:rematrix_maxval=1:center_mix_level=0.707107:"
                       "surround_mix_level=0.707107:lfe_mix_level=0:resampler=soxr"}
        << qint64(0) << qint64(0);
    // The span runs from 3000 to 7500 ms of the gated file, so it crosses the step from loud to
    // quiet at 4 s.
    QTest::newRow("a span") << gated << 0 << QStringList() << qint64(3000) << qint64(4500);
    // Here spanMs 0 means "to the end". The pan filter keeps only the second input channel, c1, as
    // mono.
    QTest::newRow("from a point to the end") << pink << 0 << QStringList{"pan=mono|c0=c1"} << qint64(7250) << qint64(0);
}

void TestLoudnessMeter::agreesWithEncoder()
{
    QFETCH(QString, input);
    QFETCH(int, track);
    QFETCH(QStringList, prefilter);
    QFETCH(qint64, startMs);
    QFETCH(qint64, spanMs);
    QVERIFY(!input.isEmpty());

    ConversionRequest request;
    request.input = input;
    request.audioTrack = track;
    request.loudnessPrefilter = prefilter;
    request.startMs = startMs;
    request.spanMs = spanMs;
    // Only the request handed to the reference gets an explicit length: 12000 - 7250 = 4750 ms.
    // The meter at the call below still receives spanMs 0 and must work out the end on its own.
    if (startMs > 0 && spanMs <= 0)
        request.spanMs = 12000 - startMs;
    const LoudnessMeasure expected = reference(request);
    // Both optionals must hold values before the dereferences in the log line and the comparisons.
    QVERIFY(expected.integratedLufs && expected.truePeakDbtp);

    const LoudnessMeasure got = measureTrackLoudness(input, track, startMs, spanMs, prefilter);
    QVERIFY(got.integratedLufs && got.truePeakDbtp);
    qInfo("%s: %.2f LUFS %.2f dBTP (encoder's filter: %.1f LUFS %.1f dBTP)", QTest::currentDataTag(),
          *got.integratedLufs, *got.truePeakDbtp, *expected.integratedLufs, *expected.truePeakDbtp);
    // The filter prints one decimal.
    QVERIFY2(std::abs(*got.integratedLufs - *expected.integratedLufs) <= 0.15,
             qPrintable(QString::number(*got.integratedLufs)));
    // True peak gets a wider margin than integrated loudness: 0.25 dB.
    QVERIFY2(std::abs(*got.truePeakDbtp - *expected.truePeakDbtp) <= 0.25,
             qPrintable(QString::number(*got.truePeakDbtp)));
    // Only the presence of a gain is compared, not its value. Both sides must agree on whether a
    // gain can be derived at all.
    QCOMPARE(got.gainDb().has_value(), expected.gainDb().has_value());
}

void TestLoudnessMeter::peakBetweenSamples()
{
    // A quarter of the rate, 45 degrees off: every sample is 3 dB under the
    // wave's peak, which only the oversampled peak sees. (The encoder's
    // filter rings at the file's first samples and reads 0.6 dB too high.)
    const QString between = media("between-samples.wav", lavfi("aevalsrc='0.9*sin(2*PI*11025*t+PI/4)':s=44100:d=5"));
    // No encoder reference is used here. The expectation comes straight from the wave's amplitude.
    const LoudnessMeasure got = measureTrackLoudness(between, 0, 0, 0, {});
    QVERIFY(got.truePeakDbtp);
    // 20·log10(0.9) ≈ -0.92 dBTP. A plain sample peak would read 20·log10(0.9·sin 45°) ≈ -3.93, so
    // the 0.1 dB bound can only be met by an oversampled peak.
    const double wave = 20 * std::log10(0.9);
    QVERIFY2(std::abs(*got.truePeakDbtp - wave) <= 0.1, qPrintable(QString::number(*got.truePeakDbtp)));
}

// Every row must end with no gain. The causes are silence, a tone of 300 ms (shorter than one 400
// ms gating block), a missing track, no audio at all, a missing file and a file that is not media.
void TestLoudnessMeter::nothingToMeasure_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("track");

    QTest::newRow("silence") << media("silence.wav", lavfi("anullsrc=r=44100:cl=stereo:d=3")) << 0;
    QTest::newRow("300 ms") << media("short.wav", lavfi("sine=frequency=440:sample_rate=44100:duration=0.3")) << 0;
    // The row asks for audio track 1 of a file whose single audio track, by the row's name, is
    // track 0.
    QTest::newRow("no such track") << QsTest::videoWithAudio(1.0) << 1;
    QTest::newRow("video only") << QsTest::videoOnly(1.0) << 0;
    QTest::newRow("missing file") << QsTest::scratchDir() + "/none.mkv" << 0;
    // Only the name is supplied here. nothingToMeasure writes the text into it at run time, so the
    // file exists but holds no media.
    QTest::newRow("not media") << QString(QsTest::scratchDir() + "/text.mp4") << 0;
}

void TestLoudnessMeter::nothingToMeasure()
{
    QFETCH(QString, input);
    QFETCH(int, track);
    // The text file is rewritten on every run of that row, so its content never depends on an
    // earlier run.
    if (input.endsWith("text.mp4"))
        QsTest::writeFile(input, "not a video\n");

    const LoudnessMeasure got = measureTrackLoudness(input, track, 0, 0, {});
    // Checking only that no gain is reported covers every failure mode in the rows at once.
    QVERIFY(!got.gainDb());
}

// The progress callback receives the share done so far, and returning false asks the meter to
// stop.
void TestLoudnessMeter::stops()
{
    const QString input = QsTest::longTone();
    QList<double> shares;
    // The callback returns true after the first and second calls. On the third call the list size
    // becomes 3, so 3 < 3 is false and the meter must stop.
    const LoudnessMeasure got = measureTrackLoudness(input, 0, 0, 0, {}, [&shares](double share) {
        shares << share;
        return shares.size() < 3;
    });
    // Exactly three calls are expected, so the meter must not call back again after it has been
    // told to stop.
    QCOMPARE(shares.size(), 3);
    // Shares must never decrease, and they stay below 1.0 because the run ended early.
    QVERIFY(shares[0] <= shares[1] && shares[1] <= shares[2] && shares[2] < 1.0);
    // A stopped run must report neither loudness nor peak.
    QVERIFY(!got.integratedLufs && !got.truePeakDbtp);
}

// Builds a main() that runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestLoudnessMeter)
#include "tst_loudnessmeter.moc"
