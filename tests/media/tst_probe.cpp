// Media probe, thumbnails and the File Properties window, against files
// generated with the real ffmpeg.

#include "testsupport.h"

#include "window/propertieswindow.h"
#include "list/intakeworker.h"
#include "media/mediaprobe.h"
#include "settings/translations.h"
#include "media/ffmpeglogsilencer.h"
#include "listview/thumbnail.h"
#include "resources/iconcollection.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTreeWidget>

#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
}

// This lets QTest data columns and QFETCH carry FFmpeg's rational type.
Q_DECLARE_METATYPE(AVRational)

using QsTest::media;

namespace {

// Gives a one-cue subtitle (0 to 0.5 s) as a base64 data: URI that ffmpeg reads as an input, so no
// subtitle file is written.
QString srtInput()
{
    const QByteArray srt("1\n00:00:00,000 --> 00:00:00,500\nHello\n\n");
    return QStringLiteral("data:text/plain;base64,") + QString::fromLatin1(srt.toBase64());
}

// Video, then subtitles and audio interleaved: s(ger, "Forced"), a(rus), s(fre), a(eng).
QString multiTrack()
{
    // The -map order fixes the container layout: 0 video, 1 first srt, 2 the 440 Hz audio at 44.1
    // kHz, 3 second srt, 4 the 880 Hz audio at 48 kHz. Per-type metadata like s:s:0 counts within
    // its type, hence audio {2,4} and subtitles {1,3} in the probe rows.
    return media(QStringLiteral("multitrack.mkv"), {"-f",
                                                    "lavfi",
                                                    "-i",
                                                    "testsrc2=size=320x240:rate=25:duration=1",
                                                    "-f",
                                                    "lavfi",
                                                    "-i",
                                                    "sine=frequency=440:sample_rate=44100:duration=1",
                                                    "-f",
                                                    "lavfi",
                                                    "-i",
                                                    "sine=frequency=880:sample_rate=48000:duration=1",
                                                    "-f",
                                                    "srt",
                                                    "-i",
                                                    srtInput(),
                                                    "-f",
                                                    "srt",
                                                    "-i",
                                                    srtInput(),
                                                    "-map",
                                                    "0",
                                                    "-map",
                                                    "3",
                                                    "-map",
                                                    "1",
                                                    "-map",
                                                    "4",
                                                    "-map",
                                                    "2",
                                                    "-c:v",
                                                    "libx264",
                                                    "-preset",
                                                    "ultrafast",
                                                    "-pix_fmt",
                                                    "yuv420p",
                                                    "-c:a",
                                                    "aac",
                                                    "-c:s",
                                                    "srt",
                                                    "-metadata:s:s:0",
                                                    "language=ger",
                                                    "-metadata:s:s:0",
                                                    "title=Forced",
                                                    "-metadata:s:s:1",
                                                    "language=fre",
                                                    "-metadata:s:a:0",
                                                    "language=rus",
                                                    "-metadata:s:a:1",
                                                    "language=eng"});
}

// One audio stream and one subtitle stream, no video.
QString audioWithSubtitle()
{
    // Mono 16-bit PCM at 44.1 kHz is 705600 bit/s, which the properties rows show as 705 kbps.
    return media(QStringLiteral("audio-subtitle.mkv"),
                 {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=1", "-f", "srt", "-i", srtInput(),
                  "-map", "0", "-map", "1", "-c:a", "pcm_s16le", "-c:s", "srt", "-metadata:s:a:0", "language=jpn"});
}

// These are 0.2 s clips of the given size, with setsar stamping the sample aspect ratio into the
// stream.
QString sarVideo(const QString &name, const QString &size, const QString &sar)
{
    return media(name, {"-f", "lavfi", "-i", QStringLiteral("testsrc2=size=%1:rate=25:duration=0.2").arg(size), "-vf",
                        QStringLiteral("setsar=%1").arg(sar), "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt",
                        "yuv420p"});
}

// NUT keeps no average frame rate for MPEG-4 video, only the real base rate.
QString nutVideo()
{
    return media(QStringLiteral("tbr.nut"),
                 {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=24:duration=0.5", "-c:v", "mpeg4"});
}

// FLV states no sample aspect ratio.
QString flvVideo()
{
    // No codec is given, so FLV's default video codec is used; the row expects "flv1".
    return media(QStringLiteral("nosar.flv"), {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=24:duration=0.5"});
}

// A live Matroska file carries no duration.
QString liveMatroska()
{
    return media(QStringLiteral("live.mkv"), {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=24:duration=0.5", "-c:v",
                                              "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-live", "1"});
}

// 5.025 s of 16-bit mono PCM at 48 kHz: a duration the container states exactly.
QString wav5025()
{
    // 5.025 s × 48000 = 241200 samples, so the length comes out as exactly 5025 ms. The bitrate is
    // 48000 × 16 × 1 = 768000.
    return media(QStringLiteral("5025ms.wav"),
                 {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=5.025", "-c:a", "pcm_s16le"});
}

QString mp2Audio()
{
    return media(QStringLiteral("mp2.mkv"),
                 {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=0.5", "-c:a", "mp2"});
}

QString garbageFile()
{
    // Fills 64 KiB from a fixed-seed linear congruential sequence, taking the top byte of each
    // state, so the content is the same on every run. It is written only if absent, and later
    // calls reuse it.
    const QString path = QsTest::scratchDir() + QStringLiteral("/garbage.mkv");
    if (!QFile::exists(path)) {
        QByteArray bytes(64 * 1024, '\0');
        quint32 x = 12345;
        for (char &b : bytes) {
            x = x * 1103515245u + 12345u;
            b = char(x >> 24);
        }
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    return path;
}

// A copy of a playable video under a name outside ASCII.
QString nonAsciiVideo()
{
    // The copy is made only once. If it fails, the rows using this path fail at the probe.
    const QString path = QsTest::scratchDir() + QStringLiteral("/Видео – ça ☃.mkv");
    if (!QFile::exists(path))
        QFile::copy(QsTest::videoWithAudio(1.0), path);
    return path;
}

// Returns the container stream indices of the audio streams in probe order and appends each
// stream's language to *langs. langs must not be null.
QStringList audioIndices(const MediaProbe &p, QStringList *langs)
{
    QStringList out;
    for (int i = 0; i < p.audioStreamCount(); ++i) {
        out << QString::number(p.audioStream(i).streamIndex);
        langs->append(p.audioStream(i).language);
    }
    return out;
}

// The window's list as text: "header #id" per group, "  caption: value #id" per row.
QStringList dump(const QTreeWidget *lv)
{
    QStringList out;
    for (int g = 0; g < lv->topLevelItemCount(); ++g) {
        const QTreeWidgetItem *group = lv->topLevelItem(g);
        out << QStringLiteral("%1 #%2").arg(group->text(0)).arg(group->data(0, FileProperties::GroupIdRole).toInt());
        for (int r = 0; r < group->childCount(); ++r) {
            const QTreeWidgetItem *row = group->child(r);
            out << QStringLiteral("  %1: %2 #%3")
                       .arg(row->text(0), row->text(1))
                       .arg(row->data(0, FileProperties::GroupIdRole).toInt());
        }
    }
    return out;
}

} // namespace

class TestProbe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void languageName_data();
    void languageName();
    void languageNameInTheInterfaceLanguage_data();
    void languageNameInTheInterfaceLanguage();
    void tracksInTheInterfaceLanguage_data();
    void tracksInTheInterfaceLanguage();
    void frameRateText_data();
    void frameRateText();
    void sampleAspectRatio_data();
    void sampleAspectRatio();

    void probe_data();
    void probe();
    void streamDetails();
    void audioDetails_data();
    void audioDetails();
    void protocolLikeName();
    void releaseInAnyState();
    void probeIsQuiet();

    void thumbnail_data();
    void thumbnail();
    void thumbnailsOnSeveralThreads();

    void propertiesGroups_data();
    void propertiesGroups();
    void propertiesWindow();
};

void TestProbe::initTestCase()
{
    // A fixed US English locale keeps number text stable, e.g. "29.97 fps" and "90,000.00 tbn".
    // Theme icons are turned off before any window is built.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QsIcons::setUseThemeIcons(false);
    QVERIFY(!QsTest::ffmpegPath().isEmpty());
}

// Three-letter codes become English names; bibliographic "ger" and terminological "deu" both give
// German. Case and surrounding spaces are ignored, und, mul, zxx, mis and empty give no name, and
// unknown or two-letter codes come back unchanged.
void TestProbe::languageName_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("name");
    QTest::newRow("rus") << "rus"
                         << "Russian";
    QTest::newRow("eng") << "eng"
                         << "English";
    QTest::newRow("ger (bibliographic)") << "ger"
                                         << "German";
    QTest::newRow("deu (terminological)") << "deu"
                                          << "German";
    QTest::newRow("fre") << "fre"
                         << "French";
    QTest::newRow("jpn") << "jpn"
                         << "Japanese";
    QTest::newRow("upper case") << "SPA"
                                << "Spanish";
    QTest::newRow("und shows none") << "und"
                                    << "";
    QTest::newRow("mul shows none") << "mul"
                                    << "";
    QTest::newRow("zxx shows none") << "zxx"
                                    << "";
    QTest::newRow("mis shows none") << "mis"
                                    << "";
    QTest::newRow("upper-case UND shows none") << " UND "
                                               << "";
    QTest::newRow("empty shows none") << ""
                                      << "";
    QTest::newRow("unknown stays raw") << "qqx"
                                       << "qqx";
    QTest::newRow("two letters stay raw") << "en"
                                          << "en";
}

void TestProbe::languageName()
{
    QFETCH(QString, tag);
    QFETCH(QString, name);
    QCOMPARE(FFInfo::languageName(tag), name);
}

namespace {

// The interface in `language` (empty: English) while it lives.
struct InterfaceLanguage
{
    // The constructor installs the translation and the destructor restores English. A failing
    // check that returns early therefore still leaves later tests in English.
    explicit InterfaceLanguage(const QString &language) { installed = Translations::install(language); }
    ~InterfaceLanguage() { Translations::install(QString()); }
    // Records whether the install succeeded. The empty (English) case is never asserted.
    bool installed = false;
};

// Two audio tracks, the first of no stated language, the second in German.
QString undeterminedAndGerman()
{
    return media(QStringLiteral("und-ger.mkv"),
                 {"-f", "lavfi", "-i", "sine=duration=0.5", "-f", "lavfi", "-i", "sine=duration=0.5", "-map", "0",
                  "-map", "1", "-c:a", "flac", "-metadata:s:a:0", "language=und", "-metadata:s:a:1", "language=ger"});
}

} // namespace

void TestProbe::languageNameInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("interface"); // empty: English
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("name");
    QTest::newRow("English: German") << ""
                                     << "ger"
                                     << "German";
    QTest::newRow("German: German") << "de"
                                    << "ger"
                                    << "Deutsch";
    QTest::newRow("German: terminological deu") << "de"
                                                << "deu"
                                                << "Deutsch";
    QTest::newRow("German: English") << "de"
                                     << "eng"
                                     << "Englisch";
    QTest::newRow("German: Japanese") << "de"
                                      << "jpn"
                                      << "Japanisch";
    QTest::newRow("German: und") << "de"
                                 << "und"
                                 << "";
    QTest::newRow("French: English") << "fr"
                                     << "eng"
                                     << "Anglais";
    QTest::newRow("Russian: English") << "ru"
                                      << "eng" << QStringLiteral("Английский");
    QTest::newRow("Japanese: English") << "ja"
                                       << "eng" << QStringLiteral("英語");
    QTest::newRow("Brazilian Portuguese: German") << "pt_BR"
                                                  << "ger"
                                                  << "Alemão";
    // A language the table lacks keeps Qt's English name.
    QTest::newRow("German: Zulu") << "de"
                                  << "zul"
                                  << "Zulu";
}

void TestProbe::languageNameInTheInterfaceLanguage()
{
    QFETCH(QString, interface);
    QFETCH(QString, tag);
    QFETCH(QString, name);
    const InterfaceLanguage scope(interface);
    // The English row passes an empty name, so only non-empty names must install.
    QVERIFY(interface.isEmpty() || scope.installed);
    QCOMPARE(FFInfo::languageName(tag), name);
}

void TestProbe::tracksInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QStringList>("tracks");     // the row's track chooser
    QTest::addColumn<QStringList>("properties"); // the File Properties window's language rows
    // The chooser shows the language only when there is one, then the codec and the layout. The
    // only Language row belongs to group 2, the second audio group, because the und track gets no
    // language row.
    QTest::newRow("English") << "" << QStringList{"flac mono", "German flac mono"}
                             << QStringList{"  Language: German #2"};
    QTest::newRow("German") << "de" << QStringList{"flac mono", "Deutsch flac mono"}
                            << QStringList{"  Sprache: Deutsch #2"};
}

void TestProbe::tracksInTheInterfaceLanguage()
{
    // A track of no stated language shows none ("und" reads as a word in
    // German); the others show their language in the interface's.
    QFETCH(QString, interface);
    QFETCH(QStringList, tracks);
    QFETCH(QStringList, properties);
    const InterfaceLanguage scope(interface);
    QVERIFY(interface.isEmpty() || scope.installed);
    const QString path = undeterminedAndGerman();
    MediaProbe probe;
    QVERIFY(probe.probe(path));
    // This is the same entry the file list builds after probing, compared through its audio track
    // texts.
    QCOMPARE(buildMediaEntry(path, probe).audioTracks, tracks);

    FileProperties::PropertiesWindow window;
    window.setFileName(path);
    QStringList languages;
    // The caption is matched in both English and German, so one filter serves both rows.
    for (const QString &row : dump(window.list()))
        if (row.contains(QLatin1String("Language:")) || row.contains(QLatin1String("Sprache:")))
            languages << row;
    QCOMPARE(languages, properties);
}

// The text prefers the average rate, then the real base rate (tbr), then the time base (tbn), and
// the suffix names which one was used. A rational with a zero numerator or denominator is skipped.
// A 1/90000 time base gives 90000 → "90,000.00 tbn", and when nothing is usable the result is
// "N/A".
void TestProbe::frameRateText_data()
{
    QTest::addColumn<AVRational>("avg");
    QTest::addColumn<AVRational>("tbr");
    QTest::addColumn<AVRational>("tbn");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("NTSC") << AVRational{30000, 1001} << AVRational{30000, 1001} << AVRational{1, 1000} << en
                          << "29.97 fps";
    QTest::newRow("PAL") << AVRational{25, 1} << AVRational{25, 1} << AVRational{1, 1000} << en << "25.00 fps";
    QTest::newRow("German separator") << AVRational{30000, 1001} << AVRational{0, 0} << AVRational{1, 1000}
                                      << QLocale(QLocale::German, QLocale::Germany) << "29,97 fps";
    QTest::newRow("no average: tbr") << AVRational{0, 0} << AVRational{24, 1} << AVRational{1, 1000} << en
                                     << "24.00 tbr";
    QTest::newRow("zero numerator is unusable")
        << AVRational{0, 1} << AVRational{24, 1} << AVRational{1, 1000} << en << "24.00 tbr";
    QTest::newRow("only a time base: tbn")
        << AVRational{0, 0} << AVRational{0, 0} << AVRational{1, 90000} << en << "90,000.00 tbn";
    QTest::newRow("nothing") << AVRational{0, 0} << AVRational{0, 1} << AVRational{0, 0} << en << "N/A";
}

void TestProbe::frameRateText()
{
    QFETCH(AVRational, avg);
    QFETCH(AVRational, tbr);
    QFETCH(AVRational, tbn);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QCOMPARE(FFInfo::frameRateText(avg, tbr, tbn, locale), text);
}

// A positive stream ratio wins; otherwise the codec's ratio is used, and the result is reduced
// (32/30 → 16/15). The aspect text applies it to the frame: 720×576 at 16/15 is 768:576 = 4:3, and
// at 64/45 it is 1024:576 = 16:9.
void TestProbe::sampleAspectRatio_data()
{
    QTest::addColumn<AVRational>("stream");
    QTest::addColumn<AVRational>("codec");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<AVRational>("sar");
    QTest::addColumn<QString>("aspect");
    QTest::newRow("stream ratio wins") << AVRational{1, 1} << AVRational{16, 15} << 1920 << 1080 << AVRational{1, 1}
                                       << "16:9";
    QTest::newRow("codec ratio when stream has none")
        << AVRational{0, 1} << AVRational{16, 15} << 720 << 576 << AVRational{16, 15} << "4:3";
    QTest::newRow("invalid stream ratio")
        << AVRational{-1, 1} << AVRational{64, 45} << 720 << 576 << AVRational{64, 45} << "16:9";
    QTest::newRow("ratios are reduced") << AVRational{32, 30} << AVRational{0, 1} << 720 << 576 << AVRational{16, 15}
                                        << "4:3";
    // With no usable ratio anywhere, both the ratio and the aspect text come out as 0:1.
    QTest::newRow("none stated") << AVRational{0, 0} << AVRational{0, 1} << 320 << 240 << AVRational{0, 1} << "0:1";
}

void TestProbe::sampleAspectRatio()
{
    QFETCH(AVRational, stream);
    QFETCH(AVRational, codec);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(AVRational, sar);
    QFETCH(QString, aspect);
    const AVRational guessed = FFInfo::guessSampleAspectRatio(stream, codec);
    QCOMPARE(guessed.num, sar.num);
    QCOMPARE(guessed.den, sar.den);
    QCOMPARE(FFInfo::aspectRatioText(width, height, guessed), aspect);
}

// A video index of -1 goes with the "No video", "0x0" and "N/A" values. Durations are checked
// between minMs and maxMs, and -1 for both means unknown. The error text is the failing call's
// name followed by the numeric AVERROR code.
void TestProbe::probe_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("videoIndex");
    QTest::addColumn<QString>("videoCodec");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("fps");
    QTest::addColumn<QString>("aspect");
    QTest::addColumn<QStringList>("audio"); // container indices
    QTest::addColumn<QStringList>("audioLang");
    QTest::addColumn<QStringList>("text"); // container indices
    QTest::addColumn<qint64>("minMs");
    QTest::addColumn<qint64>("maxMs");

    const QStringList none;
    // The 1990 to 2100 ms window allows for audio encoding rounding the length of the 2 s source.
    QTest::newRow("audio only") << QsTest::audioOnly(2.0) << true << "" << -1 << "No video"
                                << "0x0"
                                << "N/A"
                                << "N/A" << QStringList{"0"} << QStringList{""} << none << 1990ll << 2100ll;
    QTest::newRow("two audio tracks with languages, subtitles between")
        << multiTrack() << true << "" << 0 << "h264"
        << "320x240"
        << "25.00 fps"
        << "4:3" << QStringList{"2", "4"} << QStringList{"Russian", "English"} << QStringList{"1", "3"} << 950ll
        << 1100ll;
    QTest::newRow("SAR 1:1 full HD") << sarVideo("sar11.mkv", "1920x1080", "1/1") << true << "" << 0 << "h264"
                                     << "1920x1080"
                                     << "25.00 fps"
                                     << "16:9" << none << none << none << 150ll << 300ll;
    QTest::newRow("SAR 16:15 PAL") << sarVideo("sar1615.mkv", "720x576", "16/15") << true << "" << 0 << "h264"
                                   << "720x576"
                                   << "25.00 fps"
                                   << "4:3" << none << none << none << 150ll << 300ll;
    QTest::newRow("no SAR stated") << flvVideo() << true << "" << 0 << "flv1"
                                   << "320x240"
                                   << "24.00 fps"
                                   << "0:1" << none << none << none << 400ll << 600ll;
    QTest::newRow("real base frame rate only") << nutVideo() << true << "" << 0 << "mpeg4"
                                               << "320x240"
                                               << "24.00 tbr"
                                               << "4:3" << none << none << none << 400ll << 600ll;
    QTest::newRow("unstated duration") << liveMatroska() << true << "" << 0 << "h264"
                                       << "320x240"
                                       << "24.00 fps"
                                       << "4:3" << none << none << none << -1ll << -1ll;
    QTest::newRow("5.025 seconds") << wav5025() << true << "" << -1 << "No video"
                                   << "0x0"
                                   << "N/A"
                                   << "N/A" << QStringList{"0"} << QStringList{""} << none << 5025ll << 5025ll;
    QTest::newRow("non-ASCII file name") << nonAsciiVideo() << true << "" << 0 << "h264"
                                         << "320x240"
                                         << "25.00 fps"
                                         << "4:3" << QStringList{"1"} << QStringList{""} << none << 950ll << 1100ll;
    // The error row expects the numeric AVERROR_INVALIDDATA value in the text, not a message.
    QTest::newRow("not a media file") << garbageFile() << false
                                      << QStringLiteral("avformat_open_input: %1").arg(AVERROR_INVALIDDATA) << -1
                                      << "No video"
                                      << "0x0"
                                      << "N/A"
                                      << "N/A" << none << none << none << -1ll << -1ll;
    QTest::newRow("missing file") << QsTest::scratchDir() + "/no such file.mkv" << false
                                  << QStringLiteral("avformat_open_input: %1").arg(AVERROR(ENOENT)) << -1 << "No video"
                                  << "0x0"
                                  << "N/A"
                                  << "N/A" << none << none << none << -1ll << -1ll;
}

void TestProbe::probe()
{
    QFETCH(QString, path);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(int, videoIndex);
    QFETCH(QString, videoCodec);
    QFETCH(QString, size);
    QFETCH(QString, fps);
    QFETCH(QString, aspect);
    QFETCH(QStringList, audio);
    QFETCH(QStringList, audioLang);
    QFETCH(QStringList, text);
    QFETCH(qint64, minMs);
    QFETCH(qint64, maxMs);
    // The generated fixtures return an empty path when they cannot be made, so this stops the row
    // early.
    QVERIFY(!path.isEmpty());

    MediaProbe p;
    QCOMPARE(p.probe(path), ok);
    QCOMPARE(p.lastErrorString(), error);
    QCOMPARE(p.videoStreamIndex(), videoIndex);
    const VideoStreamInfo &v = p.videoStream();
    QCOMPARE(v.streamIndex, videoIndex);
    QCOMPARE(v.codec, videoCodec);
    QCOMPARE(QStringLiteral("%1x%2").arg(v.width).arg(v.height), size);
    QCOMPARE(v.framesPerSecond, fps);
    QCOMPARE(v.aspectRatio, aspect);
    // The pixel format is checked here only for files without video. With video it is checked in
    // streamDetails.
    if (videoIndex < 0)
        QCOMPARE(v.pixelFormatName, QStringLiteral("N/A"));

    QStringList langs;
    QCOMPARE(audioIndices(p, &langs), audio);
    QCOMPARE(langs, audioLang);
    QStringList texts;
    for (int i = 0; i < p.subtitleStreamCount(); ++i)
        texts << QString::number(p.subtitleStream(i).streamIndex);
    QCOMPARE(texts, text);

    const qint64 ms = p.duration();
    QVERIFY2(ms >= minMs && ms <= maxMs, qPrintable(QString::number(ms)));

    // The list's probe decodes no video frame and learns the same facts,
    // all but the pixel format.
    MediaProbe light;
    // Container detail skips decoding a video frame. Every field except the pixel format is
    // compared against the full probe's.
    QCOMPARE(light.probe(path, MediaProbe::VideoDetail::Container), ok);
    QCOMPARE(light.lastErrorString(), error);
    QCOMPARE(light.videoStreamIndex(), videoIndex);
    QCOMPARE(light.videoStream().codec, videoCodec);
    QCOMPARE(QStringLiteral("%1x%2").arg(light.videoStream().width).arg(light.videoStream().height), size);
    QCOMPARE(light.videoStream().framesPerSecond, fps);
    QCOMPARE(light.videoStream().aspectRatio, aspect);
    QCOMPARE(light.audioStreamCount(), p.audioStreamCount());
    for (int i = 0; i < p.audioStreamCount(); ++i) {
        const AudioStreamInfo a = p.audioStream(i), b = light.audioStream(i);
        QCOMPARE(b.codec, a.codec);
        QCOMPARE(b.sampleRate, a.sampleRate);
        QCOMPARE(b.channels, a.channels);
        QCOMPARE(b.sampleFormat, a.sampleFormat);
        QCOMPARE(b.bitsPerSample, a.bitsPerSample);
        QCOMPARE(b.channelLayoutName, a.channelLayoutName);
    }
    QCOMPARE(light.subtitleStreamCount(), p.subtitleStreamCount());
    QCOMPARE(light.duration(), ms);
}

void TestProbe::streamDetails()
{
    MediaProbe p;
    QVERIFY(p.probe(multiTrack()));
    // The format is reported by its long name, not its short one.
    QCOMPARE(p.fileFormat(), QStringLiteral("Matroska / WebM"));
    QCOMPARE(p.streamCount(), 5);

    const VideoStreamInfo v = p.videoStream();
    QCOMPARE(v.pixelFormatName, QStringLiteral("yuv420p"));
    // For 8-bit 4:2:0 video, 8 bits of luma plus 2 × 8 / 4 bits of chroma give 12 bits per pixel.
    QCOMPARE(v.bitsPerPixel, 12);
    QCOMPARE(v.bitDepth, 8);
    QCOMPARE(v.bitrate, 0);          // Matroska does not state it
    QCOMPARE(v.language, QString()); // no language tag
    QCOMPARE(p.videoSar().num, 1);
    QCOMPARE(p.videoSar().den, 1);

    const SubtitleStreamInfo forced = p.subtitleStream(0);
    QCOMPARE(forced.codec, QStringLiteral("subrip"));
    // The stored language is already a display name: "ger" is shown as German.
    QCOMPARE(forced.language, QStringLiteral("German"));
    QCOMPARE(forced.title, QStringLiteral("Forced"));
    QCOMPARE(forced.encoding, QString());
    const SubtitleStreamInfo french = p.subtitleStream(1);
    QCOMPARE(french.language, QStringLiteral("French"));
    QCOMPARE(french.title, QString());

    // Records are plain values: they outlive the probe.
    const AudioStreamInfo second = p.audioStream(1);
    p.close();
    QCOMPARE(second.sampleRate, 48000);
    // Closing empties the probe's own lists, while the copy taken before the close keeps its
    // 48000.
    QCOMPARE(p.audioStreamCount(), 0);
}

// A layout of 0 means none stated, yet the name is still "mono" from the channel count. Bits come
// from the decoded sample format, e.g. 32 for AAC's float samples, and a bitrate of -1 skips that
// check.
void TestProbe::audioDetails_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("layoutName");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("bitrate"); // -1: not checked

    QTest::newRow("16-bit PCM, layout not stated")
        << wav5025() << "pcm_s16le" << 48000 << 1 << 0 << "mono" << 16 << 768000;
    QTest::newRow("AAC stereo, bits from the float sample format")
        << QsTest::audioOnly(2.0) << "aac" << 44100 << 2 << int(AV_CH_LAYOUT_STEREO) << "stereo" << 32 << -1;
    QTest::newRow("MP2, bits from the 16-bit sample format")
        << mp2Audio() << "mp2" << 44100 << 1 << int(AV_CH_LAYOUT_MONO) << "mono" << 16 << -1;
}

void TestProbe::audioDetails()
{
    QFETCH(QString, path);
    QFETCH(QString, codec);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(int, layout);
    QFETCH(QString, layoutName);
    QFETCH(int, bits);
    QFETCH(int, bitrate);

    MediaProbe p;
    QVERIFY(p.probe(path));
    QCOMPARE(p.audioStreamCount(), 1);
    const AudioStreamInfo a = p.audioStream(0);
    QCOMPARE(a.codec, codec);
    QCOMPARE(a.sampleRate, sampleRate);
    QCOMPARE(a.channels, channels);
    QCOMPARE(a.channelLayout, layout);
    QCOMPARE(a.channelLayoutName, layoutName);
    QCOMPARE(a.bitsPerSample, bits);
    if (bitrate >= 0)
        QCOMPARE(a.bitrate, bitrate);
}

// A relative name that looks like an FFmpeg protocol is still a local file.
void TestProbe::protocolLikeName()
{
    const QString dir = QsTest::scratchDir();
    // The file is literally named "concat:clip.mkv". It is probed through a relative name from the
    // scratch directory, so a protocol prefix would be misread.
    QFile::copy(QsTest::videoWithAudio(1.0), dir + QStringLiteral("/concat:clip.mkv"));
    const QString cwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir));
    MediaProbe p;
    const bool ok = p.probe(QStringLiteral("concat:clip.mkv"));
    const QImage image = makeThumbnail(QStringLiteral("concat:clip.mkv"));
    // The working directory is restored before any check, so a failing row does not leave it
    // changed for later tests.
    QDir::setCurrent(cwd);
    QVERIFY2(ok, qPrintable(p.lastErrorString()));
    QCOMPARE(p.videoStream().codec, QStringLiteral("h264"));
    // 120×75 is the thumbnail size every video gives in the thumbnail tests too.
    QCOMPARE(image.size(), QSize(120, 75));
}

void TestProbe::releaseInAnyState()
{
    // liveInstances counts probes that exist. Every probe made in the block below must be gone
    // once it ends, whatever state it was left in.
    const int before = MediaProbe::liveInstances();
    {
        MediaProbe fresh;
        QCOMPARE(MediaProbe::liveInstances(), before + 1);
        // A second close on an unopened probe must be harmless.
        fresh.close();
        fresh.close();
        QCOMPARE(fresh.duration(), -1ll);

        MediaProbe failed;
        QVERIFY(!failed.probe(garbageFile()));
        failed.close();
        QCOMPARE(failed.audioStreamCount(), 0);

        MediaProbe filled;
        QVERIFY(filled.probe(multiTrack()));
        QVERIFY(filled.duration() > 0);
        filled.close();
        QCOMPARE(filled.duration(), -1ll);
        QCOMPARE(filled.videoStreamIndex(), -1);
        QCOMPARE(filled.subtitleStreamCount(), 0);

        // Probing again on the same object starts from scratch.
        QVERIFY(filled.probe(QsTest::audioOnly(2.0)));
        QCOMPARE(filled.audioStreamCount(), 1);
        QCOMPARE(filled.subtitleStreamCount(), 0);
        QCOMPARE(filled.videoStream().codec, QStringLiteral("No video"));
        // This probe is still holding its file at the end of the block, so its destructor alone
        // must release it.
        MediaProbe open; // destroyed while its file is open
        QVERIFY(open.probe(multiTrack()));
    }
    QCOMPARE(MediaProbe::liveInstances(), before);
}

// The probe keeps FFmpeg's complaints off stderr on its own thread only.
void TestProbe::probeIsQuiet()
{
    // Sends file descriptor 2 into a file while work runs, then restores it. The first flush keeps
    // earlier buffered output out of the capture, and the second makes work's output reach the
    // file before the descriptor is put back.
    auto captureStderr = [](const std::function<void()> &work) {
        fflush(stderr);
        const QString file = QsTest::scratchDir() + QStringLiteral("/stderr.txt");
        const int saved = dup(STDERR_FILENO);
        const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The file's own descriptor is closed right after dup2, because descriptor 2 now refers to
        // the same file.
        dup2(fd, STDERR_FILENO);
        ::close(fd);
        work();
        fflush(stderr);
        dup2(saved, STDERR_FILENO);
        ::close(saved);
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    };

    // The garbage probe runs first, and the marker logged while a silencer lives on this thread
    // must not reach stderr.
    const QString quiet = captureStderr([] {
        MediaProbe p;
        p.probe(garbageFile());
        FFmpegLogSilencer scope;
        av_log(nullptr, AV_LOG_ERROR, "inside-marker\n");
    });
    QVERIFY2(!quiet.contains("inside-marker"), qPrintable(quiet));

    // The other thread's message is logged and joined before the silencer on this thread is
    // destroyed, and it must still appear.
    const QString loud = captureStderr([] {
        std::thread other([] { av_log(nullptr, AV_LOG_ERROR, "other-thread-marker\n"); });
        FFmpegLogSilencer scope;
        other.join();
    });
    QVERIFY2(loud.contains("other-thread-marker"), qPrintable(loud));
}

// An invalid QSize means no thumbnail is expected. Video of any shape gives 120×75, as the 16:9
// row shows.
void TestProbe::thumbnail_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("video") << QsTest::videoWithAudio(2.0) << QSize(120, 75);
    QTest::newRow("16:9 video, aspect not kept") << sarVideo("sar11.mkv", "1920x1080", "1/1") << QSize(120, 75);
    QTest::newRow("non-ASCII file name") << nonAsciiVideo() << QSize(120, 75);
    QTest::newRow("audio only") << QsTest::audioOnly(2.0) << QSize();
    QTest::newRow("not a media file") << garbageFile() << QSize();
    QTest::newRow("missing file") << QsTest::scratchDir() + "/no such file.mkv" << QSize();
}

