#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "presets/presettables.h"
#include "testsupport.h"

Q_DECLARE_METATYPE(Preset)

namespace {

Preset P(const char *caption, qint32 formatID, qint32 codecID, const char *sr, const char *br,
          const char *ch, qint32 image = 0)
{
    return Preset{QString::fromLatin1(caption), formatID, codecID, QString::fromLatin1(sr),
                   QString::fromLatin1(br), QString::fromLatin1(ch), image};
}

} // namespace

class TestPresetsUnit : public QObject
{
    Q_OBJECT

private slots:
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
    void ffmpegAcceptsEveryPreset_data();
    void ffmpegAcceptsEveryPreset();
};

void TestPresetsUnit::tablesHoldTheirRows()
{
    QCOMPARE(codecTable.size(), 4);
    QCOMPARE(formatTable.size(), 2);
    QCOMPARE(presetTable.size(), 7);

    const QStringList codecNames{"libmp3lame", "pcm_s16le", "pcm_s24le", "pcm_u8"};
    const QStringList shortNames{"MP3", "PCM 16-bit", "PCM 24-bit", "PCM 8-bit"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(codecTable.at(i).id, i);
        QCOMPARE(codecTable.at(i).codecName, codecNames.at(i));
        QCOMPARE(codecTable.at(i).shortName, shortNames.at(i));
    }
    QCOMPARE(codecTable.at(0).samplingRates, QString("48000,44100,32000,22050,16000,11025,8000"));
    QCOMPARE(codecTable.at(0).bitrates,
             QString("320,256,224,192,160,128,112,96,80,64,56,48,40,32"));
    QCOMPARE(codecTable.at(0).channels, QString("stereo,mono"));
    QCOMPARE(codecTable.at(1).channels, QString("5.1,stereo,mono"));
    QCOMPARE(codecTable.at(3).channels, QString("stereo,mono"));
    QCOMPARE(codecTable.at(2).samplingRates,
             QString("96000,88200,64000,48000,44100,32000,22050,16000,11025,8000"));
    QCOMPARE(codecTable.at(3).bitrates, QString("auto"));

    QCOMPARE(formatTable.at(0).longName, QString("MP3"));
    QCOMPARE(formatTable.at(0).extension, QString(".mp3"));
    QCOMPARE(formatTable.at(0).filter, QString("MP3 files (*.mp3)|*.mp3"));
    QCOMPARE(formatTable.at(1).longName, QString("WAV"));
    QCOMPARE(formatTable.at(1).extension, QString(".wav"));
    QCOMPARE(formatTable.at(1).filter, QString("WAV files (*.wav)|*.wav"));
    QCOMPARE(formatTable.at(0).audioCodecs, QList<AudioCodecPtr>{&codecTable.at(0)});
    QCOMPARE(formatTable.at(1).audioCodecs,
             (QList<AudioCodecPtr>{&codecTable.at(1), &codecTable.at(2), &codecTable.at(3)}));

    const QList<Preset> expected{
        P("CD quality", 0, 0, "44100", "320", "stereo", 1),
        P("For Mobile Devices", 0, 0, "44100", "128", "stereo", 2),
        P("FM Radio Quality", 0, 0, "44100", "96", "stereo", 3),
        P("Voice Recordings", 0, 0, "11025", "64", "mono", 4),
        P("DVD Audio", 1, 2, "96000", "auto", "stereo", 0),
        P("Audio CD", 1, 1, "44100", "auto", "stereo", 1),
        P("FM Radio", 1, 1, "32000", "auto", "stereo", 3),
    };
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(presetTable.at(i) == expected.at(i), qPrintable(presetTable.at(i).caption));
}

