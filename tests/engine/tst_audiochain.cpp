// The sound of an encode from every kind of source: one downmix level in
// every format, no clipping, "same as source" rates and channels, lossless
// FLAC sample for sample, loudness measured on the chain that encodes. Real
// ffmpeg on sources generated with its lavfi filters.

#include "batch/batchdriver.h"
#include "engine/conversionjob.h"
#include "engine/encoderarguments.h"
#include "engine/loudnessmeasure.h"
#include "media/mediaprobe.h"
#include "presets/presettables.h"
#include "testsupport.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <cmath>

// Tests the audio path of a conversion in two ways. Some slots ask the engine for its filter chain
// and ffmpeg arguments and compare them with expected strings. Others run real ffmpeg encodes of
// generated tones and then measure the files with ffmpeg again. Helpers in the anonymous namespace
// generate sources, build presets, encode the way the batch does, and read back peak, RMS, sample
// MD5, rate and channels. The data-driven slots carry Preset and SourceAudio values through QTest
// columns, which needs both types registered as metatypes. QtTest runs initTestCase before the
// other slots, so the tables it builds and the ffmpeg path it checks are in place for them.
Q_DECLARE_METATYPE(Preset)
Q_DECLARE_METATYPE(SourceAudio)

namespace {

// Each channel of a layout gets its own tone at `amplitude`, so that any
// mix of them sums no two equal signals (a channel-identification source),
// faded in over 0.1 s.
QString channelTones(const QString &name, const QString &layout, int channels, int rate, const QStringList &codecArgs,
                     double amplitude = 0.7, double seconds = 3.0)
{
    // One aevalsrc source per channel, each labelled [cN]. The labels are then listed in order as
    // the inputs of the join.
    QStringList graph;
    QString pads;
    for (int i = 0; i < channels; ++i) {
        // Frequencies step by 110 Hz from 220 Hz. Channel 0 is 220 Hz, channel 1 is 330 Hz, and
        // channel 7 of a 7.1 layout is 990 Hz, so every channel holds a different tone.
        graph << QStringLiteral("aevalsrc=%1*sin(2*PI*%2*t):s=%3:d=%4[c%5]")
                     .arg(amplitude)
                     .arg(220 + 110 * i)
                     .arg(rate)
                     .arg(seconds)
                     .arg(i);
        pads += QStringLiteral("[c%1]").arg(i);
    }
    // For two channels at 48 kHz this yields
    // "aevalsrc=0.7*sin(2*PI*220*t):s=48000:d=3[c0];aevalsrc=...330...[c1];[c0][c1]join=inputs=2:channel_layout=stereo",
    // with the fade added after it.
    QString filter = graph.join(QLatin1Char(';')) + QLatin1Char(';') + pads;
    // With a single channel the lone pad feeds anull, so the afade below always has a filter to
    // chain onto.
    if (channels > 1)
        filter += QStringLiteral("join=inputs=%1:channel_layout=%2").arg(channels).arg(layout);
    else
        filter += QStringLiteral("anull");
    // A tone that starts at full level at once makes the AAC encoder ring
    // past full scale at its first frame; real sound fades in.
    filter += QStringLiteral(",afade=t=in:d=0.1");
    QStringList args{"-filter_complex", filter};
    args << codecArgs;
    // The file is made by QsTest::media under `name`, and its path is returned for use as a test
    // row's source.
    return QsTest::media(name, args);
}

// What levelOf reads back from an encoded file: two levels in dBFS from astats, plus the rate and
// channel count from the probe.
struct Level
{
    double peakDb = 0;
    double rmsDb = 0;
    int rate = 0;
    int channels = 0;
};

// Runs ffmpeg with `args` and returns everything it printed. astats and ebur128 report on stderr
// while the md5 muxer writes to stdout, so the channels are merged to let one string hold either.
// Stdin is the null device so ffmpeg never waits on the console. The wait is at most 120 s.
QString run(const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QsTest::ffmpegPath(), args);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAll());
}

// Peak and RMS of the decoded audio over all channels (astats), and what the
// file holds.
Level levelOf(const QString &path)
{
    Level level;
    const QString text =
        run({"-nostdin", "-hide_banner", "-nostats", "-i", "file:" + path, "-map", "0:a:0", "-af",
             "astats=measure_perchannel=none:measure_overall=Peak_level+RMS_level", "-f", "null", "-"});
    static const QRegularExpression peak(QStringLiteral("Peak level dB: (-?[0-9.]+|-?inf)"));
    static const QRegularExpression rms(QStringLiteral("RMS level dB: (-?[0-9.]+|-?inf)"));
    level.peakDb = peak.match(text).captured(1).toDouble();
    level.rmsDb = rms.match(text).captured(1).toDouble();
    // Rate and channels come from the engine's own probe of the written file, not from astats.
    const SourceAudio facts = probeSourceAudio(path, 0);
    level.rate = facts.sampleRate;
    level.channels = facts.channels;
    if (!peak.match(text).hasMatch())
        qWarning("%s", qPrintable(text));
    return level;
}

