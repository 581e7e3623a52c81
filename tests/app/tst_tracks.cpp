// Which audio tracks a row takes: the preferred languages that pick a new
// row's track, and every track to its own file.

#include "filefacts.h"
#include "programfixture.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <csignal>

#include "batch/outputpaths.h"
#include "list/intakeworker.h"
#include "list/trackchoice.h"
#include "media/mediaprobe.h"

using TrackChoice::Track;
using TrackList = QList<Track>;
// Lets QTest data columns and QFETCH carry a QList<Track>; without it addColumn<TrackList> in
// preferredTrack_data would not compile.
Q_DECLARE_METATYPE(TrackList)

namespace {

// Three tracks: English 220 Hz (not default), Japanese 440 Hz (default),
// English 880 Hz flagged as commentary.
QString threeTracks()
{
    // The clip has one test-pattern video input and three 3-second sine inputs, mapped as audio
    // streams 0, 1 and 2. Dispositions are set as none, default and comment. The tests identify
    // each stream by its tone. Callers treat an empty path as a failure to make the clip.
    return QsTest::media(QStringLiteral("three-tracks.mkv"), {"-f",
                                                              "lavfi",
                                                              "-i",
                                                              "testsrc2=size=160x120:rate=10:duration=3",
                                                              "-f",
                                                              "lavfi",
                                                              "-i",
                                                              "sine=frequency=220:sample_rate=48000:duration=3",
                                                              "-f",
                                                              "lavfi",
                                                              "-i",
                                                              "sine=frequency=440:sample_rate=48000:duration=3",
                                                              "-f",
                                                              "lavfi",
                                                              "-i",
                                                              "sine=frequency=880:sample_rate=48000:duration=3",
                                                              "-map",
                                                              "0:v",
                                                              "-map",
                                                              "1:a",
                                                              "-map",
                                                              "2:a",
                                                              "-map",
                                                              "3:a",
                                                              "-c:v",
                                                              "libx264",
                                                              "-preset",
                                                              "ultrafast",
                                                              "-pix_fmt",
                                                              "yuv420p",
                                                              "-c:a",
                                                              "aac",
                                                              "-metadata:s:a:0",
                                                              "language=eng",
                                                              "-metadata:s:a:1",
                                                              "language=jpn",
                                                              "-metadata:s:a:2",
                                                              "language=eng",
                                                              "-metadata:s:a:2",
                                                              "title=Director's commentary",
                                                              "-disposition:a:0",
                                                              "0",
                                                              "-disposition:a:1",
                                                              "default",
                                                              "-disposition:a:2",
                                                              "comment"});
}

// Three tracks of `seconds` each: English 220 Hz, Japanese 440 Hz and one
// without a language at 880 Hz, in a video (or, for long ones, audio only:
// quicker to make).
QString namedTracks(double seconds)
{
    // QString::number gives "3" for 3 and "600" for 600. The same text goes into the lavfi
    // durations and the file name, so each length gets its own file.
    const QString d = QString::number(seconds);
    QStringList args;
    // The 600-second clip used by stopLeavesNoneOfTheSet has no video stream; the 3-second one has
    // one.
    const bool withVideo = seconds < 10;
    if (withVideo)
        args << "-f"
             << "lavfi"
             << "-i"
             << "testsrc2=size=160x120:rate=10:duration=" + d;
    // One sine input per frequency, in this order. They are inputs 1 to 3 when a video input comes
    // first, otherwise 0 to 2.
    for (const char *f : {"220", "440", "880"})
        args << "-f"
             << "lavfi"
             << "-i" << QStringLiteral("sine=frequency=%1:sample_rate=48000:duration=%2").arg(QLatin1String(f), d);
    // Offset that makes the audio maps below skip the video input when there is one.
    const int first = withVideo ? 1 : 0;
    if (withVideo)
        args << "-map"
             << "0:v"
             << "-c:v"
             << "libx264"
             << "-preset"
             << "ultrafast"
             << "-pix_fmt"
             << "yuv420p";
    // Maps the inputs so audio stream i carries the tone for i. With video this gives -map 1:a,
    // 2:a, 3:a, which is 220, 440 and 880 Hz.
    for (int i = 0; i < 3; ++i)
        args << "-map" << QStringLiteral("%1:a").arg(first + i);
    // The third stream is tagged "und". languageCodes shows this maps to no language, so it is
    // named "track3" and titled "(Track 3)" in everyTrackToItsOwnFile.
    args << "-c:a" << (withVideo ? "aac" : "mp2") << "-metadata:s:a:0"
         << "language=eng"
         << "-metadata:s:a:1"
         << "language=jpn"
         << "-metadata:s:a:2"
         << "language=und";
    return QsTest::media(QStringLiteral("named-tracks-%1.mkv").arg(d), args);
}

// Leaves out names that start with a dot, so listings compare only ordinary output names.
QStringList visibleFiles(const QString &folder)
{
    QStringList names;
    for (const QString &name : QsTest::filesIn(folder))
        if (!name.startsWith(QLatin1Char('.')))
            names << name;
    return names;
}

// The frequency of a tone file's first channel, from its zero crossings.
double toneFrequency(const QString &path)
{
    // Decodes the first audio stream, downmixed to one channel at 48 kHz, as raw signed 16-bit
    // samples on standard output. Standard input is the null device, so ffmpeg has nothing to read
    // there.
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QsTest::ffmpegPath(),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-map"),
             QStringLiteral("0:a:0"), QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-ar"),
             QStringLiteral("48000"), QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-")});
    // A run that takes longer than 60 s or exits with an error gives -1. near() rejects -1 for any
    // positive wanted frequency.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return -1;
    const QByteArray pcm = p.readAllStandardOutput();
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    // Each sample is two bytes.
    const qsizetype count = pcm.size() / 2;
    // Fewer than 4800 samples (0.1 s at 48 kHz) are too few to count; this also catches empty
    // output.
    if (count < 4800)
        return -1;
    // Counts sign changes between neighbouring samples, and a sine changes sign twice per cycle.
    // Example: 3 s of 440 Hz is 144000 samples with about 2640 crossings, so 2640 / 2 / 3 = 440.
    int crossings = 0;
    for (qsizetype i = 1; i < count; ++i)
        if ((samples[i - 1] < 0) != (samples[i] < 0))
            ++crossings;
    return crossings / 2.0 / (double(count) / 48000.0);
}

bool near(double frequency, double wanted)
{
    // Tolerance is 5% of the wanted value. For 440 it accepts strictly between 418 and 462, far
    // from both 220 and 880.
    return qAbs(frequency - wanted) < wanted * 0.05;
}

} // namespace