void TestPresetsUnit::codecRowsInFull_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("fields");
    const QString pcmRates = "96000,88200,64000,48000,44100,32000,22050,16000,11025,8000";
    // shortname, longname, codecname, samplingrates, bitrates, channels,
    // defaultsr, defaultbr, defaultch
    QTest::newRow("MP3") << 0
        << QStringList{"MP3", "MPEG audio layer 3", "libmp3lame", "48000,44100,32000,22050,16000,11025,8000",
                       "320,256,224,192,160,128,112,96,80,64,56,48,40,32", "stereo,mono", "44100", "128",
                       "stereo"};
    QTest::newRow("PCM 16-bit") << 1
        << QStringList{"PCM 16-bit", "PCM signed 16-bit", "pcm_s16le", pcmRates, "auto", "5.1,stereo,mono",
                       "44100", "auto", "stereo"};
    QTest::newRow("PCM 24-bit") << 2
        << QStringList{"PCM 24-bit", "PCM signed 24-bit", "pcm_s24le", pcmRates, "auto", "5.1,stereo,mono",
                       "44100", "auto", "stereo"};
    QTest::newRow("PCM 8-bit") << 3
        << QStringList{"PCM 8-bit", "PCM unsigned 8-bit", "pcm_u8", pcmRates, "auto", "stereo,mono", "11025",
                       "auto", "mono"};
}

void TestPresetsUnit::codecRowsInFull()
{
    QFETCH(int, row);
    QFETCH(QStringList, fields);
    const AudioCodec &c = codecTable.at(row);
    QCOMPARE(c.id, row);
    const QStringList got{c.shortName, c.longName, c.codecName, c.samplingRates, c.bitrates,
                          c.channels, c.defaultSamplingRate, c.defaultBitrate, c.defaultChannels};
    QCOMPARE(got, fields);
}

void TestPresetsUnit::tablesAreBuiltOnceAndNeverMove()
{
    const AudioCodec *codecs = codecTable.constData();
    const Preset *presets = presetTable.constData();
    buildTables();
    QCOMPARE(codecTable.size(), 4);
    QCOMPARE(presetTable.size(), 7);
    QCOMPARE(codecTable.constData(), codecs);
    QCOMPARE(presetTable.constData(), presets);
    // A copy handed out by GetFormat still points into the one CodecTable.
    QCOMPARE(formatById(1).audioCodecs.at(2), &codecTable.at(3));
}

void TestPresetsUnit::findById_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("codecRow");
    QTest::addColumn<int>("formatRow");
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("1") << 1 << 1 << 1;
    QTest::newRow("3") << 3 << 3 << 0;
    QTest::newRow("absent 7") << 7 << 0 << 0;
    QTest::newRow("absent 9") << 9 << 0 << 0;
    QTest::newRow("negative") << -1 << 0 << 0;
    QTest::newRow("huge") << int(0x7fffffff) << 0 << 0;
}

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

void TestPresetsUnit::unknownIdsResolveToRowZero()
{
    QCOMPARE(formatById(7).longName, QString("MP3"));
    QCOMPARE(codecById(9).shortName, QString("MP3"));
    const Preset odd = P("Odd", 7, 9, "44100", "128", "stereo");
    QCOMPARE(::describePreset(odd), QString("MP3, 44100Hz, stereo, 128kbps"));
    QVERIFY(::buildAudioArgs(odd).startsWith("-acodec libmp3lame "));
    QCOMPARE(::formatBoxCaption(odd), QString(" MP3 - Odd (MP3, 44100Hz, stereo, 128kbps)"));
}

