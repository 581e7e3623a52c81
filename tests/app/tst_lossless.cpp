// Lossless outputs are checked against their source's samples, through the
// program as scripts run it.

#include "programfixture.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "runs/commandline.h"
#include "batch/sourceaudio.h"
#include "list/rowstate.h"
#include "presets/presettables.h"
#include "media/pcmcompare.h"

namespace {

// Three seconds of two different noisy tones (every bit of a sample in use)
// as `codec` at `rate`, with no picture.
QString noisyTones(const QString &codec, int rate, int tone = 440)
{
    // Each channel is a tone plus noise from random(), which lies in [0, 1), so 0.2*random-0.1
    // adds up to ±0.1 and the left peak stays under 0.5+0.1 = 0.6; the noise reaches the lowest
    // bits, so any lost precision changes samples. `.arg(rate)` fills %1, `.arg(tone)` fills %2,
    // and the `|` separates the two channels.
    const QString source = QStringLiteral("aevalsrc=exprs=0.5*sin(2*PI*%2*t)+0.2*random(0)-0.1|"
                                          "0.4*sin(2*PI*660*t)+0.2*random(1)-0.1:s=%1:d=3")
                               .arg(rate)
                               .arg(tone);
    // The name carries codec, rate and tone, so each combination has its own file:
    // noisyTones("pcm_s16le", 48000, 445) gives noisy-pcm_s16le-48000-445.mkv, apart from the 440
    // Hz file that otherSamplesDiffer compares it with.
    return QsTest::media(QStringLiteral("noisy-%1-%2-%3.mkv").arg(codec).arg(rate).arg(tone),
                         {"-f", "lavfi", "-i", source, "-c:a", codec});
}

} // namespace

// Runs the program with -a on generated sources and compares the samples it writes with the
// source's, both through comparePcm here and through the program's own check, which fails a run on
// a difference.
class TestLossless : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void roundTripIsIdentical_data();
    void roundTripIsIdentical();
    void losslessPresetsKeepTheDepth_data();
    void losslessPresetsKeepTheDepth();
    void otherSamplesDiffer_data();
    void otherSamplesDiffer();
    void notIdenticalIsKeptAndFails();

private:
    QsTest::ProgramRun run(const QStringList &args, const QString &path = QString());

    // Gives the executable, the environment and the per-case folders; newCase is called on it
    // before each case.
    QsTest::ProgramFixture m_program;
    // The output folder of the current case, set in init; the cases list it to find what the run
    // wrote.
    QString m_out;
};

void TestLossless::initTestCase()
{
    // A missing or non-executable program stops the whole test at once, with its path as the
    // message.
    QVERIFY2(QFileInfo(m_program.executable()).isExecutable(), qPrintable(m_program.executable()));
    // Runs once, before any case looks presets up in presetTable.
    buildTables();
}

void TestLossless::init()
{
    // Each case gets its own output folder and settings written for it, so filesIn(m_out) sees
    // only what this case's run wrote.
    m_program.newCase();
    m_out = m_program.folder(QStringLiteral("out"));
    m_program.writeSettings(m_out);
}

QsTest::ProgramRun TestLossless::run(const QStringList &args, const QString &path)
{
    QProcessEnvironment env = m_program.environment();
    // The folder goes first, joined with ':', so for "dir" and an inherited "a:b" the PATH becomes
    // "dir:a:b" and an ffmpeg in dir is found before any other.
    if (!path.isEmpty())
        env.insert(QStringLiteral("PATH"), path + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    return m_program.run(args, env, 180000);
}

void TestLossless::roundTripIsIdentical_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QStringList>("output"); // the options that choose it
    QTest::addColumn<QString>("extension");
    // Chosen by preset caption, the same caption looked up in the test itself.
    const QStringList flac{QStringLiteral("-p"), QStringLiteral("Lossless FLAC 24-bit")};
    // Chosen by format and codec, with rate and channels both given as "source".
    const QStringList wav{QStringLiteral("-f"),         QStringLiteral("wav"),    QStringLiteral("--codec"),
                          QStringLiteral("pcm_s24le"),  QStringLiteral("--rate"), QStringLiteral("source"),
                          QStringLiteral("--channels"), QStringLiteral("source")};
    // Three codecs by three rates by two outputs: 18 rows, named like "pcm_s24le 96000 flac".
    for (const char *codec : {"pcm_s16le", "pcm_s24le", "pcm_f32le"})
        for (const int rate : {44100, 48000, 96000}) {
            const QByteArray name = QByteArray(codec) + ' ' + QByteArray::number(rate);
            QTest::newRow(name + " flac") << QString::fromLatin1(codec) << rate << flac << "flac";
            QTest::newRow(name + " wav") << QString::fromLatin1(codec) << rate << wav << "wav";
        }
}