// The MD5 of the decoded samples, widened to 32 bits so that 16- and 24-bit
// decoders compare alike.
QByteArray samplesMd5(const QString &path)
{
    // Decoding to pcm_s32le puts a 16-bit and a 24-bit sample of equal value at the same 32-bit
    // value, so a WAV source and its FLAC copy hash alike whatever depth each decoder emits.
    const QString text = run({"-nostdin", "-hide_banner", "-nostats", "-i", "file:" + path, "-map", "0:a:0", "-c:a",
                              "pcm_s32le", "-f", "md5", "-"});
    static const QRegularExpression md5(QStringLiteral("MD5=([0-9a-f]{32})"));
    // Empty when ffmpeg printed no MD5 line. Callers check that the source's hash is not empty
    // before comparing.
    return md5.match(text).captured(1).toLatin1();
}

// The peak level (dBFS) of the decoded audio from `from` to `to` seconds
// (to the end when `to` <= 0).
double peakDb(const QString &path, double from, double to = 0)
{
    // For from=0 and to=0.05 the filter becomes "atrim=start=0:end=0.05,astats=...". For from=0.05
    // and to=0 it has no end and runs to the end of the file.
    QString trim = QStringLiteral("atrim=start=%1").arg(from);
    if (to > 0)
        trim += QStringLiteral(":end=%1").arg(to);
    const QString text = run({"-nostdin", "-hide_banner", "-nostats", "-i", "file:" + path, "-map", "0:a:0", "-af",
                              trim + ",astats=measure_perchannel=none:measure_overall=Peak_level", "-f", "null", "-"});
    static const QRegularExpression peak(QStringLiteral("Peak level dB: (-?[0-9.]+|-?inf)"));
    const QRegularExpressionMatch m = peak.match(text);
    if (!m.hasMatch())
        qWarning("%s", qPrintable(text));
    // 100 dB when no level was found, so any "peak <= limit" check on the result fails rather than
    // passing on a missing figure.
    return m.hasMatch() ? m.captured(1).toDouble() : 100.0;
}

// Encodes the first audio track of `input` with `preset` as the batch does,
// into scratch file `name`; fails the test when ffmpeg does.
QString encode(const QString &input, const Preset &preset, const QString &name, const QString &codec = QString())
{
    // The extension comes from the preset, e.g. name + ".mp3", inside the shared scratch
    // directory.
    const QString output = QsTest::scratchDir() + QLatin1Char('/') + name + outputExtension(preset);
    // `codec` overrides the probed codec name, as the batch passes the codec it already knows from
    // its row. An empty string leaves the probe to find it.
    const SourceAudio source = probeSourceAudio(input, 0, codec);
    // The same argument path as a real job: preset and probed source give the audio arguments,
    // convertProfile wraps them, and convertArguments adds input and output.
    const QStringList args = convertArguments(input, output, convertProfile(0, buildAudioArgList(preset, source)));
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QsTest::ffmpegPath(), args);
    p.waitForFinished(120000);
    // A failed ffmpeg run logs the full command line and its output, then returns an empty path
    // that the callers' QVERIFY catches.
    if (p.exitCode() != 0) {
        qWarning("%s\n%s", qPrintable(args.join(QLatin1Char(' '))), p.readAll().constData());
        return {};
    }
    return output;
}

// Builds a preset from the fields these tests vary. The caption is derived by presetCaption from
// the other fields, so it matches what the program would show for them.
Preset preset(qint32 format, qint32 codec, const QString &rate, const QString &bitrate, const QString &channels)
{
    Preset p;
    p.formatId = format;
    p.codecId = codec;
    p.samplingRate = rate;
    p.bitrate = bitrate;
    p.channels = channels;
    p.caption = presetCaption(p);
    return p;
}

// Each format at its best, stereo at the source's rate.
QList<QPair<QString, Preset>> stereoFormats()
{
    // Every entry asks for stereo at the source's rate. The lossless FLAC and WAV entries take
    // "auto" as bitrate.
    const QString same = SameAsSource;
    return {
        {"MP3", preset(FormatId::Mp3, CodecId::Mp3, same, "320", "stereo")},
        {"AAC", preset(FormatId::Aac, CodecId::Aac, same, "256", "stereo")},
        {"FLAC", preset(FormatId::Flac, CodecId::Flac16, same, "auto", "stereo")},
        {"Opus", preset(FormatId::Opus, CodecId::Opus, same, "256", "stereo")},
        {"Vorbis", preset(FormatId::Vorbis, CodecId::Vorbis, same, "320", "stereo")},
        {"WAV", preset(FormatId::Wav, CodecId::Pcm16, same, "auto", "stereo")},
    };
}

// Linear amplitude to dB, e.g. 0.7/sqrt(2) = 0.495 gives -6.11 dB. Zero gives -inf.
double db(double linear)
{
    return 20.0 * std::log10(linear);
}

// The chain for a rate and a layout asked of a source nobody probed.
const QString kMix =
    QStringLiteral(":rematrix_maxval=1:center_mix_level=0.707107:surround_mix_level=0.707107:lfe_mix_level=0");
// kMix and kDither both begin with ':', so they append to an aresample option list. Where dither
// is the only option, the tests drop the colon with mid(1).
const QString kDither = QStringLiteral(":dither_method=triangular");

// resampled("44100", "stereo") gives "aresample=osr=44100:resampler=soxr:ochl=stereo" followed by
// kMix's normalised -3 dB centre and surround and muted LFE, then any tail such as kDither.
QString resampled(const QString &rate, const QString &layout, const QString &tail = QString())
{
    return QStringLiteral("aresample=osr=%1:resampler=soxr:ochl=%2").arg(rate, layout) + kMix + tail;
}

} // namespace