void TestPresetsUnit::presetCaption_data()
{
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<QString>("caption");
    for (const Preset &row : presetTable)
        QTest::newRow(qPrintable(row.caption)) << row << row.caption;
    QTest::newRow("first-start default") << P("CD Quality", 0, 0, "44100", "160", "stereo", 1)
                                         << "Custom";
    QTest::newRow("PCM 16 44100 stereo") << P("", 1, 1, "44100", "auto", "stereo") << "Audio CD";
    QTest::newRow("capital Stereo") << P("", 1, 1, "44100", "auto", "Stereo") << "Custom";
    QTest::newRow("own caption and picture ignored")
        << P("Whatever", 1, 1, "32000", "auto", "stereo", 4) << "FM Radio";
    QTest::newRow("codec outside its format") << P("", 0, 1, "44100", "auto", "stereo")
                                              << "Custom";
    QTest::newRow("bitrate 256") << P("CD quality", 0, 0, "44100", "256", "stereo") << "Custom";
    QTest::newRow("number text differs") << P("", 0, 0, "44100.0", "320", "stereo") << "Custom";
}

void TestPresetsUnit::presetCaption()
{
    QFETCH(Preset, preset);
    QFETCH(QString, caption);
    QCOMPARE(::presetCaption(preset), caption);
}

void TestPresetsUnit::describePreset_data()
{
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<QString>("text");
    QTest::newRow("CD quality") << presetTable.at(0) << "MP3, 44100Hz, stereo, 320kbps";
    QTest::newRow("Voice") << presetTable.at(3) << "MP3, 11025Hz, mono, 64kbps";
    QTest::newRow("Audio CD") << presetTable.at(5) << "PCM 16-bit, 44100Hz, stereo";
    QTest::newRow("DVD Audio") << presetTable.at(4) << "PCM 24-bit, 96000Hz, stereo";
    QTest::newRow("PCM 8 5.1") << P("", 1, 3, "8000", "auto", "5.1") << "PCM 8-bit, 8000Hz, 5.1";
    QTest::newRow("empty channels") << P("", 0, 0, "44100", "128", "")
                                    << "MP3, 44100Hz, , 128kbps";
    QTest::newRow("auto rate") << P("", 0, 0, "auto", "128", "stereo")
                               << "MP3, autoHz, stereo, 128kbps";
}

void TestPresetsUnit::describePreset()
{
    QFETCH(Preset, preset);
    QFETCH(QString, text);
    QCOMPARE(::describePreset(preset), text);
}

void TestPresetsUnit::buildAudioArgs_data()
{
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<QString>("args");
    QTest::newRow("CD quality") << presetTable.at(0)
                                << "-acodec libmp3lame -ar 44100 -ac 2 -b:a 320k";
    QTest::newRow("DVD Audio") << presetTable.at(4) << "-acodec pcm_s24le -ar 96000 -ac 2";
    QTest::newRow("Voice Recordings") << presetTable.at(3)
                                      << "-acodec libmp3lame -ar 11025 -ac 1 -b:a 64k";
    QTest::newRow("Audio CD") << presetTable.at(5) << "-acodec pcm_s16le -ar 44100 -ac 2";
    QTest::newRow("PCM 8-bit mono") << P("", 1, 3, "11025", "auto", "mono")
                                    << "-acodec pcm_u8 -ar 11025 -ac 1";
    QTest::newRow("5.1") << P("", 1, 1, "48000", "auto", "5.1") << "-acodec pcm_s16le -ar 48000 -ac 6";
    QTest::newRow("empty channels") << P("", 0, 0, "44100", "128", "")
                                    << "-acodec libmp3lame -ar 44100 -b:a 128k";
    QTest::newRow("capital Stereo") << P("", 0, 0, "44100", "128", "Stereo")
                                    << "-acodec libmp3lame -ar 44100 -b:a 128k";
    QTest::newRow("auto rate") << P("", 0, 0, "auto", "128", "stereo")
                               << "-acodec libmp3lame -ac 2 -b:a 128k";
    QTest::newRow("all auto") << P("", 1, 2, "auto", "auto", "") << "-acodec pcm_s24le";
    QTest::newRow("unknown codec") << P("", 1, 42, "44100", "auto", "stereo")
                                   << "-acodec libmp3lame -ar 44100 -ac 2";
}