// Some slots call TrackChoice, OutputPaths and buildMediaEntry directly. Others run the built
// program through m_program and check its exit code, messages and output files.
class TestTracks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void languageCodes_data();
    void languageCodes();
    void languageLists_data();
    void languageLists();
    void preferredTrack_data();
    void preferredTrack();
    void intakePicksTheTrack_data();
    void intakePicksTheTrack();
    void automaticModeTakesThePreferredTrack_data();
    void automaticModeTakesThePreferredTrack();
    void unknownLanguageIsAUsageError();
    void trackSuffixes_data();
    void trackSuffixes();
    void everyTrackToItsOwnFile_data();
    void everyTrackToItsOwnFile();
    void everyTrackSaysWhichItIs();
    void failedTrackLeavesNoneOfTheSet();
    void stopLeavesNoneOfTheSet();

private:
    // Runs the program with `args`; the default timeout is three minutes.
    QsTest::ProgramRun run(const QStringList &args, int timeoutMs = 180000);

    QsTest::ProgramFixture m_program;
    // The three-track clip, made once for all test functions.
    QString m_video;
    // Output folder, created anew for each test function by init().
    QString m_out;
};

void TestTracks::initTestCase()
{
    // Stops the whole test case at once, printing the path, when the program under test cannot be
    // run.
    QVERIFY2(QFileInfo(m_program.executable()).isExecutable(), qPrintable(m_program.executable()));
    m_video = threeTracks();
    QVERIFY(!m_video.isEmpty());
}

void TestTracks::init()
{
    // newCase comes first so that the folder and settings made next belong to this test function
    // alone. Outputs are then looked for in m_out.
    m_program.newCase();
    m_out = m_program.folder(QStringLiteral("out"));
    m_program.writeSettings(m_out);
}

QsTest::ProgramRun TestTracks::run(const QStringList &args, int timeoutMs)
{
    return m_program.run(args, timeoutMs);
}