void TestProbe::thumbnail()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image = makeThumbnail(path);
    if (!size.isValid()) {
        // A failed thumbnail is a null image, compressing it yields nothing, and the combined call
        // yields nothing too.
        QVERIFY(image.isNull());
        QVERIFY(compressThumbnail(image).isEmpty());
        QVERIFY(makeCompressedThumbnail(path).isEmpty());
        return;
    }
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_RGB888);
    // A real picture, not a blank buffer.
    QSet<QRgb> colours;
    // A grid of every fifth pixel gives 24 × 15 = 360 samples, which must hold more than 10
    // distinct colours.
    for (int y = 0; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5)
            colours.insert(image.pixel(x, y));
    QVERIFY(colours.size() > 10);

    // Kept compressed: a fraction of the raw pixels, decoding to the same
    // picture but for JPEG's small errors (the test pattern's saturated
    // edges make them larger than a film's; swapped channels or a shifted
    // picture would be far above the bound).
    const QByteArray packed = compressThumbnail(image);
    // The raw RGB888 image is 120 × 75 × 3 = 27000 bytes, so the compressed bytes must stay under
    // 9000.
    QVERIFY2(packed.size() < image.sizeInBytes() / 3, qPrintable(QString::number(packed.size())));
    const QImage unpacked = QImage::fromData(packed).convertToFormat(QImage::Format_RGB888);
    QCOMPARE(unpacked.size(), size);
    qint64 error = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor a = image.pixelColor(x, y), b = unpacked.pixelColor(x, y);
            error += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
        }
    // This is the mean absolute error per channel per pixel, on a 0 to 255 scale.
    const double meanError = double(error) / (3.0 * image.width() * image.height());
    QVERIFY2(meanError < 10.0, qPrintable(QString::number(meanError)));
    // The one-step call must give the same size as making and then compressing the thumbnail.
    QCOMPARE(QImage::fromData(makeCompressedThumbnail(path)).size(), size);
}