// QtTest slots: each name_data fills the table that the slot of the same name then runs once per
// row.
class TestAudioChain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chainFollowsTheSource_data();
    void chainFollowsTheSource();
    void downmixLevel_data();
    void downmixLevel();
    void sameAsSource_data();
    void sameAsSource();
    void losslessFlac_data();
    void losslessFlac();
    void loudnessOfTheMix();
    void aacStartsLikeTheRest_data();
    void aacStartsLikeTheRest();
    void copiesDecodeAlike_data();
    void copiesDecodeAlike();
    void loudnessPrefilter_data();
    void loudnessPrefilter();
};

void TestAudioChain::initTestCase()
{
    // Fills the preset tables that later slots read through presetTable. The QVERIFY stops the
    // whole run when no ffmpeg binary is found.
    buildTables();
    QVERIFY(!QsTest::ffmpegPath().isEmpty());
}

void TestAudioChain::chainFollowsTheSource_data()
{
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<SourceAudio>("source");
    QTest::addColumn<QStringList>("filters");

    const QString same = SameAsSource;
    const QString mix =
        QStringLiteral("rematrix_maxval=1:center_mix_level=0.707107:surround_mix_level=0.707107:lfe_mix_level=0");
    // The SourceAudio values list codec, channels, rate, bits and a float flag, in that order.
    // Lossy codecs and float PCM are marked as float with 32 bits.
    const SourceAudio s16stereo48{"pcm_s16le", 2, 48000, 16, false};
    const SourceAudio s24stereo48{"pcm_s24le", 2, 48000, 24, false};
    const SourceAudio ac3{"ac3", 6, 48000, 32, true};
    const SourceAudio mono44{"pcm_s16le", 1, 44100, 16, false};
    // With rate and channels both same-as-source these two FLAC presets count as lossless for the
    // chain. Lossless integer sources get no filter at all, while float sources get a dither to
    // the preset's depth.
    const Preset flac16 = preset(FormatId::Flac, CodecId::Flac16, same, "auto", same);
    const Preset flac24 = preset(FormatId::Flac, CodecId::Flac24, same, "auto", same);
    QTest::newRow("16-bit into FLAC 16: untouched") << flac16 << s16stereo48 << QStringList{};
    QTest::newRow("16-bit into FLAC 24: untouched") << flac24 << s16stereo48 << QStringList{};
    QTest::newRow("24-bit into FLAC 24: untouched") << flac24 << s24stereo48 << QStringList{};
    // A lossless preset keeps a lossless track's depth.
    QTest::newRow("24-bit into lossless FLAC 16: untouched") << flac16 << s24stereo48 << QStringList{};
    // Naming a rate, even the source's own 48 kHz, makes this FLAC 16 preset a plain one, so a
    // 24-bit source is dithered down to 16 bits.
    QTest::newRow("24-bit into FLAC 16 at 48 kHz: dither only")
        << preset(FormatId::Flac, CodecId::Flac16, "48000", "auto", same) << s24stereo48
        << QStringList{"aresample=dither_method=triangular"};
    QTest::newRow("float PCM into lossless FLAC 16: dither at 24 bits")
        << flac16 << SourceAudio{"pcm_f32le", 2, 48000, 32, true}
        << QStringList{"aresample=dither_method=triangular:output_sample_bits=24"};
    QTest::newRow("AAC into lossless FLAC 16: dither at 16 bits")
        << flac16 << SourceAudio{"aac", 2, 48000, 32, true} << QStringList{"aresample=dither_method=triangular"};
    QTest::newRow("float into FLAC 24: dither at 24 bits")
        << flac24 << SourceAudio{"aac", 2, 48000, 32, true}
        << QStringList{"aresample=dither_method=triangular:output_sample_bits=24"};
    // A 6-channel AC-3 into a stereo 16-bit WAV needs a stereo mix and a dither, both in one
    // aresample.
    QTest::newRow("AC-3 into stereo WAV: mix and dither")
        << preset(FormatId::Wav, CodecId::Pcm16, "48000", "auto", "stereo") << ac3
        << QStringList{"aresample=ochl=stereo:" + mix + ":dither_method=triangular"};
    QTest::newRow("AC-3 into MP3 as source: stereo mix")
        << preset(FormatId::Mp3, CodecId::Mp3, same, "320", same) << ac3 << QStringList{"aresample=ochl=stereo:" + mix};
    // Opus keeps the 5.1 layout when channels follow the source, so nothing is inserted.
    QTest::newRow("AC-3 into Opus as source: untouched")
        << preset(FormatId::Opus, CodecId::Opus, same, "256", same) << ac3 << QStringList{};
    // A mono source going to stereo is copied into both channels by pan, not by aresample's
    // rematrix. The rate change is a separate soxr aresample after it.
    QTest::newRow("mono into stereo MP3: repeated, resampled")
        << preset(FormatId::Mp3, CodecId::Mp3, "48000", "320", "stereo") << mono44
        << QStringList{"pan=stereo|c0=c0|c1=c0", "aresample=osr=48000:resampler=soxr"};
    QTest::newRow("44.1 kHz into Opus: resampled")
        << preset(FormatId::Opus, CodecId::Opus, same, "128", "stereo") << SourceAudio{"aac", 2, 44100, 32, true}
        << QStringList{"aresample=osr=48000:resampler=soxr"};
    // The "a gain" tag makes the slot ask with gain=true. A gain means even a 16-bit source into
    // FLAC 16 leaves its depth and needs a dither.
    QTest::newRow("a gain into FLAC 16: dithered")
        << flac16 << s16stereo48 << QStringList{"aresample=dither_method=triangular"};
}