void TestTracks::languageCodes_data()
{
    // A given language becomes the 639-2 B code: T forms (deu, fra) become B forms (ger, fre).
    // Two-letter codes and English names are accepted in any case, with surrounding blanks
    // ignored. "und", unknown words and the empty string give an empty code.
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("code");
    QTest::newRow("639-2") << "jpn"
                           << "jpn";
    QTest::newRow("639-2 upper case") << "ENG"
                                      << "eng";
    QTest::newRow("639-2 B") << "ger"
                             << "ger";
    QTest::newRow("639-2 T") << "deu"
                             << "ger";
    QTest::newRow("639-2 T French") << "fra"
                                    << "fre";
    QTest::newRow("639-1") << "de"
                           << "ger";
    QTest::newRow("639-1 upper case") << "JA"
                                      << "jpn";
    QTest::newRow("English name") << "Japanese"
                                  << "jpn";
    QTest::newRow("name any case") << "  french "
                                   << "fre";
    QTest::newRow("undetermined") << "und"
                                  << "";
    QTest::newRow("no language") << "klingonish"
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestTracks::languageCodes()
{
    QFETCH(QString, given);
    QFETCH(QString, code);
    QCOMPARE(TrackChoice::languageCode(given), code);
}

void TestTracks::languageLists_data()
{
    // parseLanguages splits on commas, semicolons or blanks, yet keeps a known two-word name such
    // as "Swiss German" whole. Repeats that normalise to the same code collapse to the first. A
    // list of only blank entries is valid and empty. Any unknown entry, or "und", rejects the
    // whole list.
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("stored");
    QTest::newRow("codes") << "jpn, eng" << true << "jpn,eng";
    QTest::newRow("mixed forms") << "ja;English,deu" << true << "jpn,eng,ger";
    QTest::newRow("blanks between") << "Japanese English" << true << "jpn,eng";
    QTest::newRow("name with a blank") << "Swiss German, eng" << true << "gsw,eng";
    QTest::newRow("repeated once") << "eng,en,English" << true << "eng";
    QTest::newRow("empty") << " , " << true << "";
    QTest::newRow("unknown") << "jpn, xx" << false << "";
    QTest::newRow("undetermined") << "und" << false << "";
}

void TestTracks::languageLists()
{
    QFETCH(QString, given);
    QFETCH(bool, valid);
    QFETCH(QString, stored);
    QString error;
    // The error text is checked only when no list comes back.
    const std::optional<QStringList> codes = TrackChoice::parseLanguages(given, &error);
    QCOMPARE(codes.has_value(), valid);
    if (valid)
        QCOMPARE(TrackChoice::joinLanguages(*codes), stored);
    else
        QVERIFY2(error.startsWith(QStringLiteral("unknown language '")), qPrintable(error));
}

void TestTracks::preferredTrack_data()
{
    // Each Track is built from a language, a default flag and a commentary flag, in that order.
    QTest::addColumn<TrackList>("tracks");
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<int>("chosen");

    const Track eng{QStringLiteral("eng"), false, false};
    const Track engDefault{QStringLiteral("eng"), true, false};
    const Track jpn{QStringLiteral("jpn"), false, false};
    const Track jpnDefault{QStringLiteral("jpn"), true, false};
    const Track jpnCommentary{QStringLiteral("jpn"), false, true};
    const Track none{QString(), false, false};
    const Track german{QStringLiteral("deu"), false, false};
    const Track englishTwoLetters{QStringLiteral("en"), false, false};

    // These rows give the choice rules. An empty list gives 0. The first preferred language
    // present wins, in preference order, at its first non-commentary track. With no match, the
    // default track wins, else the first non-commentary track. Tags are normalised before
    // matching, so "deu" matches "ger". Example: {jpnCommentary, jpnDefault} with "jpn" gives 1.
    QTest::newRow("no tracks") << TrackList{} << "jpn" << 0;
    QTest::newRow("no preference: first") << TrackList{eng, jpn} << "" << 0;
    QTest::newRow("no preference: default") << TrackList{eng, jpnDefault} << "" << 1;
    QTest::newRow("preferred language") << TrackList{engDefault, jpn} << "jpn" << 1;
    QTest::newRow("first preferred that exists") << TrackList{eng, jpn} << "fre,jpn,eng" << 1;
    QTest::newRow("order of preference") << TrackList{eng, jpn} << "eng,jpn" << 0;
    QTest::newRow("first of that language") << TrackList{none, jpn, jpnDefault} << "jpn" << 1;
    QTest::newRow("none preferred: default") << TrackList{eng, jpnDefault} << "fre" << 1;
    QTest::newRow("none preferred, no default") << TrackList{none, eng} << "fre" << 0;
    QTest::newRow("commentary passed over") << TrackList{jpnCommentary, eng} << "jpn" << 1;
    QTest::newRow("commentary before default") << TrackList{jpnCommentary, jpnDefault} << "jpn" << 1;
    QTest::newRow("commentary not first") << TrackList{jpnCommentary, eng} << "" << 1;
    // With only commentary tracks, one of them is still chosen; a preferred language among them is
    // honoured, as in the next row.
    QTest::newRow("only commentary") << TrackList{jpnCommentary} << "eng" << 0;
    QTest::newRow("only secondary: preferred")
        << TrackList{Track{QStringLiteral("eng"), false, true}, jpnCommentary} << "jpn" << 1;
    QTest::newRow("tag in T form") << TrackList{eng, german} << "ger" << 1;
    QTest::newRow("tag in 639-1") << TrackList{jpn, englishTwoLetters} << "eng" << 1;
}

void TestTracks::preferredTrack()
{
    QFETCH(TrackList, tracks);
    QFETCH(QString, preferred);
    QFETCH(int, chosen);
    // Every preference in the rows is a valid list, so an empty optional here means parseLanguages
    // changed.
    const std::optional<QStringList> codes = TrackChoice::parseLanguages(preferred);
    QVERIFY(codes);
    QCOMPARE(TrackChoice::preferredTrack(tracks, *codes), chosen);
}

void TestTracks::intakePicksTheTrack_data()
{
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<int>("chosen");
    QTest::newRow("no preference: default") << "" << 1;
    QTest::newRow("english") << "eng" << 0;
    QTest::newRow("japanese first") << "jpn,eng" << 1;
    QTest::newRow("not there: default") << "ger" << 1;
}

void TestTracks::intakePicksTheTrack()
{
    QFETCH(QString, preferred);
    QFETCH(int, chosen);
    MediaProbe probe;
    QVERIFY2(probe.probe(m_video), qPrintable(probe.lastErrorString()));
    // Every row's preference parses, so the optional is dereferenced directly. The clip's Japanese
    // track (index 1) is the default, so "" and "ger" fall back to it. "eng" takes index 0 because
    // the English commentary at 2 comes later.
    const MediaEntry entry = buildMediaEntry(m_video, probe, *TrackChoice::parseLanguages(preferred));
    QCOMPARE(entry.audioIndex, chosen);
    // Languages are listed per audio stream in stream order, the commentary's included.
    QCOMPARE(entry.audioLanguages, (QStringList{QStringLiteral("eng"), QStringLiteral("jpn"), QStringLiteral("eng")}));
}

void TestTracks::automaticModeTakesThePreferredTrack_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("frequency");
    // The measured tone shows which stream was extracted. 440 is the Japanese default and 220 the
    // first English track. "-t 3" picks stream three (880 Hz), the commentary, over the language
    // preference.
    QTest::newRow("default track") << QStringList{} << 440.0;
    QTest::newRow("--track-lang") << QStringList{QStringLiteral("--track-lang"), QStringLiteral("English")} << 220.0;
    QTest::newRow("-t wins") << QStringList{QStringLiteral("--track-lang"), QStringLiteral("eng"), QStringLiteral("-t"),
                                            QStringLiteral("3")}
                             << 880.0;
}