void TestProbe::thumbnailsOnSeveralThreads()
{
    const QString path = QsTest::videoWithAudio(2.0);
    std::vector<QImage> images(4);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < images.size(); ++i)
        threads.emplace_back([&images, i, path] { images[i] = makeThumbnail(path); });
    for (auto &t : threads)
        t.join();
    for (const QImage &image : images)
        QCOMPARE(image.size(), QSize(120, 75));
}

void TestProbe::propertiesGroups_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("expected");

    // Group ids number video 0, then the audio groups, then the subtitle groups. "Bitrate: 0 kbps"
    // appears where Matroska states none, and an absent title still shows a row with an empty
    // value.
    QTest::newRow("video, two audio tracks, two subtitle tracks")
        << multiTrack()
        << QStringList{"Video Stream #0",           "  Codec: h264 #0",         "  Bitrate: 0 kbps #0",
                       "  Framerate: 25.00 fps #0", "  Color depth: 8 bits #0", "  Width: 320 #0",
                       "  Height: 240 #0",          "Audio Stream 0 #1",        "  Language: Russian #1",
                       "  Codec: aac #1",           "  Bitrate: 0 kbps #1",     "  Channels: mono #1",
                       "  Samplerate: 44100 Hz #1", "Audio Stream 1 #2",        "  Language: English #2",
                       "  Codec: aac #2",           "  Bitrate: 0 kbps #2",     "  Channels: mono #2",
                       "  Samplerate: 48000 Hz #2", "Subtitles 0 #3",           "  Language: German #3",
                       "  Format: subrip #3",       "  Title: Forced #3",       "Subtitles 1 #4",
                       "  Language: French #4",     "  Format: subrip #4",      "  Title:  #4"};
    // Id 0 stays with video even in a file that has no video, so the first audio group is #1.
    QTest::newRow("audio and subtitle, no video")
        << audioWithSubtitle()
        << QStringList{"Audio Stream 0 #1",      "  Language: Japanese #1", "  Codec: pcm_s16le #1",
                       "  Bitrate: 705 kbps #1", "  Channels: mono #1",     "  Samplerate: 44100 Hz #1",
                       "Subtitles 0 #2",         "  Format: subrip #2",     "  Title:  #2"};
    // Files that are missing or not media fill the window with no groups.
    QTest::newRow("file gone") << QsTest::scratchDir() + "/no such file.mkv" << QStringList();
    QTest::newRow("not a media file") << garbageFile() << QStringList();
}