void TestAudioChain::chainFollowsTheSource()
{
    QFETCH(Preset, preset);
    QFETCH(SourceAudio, source);
    QFETCH(QStringList, filters);
    // The gain flag is carried by the row's tag rather than by a column, so only tags starting
    // with "a gain" set it.
    const bool gain = QByteArray(QTest::currentDataTag()).startsWith("a gain");
    QCOMPARE(audioFilters(preset, source, gain), filters);
    const QStringList args = buildAudioArgList(preset, source, gain);
    // The arguments carry -af only when the chain has filters. An empty chain adds no empty -af.
    QCOMPARE(args.contains(QStringLiteral("-af")), !filters.isEmpty());
    // Rates and layouts are the chain's alone.
    QVERIFY(!args.contains(QStringLiteral("-ac")));
    QVERIFY(!args.contains(QStringLiteral("-ar")));
}

void TestAudioChain::downmixLevel_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<double>("expectedRmsDb");

    // Tones at 0.7 in every channel; the RMS of a stereo output with the
    // normalised ITU mix: each output channel is (front + 0.707 of each
    // other channel but LFE) / (sum of those gains).
    const double a = 0.7 / std::sqrt(2.0);
    // For 5.1 each stereo side sums its front (gain 1), centre and one surround (0.707 each) with
    // LFE muted. The tones differ, so their powers add: sqrt(1 + 0.5 + 0.5) = 1.414. Normalising
    // by 1 + 2*0.707 = 2.414 leaves 0.586 of a channel's level, -4.65 dB. With a = 0.495 the
    // expected RMS is -10.75 dB.
    const double mix51 = std::sqrt(1.0 + 0.5 + 0.5) / (1.0 + 2 * M_SQRT1_2);
    // 7.1 adds a back channel at 0.707: sqrt(2.5) / (1 + 3*0.707) = 1.581 / 3.121 = 0.507, -5.91
    // dB, so an expected RMS of -12.02 dB.
    const double mix71 = std::sqrt(1.0 + 0.5 + 0.5 + 0.5) / (1.0 + 3 * M_SQRT1_2);
    // Mono and stereo sources keep the per-channel level a, since mono is repeated into both sides
    // and stereo passes through unmixed.
    QTest::newRow("mono s16") << channelTones("mono-s16.wav", "mono", 1, 48000, {"-c:a", "pcm_s16le"}) << db(a);
    QTest::newRow("stereo float") << channelTones("stereo-flt.wav", "stereo", 2, 48000, {"-c:a", "pcm_f32le"}) << db(a);
    QTest::newRow("5.1 AC-3") << channelTones("51.ac3", "5.1(side)", 6, 48000, {"-c:a", "ac3", "-b:a", "640k"})
                              << db(a * mix51);
    QTest::newRow("5.1 s32 PCM") << channelTones("51-s32.wav", "5.1", 6, 44100, {"-c:a", "pcm_s24le"}) << db(a * mix51);
    QTest::newRow("7.1 s16 PCM") << channelTones("71-s16.wav", "7.1", 8, 48000, {"-c:a", "pcm_s16le"}) << db(a * mix71);
    QTest::newRow("7.1 float PCM") << channelTones("71-flt.wav", "7.1", 8, 48000, {"-c:a", "pcm_f32le"})
                                   << db(a * mix71);
}

void TestAudioChain::downmixLevel()
{
    QFETCH(QString, source);
    QFETCH(double, expectedRmsDb);
    QVERIFY(!source.isEmpty());

    // Spaces in the tag become hyphens so each row and format writes its own scratch file name,
    // e.g. level-5.1-AC-3-MP3.
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    QString seen;
    // lowest starts at 0 and highest at -200 dB so the first measured RMS, always below full scale
    // here, replaces both.
    double lowest = 0, highest = -200;
    for (const auto &[name, p] : stereoFormats()) {
        const QString out = encode(source, p, QStringLiteral("level-%1-%2").arg(tag, name));
        QVERIFY2(!out.isEmpty(), qPrintable(name));
        const Level level = levelOf(out);
        seen +=
            QStringLiteral("%1 peak %2 rms %3; ").arg(name).arg(level.peakDb, 0, 'f', 2).arg(level.rmsDb, 0, 'f', 2);
        QCOMPARE(level.channels, 2);
        // A peak above 0 dBFS means the decoded output clipped.
        QVERIFY2(level.peakDb <= 0.0, qPrintable(seen));
        // Each format must land within 0.5 dB of the ITU figure, which shows the mix is normalised
        // the same way for all of them.
        QVERIFY2(qAbs(level.rmsDb - expectedRmsDb) <= 0.5, qPrintable(seen));
        lowest = qMin(lowest, level.rmsDb);
        highest = qMax(highest, level.rmsDb);
    }
    qInfo("%s (expected rms %.2f): %s", QTest::currentDataTag(), expectedRmsDb, qPrintable(seen));
    // All six formats must also agree within 0.5 dB of each other, so switching format does not
    // change the loudness of a downmix.
    QVERIFY2(highest - lowest <= 0.5, qPrintable(seen));
}