void TestLossless::roundTripIsIdentical()
{
    QFETCH(QString, codec);
    QFETCH(int, rate);
    QFETCH(QStringList, output);
    QFETCH(QString, extension);
    const QString source = noisyTones(codec, rate);
    QVERIFY(!source.isEmpty());
    // The output is one the check applies to.
    Preset preset = presetTable.first();
    // The last preset with that caption wins; with none, the table's first entry stays.
    for (const Preset &p : presetTable)
        if (p.caption == QLatin1String("Lossless FLAC 24-bit"))
            preset = p;
    // The same values the wav row passes on its command line go through
    // CommandLine::resolveOutput, starting from the FLAC preset, so the tolerance is worked out
    // for the preset that row's run gets.
    if (extension == QLatin1String("wav")) {
        const std::optional<Preset> wav =
            CommandLine::resolveOutput(CommandLine::OutputRequest{{},
                                                                  QStringLiteral("wav"),
                                                                  QStringLiteral("pcm_s24le"),
                                                                  QStringLiteral("source"),
                                                                  {},
                                                                  QStringLiteral("source")},
                                       preset);
        QVERIFY(wav);
        preset = *wav;
    }
    // For these rows the tolerance is 2.0 only for pcm_f32le sources, whose float samples are
    // written as 24-bit integers in both outputs, and 0.0, an exact match, for 16- and 24-bit
    // sources.
    const std::optional<double> tolerance = sampleExactTolerance(preset, probeSourceAudio(source, 0, codec));
    QVERIFY(tolerance);
    QCOMPARE(*tolerance, codec == QLatin1String("pcm_f32le") ? 2.0 : 0.0);

    // Arguments are -a, the output's options, then the source, e.g. -a -p "Lossless FLAC 24-bit"
    // followed by the source path.
    const QsTest::ProgramRun r = run(QStringList{QStringLiteral("-a")} + output + QStringList{source});
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.err));
    // The output takes the source's complete base name and the row's extension, in m_out:
    // noisy-pcm_s16le-44100-440.mkv gives noisy-pcm_s16le-44100-440.flac.
    const QString made = m_out + QLatin1Char('/') + QFileInfo(source).completeBaseName() + QLatin1Char('.') + extension;
    QVERIFY2(r.out.contains(QStringLiteral("Done: ")), qPrintable(r.out));
    const PcmComparison same = comparePcm(source, 0, made, *tolerance);
    // compared is checked apart from identical, so a file that could not be read fails here rather
    // than as a difference.
    QVERIFY(same.compared);
    QVERIFY2(same.identical, qPrintable(same.reason.english()));
}

void TestLossless::losslessPresetsKeepTheDepth_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("written"); // the output's codec
    QTest::addColumn<int>("bits");        // of its integer samples; 0 for float ones
    // FLAC holds no float samples: they come out 24-bit, within the dither
    // of the source's (what the presets' descriptions say).
    const struct
    {
        // The source's codec, as noisyTones generates it; written is the codec the output is
        // probed with.
        const char *codec;
        const char *preset;
        const char *written;
        int bits;
    } rows[] = {
        {"pcm_s16le", "Lossless FLAC", "flac", 16},        {"pcm_s24le", "Lossless FLAC", "flac", 24},
        {"pcm_f32le", "Lossless FLAC", "flac", 24},        {"pcm_s16le", "Lossless FLAC 24-bit", "flac", 24},
        {"pcm_s24le", "Lossless FLAC 24-bit", "flac", 24}, {"pcm_f32le", "Lossless FLAC 24-bit", "flac", 24},
        {"pcm_s16le", "Bit-exact copy", "pcm_s16le", 16},  {"pcm_s24le", "Bit-exact copy", "pcm_s24le", 24},
        {"pcm_f32le", "Bit-exact copy", "pcm_f32le", 0},
    };
    // Nine rows, named "codec, preset", e.g. "pcm_f32le, Bit-exact copy".
    for (const auto &row : rows)
        QTest::addRow("%s, %s", row.codec, row.preset)
            << QString::fromLatin1(row.codec) << QString::fromLatin1(row.preset) << QString::fromLatin1(row.written)
            << row.bits;
}