void TestTracks::automaticModeTakesThePreferredTrack()
{
    QFETCH(QStringList, options);
    QFETCH(double, frequency);
    // -a runs without asking, -f flac sets the format, and the extra options come before the input
    // path.
    const QsTest::ProgramRun r = run(QStringList{QStringLiteral("-a"), QStringLiteral("-f"), QStringLiteral("flac")}
                                     + options + QStringList{m_video});
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.err));
    // The output takes the clip's base name with the format's extension, inside the folder given
    // to writeSettings.
    const QString output = m_out + QStringLiteral("/three-tracks.flac");
    QVERIFY(QFileInfo::exists(output));
    const double measured = toneFrequency(output);
    QVERIFY2(near(measured, frequency), qPrintable(QString::number(measured)));
}

void TestTracks::unknownLanguageIsAUsageError()
{
    const QsTest::ProgramRun r =
        run({QStringLiteral("-a"), QStringLiteral("--track-lang"), QStringLiteral("eng,zz"), m_video});
    // 64 is the sysexits usage-error code. The bad list is refused before any conversion, so the
    // output folder stays empty.
    QCOMPARE(r.exitCode, 64);
    QVERIFY2(r.err.contains(QStringLiteral("unknown language 'zz'")), qPrintable(r.err));
    QCOMPARE(QsTest::filesIn(m_out), QStringList());
}