void TestAudioChain::sameAsSource_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");

    const QString same = SameAsSource;
    // Short 1 s sources at amplitude 0.5 at rates and layouts that several formats cannot keep as
    // they are.
    const QString s96 = channelTones("96k-51.wav", "5.1", 6, 96000, {"-c:a", "pcm_s16le"}, 0.5, 1.0);
    const QString s32 = channelTones("32k-mono.wav", "mono", 1, 32000, {"-c:a", "pcm_s16le"}, 0.5, 1.0);
    const QString s88 = channelTones("88k-71.wav", "7.1", 8, 88200, {"-c:a", "pcm_s24le"}, 0.5, 1.0);
    const QString s44 = channelTones("44k-stereo.wav", "stereo", 2, 44100, {"-c:a", "pcm_s16le"}, 0.5, 1.0);
    // The expected rate and channels: e.g. MP3 cannot hold 96 kHz or 5.1, so it gets 48 kHz
    // stereo, while AAC moves 32 kHz up to 44.1 kHz and MP3 keeps 32 kHz.
    QTest::newRow("MP3 from 96 kHz 5.1") << s96 << preset(FormatId::Mp3, CodecId::Mp3, same, "192", same) << 48000 << 2;
    QTest::newRow("AAC from 32 kHz mono")
        << s32 << preset(FormatId::Aac, CodecId::Aac, same, "128", same) << 44100 << 1;
    QTest::newRow("MP3 from 32 kHz mono")
        << s32 << preset(FormatId::Mp3, CodecId::Mp3, same, "128", same) << 32000 << 1;
    QTest::newRow("Opus from 44.1 kHz") << s44 << preset(FormatId::Opus, CodecId::Opus, same, "128", same) << 48000
                                        << 2;
    // Opus always encodes at 48 kHz but keeps all 8 channels of a 7.1 source when channels follow
    // it.
    QTest::newRow("Opus 7.1") << s88 << preset(FormatId::Opus, CodecId::Opus, same, "256", same) << 48000 << 8;
    QTest::newRow("AAC 7.1 kept") << s88 << preset(FormatId::Aac, CodecId::Aac, "48000", "256", "7.1") << 48000 << 8;
    // Vorbis keeps both the 96 kHz rate and the 5.1 layout when the preset asks for
    // same-as-source.
    QTest::newRow("Vorbis 5.1 at 96 kHz")
        << s96 << preset(FormatId::Vorbis, CodecId::Vorbis, same, "192", same) << 96000 << 6;
    QTest::newRow("FLAC 88.2 kHz 7.1") << s88 << preset(FormatId::Flac, CodecId::Flac24, same, "auto", same) << 88200
                                       << 8;
    QTest::newRow("WAV mono to stereo") << s32 << preset(FormatId::Wav, CodecId::Pcm16, same, "auto", "stereo") << 32000
                                        << 2;
}

void TestAudioChain::sameAsSource()
{
    QFETCH(QString, source);
    QFETCH(Preset, preset);
    QFETCH(int, rate);
    QFETCH(int, channels);

    const SourceAudio facts = probeSourceAudio(source, 0);
    // The engine's prediction of rate and channels is checked first, then the written file must
    // agree with that prediction.
    QCOMPARE(outputSampleRate(preset, facts), rate);
    QCOMPARE(outputChannels(preset, facts), channels);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString out = encode(source, preset, QStringLiteral("same-") + tag);
    QVERIFY(!out.isEmpty());
    const Level level = levelOf(out);
    QCOMPARE(level.rate, rate);
    QCOMPARE(level.channels, channels);
    QVERIFY2(level.peakDb <= 0.0, qPrintable(QString::number(level.peakDb)));
    // Mono to stereo repeats the channel: the level stays.
    if (facts.channels == 1 && channels == 2) {
        const Level before = levelOf(source);
        QVERIFY2(qAbs(level.rmsDb - before.rmsDb) <= 0.1, qPrintable(QString::number(level.rmsDb - before.rmsDb)));
    }
}

void TestAudioChain::losslessFlac_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("bits");

    // Three rows per rate, nine in all: 16-bit stereo, and 24-bit 5.1 under both the 24-bit preset
    // and the plain lossless one. Amplitude 0.9 keeps high sample values in the hash.
    for (const int rate : {44100, 48000, 96000}) {
        const QString tag = QString::number(rate);
        QTest::addRow("16-bit %d Hz", rate)
            << channelTones("lossless16-" + tag + ".wav", "stereo", 2, rate, {"-c:a", "pcm_s16le"}, 0.9, 1.0)
            << "Lossless FLAC" << 16;
        QTest::addRow("24-bit %d Hz", rate)
            << channelTones("lossless24-" + tag + ".wav", "5.1", 6, rate, {"-c:a", "pcm_s24le"}, 0.9, 1.0)
            << "Lossless FLAC 24-bit" << 24;
        // The plain lossless preset keeps the depth too.
        QTest::addRow("24-bit %d Hz, Lossless FLAC", rate)
            << channelTones("lossless24-" + tag + ".wav", "5.1", 6, rate, {"-c:a", "pcm_s24le"}, 0.9, 1.0)
            << "Lossless FLAC" << 24;
    }
}

