/*
 * Tests the preset tables and the functions that turn a Preset into ffmpeg arguments, captions,
 * descriptions, output extensions, dialog filters and cover kinds. initTestCase fills codecTable,
 * formatTable and presetTable once, and every later test reads those globals or passes rows of
 * them, or hand-made rows from P, to the free functions. Most tests are data-driven: a _data slot
 * adds named rows and the slot of the same name fetches them and compares against literal expected
 * text. Two tests run ffmpeg and ffprobe on scratch files and skip when either tool is missing.
 * One encodes a generated tone with each preset and probes the result; the other copies a real
 * track with the bit-exact preset and compares MD5 sums of packets or samples.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "presets/presettables.h"
#include "testsupport.h"

// Registers Preset with the meta-type system so QTest::addColumn<Preset> and QFETCH can carry
// whole presets in data rows.
Q_DECLARE_METATYPE(Preset)

namespace {

// Builds a Preset from Latin-1 literals in the field order caption, format id, codec id, sampling
// rate, bitrate, channels, image, with image 0 unless given. It restates table rows and builds
// hand-made presets, including ones whose ids match no row.
Preset P(const char *caption, qint32 formatID, qint32 codecID, const char *sr, const char *br, const char *ch,
         qint32 image = 0)
{
    return Preset{QString::fromLatin1(caption), formatID, codecID, QString::fromLatin1(sr), QString::fromLatin1(br),
                  QString::fromLatin1(ch),      image};
}

} // namespace

// QtTest runs each private slot in declaration order. A slot ending in _data supplies the rows for
// the slot of the same name, which then runs once per row.
class TestPresetsUnit : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test. Every test below reads the tables this call fills, and
    // tablesAreBuiltOnceAndNeverMove calls buildTables a second time to show the call can repeat.
    void initTestCase() { buildTables(); }

    void tablesHoldTheirRows();
    void codecRowsInFull_data();
    void codecRowsInFull();
    void tablesAreBuiltOnceAndNeverMove();
    void findById_data();
    void findById();
    void unknownIdsResolveToRowZero();
    void presetCaption_data();
    void presetCaption();
    void describePreset_data();
    void describePreset();
    void buildAudioArgs_data();
    void buildAudioArgs();
    void argListKeepsEachValueWhole();
    void formatBoxCaption_data();
    void formatBoxCaption();
    void outputOfEveryPreset_data();
    void outputOfEveryPreset();
    void originalAudioByTrackCodec_data();
    void originalAudioByTrackCodec();
    void coverKindForExtension_data();
    void coverKindForExtension();
    void ffmpegAcceptsEveryPreset_data();
    void ffmpegAcceptsEveryPreset();
    void originalAudioCopiesPacketsExactly_data();
    void originalAudioCopiesPacketsExactly();
};

// Pins the tables row by row: counts, ids, names, list strings, format-to-codec links and every
// preset's full value. Reordering or inserting a row would change stored IDs, and this test fails
// first.
void TestPresetsUnit::tablesHoldTheirRows()
{
    QCOMPARE(codecTable.size(), 11);
    QCOMPARE(formatTable.size(), 7);
    QCOMPARE(presetTable.size(), 18);

    // IDs are stored in the settings: the old rows keep theirs, new rows
    // come after them.
    const QStringList codecNames{"libmp3lame", "pcm_s16le", "pcm_s24le", "pcm_u8",    "aac", "flac",
                                 "flac",       "libopus",   "libopus",   "libvorbis", "copy"};
    const QStringList shortNames{"MP3",         "PCM 16-bit", "PCM 24-bit", "PCM 8-bit", "AAC",           "FLAC 16-bit",
                                 "FLAC 24-bit", "Opus",       "Opus voice", "Vorbis",    "Original codec"};
    // The id of each codec equals its row index. Two pairs share a codecName ("flac" twice,
    // "libopus" twice), so only id and shortName tell those rows apart.
    for (int i = 0; i < codecTable.size(); ++i) {
        QCOMPARE(codecTable.at(i).id, i);
        QCOMPARE(codecTable.at(i).codecName, codecNames.at(i));
        QCOMPARE(codecTable.at(i).shortName, shortNames.at(i));
    }
    // The option lists are comma-separated text with "source" last where the codec offers it. A
    // codec with no bitrate choice, such as PCM 8-bit, holds just "auto".
    QCOMPARE(codecTable.at(0).samplingRates, QString("48000,44100,32000,22050,16000,11025,8000,source"));
    QCOMPARE(codecTable.at(0).bitrates, QString("320,256,224,192,160,128,112,96,80,64,56,48,40,32"));
    QCOMPARE(codecTable.at(0).channels, QString("stereo,mono,source"));
    QCOMPARE(codecTable.at(1).channels, QString("5.1,stereo,mono,7.1,source"));
    QCOMPARE(codecTable.at(3).channels, QString("stereo,mono,5.1,7.1,source"));
    QCOMPARE(codecTable.at(2).samplingRates,
             QString("96000,88200,64000,48000,44100,32000,22050,16000,11025,8000,source"));
    QCOMPARE(codecTable.at(3).bitrates, QString("auto"));

    QCOMPARE(formatTable.at(0).longName, QString("MP3"));
    QCOMPARE(formatTable.at(0).extension, QString(".mp3"));
    QCOMPARE(formatTable.at(0).filter, QString("MP3 files (*.mp3)|*.mp3"));
    QCOMPARE(formatTable.at(1).longName, QString("WAV"));
    QCOMPARE(formatTable.at(1).extension, QString(".wav"));
    QCOMPARE(formatTable.at(1).filter, QString("WAV files (*.wav)|*.wav"));
    // audioCodecs holds AudioCodecPtr values, and QCOMPARE on the list compares addresses. A
    // format's codec list is only meaningful while codecTable keeps the same storage.
    QCOMPARE(formatTable.at(0).audioCodecs, QList<AudioCodecPtr>{&codecTable.at(0)});
    QCOMPARE(formatTable.at(1).audioCodecs,
             (QList<AudioCodecPtr>{&codecTable.at(1), &codecTable.at(2), &codecTable.at(3)}));

    // Describes formats 2 to 6 by name, extension, dialog filter and codec row indices. The
    // indices are turned into pointers into codecTable before comparing.
    struct FormatRow
    {
        const char *name;
        const char *extension;
        const char *filter;
        QList<int> codecs;
    };
    // A filter is display text, then '|', then the patterns. The original-audio row lists several
    // patterns joined by ';' after the bar.
    const QList<FormatRow> newFormats{
        {"AAC", ".m4a", "M4A files (*.m4a)|*.m4a", {4}},
        {"FLAC", ".flac", "FLAC files (*.flac)|*.flac", {5, 6}},
        {"Opus", ".opus", "Opus files (*.opus)|*.opus", {7, 8}},
        {"Ogg Vorbis", ".ogg", "Ogg Vorbis files (*.ogg)|*.ogg", {9}},
        {"Original audio (no re-encoding)",
         ".mka",
         "Audio files (*.m4a *.mp3 *.ac3 *.eac3 *.opus *.ogg *.flac *.wav *.mka)"
         "|*.m4a;*.mp3;*.ac3;*.eac3;*.opus;*.ogg;*.flac;*.wav;*.mka",
         {10}},
    };
    // Format row i + 2, because MP3 and WAV at rows 0 and 1 are checked above.
    for (int i = 0; i < newFormats.size(); ++i) {
        const AudioFormat &f = formatTable.at(i + 2);
        QCOMPARE(f.id, i + 2);
        QCOMPARE(f.longName, QString(newFormats.at(i).name));
        QCOMPARE(f.extension, QString(newFormats.at(i).extension));
        QCOMPARE(f.filter, QString(newFormats.at(i).filter));
        QList<AudioCodecPtr> codecs;
        for (int c : newFormats.at(i).codecs)
            codecs << &codecTable.at(c);
        QCOMPARE(f.audioCodecs, codecs);
    }

    // The last argument of each row is the image number. The bit-exact copy row holds "auto" for
    // rate, bitrate and channels and uses image 5.
    const QList<Preset> expected{
        P("CD quality", 0, 0, "44100", "320", "stereo", 1),
        P("For Mobile Devices", 0, 0, "44100", "128", "stereo", 2),
        P("FM Radio Quality", 0, 0, "44100", "96", "stereo", 3),
        P("Voice Recordings", 0, 0, "11025", "64", "mono", 4),
        P("DVD Audio", 1, 2, "96000", "auto", "stereo", 0),
        P("Audio CD", 1, 1, "44100", "auto", "stereo", 1),
        P("FM Radio", 1, 1, "32000", "auto", "stereo", 3),
        P("AAC 256 kbps", 2, 4, "44100", "256", "stereo", 1),
        P("AAC 160 kbps", 2, 4, "44100", "160", "stereo", 2),
        P("AAC 96 kbps", 2, 4, "44100", "96", "stereo", 3),
        P("Lossless FLAC", 3, 5, "source", "auto", "source", 0),
        P("Lossless FLAC 24-bit", 3, 6, "source", "auto", "source", 0),
        P("Opus 128 kbps", 4, 7, "48000", "128", "stereo", 1),
        P("Opus 96 kbps", 4, 7, "48000", "96", "stereo", 2),
        P("Opus voice 48 kbps", 4, 8, "48000", "48", "mono", 4),
        P("Vorbis 192 kbps", 5, 9, "44100", "192", "stereo", 1),
        P("Vorbis 128 kbps", 5, 9, "44100", "128", "stereo", 2),
        P("Bit-exact copy", 6, 10, "auto", "auto", "auto", 5),
    };
    // The size check comes first so at(i) stays in range. QVERIFY2 prints the caption of the first
    // row whose == fails, because the comparison alone shows no diff.
    QCOMPARE(presetTable.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(presetTable.at(i) == expected.at(i), qPrintable(presetTable.at(i).caption));
}

// One row per codec, with the nine text fields in the order of the comment below. pcmRates and
// manyChannels are shared by the PCM and FLAC rows.
void TestPresetsUnit::codecRowsInFull_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("fields");
    const QString pcmRates = "96000,88200,64000,48000,44100,32000,22050,16000,11025,8000,source";
    const QString manyChannels = "5.1,stereo,mono,7.1,source";
    // shortname, longname, codecname, samplingrates, bitrates, channels,
    // defaultsr, defaultbr, defaultch
    QTest::newRow("MP3") << 0
                         << QStringList{"MP3",
                                        "MPEG audio layer 3",
                                        "libmp3lame",
                                        "48000,44100,32000,22050,16000,11025,8000,source",
                                        "320,256,224,192,160,128,112,96,80,64,56,48,40,32",
                                        "stereo,mono,source",
                                        "44100",
                                        "128",
                                        "stereo"};
    QTest::newRow("PCM 16-bit") << 1 << QStringList{"PCM 16-bit", "PCM signed 16-bit", "pcm_s16le", pcmRates,
                                                    "auto",       manyChannels,        "44100",     "auto",
                                                    "stereo"};
    QTest::newRow("PCM 24-bit") << 2 << QStringList{"PCM 24-bit", "PCM signed 24-bit", "pcm_s24le", pcmRates,
                                                    "auto",       manyChannels,        "44100",     "auto",
                                                    "stereo"};
    // PCM 8-bit differs from the other PCM rows: its channel list starts with stereo, and it
    // defaults to 11025 Hz mono.
    QTest::newRow("PCM 8-bit") << 3 << QStringList{"PCM 8-bit", "PCM unsigned 8-bit",         "pcm_u8", pcmRates,
                                                   "auto",      "stereo,mono,5.1,7.1,source", "11025",  "auto",
                                                   "mono"};
    QTest::newRow("AAC") << 4
                         << QStringList{"AAC",
                                        "Advanced Audio Coding (LC)",
                                        "aac",
                                        "48000,44100,source",
                                        "320,256,224,192,160,128,112,96",
                                        "stereo,mono,5.1,7.1,source",
                                        "44100",
                                        "256",
                                        "stereo"};
    QTest::newRow("FLAC 16-bit") << 5 << QStringList{"FLAC 16-bit", "FLAC lossless, 16-bit",
                                                     "flac",        pcmRates,
                                                     "auto",        manyChannels,
                                                     "48000",       "auto",
                                                     "stereo"};
    QTest::newRow("FLAC 24-bit") << 6 << QStringList{"FLAC 24-bit", "FLAC lossless, 24-bit",
                                                     "flac",        pcmRates,
                                                     "auto",        manyChannels,
                                                     "48000",       "auto",
                                                     "stereo"};
    QTest::newRow("Opus") << 7
                          << QStringList{"Opus",
                                         "Opus for music",
                                         "libopus",
                                         "48000,source",
                                         "256,192,160,128,96,64,48,32",
                                         "stereo,mono,5.1,7.1,source",
                                         "48000",
                                         "128",
                                         "stereo"};
    QTest::newRow("Opus voice") << 8
                                << QStringList{"Opus voice",  "Opus tuned for speech",      "libopus", "48000,source",
                                               "96,64,48,32", "mono,stereo,5.1,7.1,source", "48000",   "48",
                                               "mono"};
    QTest::newRow("Vorbis") << 9
                            << QStringList{"Vorbis",
                                           "Ogg Vorbis",
                                           "libvorbis",
                                           "48000,44100,source",
                                           "320,256,224,192,160,128,112,96,80,64",
                                           "stereo,mono,5.1,7.1,source",
                                           "44100",
                                           "192",
                                           "stereo"};
    // The copy codec holds "auto" in all six list and default fields, so it offers no rate,
    // bitrate or channel choice.
    QTest::newRow("Original codec") << 10 << QStringList{"Original codec",
                                                         "The source track, copied bit for bit",
                                                         "copy",
                                                         "auto",
                                                         "auto",
                                                         "auto",
                                                         "auto",
                                                         "auto",
                                                         "auto"};
}

// Gathers the same nine fields in the same order as the data row, so a mismatch shows as a diff of
// two lists rather than a single failing field.
void TestPresetsUnit::codecRowsInFull()
{
    QFETCH(int, row);
    QFETCH(QStringList, fields);
    const AudioCodec &c = codecTable.at(row);
    QCOMPARE(c.id, row);
    const QStringList got{c.shortName,           c.longName,       c.codecName,
                          c.samplingRates,       c.bitrates,       c.channels,
                          c.defaultSamplingRate, c.defaultBitrate, c.defaultChannels};
    QCOMPARE(got, fields);
}

// Takes the raw data pointers before a second buildTables. Equal pointers afterwards show that the
// rebuild neither resizes nor reallocates. This matters because formats hold AudioCodecPtr values
// into codecTable.
void TestPresetsUnit::tablesAreBuiltOnceAndNeverMove()
{
    const AudioCodec *codecs = codecTable.constData();
    const Preset *presets = presetTable.constData();
    buildTables();
    QCOMPARE(codecTable.size(), 11);
    QCOMPARE(presetTable.size(), 18);
    QCOMPARE(codecTable.constData(), codecs);
    QCOMPARE(presetTable.constData(), presets);
    // A copy handed out by formatById still points into the one codecTable.
    QCOMPARE(formatById(1).audioCodecs.at(2), &codecTable.at(3));
}

// Ids 0 to 6 exist in both tables, and 7 to 10 only in codecTable. Ids 11 and 42, -1 and the
// largest int resolve to row 0 in both tables.
void TestPresetsUnit::findById_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("codecRow");
    QTest::addColumn<int>("formatRow");
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("1") << 1 << 1 << 1;
    QTest::newRow("3") << 3 << 3 << 3;
    QTest::newRow("6") << 6 << 6 << 6;
    QTest::newRow("7: codec only") << 7 << 7 << 0;
    QTest::newRow("10: codec only") << 10 << 10 << 0;
    QTest::newRow("absent 11") << 11 << 0 << 0;
    QTest::newRow("absent 42") << 42 << 0 << 0;
    QTest::newRow("negative") << -1 << 0 << 0;
    QTest::newRow("huge") << int(0x7fffffff) << 0 << 0;
}

// findCodec and findFormat return a row index, while codecById and formatById return the row
// itself. Both forms are checked so lookup by index and by id agree for every row.
void TestPresetsUnit::findById()
{
    QFETCH(int, id);
    QFETCH(int, codecRow);
    QFETCH(int, formatRow);
    QCOMPARE(findCodec(id), codecRow);
    QCOMPARE(findFormat(id), formatRow);
    QCOMPARE(codecById(id).id, codecTable.at(codecRow).id);
    QCOMPARE(formatById(id).longName, formatTable.at(formatRow).longName);
}

// The row-0 fallback carries through every consumer. A preset with format 7 and codec 11 is
// described, encoded and captioned as MP3 with libmp3lame, while its own caption "Odd" still
// appears in the box caption.
void TestPresetsUnit::unknownIdsResolveToRowZero()
{
    QCOMPARE(formatById(7).longName, QString("MP3"));
    QCOMPARE(codecById(11).shortName, QString("MP3"));
    const Preset odd = P("Odd", 7, 11, "44100", "128", "stereo");
    QCOMPARE(::describePreset(odd), QString("MP3, 44100Hz, stereo, 128kbps"));
    QVERIFY(::buildAudioArgs(odd).startsWith("-acodec libmp3lame "));
    QCOMPARE(::formatBoxCaption(odd), QString(" MP3 - Odd (MP3, 44100Hz, stereo, 128kbps)"));
}

// Every table preset maps back to its own caption. The hand-made rows show that matching uses only
// format, codec, rate, bitrate and channels, compared as exact text. Caption and image play no
// part, and a preset matching no row gets "Custom".
void TestPresetsUnit::presetCaption_data()
{
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<QString>("caption");
    for (const Preset &row : presetTable)
        QTest::newRow(qPrintable(row.caption)) << row << row.caption;
    // The stored caption "CD Quality" with 160 kbps matches no table row, so the derived caption
    // is "Custom".
    QTest::newRow("first-start default") << P("CD Quality", 0, 0, "44100", "160", "stereo", 1) << "Custom";
    QTest::newRow("PCM 16 44100 stereo") << P("", 1, 1, "44100", "auto", "stereo") << "Audio CD";
    QTest::newRow("capital Stereo") << P("", 1, 1, "44100", "auto", "Stereo") << "Custom";
    // The values equal the FM Radio row (WAV, PCM 16-bit, 32000, auto, stereo). The caption
    // "Whatever" and image 4 are ignored.
    QTest::newRow("own caption and picture ignored") << P("Whatever", 1, 1, "32000", "auto", "stereo", 4) << "FM Radio";
    // Codec 1 under format 0 appears in no preset row, so the result is "Custom", not a fallback
    // to MP3.
    QTest::newRow("codec outside its format") << P("", 0, 1, "44100", "auto", "stereo") << "Custom";
    QTest::newRow("bitrate 256") << P("CD quality", 0, 0, "44100", "256", "stereo") << "Custom";
    // "44100.0" is numerically equal to the table's 44100 but differs as text, so no row matches.
    QTest::newRow("number text differs") << P("", 0, 0, "44100.0", "320", "stereo") << "Custom";
    QTest::newRow("AAC 256 at 48000") << P("", 2, 4, "48000", "256", "stereo") << "Custom";
    // The voice preset uses codec 8. Codec 7 with the same rate, bitrate and channels is a
    // different combination.
    QTest::newRow("Opus music codec at voice values") << P("", 4, 7, "48000", "48", "mono") << "Custom";
    // The values are those of the Lossless FLAC 24-bit row, so the caption "x" is replaced by that
    // row's caption.
    QTest::newRow("FLAC 24-bit by hand") << P("x", 3, 6, "source", "auto", "source") << "Lossless FLAC 24-bit";
}

void TestPresetsUnit::presetCaption()
{
    QFETCH(Preset, preset);
    QFETCH(QString, caption);
    QCOMPARE(::presetCaption(preset), caption);
}

// The usual form is "shortName, rateHz, channels, bitratekbps", and the bitrate part is left out
// when the bitrate is "auto", as in the PCM rows. Values are copied as text: an empty channel
// value leaves an empty slot between commas, and "auto" as rate becomes "autoHz".
void TestPresetsUnit::describePreset_data()
{
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<QString>("text");
    QTest::newRow("CD quality") << presetTable.at(0) << "MP3, 44100Hz, stereo, 320kbps";
    QTest::newRow("Voice") << presetTable.at(3) << "MP3, 11025Hz, mono, 64kbps";
    QTest::newRow("Audio CD") << presetTable.at(5) << "PCM 16-bit, 44100Hz, stereo";
    QTest::newRow("DVD Audio") << presetTable.at(4) << "PCM 24-bit, 96000Hz, stereo";
    QTest::newRow("PCM 8 5.1") << P("", 1, 3, "8000", "auto", "5.1") << "PCM 8-bit, 8000Hz, 5.1";
    QTest::newRow("empty channels") << P("", 0, 0, "44100", "128", "") << "MP3, 44100Hz, , 128kbps";
    QTest::newRow("auto rate") << P("", 0, 0, "auto", "128", "stereo") << "MP3, autoHz, stereo, 128kbps";
    QTest::newRow("AAC 256 kbps") << presetTable.at(7) << "AAC, 44100Hz, stereo, 256kbps";
    // The lossless presets say what becomes of float samples, which FLAC cannot hold.
    QTest::newRow("Lossless FLAC") << presetTable.at(10)
                                   << "FLAC, source depth (float: 24-bit, not identical), source rate, source channels";
    QTest::newRow("Lossless FLAC 24-bit")
        << presetTable.at(11) << "FLAC 24-bit (float: not identical), source rate, source channels";
    // FLAC 16-bit with an explicit rate keeps the usual "48000Hz" form, while its "source"
    // channels read "source channels".
    QTest::newRow("FLAC 16-bit at a rate of its own")
        << P("", 3, 5, "48000", "auto", "source") << "FLAC 16-bit, 48000Hz, source channels";
    QTest::newRow("Opus 128 kbps") << presetTable.at(12) << "Opus, 48000Hz, stereo, 128kbps";
    QTest::newRow("Opus voice") << presetTable.at(14) << "Opus voice, 48000Hz, mono, 48kbps";
    QTest::newRow("Vorbis 192 kbps") << presetTable.at(15) << "Vorbis, 44100Hz, stereo, 192kbps";
    // A copy keeps what the track has.
    QTest::newRow("Bit-exact copy") << presetTable.at(17) << "Original codec, rate and channels";
}

void TestPresetsUnit::describePreset()
{
    QFETCH(Preset, preset);
    QFETCH(QString, text);
    QCOMPARE(::describePreset(preset), text);
}

namespace {

// The mixer setting every change of channels goes through.
const QString kMix =
    QStringLiteral(":rematrix_maxval=1:center_mix_level=0.707107:surround_mix_level=0.707107:lfe_mix_level=0");
// Both dither tails begin with ':' so they follow other aresample options. Where aresample gets no
// other option, the expected text uses mid(1) to drop that colon. kDither goes with 16-bit and
// 8-bit outputs, and kDither24 with 24-bit ones.
const QString kDither = QStringLiteral(":dither_method=triangular");
const QString kDither24 = QStringLiteral(":dither_method=triangular:output_sample_bits=24");
// One silent AAC frame in front of the sound, stamped before its start.
const QString kLeadIn = QStringLiteral(",adelay=delays=1024S:all=1,asetpts=PTS-1024/SR/TB");

// The chain for a rate and a layout asked of a source nobody probed.
QString resampled(const QString &rate, const QString &layout, const QString &tail = QString())
{
    // For example, resampled("44100", "stereo") gives
    // "aresample=osr=44100:resampler=soxr:ochl=stereo" followed by kMix. A tail such as kDither is
    // added inside the same aresample filter, after the mix options.
    return QStringLiteral("aresample=osr=%1:resampler=soxr:ochl=%2").arg(rate, layout) + kMix + tail;
}

} // namespace

// The expected strings are space-separated, and the test splits them on ' ' to get the list form,
// so no expected argument may contain a blank. Rows taken from presetTable depend on the row order
// checked in tablesHoldTheirRows.
void TestPresetsUnit::buildAudioArgs_data()
{
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<QString>("args");
    // Rate and channels go through the filter chain, never -ar/-ac. The
    // source is unknown here: every step that may be needed is there.
    QTest::newRow("CD quality") << presetTable.at(0)
                                << "-acodec libmp3lame -af " + resampled("44100", "stereo") + " -b:a 320k";
    QTest::newRow("DVD Audio") << presetTable.at(4)
                               << "-acodec pcm_s24le -af " + resampled("96000", "stereo", kDither24);
    QTest::newRow("Voice Recordings") << presetTable.at(3)
                                      << "-acodec libmp3lame -af " + resampled("11025", "mono") + " -b:a 64k";
    QTest::newRow("Audio CD") << presetTable.at(5) << "-acodec pcm_s16le -af " + resampled("44100", "stereo", kDither);
    QTest::newRow("PCM 8-bit mono") << P("", 1, 3, "11025", "auto", "mono")
                                    << "-acodec pcm_u8 -af " + resampled("11025", "mono", kDither);
    // The 5.1 and 7.1 layouts go through ochl and the same mix options as stereo.
    QTest::newRow("5.1") << P("", 1, 1, "48000", "auto", "5.1")
                         << "-acodec pcm_s16le -af " + resampled("48000", "5.1", kDither);
    QTest::newRow("7.1") << P("", 1, 1, "48000", "auto", "7.1")
                         << "-acodec pcm_s16le -af " + resampled("48000", "7.1", kDither);
    // An empty or capitalised channel value adds no ochl and no mix options; only osr and the
    // resampler remain, and the bitrate still applies.
    QTest::newRow("empty channels") << P("", 0, 0, "44100", "128", "")
                                    << "-acodec libmp3lame -af aresample=osr=44100:resampler=soxr -b:a 128k";
    QTest::newRow("capital Stereo") << P("", 0, 0, "44100", "128", "Stereo")
                                    << "-acodec libmp3lame -af aresample=osr=44100:resampler=soxr -b:a 128k";
    // With "auto" as rate there is no osr and no soxr resampler, only the layout and the mix
    // options.
    QTest::newRow("auto rate") << P("", 0, 0, "auto", "128", "stereo")
                               << "-acodec libmp3lame -af aresample=ochl=stereo" + kMix + " -b:a 128k";
    // With rate "auto" and empty channels, aresample carries only the 24-bit dither options.
    QTest::newRow("all auto") << P("", 1, 2, "auto", "auto", "")
                              << "-acodec pcm_s24le -af aresample=" + kDither24.mid(1);
    // Codec id 42 falls back to libmp3lame. No -b:a follows because the preset's bitrate is
    // "auto".
    QTest::newRow("unknown codec") << P("", 1, 42, "44100", "auto", "stereo")
                                   << "-acodec libmp3lame -af " + resampled("44100", "stereo");
    // AAC appends kLeadIn after the aresample filter as a filter of its own, since kLeadIn starts
    // with ','.
    QTest::newRow("AAC 256 kbps") << presetTable.at(7)
                                  << "-acodec aac -af " + resampled("44100", "stereo") + kLeadIn + " -b:a 256k";
    QTest::newRow("AAC mono 48000") << P("", 2, 4, "48000", "96", "mono")
                                    << "-acodec aac -af " + resampled("48000", "mono") + kLeadIn + " -b:a 96k";
    // "Same as source" with a source nobody probed: the filter graph picks
    // the allowed rate and layout nearest to the input's.
    QTest::newRow("MP3 same as source")
        << P("", 0, 0, "source", "192", "source")
        << "-acodec libmp3lame -af aresample=resampler=soxr" + kMix
               + ",aformat=sample_rates=48000|44100|32000|22050|16000|11025|8000:channel_layouts=mono|stereo -b:a 192k";
    QTest::newRow("AAC same as source") << P("", 2, 4, "source", "256", "source")
                                        << "-acodec aac -af aresample=resampler=soxr,aformat=sample_rates=48000|44100"
                                               + kLeadIn + " -b:a 256k";
    // Without s16 samples a float-decoded track would come out 24-bit.
    QTest::newRow("Lossless FLAC") << presetTable.at(
        10) << "-acodec flac -sample_fmt s16 -compression_level 5 -af aresample=" + kDither.mid(1);
    QTest::newRow("Lossless FLAC 24-bit")
        << presetTable.at(11)
        << "-acodec flac -sample_fmt s32 -bits_per_raw_sample 24 -compression_level 5 -af aresample="
               + kDither24.mid(1);
    // FLAC with explicit rate and layout still forces s16 samples and adds the full resampled
    // chain with dither.
    QTest::newRow("FLAC 5.1 96000") << P("", 3, 5, "96000", "auto", "5.1")
                                    << "-acodec flac -sample_fmt s16 -compression_level 5 -af "
                                           + resampled("96000", "5.1", kDither);
    QTest::newRow("Opus 128 kbps") << presetTable.at(12)
                                   << "-acodec libopus -af " + resampled("48000", "stereo") + " -b:a 128k";
    // The voice codec adds "-application voip" before -af, which the music codec row above lacks.
    QTest::newRow("Opus voice 48 kbps") << presetTable.at(
        14) << "-acodec libopus -application voip -af " + resampled("48000", "mono") + " -b:a 48k";
    // 48000 is the only rate an Opus file has; a foreign value cannot break it.
    QTest::newRow("Opus at 44100") << P("", 4, 7, "44100", "64", "stereo")
                                   << "-acodec libopus -af " + resampled("48000", "stereo") + " -b:a 64k";
    // "auto" is replaced by 48000 just as 44100 is, so every Opus row resamples to 48000.
    QTest::newRow("Opus at auto") << P("", 4, 7, "auto", "64", "stereo")
                                  << "-acodec libopus -af " + resampled("48000", "stereo") + " -b:a 64k";
    // The quality level of the nominal bitrate: works for mono too.
    QTest::newRow("Vorbis 192 kbps") << presetTable.at(15)
                                     << "-acodec libvorbis -af " + resampled("44100", "stereo") + " -q:a 6";
    QTest::newRow("Vorbis 128 kbps") << presetTable.at(16)
                                     << "-acodec libvorbis -af " + resampled("44100", "stereo") + " -q:a 4";
    QTest::newRow("Vorbis 320 mono") << P("", 5, 9, "48000", "320", "mono")
                                     << "-acodec libvorbis -af " + resampled("48000", "mono") + " -q:a 9";
    QTest::newRow("Vorbis 64") << P("", 5, 9, "44100", "64", "stereo")
                               << "-acodec libvorbis -af " + resampled("44100", "stereo") + " -q:a 0";
    QTest::newRow("Vorbis off the ladder") << P("", 5, 9, "44100", "150", "stereo")
                                           << "-acodec libvorbis -af " + resampled("44100", "stereo") + " -b:a 150k";
    // The copy preset yields only "-c:a copy", even when its rate, bitrate and channel fields hold
    // foreign values.
    QTest::newRow("Bit-exact copy") << presetTable.at(17) << "-c:a copy";
    QTest::newRow("copy with foreign values") << P("", 6, 10, "44100", "320", "mono") << "-c:a copy";
}

// Checks that the string and list forms agree. For an encoding preset, passing a track codec of
// "pcm_s16be" changes nothing. Copy presets are left out because their arguments depend on that
// codec, as originalAudioByTrackCodec shows.
void TestPresetsUnit::buildAudioArgs()
{
    QFETCH(Preset, preset);
    QFETCH(QString, args);
    QCOMPARE(::buildAudioArgs(preset), args);
    QCOMPARE(buildAudioArgList(preset), args.split(' '));
    // Only a copy looks at the track's codec.
    if (!isOriginalAudio(preset))
        QCOMPARE(buildAudioArgList(preset, "pcm_s16be"), args.split(' '));
}

// The rate "44100 -f null" is not a plain number, so the chain has no osr and no resampler, only
// the layout. The bitrate "-y" gets its "k" and stays one element, "-yk", after -b:a rather than
// becoming a separate argument.
void TestPresetsUnit::argListKeepsEachValueWhole()
{
    // Values come from the user's settings file: in the argument vector a
    // blank or a leading dash cannot turn into an option of its own.
    const Preset odd = P("", 0, 0, "44100 -f null", "-y", "stereo");
    // A rate that is not a plain number never reaches the filter graph.
    QCOMPARE(buildAudioArgList(odd),
             (QStringList{"-acodec", "libmp3lame", "-af", "aresample=ochl=stereo" + kMix, "-b:a", "-yk"}));
}

// Layout: a leading space, the format's longName, " - ", the preset's stored caption, then
// describePreset's text in parentheses.
void TestPresetsUnit::formatBoxCaption_data()
{
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<QString>("text");
    QTest::newRow("CD quality") << presetTable.at(0) << " MP3 - CD quality (MP3, 44100Hz, stereo, 320kbps)";
    QTest::newRow("Audio CD") << presetTable.at(5) << " WAV - Audio CD (PCM 16-bit, 44100Hz, stereo)";
    // The stored caption is shown as it is, not re-derived.
    QTest::newRow("first-start default") << P("CD Quality", 0, 0, "44100", "160", "stereo", 1)
                                         << " MP3 - CD Quality (MP3, 44100Hz, stereo, 160kbps)";
    QTest::newRow("custom") << P("Custom", 0, 0, "44100", "256", "stereo", 1)
                            << " MP3 - Custom (MP3, 44100Hz, stereo, 256kbps)";
    QTest::newRow("AAC 256 kbps") << presetTable.at(7) << " AAC - AAC 256 kbps (AAC, 44100Hz, stereo, 256kbps)";
    QTest::newRow("Lossless FLAC")
        << presetTable.at(10)
        << " FLAC - Lossless FLAC (FLAC, source depth (float: 24-bit, not identical), source "
           "rate, source channels)";
    QTest::newRow("Opus voice") << presetTable.at(14)
                                << " Opus - Opus voice 48 kbps (Opus voice, 48000Hz, mono, 48kbps)";
    QTest::newRow("Vorbis 192 kbps") << presetTable.at(15)
                                     << " Ogg Vorbis - Vorbis 192 kbps (Vorbis, 44100Hz, stereo, 192kbps)";
    QTest::newRow("Bit-exact copy") << presetTable.at(
        17) << " Original audio (no re-encoding) - Bit-exact copy (Original codec, rate and channels)";
}

void TestPresetsUnit::formatBoxCaption()
{
    QFETCH(Preset, preset);
    QFETCH(QString, text);
    QCOMPARE(::formatBoxCaption(preset), text);
}

// The extension and codec lists run parallel to presetTable; the size check makes a new preset
// fail here until both lists gain an entry. Codec names are those ffprobe reports ("mp3", "opus",
// "vorbis"), not the encoder names. The copy row expects ".mka" and an empty codec when no track
// codec is given.
void TestPresetsUnit::outputOfEveryPreset_data()
{
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("codec");
    const QStringList extensions{".mp3", ".mp3",  ".mp3",  ".mp3",  ".wav",  ".wav",  ".wav", ".m4a", ".m4a",
                                 ".m4a", ".flac", ".flac", ".opus", ".opus", ".opus", ".ogg", ".ogg", ".mka"};
    const QStringList codecs{"mp3", "mp3",  "mp3",  "mp3",  "pcm_s24le", "pcm_s16le", "pcm_s16le", "aac",    "aac",
                             "aac", "flac", "flac", "opus", "opus",      "opus",      "vorbis",    "vorbis", ""};
    QCOMPARE(extensions.size(), presetTable.size());
    for (int i = 0; i < presetTable.size(); ++i)
        QTest::newRow(qPrintable(presetTable.at(i).caption)) << presetTable.at(i) << extensions.at(i) << codecs.at(i);
    QTest::newRow("PCM 8-bit") << P("", 1, 3, "11025", "auto", "mono") << ".wav"
                               << "pcm_u8";
    // Ids 42 for both format and codec fall back to row 0, giving an MP3 file.
    QTest::newRow("unknown ids") << P("", 42, 42, "44100", "128", "stereo") << ".mp3"
                                 << "mp3";
}

// For an encoding preset, a track codec such as "ac3" changes neither extension nor codec, and the
// dialog filter equals the format's own filter.
void TestPresetsUnit::outputOfEveryPreset()
{
    QFETCH(Preset, preset);
    QFETCH(QString, extension);
    QFETCH(QString, codec);
    QCOMPARE(outputExtension(preset), extension);
    QCOMPARE(expectedOutputCodec(preset), codec);
    if (!isOriginalAudio(preset)) {
        // An encoded file does not depend on the track.
        QCOMPARE(outputExtension(preset, "ac3"), extension);
        QCOMPARE(expectedOutputCodec(preset, "ac3"), codec);
        QCOMPARE(outputFilter(preset, "ac3"), formatById(preset.formatId).filter);
    }
}

// For each track codec, the copy preset's extension, arguments, reported codec and dialog filter.
// The rows cover AAC to .m4a, MP3 to .mp3 with "-write_xing 0", Vorbis to .ogg and FLAC to .flac.
// PCM that WAV holds is copied to .wav, and the other codecs listed go to .mka.
void TestPresetsUnit::originalAudioByTrackCodec_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("filter");
    const QString copy = "-c:a copy";
    QTest::newRow("aac") << "aac"
                         << ".m4a" << copy << "aac"
                         << "M4A files (*.m4a)|*.m4a";
    // The Matroska filter is not taken from formatTable; the .mka format row has a different
    // filter text.
    const QString mka = "Matroska audio files (*.mka)|*.mka";
    // No Xing/Info header: it would claim an encoder delay the frames lack.
    QTest::newRow("mp3") << "mp3"
                         << ".mp3" << copy + " -write_xing 0"
                         << "mp3"
                         << "MP3 files (*.mp3)|*.mp3";
    // Raw AC-3 and E-AC-3 files keep no title or tags.
    QTest::newRow("ac3") << "ac3"
                         << ".mka" << copy << "ac3" << mka;
    QTest::newRow("eac3") << "eac3"
                          << ".mka" << copy << "eac3" << mka;
    // Only Opus from an Ogg file goes into Ogg (tst_audiochain copies them).
    QTest::newRow("opus") << "opus"
                          << ".mka" << copy << "opus" << mka;
    QTest::newRow("vorbis") << "vorbis"
                            << ".ogg" << copy << "vorbis"
                            << "Ogg Vorbis files (*.ogg)|*.ogg";
    QTest::newRow("flac") << "flac"
                          << ".flac" << copy << "flac"
                          << "FLAC files (*.flac)|*.flac";
    const QString wav = "WAV files (*.wav)|*.wav";
    // PCM kinds a WAV file holds as they are: stream copy, and the reported codec equals the
    // track's.
    for (const char *pcm :
         {"pcm_s16le", "pcm_s24le", "pcm_s32le", "pcm_f32le", "pcm_f64le", "pcm_u8", "pcm_alaw", "pcm_mulaw"})
        QTest::newRow(pcm) << pcm << ".wav" << copy << pcm << wav;
    // PCM a WAV file cannot hold as it is: the same samples, little-endian.
    const QList<std::pair<const char *, const char *>> rewritten{
        {"pcm_s16be", "pcm_s16le"}, {"pcm_s16le_planar", "pcm_s16le"}, {"pcm_u16be", "pcm_s16le"},
        {"pcm_s8", "pcm_s16le"},    {"pcm_s24daud", "pcm_s16le"},      {"pcm_s24be", "pcm_s24le"},
        {"pcm_u24le", "pcm_s24le"}, {"pcm_dvd", "pcm_s24le"},          {"pcm_bluray", "pcm_s24le"},
        {"pcm_lxf", "pcm_s24le"},   {"pcm_s32be", "pcm_s32le"},        {"pcm_u32le", "pcm_s32le"},
        {"pcm_s64be", "pcm_s64le"}, {"pcm_f32be", "pcm_f32le"},        {"pcm_f16le", "pcm_f32le"},
        {"pcm_f24le", "pcm_f32le"}, {"pcm_f64be", "pcm_f64le"}};
    // Each pair maps a PCM kind to the codec it is re-encoded into, so the arguments become "-c:a"
    // plus the target instead of copy.
    for (const auto &[from, to] : rewritten)
        QTest::newRow(from) << from << ".wav" << QString("-c:a ") + to << to << wav;
    for (const char *other : {"mp2", "dts", "truehd", "aac_latm", "alac", "wmav2"})
        QTest::newRow(other) << other << ".mka" << copy << other << mka;
    // An empty track codec gives a stream copy into .mka with an empty expected codec.
    QTest::newRow("unknown track") << ""
                                   << ".mka" << copy << "" << mka;
    // The track codec is trimmed and lower-cased before lookup: " AAC " behaves like "aac", and
    // "PCM_S24BE" like "pcm_s24be".
    QTest::newRow("case and blanks") << " AAC "
                                     << ".m4a" << copy << "aac"
                                     << "M4A files (*.m4a)|*.m4a";
    QTest::newRow("big-endian, upper case") << "PCM_S24BE"
                                            << ".wav"
                                            << "-c:a pcm_s24le"
                                            << "pcm_s24le" << wav;
}

// Also ties cover support to the chosen container: coverKindForExtension gives None exactly for
// the extensions outside .m4a, .mp3, .flac, .opus and .ogg.
void TestPresetsUnit::originalAudioByTrackCodec()
{
    QFETCH(QString, source);
    QFETCH(QString, extension);
    QFETCH(QString, args);
    QFETCH(QString, codec);
    QFETCH(QString, filter);
    const Preset copy = presetTable.at(17);
    QVERIFY(isOriginalAudio(copy));
    QCOMPARE(outputExtension(copy, source), extension);
    QCOMPARE(buildAudioArgList(copy, source), args.split(' '));
    QCOMPARE(::buildAudioArgs(copy, source), args);
    QCOMPARE(expectedOutputCodec(copy, source), codec);
    QCOMPARE(outputFilter(copy, source), filter);
    QCOMPARE(::coverKindForExtension(extension) == CoverKind::None,
             !QStringList({".m4a", ".mp3", ".flac", ".opus", ".ogg"}).contains(extension));
}

// Attached pictures for .mp3, .m4a and .flac, Vorbis comments for .opus and .ogg, and none for the
// rest. The leading dot is optional, case is ignored, and "" or a lone "." give None.
void TestPresetsUnit::coverKindForExtension_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("kind");
    const int none = int(CoverKind::None);
    const int attached = int(CoverKind::AttachedPicture);
    const int comment = int(CoverKind::VorbisComment);
    QTest::newRow(".mp3") << ".mp3" << attached;
    QTest::newRow(".m4a") << ".m4a" << attached;
    QTest::newRow(".flac") << ".flac" << attached;
    QTest::newRow(".opus") << ".opus" << comment;
    QTest::newRow(".ogg") << ".ogg" << comment;
    QTest::newRow(".wav") << ".wav" << none;
    QTest::newRow(".ac3") << ".ac3" << none;
    QTest::newRow(".eac3") << ".eac3" << none;
    QTest::newRow(".mka") << ".mka" << none;
    QTest::newRow("no dot") << "flac" << attached;
    QTest::newRow("upper case") << ".OGG" << comment;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("just a dot") << "." << none;
}

void TestPresetsUnit::coverKindForExtension()
{
    QFETCH(QString, extension);
    QFETCH(int, kind);
    // The enum is compared as int because the data column is int.
    QCOMPARE(int(::coverKindForExtension(extension)), kind);
}

namespace {

// Text fields read from ffprobe. A field stays empty when ffprobe prints no such line, or when it
// fails to run.
struct Facts
{
    QString codec, rate, channels, bits, format, brand;
};

// ffprobe's view of the first audio stream and the container.
Facts probe(const QString &file)
{
    // Asks ffprobe for the first audio stream only, in the default writer without section
    // wrappers, so each value arrives as "key=value" on its own line.
    QProcess p;
    p.start(QStandardPaths::findExecutable("ffprobe"),
            {"-v", "error", "-select_streams", "a:0", "-show_entries",
             "stream=codec_name,sample_rate,channels,bits_per_raw_sample:format=format_name"
             ":format_tags=major_brand",
             "-of", "default=nw=1", file});
    // The wait result is not checked. A timeout or a missing ffprobe leaves the fields empty, and
    // the caller's comparisons then fail.
    p.waitForFinished(60000);
    Facts f;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        // section('=', 1) keeps everything after the first '='. Container tags arrive with a
        // "TAG:" prefix, which is why major_brand is matched as "TAG:major_brand=".
        const QString value = line.section('=', 1);
        if (line.startsWith("codec_name="))
            f.codec = value;
        else if (line.startsWith("sample_rate="))
            f.rate = value;
        else if (line.startsWith("channels="))
            f.channels = value;
        else if (line.startsWith("bits_per_raw_sample="))
            f.bits = value;
        else if (line.startsWith("format_name="))
            f.format = value;
        else if (line.startsWith("TAG:major_brand="))
            f.brand = value.trimmed();
    }
    return f;
}

QByteArray runFfmpeg(const QStringList &args, bool *ok)
{
    QProcess p;
    // stdin is the null device and -nostdin is passed, so ffmpeg can neither wait on nor read the
    // test's input.
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QsTest::ffmpegPath(), QStringList{"-nostdin", "-hide_banner", "-loglevel", "error"} + args);
    *ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!*ok)
        qWarning("%s", p.readAllStandardError().constData());
    return p.readAllStandardOutput();
}

} // namespace

// Copy presets are skipped and tested in originalAudioCopiesPacketsExactly. The expected container
// is ffprobe's format_name. For most presets it is the extension without its dot, for .m4a it is
// the mov family name plus the "M4A" brand, and for .opus and .ogg it is "ogg".
void TestPresetsUnit::ffmpegAcceptsEveryPreset_data()
{
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<QString>("container"); // ffprobe's format_name (+ major brand)
    QTest::addColumn<QString>("bits");      // bits per sample where the codec keeps it
    for (const Preset &row : presetTable) {
        if (isOriginalAudio(row))
            continue; // copies: originalAudioCopiesPacketsExactly
        const QString extension = outputExtension(row);
        QString container = extension.mid(1);
        QString bits;
        if (extension == ".m4a")
            container = "mov,mp4,m4a,3gp,3g2,mj2 M4A";
        else if (extension == ".opus" || extension == ".ogg")
            container = "ogg";
        // Bit depth is checked only for the two FLAC codecs, selected by codec id.
        if (row.codecId == CodecId::Flac16)
            bits = "16";
        else if (row.codecId == CodecId::Flac24)
            bits = "24";
        QTest::newRow(qPrintable(row.caption)) << row << container << bits;
    }
    // Extra rows cover layouts, rates and bitrates at the edges of each codec's lists, beyond the
    // table presets.
    QTest::newRow("PCM 8-bit") << P("", 1, 3, "11025", "auto", "mono") << "wav"
                               << "";
    QTest::newRow("PCM 16-bit 5.1") << P("", 1, 1, "48000", "auto", "5.1") << "wav"
                                    << "";
    QTest::newRow("AAC mono 48000 320") << P("", 2, 4, "48000", "320", "mono") << "mov,mp4,m4a,3gp,3g2,mj2 M4A"
                                        << "";
    QTest::newRow("FLAC 24-bit 5.1 96000") << P("", 3, 6, "96000", "auto", "5.1") << "flac"
                                           << "24";
    QTest::newRow("Opus 256 mono") << P("", 4, 7, "48000", "256", "mono") << "ogg"
                                   << "";
    QTest::newRow("Vorbis 320 mono") << P("", 5, 9, "48000", "320", "mono") << "ogg"
                                     << "";
}

// Needs both tools, or the row is skipped. The input is 0.3 s of a two-channel test tone at 44100
// Hz from lavfi. The output file is named from the data tag with blanks turned to '_', plus the
// preset's extension.
void TestPresetsUnit::ffmpegAcceptsEveryPreset()
{
    QFETCH(Preset, preset);
    QFETCH(QString, container);
    QFETCH(QString, bits);
    if (QsTest::ffmpegPath().isEmpty() || QStandardPaths::findExecutable("ffprobe").isEmpty())
        QSKIP("ffmpeg/ffprobe not installed");

    // Double samples, as a decoded lossy track has: nothing decides the
    // depth of the output but the arguments.
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    const QString out = QsTest::scratchDir() + "/preset-" + tag + outputExtension(preset);
    QStringList args{"-y", "-f", "lavfi", "-i", "aevalsrc=0.5*sin(2*PI*440*t)|0.5*sin(2*PI*550*t):s=44100:d=0.3",
                     "-vn"};
    args << buildAudioArgList(preset) << out;
    bool ok = false;
    runFfmpeg(args, &ok);
    QVERIFY(ok);

    const Facts f = probe(out);
    QCOMPARE(f.codec, expectedOutputCodec(preset));
    // "Same as source": the source's 44100 Hz stereo.
    QCOMPARE(f.rate, preset.samplingRate == SameAsSource ? QString("44100") : preset.samplingRate);
    QCOMPARE(f.channels, QString(preset.channels == "mono" ? "1" : preset.channels == "5.1" ? "6" : "2"));
    // The brand is joined with a blank and trimmed, so a container without a brand compares as its
    // format name alone.
    QCOMPARE((f.format + ' ' + f.brand).trimmed(), container);
    if (!bits.isEmpty())
        QCOMPARE(f.bits, bits);

    // The measuring pass of loudness normalisation takes the same
    // conversions and reports a summary.
    const QStringList prefilter = ::loudnessPrefilter(preset);
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QsTest::ffmpegPath(),
            {"-nostdin", "-hide_banner", "-nostats", "-i", out, "-map", "0:a:0", "-af",
             (prefilter + QStringList{"ebur128=peak=true:framelog=verbose"}).join(','), "-f", "null", "-"});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(p.readAllStandardError().contains("Integrated loudness"));
}

// Each row gives a source built by the test support helpers, the index of the audio track to copy,
// its codec, the expected extension, and how to compare the copy with the source.
void TestPresetsUnit::originalAudioCopiesPacketsExactly_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("track");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("compare"); // "packets" or "samples"
    QTest::newRow("AAC in MP4") << QsTest::videoWithAudio(2.0, "mp4") << 0 << "aac"
                                << ".m4a"
                                << "packets";
    QTest::newRow("AC-3 in MKV, second track") << QsTest::videoWithAudioTracks({"aac", "ac3"}, "mkv") << 1 << "ac3"
                                               << ".mka"
                                               << "packets";
    // ADTS headers go when AAC moves into MP4; the packets are the same.
    QTest::newRow("AAC (ADTS) in MPEG-TS") << QsTest::videoWithAudioTracks({"aac"}, "ts") << 0 << "aac"
                                           << ".m4a"
                                           << "packets";
    // WAV holds no big-endian PCM: the samples are rewritten, not changed.
    QTest::newRow("PCM big-endian in MOV") << QsTest::videoWithAudioTracks({"pcm_s24be"}, "mov") << 0 << "pcm_s24be"
                                           << ".wav"
                                           << "samples";
}

// Probes the chosen track's codec, copies that track with the bit-exact preset, checks the probed
// output codec, then hashes source and copy with ffmpeg's md5 muxer and compares the sums.
void TestPresetsUnit::originalAudioCopiesPacketsExactly()
{
    QFETCH(QString, source);
    QFETCH(int, track);
    QFETCH(QString, codec);
    QFETCH(QString, extension);
    QFETCH(QString, compare);
    if (QsTest::ffmpegPath().isEmpty() || QStandardPaths::findExecutable("ffprobe").isEmpty())
        QSKIP("ffmpeg/ffprobe not installed");
    QVERIFY(!source.isEmpty());

    QProcess p;
    p.start(QStandardPaths::findExecutable("ffprobe"), {"-v", "error", "-select_streams", QString("a:%1").arg(track),
                                                        "-show_entries", "stream=codec_name", "-of", "json", source});
    QVERIFY(p.waitForFinished(60000));
    // JSON: the plain formats list MPEG-TS streams twice.
    const QString sourceCodec = QJsonDocument::fromJson(p.readAllStandardOutput())
                                    .object()
                                    .value("streams")
                                    .toArray()
                                    .at(0)
                                    .toObject()
                                    .value("codec_name")
                                    .toString();
    // Guards the fixture: the helper-built source must hold the codec the row names, or the
    // comparison below would test the wrong case.
    QCOMPARE(sourceCodec, codec);

    const Preset copy = presetTable.at(17);
    // Blanks and commas in the data tag become '_' so the tag gives a plain file name.
    const QString out = QsTest::scratchDir() + "/copy-"
                        + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_').replace(',', '_')
                        + outputExtension(copy, sourceCodec);
    QVERIFY(out.endsWith(extension));
    bool ok = false;
    runFfmpeg(QStringList{"-y", "-i", source, "-map", QString("0:a:%1").arg(track), "-vn"}
                  + buildAudioArgList(copy, sourceCodec) + QStringList{out},
              &ok);
    QVERIFY(ok);
    QCOMPARE(probe(out).codec, expectedOutputCodec(copy, sourceCodec));

    QStringList sourceSide{"-i", source, "-map", QString("0:a:%1").arg(track)};
    QStringList outputSide{"-i", out, "-map", "0:a:0"};
    // "packets" hashes stream-copied packets on both sides. An AAC source also gets aac_adtstoasc,
    // so ADTS packets from MPEG-TS hash like the raw packets stored in MP4.
    if (compare == "packets") {
        sourceSide << "-c"
                   << "copy";
        if (codec == "aac")
            sourceSide << "-bsf:a"
                       << "aac_adtstoasc"; // passes raw AAC unchanged
        outputSide << "-c"
                   << "copy";
    } else {
        sourceSide << "-c:a"
                   << "pcm_s32le";
        outputSide << "-c:a"
                   << "pcm_s32le";
    }
    const QByteArray sourceHash = runFfmpeg(sourceSide + QStringList{"-f", "md5", "-"}, &ok);
    QVERIFY(ok);
    const QByteArray outputHash = runFfmpeg(outputSide + QStringList{"-f", "md5", "-"}, &ok);
    QVERIFY(ok);
    // The "MD5=" prefix shows the source hash is real output, so two empty outputs cannot pass as
    // equal.
    QVERIFY(sourceHash.startsWith("MD5="));
    QCOMPARE(outputHash, sourceHash);
}

QS_TEST_GUILESS_MAIN(TestPresetsUnit)

#include "tst_presettables.moc"