void TestPresetsUnit::buildAudioArgs()
{
    QFETCH(Preset, preset);
    QFETCH(QString, args);
    QCOMPARE(::buildAudioArgs(preset), args);
    QCOMPARE(buildAudioArgList(preset), args.split(' '));
}

void TestPresetsUnit::argListKeepsEachValueWhole()
{
    // Values come from the user's settings file: in the argument vector a
    // blank or a leading dash cannot turn into an option of its own.
    const Preset odd = P("", 0, 0, "44100 -f null", "-y", "stereo");
    QCOMPARE(buildAudioArgList(odd), (QStringList{"-acodec", "libmp3lame", "-ar", "44100 -f null",
                                                  "-ac", "2", "-b:a", "-yk"}));
}

void TestPresetsUnit::formatBoxCaption_data()
{
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<QString>("text");
    QTest::newRow("CD quality") << presetTable.at(0)
                                << " MP3 - CD quality (MP3, 44100Hz, stereo, 320kbps)";
    QTest::newRow("Audio CD") << presetTable.at(5) << " WAV - Audio CD (PCM 16-bit, 44100Hz, stereo)";
    // The stored caption is shown as it is, not re-derived.
    QTest::newRow("first-start default") << P("CD Quality", 0, 0, "44100", "160", "stereo", 1)
                                         << " MP3 - CD Quality (MP3, 44100Hz, stereo, 160kbps)";
    QTest::newRow("custom") << P("Custom", 0, 0, "44100", "256", "stereo", 1)
                            << " MP3 - Custom (MP3, 44100Hz, stereo, 256kbps)";
}

void TestPresetsUnit::formatBoxCaption()
{
    QFETCH(Preset, preset);
    QFETCH(QString, text);
    QCOMPARE(::formatBoxCaption(preset), text);
}

void TestPresetsUnit::ffmpegAcceptsEveryPreset_data()
{
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<QString>("codecName");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("channelCount");
    for (const Preset &row : presetTable)
        QTest::newRow(qPrintable(row.caption))
            << row << (row.codecId == 0 ? QString("mp3") : codecById(row.codecId).codecName)
            << row.samplingRate << (row.channels == "mono" ? "1" : "2");
    QTest::newRow("PCM 8-bit") << P("", 1, 3, "11025", "auto", "mono") << "pcm_u8" << "11025" << "1";
    QTest::newRow("PCM 16-bit 5.1") << P("", 1, 1, "48000", "auto", "5.1") << "pcm_s16le" << "48000"
                                    << "6";
}

void TestPresetsUnit::ffmpegAcceptsEveryPreset()
{
    QFETCH(Preset, preset);
    QFETCH(QString, codecName);
    QFETCH(QString, rate);
    QFETCH(QString, channelCount);
    const QString ffmpeg = QsTest::ffmpegPath();
    const QString ffprobe = QStandardPaths::findExecutable("ffprobe");
    if (ffmpeg.isEmpty() || ffprobe.isEmpty())
        QSKIP("ffmpeg/ffprobe not installed");

    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    const QString out = QsTest::scratchDir() + "/preset-" + tag + formatById(preset.formatId).extension;
    QStringList args{"-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                     "sine=frequency=440:duration=0.3", "-vn"};
    args << buildAudioArgList(preset) << out;
    QProcess p;
    p.start(ffmpeg, args);
    QVERIFY(p.waitForFinished(60000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());

    p.start(ffprobe, {"-v", "error", "-select_streams", "a:0", "-show_entries",
                      "stream=codec_name,sample_rate,channels", "-of", "default=nw=1", out});
    QVERIFY(p.waitForFinished(60000));
    const QString facts = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(facts.contains("codec_name=" + codecName), qPrintable(facts));
    QVERIFY2(facts.contains("sample_rate=" + rate), qPrintable(facts));
    QVERIFY2(facts.contains("channels=" + channelCount), qPrintable(facts));
}

QS_TEST_GUILESS_MAIN(TestPresetsUnit)

#include "tst_presettables.moc"