void TestAudioChain::losslessFlac()
{
    QFETCH(QString, source);
    QFETCH(QString, caption);
    QFETCH(int, bits);

    Preset lossless;
    // Looks the preset up by caption in the real table. If several share the caption, the last one
    // wins. The QCOMPARE below fails when none matched, because a default Preset has another
    // caption.
    for (const Preset &p : presetTable)
        if (p.caption == caption)
            lossless = p;
    QCOMPARE(lossless.caption, caption);
    // The lossless presets must follow the source in rate and channels, or the chain would
    // resample or mix.
    QCOMPARE(lossless.samplingRate, SameAsSource);
    QCOMPARE(lossless.channels, SameAsSource);

    // The track's codec, as the batch knows it from the probe of its row.
    const QString codec = bits == 24 ? QStringLiteral("pcm_s24le") : QStringLiteral("pcm_s16le");
    const SourceAudio facts = probeSourceAudio(source, 0, codec);
    // The probe must report the depth of the track's codec, since the chain decides from
    // facts.bits whether to dither.
    QCOMPARE(facts.bits, bits);
    // Nothing to do for the chain: the samples go to the encoder as they are.
    QVERIFY(audioFilters(lossless, facts).isEmpty());
    // Commas are replaced too, because the third row's tag has one and the tag becomes part of a
    // file name.
    const QString tag = QString::fromLatin1(QTest::currentDataTag())
                            .replace(QLatin1Char(' '), QLatin1Char('-'))
                            .replace(QLatin1Char(','), QLatin1Char('-'));
    const QString out = encode(source, lossless, QStringLiteral("lossless-") + tag, codec);
    QVERIFY(!out.isEmpty());
    // The written FLAC is probed as "flac" to check it kept the source's rate, channels and depth.
    const SourceAudio written = probeSourceAudio(out, 0, QStringLiteral("flac"));
    QCOMPARE(written.sampleRate, facts.sampleRate);
    QCOMPARE(written.channels, facts.channels);
    QCOMPARE(written.bits, bits);
    const QByteArray before = samplesMd5(source);
    QVERIFY(!before.isEmpty());
    // The hashes of the decoded samples must be equal, so not one sample changed through the
    // encode.
    QCOMPARE(samplesMd5(out), before);
}

void TestAudioChain::loudnessOfTheMix()
{
    // A loud 5.1 AC-3 track into a stereo MP3 with normalisation, as the
    // batch asks for it: the measure runs the encode's own chain.
    const QString source =
        channelTones("loud-51.ac3", "5.1(side)", 6, 48000, {"-c:a", "ac3", "-b:a", "640k"}, 0.3, 6.0);
    // An explicit 44.1 kHz stereo MP3 from a 48 kHz 5.1 AC-3 means both a resample and a mix in
    // the chain.
    const Preset p = preset(FormatId::Mp3, CodecId::Mp3, "44100", "320", "stereo");
    const SourceAudio facts = probeSourceAudio(source, 0);
    // AC-3 decodes to float, which the chain's dither decision depends on.
    QVERIFY(facts.floatingPoint);
    QCOMPARE(facts.channels, 6);

    ConversionRequest r =
        ConversionRequest::encodeOnly(source, QsTest::scratchDir() + "/loud-51.mp3", QsTest::ffmpegPath(),
                                      convertProfile(0, buildAudioArgList(p, facts, true)));
    r.normalizeLoudness = true;
    // Written with :: because the slot loudnessPrefilter hides the free function of the same name
    // inside this class. The prefilter must equal the encode's own chain with gain, so the
    // measuring pass hears the same mix the encoder gets.
    r.loudnessPrefilter = ::loudnessPrefilter(p, facts);
    QCOMPARE(r.loudnessPrefilter, audioFilters(p, facts, true));
    ConversionJob job;
    int finished = 0;
    ConversionResult result = ConversionResult::Error;
    // The job reports through its finished signal. The lambda stores the result and counts calls
    // so the wait below can see exactly one finish.
    QObject::connect(&job, &ConversionJob::finished, [&](ConversionResult res) {
        result = res;
        ++finished;
    });
    job.start(r);
    // Spins the event loop for up to 120 s until the job has finished once.
    QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 120000);
    QCOMPARE(result, ConversionResult::Ok);

    // ebur128 with peak=true reports integrated loudness and true peak. LoudnessMeasure parses
    // them the same way the program does.
    const QString text = run({"-nostdin", "-hide_banner", "-nostats", "-i", "file:" + r.output, "-map", "0:a:0", "-af",
                              "ebur128=peak=true:framelog=verbose", "-f", "null", "-"});
    const LoudnessMeasure after = LoudnessMeasure::fromLines(text.split(QLatin1Char('\n')));
    QVERIFY(after.integratedLufs && after.truePeakDbtp);
    qInfo("normalised 5.1 mix: %.2f LUFS, true peak %.2f dBTP", *after.integratedLufs, *after.truePeakDbtp);
    // After normalising, the stereo mix must sit within 0.5 LU of the program's target loudness.
    QVERIFY2(qAbs(*after.integratedLufs - LoudnessMeasure::TargetLufs) <= 0.5,
             qPrintable(QString::number(*after.integratedLufs)));
    QVERIFY(*after.truePeakDbtp <= -0.5);
}