void TestTracks::trackSuffixes_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QStringList>("suffixes");
    // A track is suffixed with its language when no other track shares it; otherwise it gets
    // ".track" and its 1-based position. Example: {eng, jpn, eng} gives .track1, .jpn, .track3,
    // since both English tracks lose their language.
    QTest::newRow("each its own") << QStringList{"eng", "jpn"} << QStringList{".eng", ".jpn"};
    QTest::newRow("one missing") << QStringList{"eng", "jpn", ""} << QStringList{".eng", ".jpn", ".track3"};
    QTest::newRow("repeated") << QStringList{"eng", "jpn", "eng"} << QStringList{".track1", ".jpn", ".track3"};
    QTest::newRow("none") << QStringList{"", ""} << QStringList{".track1", ".track2"};
    QTest::newRow("one track") << QStringList{"fre"} << QStringList{".fre"};
}

void TestTracks::trackSuffixes()
{
    QFETCH(QStringList, languages);
    QFETCH(QStringList, suffixes);
    QCOMPARE(OutputPaths::trackSuffixes(languages), suffixes);
}

void TestTracks::everyTrackToItsOwnFile_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("extension");
    QTest::newRow("mp3") << "mp3"
                         << "mp3";
    QTest::newRow("m4a") << "m4a"
                         << "m4a";
    QTest::newRow("flac") << "flac"
                          << "flac";
    QTest::newRow("opus") << "opus"
                          << "opus";
    QTest::newRow("ogg") << "ogg"
                         << "ogg";
    QTest::newRow("wav") << "wav"
                         << "wav";
    // "original" keeps the encoded audio. The 3-second clip's audio is AAC, so it lands in .m4a
    // files.
    QTest::newRow("copy") << "original"
                          << "m4a";
}

void TestTracks::everyTrackToItsOwnFile()
{
    QFETCH(QString, format);
    QFETCH(QString, extension);
    // Under 10 s, so the clip has video and AAC audio.
    const QString video = namedTracks(3);
    QVERIFY(!video.isEmpty());
    const QsTest::ProgramRun r =
        run({QStringLiteral("-a"), QStringLiteral("--all-tracks"), QStringLiteral("-f"), format, video});
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.err));
    // For this clip the base name is "named-tracks-3".
    const QString base = QFileInfo(video).completeBaseName();
    // Kept in stream order to index the frequency, title and language arrays. The sorted copy is
    // only for comparing the folder listing.
    const QStringList names{base + QStringLiteral(".eng.") + extension, base + QStringLiteral(".jpn.") + extension,
                            base + QStringLiteral(".track3.") + extension};
    QStringList expected = names;
    expected.sort();
    QCOMPARE(visibleFiles(m_out), expected);
    const double frequencies[] = {220, 440, 880};
    // Each file's title and language say which track it holds.
    const QString titles[] = {QStringLiteral(" (English)"), QStringLiteral(" (Japanese)"),
                              QStringLiteral(" (Track 3)")};
    // MP4 states a language for every track: "und" for none.
    const QString languages[] = {QStringLiteral("eng"), QStringLiteral("jpn"), QStringLiteral("und")};
    for (int i = 0; i < 3; ++i) {
        const QString path = m_out + QLatin1Char('/') + names[i];
        // The program prints each output path on standard output.
        QVERIFY2(r.out.contains(path), qPrintable(r.out));
        MediaProbe probe;
        QVERIFY(probe.probe(path));
        // Each output holds exactly one audio stream.
        QCOMPARE(probe.audioStreamCount(), 1);
        const double measured = toneFrequency(path);
        QVERIFY2(near(measured, frequencies[i]), qPrintable(names[i] + QLatin1Char(' ') + QString::number(measured)));
        const QsTest::FileFacts back = QsTest::readFileFacts(path);
        QCOMPARE(back.tags.value(QStringLiteral("title")), base + titles[i]);
        const QString language = back.tags.value(QStringLiteral("language"));
        // A missing language tag counts as "und". This way formats that omit the tag and MP4,
        // which writes "und", compare the same.
        QCOMPARE(language.isEmpty() ? QStringLiteral("und") : language, languages[i]);
    }
}