void TestLossless::losslessPresetsKeepTheDepth()
{
    QFETCH(QString, codec);
    QFETCH(QString, preset);
    QFETCH(QString, written);
    QFETCH(int, bits);
    const QString source = noisyTones(codec, 48000);
    QVERIFY(!source.isEmpty());
    // Only the preset chooses the output here, with no format or codec options.
    const QsTest::ProgramRun r = run({QStringLiteral("-a"), QStringLiteral("-p"), preset, source});
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.err));
    QVERIFY2(r.out.contains(QStringLiteral("Done: ")), qPrintable(r.out));
    const QStringList made = QsTest::filesIn(m_out);
    // Exactly one file, whatever its name, so the preset's extension need not be known.
    QCOMPARE(made.size(), 1);
    const QString output = m_out + QLatin1Char('/') + made.first();
    const SourceAudio facts = probeSourceAudio(output, 0, written);
    // A float output must be a row with bits 0 and an integer one a row with a depth; only integer
    // depths are compared.
    QCOMPARE(facts.floatingPoint, bits == 0);
    if (bits > 0)
        QCOMPARE(facts.bits, bits);
    // The program compared the samples (a difference would have failed the
    // run); so does the test, as closely as the output's depth allows.
    Preset chosen;
    // chosen stays default-constructed if no caption matches; with duplicates the last one wins.
    for (const Preset &p : presetTable)
        if (p.caption == preset)
            chosen = p;
    const std::optional<double> tolerance = sampleExactTolerance(chosen, probeSourceAudio(source, 0, codec));
    QVERIFY(tolerance);
    // 2.0 only where a float source went into FLAC; a bit-exact copy of float, like every integer
    // row, must match exactly.
    QCOMPARE(*tolerance, codec == QLatin1String("pcm_f32le") && written == QLatin1String("flac") ? 2.0 : 0.0);
    const PcmComparison same = comparePcm(source, 0, output, *tolerance);
    QVERIFY(same.compared);
    QVERIFY2(same.identical, qPrintable(same.reason.english()));
}

void TestLossless::otherSamplesDiffer_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("says");
    // Same codec and rate, tone 445 against 440: the samples differ from the start, so the reason
    // gives the time 0:00:00.
    QTest::newRow("other tone") << noisyTones(QStringLiteral("pcm_s16le"), 48000, 445)
                                << "samples differ from the source's at 0:00:00";
    // Same tone but 44100 Hz against the source's 48000: the reason names the other file's rate.
    QTest::newRow("other rate") << noisyTones(QStringLiteral("pcm_s16le"), 44100) << "44100 Hz";
}

void TestLossless::otherSamplesDiffer()
{
    QFETCH(QString, other);
    QFETCH(QString, says);
    const QString source = noisyTones(QStringLiteral("pcm_s16le"), 48000);
    QVERIFY(!source.isEmpty() && !other.isEmpty());
    // Tolerance 0, so any difference counts.
    const PcmComparison same = comparePcm(source, 0, other, 0);
    QVERIFY(same.compared);
    QVERIFY(!same.identical);
    QVERIFY2(same.reason.english().contains(says), qPrintable(same.reason.english()));
}

void TestLossless::notIdenticalIsKeptAndFails()
{
    // The real ffmpeg, but one that makes every output a little quieter.
    QTemporaryDir bin;
    // The wrapper copies its arguments, takes the last one off as the output, and runs the real
    // ffmpeg with the rest, then -af volume=0.9, then the output, so the filter applies to that
    // output; it calls QsTest::ffmpegPath directly, since "ffmpeg" through PATH would find the
    // wrapper again.
    QsTest::writeFile(bin.filePath(QStringLiteral("ffmpeg")),
                      QStringLiteral("#!/bin/bash\nargs=(\"$@\")\nlast=\"${args[-1]}\"\nunset 'args[-1]'\n"
                                     "exec '%1' \"${args[@]}\" -af volume=0.9 \"$last\"\n")
                          .arg(QsTest::ffmpegPath())
                          .toUtf8());
    // Owner read, write and execute, so the wrapper can be run by name from PATH.
    QVERIFY(QFile::setPermissions(bin.filePath(QStringLiteral("ffmpeg")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString source = noisyTones(QStringLiteral("pcm_s16le"), 48000);
    const QsTest::ProgramRun r =
        run({QStringLiteral("-a"), QStringLiteral("-p"), QStringLiteral("Lossless FLAC"), source}, bin.path());
    QVERIFY(r.finished);
    // The run finishes but exits with 2, against 0 for the successful runs in the other cases, and
    // says why on stderr.
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(QStringLiteral("Not identical: ")), qPrintable(r.err));
    QVERIFY2(r.err.contains(QStringLiteral("samples differ")), qPrintable(r.err));
    // The file is kept under its own name.
    QCOMPARE(QsTest::filesIn(m_out), QStringList{QFileInfo(source).completeBaseName() + QStringLiteral(".flac")});
    // The list shows this state under the text "Not identical".
    QCOMPARE(rowStateText(RowState::NotIdentical), QStringLiteral("Not identical"));
}

QS_TEST_GUILESS_MAIN(TestLossless)
#include "tst_lossless.moc"