void TestAudioChain::aacStartsLikeTheRest_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<Preset>("preset");
    // The tones row allows none, since its peak must not rise at the start.
    QTest::addColumn<double>("slack"); // dB the start may lie above the rest
    // Float tones at -3 dBFS that start at full level, as a video's sound
    // may: nothing fades in.
    const QString tones = QsTest::media(QStringLiteral("aac-start-float.wav"),
                                        {"-f", "lavfi", "-i",
                                         "aevalsrc=0.35*sin(2*PI*440*t)+0.2*sin(2*PI*1250*t)+0.15*sin(2*PI*3300*t)|"
                                         "0.35*sin(2*PI*550*t)+0.2*sin(2*PI*1700*t)+0.15*sin(2*PI*6100*t):s=48000:d=3",
                                         "-af", "volume=1.0198", "-c:a", "pcm_f32le"});
    // 0.70795 is 10^(-3/20), a single 2 kHz tone peaking at -3 dBFS in both channels.
    const QString tone = QsTest::media(
        QStringLiteral("aac-start-tone.wav"),
        {"-f", "lavfi", "-i", "aevalsrc=0.70795*sin(2*PI*2000*t):s=48000:d=3:c=stereo", "-c:a", "pcm_f32le"});
    // Two rows for every AAC preset in the table, named by its caption.
    for (const Preset &p : presetTable) {
        if (p.formatId != FormatId::Aac)
            continue;
        QTest::newRow(qPrintable(p.caption + QStringLiteral(", tones"))) << tones << p << 0.0;
        // The coding noise moves a steady tone's peaks by hundredths of a dB.
        QTest::newRow(qPrintable(p.caption + QStringLiteral(", 2 kHz"))) << tone << p << 0.1;
    }
}

void TestAudioChain::aacStartsLikeTheRest()
{
    QFETCH(QString, source);
    QFETCH(Preset, preset);
    QFETCH(double, slack);
    QVERIFY(!source.isEmpty());
    // Guards the source itself: its peak must be within 0.05 dB of -3 dBFS, or the comparison
    // below would measure the wrong thing.
    QVERIFY2(qAbs(peakDb(source, 0) + 3.0) < 0.05, qPrintable(QString::number(peakDb(source, 0))));
    const QString tag = QString::fromLatin1(QTest::currentDataTag())
                            .replace(QLatin1Char(' '), QLatin1Char('-'))
                            .replace(QLatin1Char(','), QLatin1Char('-'));
    const QString out = encode(source, preset, QStringLiteral("aac-start-") + tag);
    QVERIFY(!out.isEmpty());
    // The encoder's first frame once rang 2.8-3.7 dB above the sound 10-15 ms in.
    const double start = peakDb(out, 0, 0.05);
    const double rest = peakDb(out, 0.05);
    qInfo("%s: first 50 ms %.2f dBFS, the rest %.2f dBFS", QTest::currentDataTag(), start, rest);
    // The start may not peak higher than the rest plus the row's slack, so no ringing at the first
    // frame goes unnoticed.
    QVERIFY2(start <= rest + slack, qPrintable(QStringLiteral("%1 > %2").arg(start).arg(rest)));
    // The sound still starts where the source's does: the lead-in is left out.
    QVERIFY2(qAbs(peakDb(out, 0, 0.005) - peakDb(source, 0, 0.005)) < 1.0,
             qPrintable(QStringLiteral("%1 vs %2").arg(peakDb(out, 0, 0.005)).arg(peakDb(source, 0, 0.005))));
}

void TestAudioChain::copiesDecodeAlike_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("extension");

    // A length that is no whole number of frames, so that a lost end trim
    // or a wrongly claimed delay shows.
    const auto track = [](const QString &name, const QStringList &codec) {
        // 1.2345 s at 48 kHz is 59256 samples: 51.44 MP3 frames of 1152 and 38.58 AC-3 frames of
        // 1536. The last frame is therefore partial, and the copy has to trim it exactly.
        QStringList args{"-f", "lavfi", "-i", "aevalsrc=0.5*sin(2*PI*440*t)|0.5*sin(2*PI*660*t):s=48000:d=1.2345"};
        args << codec << "-metadata"
             << "title=Copied track";
        return QsTest::media(name, args);
    };
    // The expected extension follows the codec: an MP3 stream gets .mp3, Opus from Ogg gets .opus,
    // and the other codecs, including Opus taken out of MP4, go into Matroska audio.
    QTest::newRow("MP3 in AVI") << track("copy-mp3.avi", {"-c:a", "libmp3lame", "-b:a", "128k"}) << ".mp3";
    QTest::newRow("AC-3 in MKV") << track("copy-ac3.mkv", {"-c:a", "ac3"}) << ".mka";
    QTest::newRow("E-AC-3 in MKV") << track("copy-eac3.mkv", {"-c:a", "eac3"}) << ".mka";
    QTest::newRow("DTS in MKV") << track("copy-dts.mkv", {"-c:a", "dca", "-strict", "-2"}) << ".mka";
    QTest::newRow("TrueHD in MKV") << track("copy-truehd.mkv", {"-c:a", "truehd", "-strict", "-2"}) << ".mka";
    QTest::newRow("Opus in MKV") << track("copy-opus.mkv", {"-c:a", "libopus"}) << ".mka";
    QTest::newRow("Opus in MP4") << track("copy-opus.mp4", {"-c:a", "libopus"}) << ".mka";
    QTest::newRow("Opus in Ogg") << track("copy-opus.ogg", {"-c:a", "libopus"}) << ".opus";
}