void TestTracks::everyTrackSaysWhichItIs()
{
    // Library software sees three songs, the commentary by its own title.
    const QString video = threeTracks();
    QVERIFY(!video.isEmpty());
    // Here the source is the three-track clip, whose third stream has a title and a comment
    // disposition.
    const QsTest::ProgramRun r = run(
        {QStringLiteral("-a"), QStringLiteral("--all-tracks"), QStringLiteral("-f"), QStringLiteral("flac"), video});
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.err));
    const QString base = QFileInfo(video).completeBaseName();
    QStringList titles;
    QStringList languages;
    for (const QString &name : visibleFiles(m_out)) {
        const QsTest::LibraryTags seen = QsTest::readLibraryTags(m_out + QLatin1Char('/') + name);
        // readLibraryTags reports a missing Python mutagen module through `available`, and the
        // test is then skipped rather than failed.
        if (!seen.available)
            QSKIP("mutagen is not installed (python3-mutagen)");
        QVERIFY2(seen.ok, qPrintable(seen.error));
        titles << seen.tags.value(QStringLiteral("title"));
        languages << seen.tags.value(QStringLiteral("language"));
    }
    // Both lists are sorted before comparing, so the order in which files are listed does not
    // matter. The commentary carries its own title where the others carry a language name.
    titles.sort();
    languages.sort();
    QCOMPARE(titles, (QStringList{base + QStringLiteral(" (Director's commentary)"),
                                  base + QStringLiteral(" (English)"), base + QStringLiteral(" (Japanese)")}));
    QCOMPARE(languages, (QStringList{QStringLiteral("eng"), QStringLiteral("eng"), QStringLiteral("jpn")}));
}

void TestTracks::failedTrackLeavesNoneOfTheSet()
{
    // The third file's name is taken by a folder: the first two, already
    // made, go again and the video fails.
    const QString video = namedTracks(3);
    // The folder must be made after namedTracks, at the exact name the third track would get,
    // "<base>.track3.flac".
    const QString base = QFileInfo(video).completeBaseName();
    QVERIFY(QDir(m_out).mkdir(base + QStringLiteral(".track3.flac")));
    const QsTest::ProgramRun r =
        run({QStringLiteral("-a"), QStringLiteral("--all-tracks"), QStringLiteral("-f"), QStringLiteral("flac"),
             QStringLiteral("--on-exists"), QStringLiteral("overwrite"), video});
    // The run must end within the timeout; only then do its exit code and messages mean anything.
    QVERIFY(r.finished);
    QVERIFY2(r.exitCode != 0, qPrintable(r.err));
    QVERIFY2(r.err.contains(QStringLiteral("Failed: ")), qPrintable(r.err));
    QVERIFY2(r.err.contains(QStringLiteral("the output name is taken by a folder")), qPrintable(r.err));
    // Neither a file of the set nor a temporary one is left; the folder stays.
    QCOMPARE(QsTest::filesIn(m_out), QStringList());
    QVERIFY(QFileInfo(m_out + QLatin1Char('/') + base + QStringLiteral(".track3.flac")).isDir());
}

void TestTracks::stopLeavesNoneOfTheSet()
{
    // 600 seconds of audio only. Three long MP3 encodes leave time to catch the second one
    // running.
    const QString video = namedTracks(600);
    QVERIFY(!video.isEmpty());
    QProcess p;
    QVERIFY(m_program.start(
        p, {QStringLiteral("-a"), QStringLiteral("--all-tracks"), QStringLiteral("-f"), QStringLiteral("mp3"), video}));
    // Stop while the second track is being written: the first is finished
    // by then, waiting for the rest of its set.
    const auto secondStarted = [this] {
        // The second track's temporary file has ".jpn.part-" in its name; a non-zero size means
        // encoding has begun writing.
        for (const QString &name : QsTest::filesIn(m_out))
            if (name.contains(QStringLiteral(".jpn.part-")) && QFileInfo(m_out + QLatin1Char('/') + name).size() > 0)
                return true;
        return false;
    };
    // Polls for up to five minutes, since the first 600-second track has to finish first.
    QTRY_VERIFY_WITH_TIMEOUT(secondStarted(), 300000);
    QVERIFY(QsTest::signalProcess(p.processId(), SIGTERM));
    QVERIFY(p.waitForFinished(60000));
    // 75 is the sysexits temporary-failure code. Even the finished English file is gone, so a
    // stopped set leaves nothing behind.
    QCOMPARE(p.exitCode(), 75);
    QCOMPARE(QsTest::filesIn(m_out), QStringList());
}

QS_TEST_GUILESS_MAIN(TestTracks)
#include "tst_tracks.moc"