void TestProbe::propertiesGroups()
{
    QFETCH(QString, path);
    QFETCH(QStringList, expected);
    FileProperties::PropertiesWindow window;
    window.setFileName(path);
    QCOMPARE(dump(window.list()), expected);
}

void TestProbe::propertiesWindow()
{
    QWidget owner;
    FileProperties::PropertiesWindow window(&owner);
    QCOMPARE(window.windowTitle(), QStringLiteral("File Properties"));
    // The window opens at a fixed size, with two columns and no header.
    QCOMPARE(window.size(), QSize(422, 405));
    QCOMPARE(window.list()->columnCount(), 2);
    QVERIFY(window.list()->isHeaderHidden());

    owner.show();
    window.setFileName(multiTrack());
    window.present();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Presenting the window must leave it non-modal, with its owner still enabled.
    QVERIFY(!window.isModal());
    QVERIFY(owner.isEnabled());

    // Group headers and rows carry the toolbar collection's pictures.
    const QTreeWidget *lv = window.list();
    // QIcon has no equality, so two icons count as the same when their 16-pixel renderings are
    // equal images. A null icon never matches.
    auto same = [](const QIcon &icon, int position) {
        return !icon.isNull() && icon.pixmap(16).toImage() == QsIcons::appIcon(position).pixmap(16).toImage();
    };
    QVERIFY(same(lv->topLevelItem(0)->icon(0), QsIcons::tiVideo));
    QVERIFY(same(lv->topLevelItem(1)->icon(0), QsIcons::tiAudio));
    // Group 3 is the first subtitle group, coming after video and two audio groups, and its first
    // row carries the arrow mark.
    QVERIFY(same(lv->topLevelItem(3)->icon(0), QsIcons::tiTag));
    QVERIFY(same(lv->topLevelItem(3)->child(0)->icon(0), QsIcons::tiArrowMark));
    // This negative check guards against same() accepting any pair of icons.
    QVERIFY(!same(lv->topLevelItem(0)->icon(0), QsIcons::tiAudio));
    QVERIFY(lv->topLevelItem(0)->isExpanded());

    // A new file replaces the whole content.
    window.setFileName(QsTest::audioOnly(2.0));
    QCOMPARE(lv->topLevelItemCount(), 1);
    QCOMPARE(lv->topLevelItem(0)->text(0), QStringLiteral("Audio Stream 0"));
    // No probe may stay alive after the content is rebuilt, so the window must release its probe
    // and every earlier test must have destroyed its own.
    QCOMPARE(MediaProbe::liveInstances(), 0);

    // The button is found by its object name, so its text can be checked separately as "Ok".
    auto *ok = window.findChild<QPushButton *>(QStringLiteral("closeButton"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("Ok"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

QS_TEST_MAIN(TestProbe)
#include "tst_probe.moc"