void TestAudioChain::copiesDecodeAlike()
{
    QFETCH(QString, source);
    QFETCH(QString, extension);
    QVERIFY(!source.isEmpty());

    // Entry 17 of the table is taken as the copy preset. isOriginalAudio confirms it before
    // anything relies on that.
    const Preset copy = presetTable.at(17);
    QVERIFY(isOriginalAudio(copy));
    MediaProbe probe;
    QVERIFY(probe.probe(source));
    // The codec is the one the full probe reports for the first audio stream, as the batch would
    // pass it.
    const SourceAudio facts = probeSourceAudio(source, 0, probe.audioStream(0).codec);
    QCOMPARE(outputExtension(copy, facts), extension);

    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString out = QsTest::scratchDir() + "/copied-" + tag + extension;
    // The title goes in as the program gives it: the video's own, else its name.
    ConversionRequest request;
    request.input = source;
    request.output = out;
    request.options = convertProfile(0, buildAudioArgList(copy, facts));
    // The title the program gives: the source's own title tag, or the file name without its
    // extensions when there is none.
    request.title = probe.titleTag().isEmpty() ? QFileInfo(source).completeBaseName() : probe.titleTag();
    // encodeArguments builds the command from the request. ffmpeg's output is kept for the message
    // when no file appears.
    const QString text = run(encodeArguments(request));
    QVERIFY2(QFileInfo::exists(out), qPrintable(text));
    // The copy preset must predict the source's codec as the output codec.
    QCOMPARE(expectedOutputCodec(copy, facts.codec), facts.codec);

    // The same samples as the source's track, no more and no fewer.
    const QByteArray before = samplesMd5(source);
    QVERIFY(!before.isEmpty());
    // Equal hashes show the copy kept every sample: a lost end trim or a wrongly claimed delay
    // would change the count and so the hash.
    QCOMPARE(samplesMd5(out), before);
    // And the file's title stays with them (Ogg keeps its tags on the
    // stream, where the copy keeps them too).
    MediaProbe copied;
    QVERIFY(copied.probe(out));
    QCOMPARE(copied.titleTag(), probe.titleTag());
    // The Ogg case is checked only against the probe's own reading, and every other container also
    // against the literal title written when the source was made.
    if (!source.endsWith(QLatin1String(".ogg")))
        QCOMPARE(copied.titleTag(), QStringLiteral("Copied track"));
}

void TestAudioChain::loudnessPrefilter_data()
{
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<QStringList>("filters");
    // The encode's own chain, with the dither its gain calls for.
    QTest::newRow("CD quality") << presetTable.at(0) << QStringList{resampled("44100", "stereo")};
    QTest::newRow("Voice Recordings") << presetTable.at(3) << QStringList{resampled("11025", "mono")};
    QTest::newRow("WAV 5.1") << preset(1, 1, "48000", "auto", "5.1") << QStringList{resampled("48000", "5.1", kDither)};
    QTest::newRow("Opus voice") << presetTable.at(14) << QStringList{resampled("48000", "mono")};
    QTest::newRow("Opus with a foreign rate")
        << preset(4, 7, "44100", "128", "stereo") << QStringList{resampled("48000", "stereo")};
    // With rate "auto" there is no osr, only the layout and the mix.
    QTest::newRow("auto rate") << preset(0, 0, "auto", "128", "stereo") << QStringList{"aresample=ochl=stereo" + kMix};
    // "Stereo" with a capital is not a known layout, so no ochl or mix is added and only the rate
    // change is kept.
    QTest::newRow("unknown channels") << preset(0, 0, "44100", "128", "Stereo")
                                      << QStringList{"aresample=osr=44100:resampler=soxr"};
    // Nothing to resample or mix, but the WAV output still gets the dither its gain calls for.
    // kDither's leading colon is dropped because it is the first option.
    QTest::newRow("all auto") << preset(1, 1, "auto", "auto", "") << QStringList{"aresample=" + kDither.mid(1)};
    // Settings-file values never reach the filter graph unchecked.
    QTest::newRow("rate with a filter in it")
        << preset(0, 0, "44100,volume=9", "128", "mono") << QStringList{"aresample=ochl=mono" + kMix};
    // Copies decode nothing, so there is no chain to measure through.
    QTest::newRow("Bit-exact copy") << presetTable.at(17) << QStringList{};
    QTest::newRow("copy with values") << preset(6, 10, "44100", "auto", "stereo") << QStringList{};
}

void TestAudioChain::loudnessPrefilter()
{
    QFETCH(Preset, preset);
    QFETCH(QStringList, filters);
    // The one-argument form, given no probed source, must give the chain listed in the row.
    QCOMPARE(::loudnessPrefilter(preset), filters);
    // A copy is never normalised, whatever the switch says.
    QCOMPARE(normalizesLoudness(preset, OutputOptions{true, true}), !isOriginalAudio(preset));
    // Default OutputOptions never normalise, for any preset.
    QVERIFY(!normalizesLoudness(preset, OutputOptions{}));
}

QS_TEST_GUILESS_MAIN(TestAudioChain)
#include "tst_audiochain.moc"
