// A video split by its chapters, one file each: which chapters make a file,
// the files' names, tags and lengths in every output format, a stop in the
// middle, and folders a stopped row made. The conversions run the program.

#include "batch/chaptersplit.h"
#include "engine/loudnessmeasure.h"
#include "filefacts.h"
#include "programfixture.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <climits>
#include <csignal>

using ChapterList = QList<ChapterInfo>;
// Registers the list type with Qt's meta-type system, which `QTest::addColumn<ChapterList>` and
// `QFETCH` need so that `plan_data` rows can carry whole chapter lists.
Q_DECLARE_METATYPE(ChapterList)

namespace {

// A file's track number with its total, "2/3": Vorbis comments keep the
// total in a field of its own (TRACKTOTAL).
QString numberOf(const QsTest::FileFacts &facts)
{
    const QString total = facts.tags.value(QStringLiteral("tracktotal"));
    const QString number = facts.tags.value(QStringLiteral("track"));
    // With tracktotal "2" and track "1" this gives "1/2". With no tracktotal the track tag is
    // returned as it stands, so a tag that already reads "1/2" compares the same way.
    return total.isEmpty() ? number : number + QLatin1Char('/') + total;
}

// Every file and folder below `folder`, relative, sorted.
QStringList everythingIn(const QString &folder)
{
    QStringList names;
    const QDir dir(folder);
    // Hidden and System are included so that dot-files such as the ".02 - Part.part-…" temporaries
    // are listed. The stop tests rely on an empty result meaning nothing at all was left behind.
    for (const QFileInfo &info :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        // An M4A file's source is recorded in a hidden file beside it.
        if (info.fileName().startsWith(QLatin1Char('.')) && info.fileName().endsWith(QLatin1String(".source")))
            continue;
        names << info.fileName();
        // A symbolic link to a folder is listed by name but never entered.
        if (info.isDir() && !info.isSymLink())
            for (const QString &inner : everythingIn(info.filePath()))
                names << info.fileName() + QLatin1Char('/') + inner;
    }
    // Sorting makes the result independent of directory order. A folder's own name sorts before
    // its "name/…" entries, because it is their prefix.
    names.sort();
    return names;
}

// Builds ffmpeg's FFMETADATA1 text with times in milliseconds (TIMEBASE=1/1000), so {1500, 4000,
// "第二章"} becomes START=1500 END=4000, which is 1.5 s to 4 s. The global title "Видео" is what
// splitInEveryFormat later expects as every file's album.
QString chapterText(const QList<std::tuple<int, int, const char *>> &chapters)
{
    QString text = QStringLiteral(";FFMETADATA1\ntitle=Видео\n");
    for (const auto &[start, end, title] : chapters)
        text += QStringLiteral("[CHAPTER]\nTIMEBASE=1/1000\nSTART=%1\nEND=%2\ntitle=%3\n")
                    .arg(start)
                    .arg(end)
                    .arg(QString::fromUtf8(title));
    return text;
}

// A video of `seconds` with `chapters` (and, with `subtitles`, a SubRip
// track of that text); long ones are audio only (quicker to make).
QString chapteredVideo(const QString &name, double seconds, const QList<std::tuple<int, int, const char *>> &chapters,
                       const QByteArray &subtitles = QByteArray())
{
    // The metadata text goes into the scratch folder under the video's name with ".txt" added, so
    // videos made with different names never share one.
    const QString meta = QsTest::scratchDir() + QLatin1Char('/') + name + QStringLiteral(".txt");
    QsTest::writeFile(meta, chapterText(chapters).toUtf8());
    const QString d = QString::number(seconds);
    QStringList args;
    // Only videos shorter than 10 s get a testsrc2 picture track. The 600 s ones carry sound
    // alone.
    const bool withVideo = seconds < 10;
    if (withVideo)
        args << "-f"
             << "lavfi"
             << "-i"
             << "testsrc2=size=160x120:rate=10:duration=" + d;
    args << "-f"
         << "lavfi"
         << "-i"
         << "sine=frequency=440:sample_rate=48000:duration=" + d << "-i" << meta;
    // Input indexes shift with the picture track. With video the inputs are 0 picture, 1 sine, 2
    // metadata, so this is 2; without video they are 0 sine, 1 metadata, so this is 1. A subtitle
    // file, when given, is the next input (metaInput + 1).
    const int metaInput = withVideo ? 2 : 1;
    if (!subtitles.isEmpty()) {
        const QString srt = QsTest::scratchDir() + QLatin1Char('/') + name + QStringLiteral(".srt");
        QsTest::writeFile(srt, subtitles);
        args << "-i" << srt << "-map" << QStringLiteral("%1:s").arg(metaInput + 1) << "-c:s"
             << "srt";
    }
    if (withVideo)
        args << "-map"
             << "0:v"
             << "-c:v"
             << "libx264"
             << "-preset"
             << "ultrafast"
             << "-pix_fmt"
             << "yuv420p";
    // The sine is always the input just before the metadata. Chapters and global tags both come
    // from the metadata input; the audio codec is AAC beside video and MP2 otherwise.
    args << "-map" << QStringLiteral("%1:a").arg(metaInput - 1) << "-map_metadata" << QString::number(metaInput)
         << "-map_chapters" << QString::number(metaInput) << "-c:a" << (withVideo ? "aac" : "mp2");
    // Callers treat an empty path as a failure to make the video and check for it with QVERIFY.
    return QsTest::media(name, args);
}

// 600 s in ten chapters of a minute, all called "Part", with a subtitle
// line in each.
QString longVideo()
{
    QList<std::tuple<int, int, const char *>> chapters;
    QByteArray subtitles;
    for (int i = 0; i < 10; ++i) {
        // Chapter i spans whole minutes; for i = 3 that is 180000–240000 ms.
        chapters.append({i * 60000, (i + 1) * 60000, "Part"});
        // Cue i+1 runs from second 10 to second 20 of minute i. For i = 3 that is "00:03:10,000
        // --> 00:03:20,000" with the text "Строка 4", so each chapter holds exactly one line.
        subtitles += QStringLiteral("%1\n00:%2:10,000 --> 00:%2:20,000\nСтрока %1\n\n")
                         .arg(i + 1)
                         .arg(i, 2, 10, QLatin1Char('0'))
                         .toUtf8();
    }
    // At 600 s the video is audio only, so a conversion runs long enough for the stop tests to
    // catch it mid-run.
    return chapteredVideo(QStringLiteral("long-chapters-lyrics.mkv"), 600, chapters, subtitles);
}

// 8 s of noise as 16-bit PCM in Matroska, beside a video whose only key
// frame is its first (a seek lands there), with `chapters`.
QString pcmVideo(const QString &name, const QList<std::tuple<int, int, const char *>> &chapters)
{
    const QString meta = QsTest::scratchDir() + QLatin1Char('/') + name + QStringLiteral(".txt");
    QsTest::writeFile(meta, chapterText(chapters).toUtf8());
    // At 10 frames a second, 8 s is 80 frames, so "-g 1000" leaves the first frame as the only key
    // frame. Raw 16-bit PCM keeps the samples exact, so splitHoldsTheWholeTrack can compare them
    // bit for bit.
    return QsTest::media(name, {"-f",
                                "lavfi",
                                "-i",
                                "testsrc2=size=160x120:rate=10:duration=8",
                                "-f",
                                "lavfi",
                                "-i",
                                "anoisesrc=d=8:c=white:r=48000:a=0.5",
                                "-i",
                                meta,
                                "-map",
                                "0:v",
                                "-map",
                                "1:a",
                                "-map_metadata",
                                "2",
                                "-map_chapters",
                                "2",
                                "-c:v",
                                "libx264",
                                "-preset",
                                "ultrafast",
                                "-g",
                                "1000",
                                "-pix_fmt",
                                "yuv420p",
                                "-c:a",
                                "pcm_s16le"});
}

// The first audio track's samples, decoded by ffmpeg as 32-bit integers.
QByteArray decodedSamples(const QString &path)
{
    // Standard input is the null device and "-nostdin" is passed, so ffmpeg never waits on or
    // reads the test's input.
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    // The "file:" prefix makes ffmpeg take the path as a file even if it contains a colon. Raw
    // s32le on standard output is 4 bytes per sample per channel.
    p.start(QsTest::ffmpegPath(), {"-nostdin", "-v", "error", "-i", "file:" + path, "-map", "0:a:0", "-c:a",
                                   "pcm_s32le", "-f", "s32le", "-"});
    // Waits at most 120 s; whatever output was read by then is returned.
    p.waitForFinished(120000);
    return p.readAllStandardOutput();
}

} // namespace

class TestChapters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void plan_data();
    void plan();
    void splitInEveryFormat_data();
    void splitInEveryFormat();
    void badChaptersAreMendedAndNoted();
    void splitHoldsTheWholeTrack_data();
    void splitHoldsTheWholeTrack();
    void withoutChaptersOneFile();
    void eachChapterNormalisedOnItsOwn();
    void stopLeavesNoneOfTheSet();
    void stoppedRowLeavesNoEmptyFolders();
    void failedRowLeavesNoEmptyFolders();

private:
    // Every run goes through the fixture with a limit of 300000 ms, which is five minutes.
    QsTest::ProgramRun run(const QStringList &args);

    // One fixture serves the whole class; init starts a new case in it before each test function.
    QsTest::ProgramFixture m_program;
    QString m_video; // 4 s: "Первая глава" 0-1.5 s, an empty chapter, "第二章" 1.5-4 s
    // Output folder of the current test function, made anew in init.
    QString m_out;
};

void TestChapters::initTestCase()
{
    // The failure message names the executable path that was checked.
    QVERIFY2(QFileInfo(m_program.executable()).isExecutable(), qPrintable(m_program.executable()));
    // MP4 keeps a chapter of no length (Matroska's writer drops one that
    // starts with the next).
    m_video = chapteredVideo(QStringLiteral("chapters.mp4"), 4,
                             {{0, 1500, "Первая глава"}, {1500, 1500, "Empty"}, {1500, 4000, "第二章"}});
    // Made once and shared by every splitInEveryFormat row.
    QVERIFY(!m_video.isEmpty());
}

// QtTest calls this before each test function. The settings written here point output at m_out;
// eachChapterNormalisedOnItsOwn overwrites them to turn on normalisation.
void TestChapters::init()
{
    m_program.newCase();
    m_out = m_program.folder(QStringLiteral("out"));
    m_program.writeSettings(m_out);
}

QsTest::ProgramRun TestChapters::run(const QStringList &args)
{
    return m_program.run(args, 300000);
}

void TestChapters::plan_data()
{
    QTest::addColumn<ChapterList>("chapters");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<QString>("pieces"); // "start-end title;..."
    // How many notes the plan reports, counted but not compared word for word.
    QTest::addColumn<int>("notes");
    // Shorthand for building one ChapterInfo from start, end and title.
    const auto c = [](qint64 start, qint64 end, const QString &title) { return ChapterInfo{start, end, title}; };
    QTest::newRow("plain") << ChapterList{c(0, 1000, "A"), c(1000, 3000, "B")} << qint64(3000) << "0-1000 A;1000-3000 B"
                           << 0;
    // An end of -1 takes the next chapter's start, and the last one takes the duration, 2500. The
    // untitled second chapter is named from its number, "Chapter 2".
    QTest::newRow("ends unknown") << ChapterList{c(0, -1, "A"), c(1000, -1, "")} << qint64(2500)
                                  << "0-1000 A;1000-2500 Chapter 2" << 0;
    // The zero-length "E" is dropped with one note, and B becomes piece 2.
    QTest::newRow("empty skipped") << ChapterList{c(0, 1000, "A"), c(1000, 1000, "E"), c(1000, 2000, "B")}
                                   << qint64(2000) << "0-1000 A;1000-2000 B" << 1;
    // The sound after A goes to it.
    QTest::newRow("negative skipped") << ChapterList{c(0, 1000, "A"), c(1500, 1200, "N")} << qint64(2000) << "0-2000 A"
                                      << 2;
    // A is cut at 1000, where B starts, giving one note.
    QTest::newRow("overlap cut") << ChapterList{c(0, 1500, "A"), c(1000, 2000, "B")} << qint64(2000)
                                 << "0-1000 A;1000-2000 B" << 1;
    // B is cut at the 2000 ms duration.
    QTest::newRow("past the end cut") << ChapterList{c(0, 1000, "A"), c(1000, 9000, "B")} << qint64(2000)
                                      << "0-1000 A;1000-2000 B" << 1;
    // B starts at 2500, after the 2000 ms end, so it yields nothing.
    QTest::newRow("after the end skipped")
        << ChapterList{c(0, 2000, "A"), c(2500, 3000, "B")} << qint64(2000) << "0-2000 A" << 1;
    // Both chapters start at 0; only B is kept, over all 2000 ms, with one note.
    QTest::newRow("same start") << ChapterList{c(0, 1000, "A"), c(0, 2000, "B")} << qint64(2000) << "0-2000 B" << 1;
    // Chapters are ordered by start without any note.
    QTest::newRow("unsorted") << ChapterList{c(1000, 2000, "B"), c(0, 1000, "A")} << qint64(2000)
                              << "0-1000 A;1000-2000 B" << 0;
    // The only chapter is empty, so the plan has no pieces and plan() checks no invariants.
    QTest::newRow("nothing left") << ChapterList{c(0, 0, "A")} << qint64(2000) << "" << 1;
    // Sound outside the chapters goes to the chapter beside it, or to a
    // piece of its own when longer than a few seconds.
    QTest::newRow("gap before") << ChapterList{c(1000, 3000, "A"), c(3000, 4000, "B")} << qint64(4000)
                                << "0-3000 A;3000-4000 B" << 1;
    // The 7 s before A is too long to join it, so it becomes a piece of its own and is named
    // "Chapter 1" as the first piece.
    QTest::newRow("long gap before") << ChapterList{c(7000, 9000, "A")} << qint64(9000)
                                     << "0-7000 Chapter 1;7000-9000 A" << 1;
    // The 1 s between A and B joins A.
    QTest::newRow("gap between") << ChapterList{c(0, 1000, "A"), c(2000, 3000, "B")} << qint64(3000)
                                 << "0-2000 A;2000-3000 B" << 1;
    // The 7 s between A and B becomes "Chapter 2". Together with the 3 s and 8 s rows below, this
    // places the limit between 3 s and 7 s.
    QTest::newRow("long gap between") << ChapterList{c(0, 1000, "A"), c(8000, 9000, "B")} << qint64(9000)
                                      << "0-1000 A;1000-8000 Chapter 2;8000-9000 B" << 1;
    // The 3 s after A joins A.
    QTest::newRow("after the end") << ChapterList{c(0, 2000, "A")} << qint64(5000) << "0-5000 A" << 1;
    // The 8 s after A becomes a piece of its own.
    QTest::newRow("long after the end") << ChapterList{c(0, 2000, "A")} << qint64(10000)
                                        << "0-2000 A;2000-10000 Chapter 2" << 1;
    // A 20 ms lead, a 50 ms gap and 30 ms past the end are all absorbed without a note.
    QTest::newRow("timing slop unnoted") << ChapterList{c(20, 1000, "A"), c(1050, 2000, "B")} << qint64(2030)
                                         << "0-1050 A;1050-2030 B" << 0;
    // A is cut at B's start and takes in 0–500; B reaches across the 1500–3000 gap to C. Three
    // notes are expected.
    QTest::newRow("overlap and gap") << ChapterList{c(500, 2000, "A"), c(1000, 1500, "B"), c(3000, 4000, "C")}
                                     << qint64(4000) << "0-1000 A;1000-3000 B;3000-4000 C" << 3;
}

void TestChapters::plan()
{
    QFETCH(ChapterList, chapters);
    QFETCH(qint64, duration);
    QFETCH(QString, pieces);
    QFETCH(int, notes);
    // The plan is computed straight from the list and duration, without running the program.
    const ChapterSplit::Plan p = ChapterSplit::plan(chapters, duration);
    QStringList got;
    for (const ChapterSplit::Piece &piece : p.pieces)
        got << QStringLiteral("%1-%2 %3").arg(piece.startMs).arg(piece.endMs).arg(piece.title);
    QCOMPARE(got.join(QLatin1Char(';')), pieces);
    QCOMPARE(int(p.notes.size()), notes);
    // Pieces are numbered 1, 2, … in order, and each starts where the one before it ends.
    for (int i = 0; i < p.pieces.size(); ++i) {
        QCOMPARE(p.pieces.at(i).number, i + 1);
        // The last reads on to the end of the track, whatever the video says.
        QCOMPARE(p.pieces.at(i).toEnd, i + 1 == p.pieces.size());
        if (i > 0)
            QCOMPARE(p.pieces.at(i).startMs, p.pieces.at(i - 1).endMs);
    }
    // With the contiguity checked above, this means the pieces cover the track from 0 with no gap.
    if (!p.pieces.isEmpty())
        QCOMPARE(p.pieces.first().startMs, qint64(0));
}

void TestChapters::splitInEveryFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("extension");
    // Every row expects a cover picture, including WAV.
    QTest::addColumn<bool>("picture");
    QTest::newRow("mp3") << "mp3"
                         << "mp3" << true;
    // A WAV's cover is in its id3 chunk.
    QTest::newRow("wav") << "wav"
                         << "wav" << true;
    QTest::newRow("m4a") << "m4a"
                         << "m4a" << true;
    QTest::newRow("flac") << "flac"
                          << "flac" << true;
    QTest::newRow("opus") << "opus"
                          << "opus" << true;
    QTest::newRow("ogg") << "ogg"
                         << "ogg" << true;
    // "original" keeps the source's AAC sound, which lands in an .m4a file.
    QTest::newRow("original") << "original"
                              << "m4a" << true;
}

void TestChapters::splitInEveryFormat()
{
    QFETCH(QString, format);
    QFETCH(QString, extension);
    QFETCH(bool, picture);
    const QsTest::ProgramRun r =
        run({QStringLiteral("-a"), QStringLiteral("--split-chapters"), QStringLiteral("-f"), format, m_video});
    // The failure message is the program's standard error.
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.err));
    // The empty chapter gives no file and is noted.
    QVERIFY2(r.err.contains(QStringLiteral("Note: ")) && r.err.contains(QStringLiteral("\"Empty\": empty, skipped")),
             qPrintable(r.err));
    // The output folder takes the video's name without its extension, "chapters".
    const QString base = QFileInfo(m_video).completeBaseName();
    // File names are a two-digit piece number, " - ", the chapter title and the format's
    // extension.
    const QStringList names{QStringLiteral("01 - Первая глава.") + extension,
                            QStringLiteral("02 - 第二章.") + extension};
    // Exactly one folder holding the two files; the hidden ".source" file beside an M4A is skipped
    // by everythingIn.
    QCOMPARE(everythingIn(m_out),
             (QStringList{base, base + QLatin1Char('/') + names[0], base + QLatin1Char('/') + names[1]}));
    const QString titles[] = {QStringLiteral("Первая глава"), QStringLiteral("第二章")};
    // From the chapters of m_video: 0–1.5 s and 1.5–4 s.
    const double lengths[] = {1.5, 2.5};
    for (int i = 0; i < 2; ++i) {
        const QString path = m_out + QLatin1Char('/') + base + QLatin1Char('/') + names[i];
        // Standard output lists each written path.
        QVERIFY2(r.out.contains(path), qPrintable(r.out));
        const QsTest::FileFacts back = QsTest::readFileFacts(path);
        QVERIFY2(back.ok, qPrintable(path));
        QCOMPARE(back.tags.value(QStringLiteral("title")), titles[i]);
        QCOMPARE(back.tags.value(QStringLiteral("album")), QStringLiteral("Видео"));
        // The total is 2, not 3, because the skipped empty chapter is not counted.
        QCOMPARE(numberOf(back), QStringLiteral("%1/2").arg(i + 1));
        // Lengths may be off by up to 0.15 s.
        QVERIFY2(qAbs(back.seconds - lengths[i]) < 0.15,
                 qPrintable(names[i] + QLatin1Char(' ') + QString::number(back.seconds)));
        QCOMPARE(back.picture, picture);
        // No piece carries chapters of its own.
        QCOMPARE(back.chapters.size(), 0);
    }
}

void TestChapters::badChaptersAreMendedAndNoted()
{
    // Matroska keeps each chapter's own end: A runs into B, C past the end
    // of the sound (and into D), D starts after it.
    const QString video = chapteredVideo(QStringLiteral("bad-chapters.mkv"), 4,
                                         {{0, 2500, "A"}, {2000, 3000, "B"}, {3000, 6000, "C"}, {5000, 5500, "D"}});
    QVERIFY(!video.isEmpty());
    const QsTest::ProgramRun r = run({QStringLiteral("-a"), QStringLiteral("--split-chapters"), QStringLiteral("-f"),
                                      QStringLiteral("flac"), video});
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.err));
    // Each mend gives its own note, naming the chapter by number and title.
    for (const char *note : {"chapter 1 \"A\": overlaps the next chapter, cut where that starts",
                             "chapter 3 \"C\": runs past the end of the video, cut there",
                             "chapter 4 \"D\": starts after the end of the video, skipped"})
        QVERIFY2(r.err.contains(QString::fromUtf8(note)), qPrintable(r.err));
    const QString folder = m_out + QLatin1Char('/') + QFileInfo(video).completeBaseName();
    // Only three files are made, and D has none.
    QCOMPARE(QsTest::filesIn(folder), (QStringList{QStringLiteral("01 - A.flac"), QStringLiteral("02 - B.flac"),
                                                   QStringLiteral("03 - C.flac")}));
    const double lengths[] = {2.0, 1.0, 1.0};
    const QStringList names = QsTest::filesIn(folder);
    for (int i = 0; i < 3; ++i) {
        const QsTest::FileFacts back = QsTest::readFileFacts(folder + QLatin1Char('/') + names[i]);
        QVERIFY2(qAbs(back.seconds - lengths[i]) < 0.1,
                 qPrintable(names[i] + QLatin1Char(' ') + QString::number(back.seconds)));
        // The track total counts only the three pieces written.
        QCOMPARE(numberOf(back), QStringLiteral("%1/3").arg(i + 1));
    }
}

using ChapterLayout = QList<std::tuple<int, int, const char *>>;

void TestChapters::splitHoldsTheWholeTrack_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("files");
    QTest::addColumn<QString>("note");
    // Each layout is applied to 8 s of sound. The note column is matched as a substring of
    // standard error, so a note's opening words are enough.
    const struct
    {
        const char *name;
        ChapterLayout chapters;
        int files;
        const char *note;
    } layouts[] = {
        {"gap before", {{1000, 4000, "A"}, {4000, 8000, "B"}}, 2, "\"A\": takes in the sound from 0:00:00 to 0:00:01"},
        {"gap between", {{0, 3000, "A"}, {4000, 8000, "B"}}, 2, "\"A\": takes in the sound from 0:00:03 to 0:00:04"},
        {"after the end", {{0, 3000, "A"}, {3000, 6000, "B"}}, 2, "\"B\": takes in the sound from 0:00:06 to 0:00:08"},
        {"long gap", {{0, 1000, "A"}, {7000, 8000, "B"}}, 3, "the sound from 0:00:01 to 0:00:07 lies in no chapter"},
        {"overlapping", {{0, 5000, "A"}, {3000, 8000, "B"}}, 2, "\"A\": overlaps the next chapter"},
        // Matroska keeps no empty chapter that starts with another one.
        {"empty", {{0, 3000, "A"}, {3000, 8000, "B"}, {6000, 6000, "E"}}, 2, "\"E\": empty, skipped"},
        {"cut in odd places", {{0, 1234, "A"}, {1234, 4567, "B"}, {4567, 7891, "C"}}, 3, "\"C\": takes in"},
    };
    for (const auto &layout : layouts) {
        // The spaces in a layout's name become dashes, so "gap before" is made as
        // "pcm-gap-before.mkv" and reused by both of its rows.
        const QString video = pcmVideo(
            QStringLiteral("pcm-%1.mkv").arg(QString::fromLatin1(layout.name).replace(' ', '-')), layout.chapters);
        // An encode (FLAC) and a copy (the PCM into WAV), both lossless.
        for (const char *format : {"flac", "original"})
            QTest::addRow("%s, %s", layout.name, format)
                << video << QString::fromLatin1(format) << layout.files << QString::fromUtf8(layout.note);
    }
}

void TestChapters::splitHoldsTheWholeTrack()
{
    QFETCH(QString, video);
    QFETCH(QString, format);
    QFETCH(int, files);
    QFETCH(QString, note);
    QVERIFY(!video.isEmpty());
    const QsTest::ProgramRun r =
        run({QStringLiteral("-a"), QStringLiteral("--split-chapters"), QStringLiteral("-f"), format, video});
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.err));
    // Each file was compared with its span of the track; none differs.
    QVERIFY2(!r.err.contains(QStringLiteral("Not identical")), qPrintable(r.err));
    QVERIFY2(r.err.contains(note), qPrintable(r.err));
    const QString folder = m_out + QLatin1Char('/') + QFileInfo(video).completeBaseName();
    const QStringList names = QsTest::filesIn(folder);
    QCOMPARE(names.size(), files);
    // One after the other, the files hold the track sample for sample.
    const QByteArray source = decodedSamples(video);
    // 8 s × 48000 samples × 4 bytes = 1536000 bytes, so the track has one channel.
    QCOMPARE(source.size(), 8 * 48000 * 4);
    QByteArray joined;
    QStringList lengths;
    for (const QString &name : names) {
        // The "01", "02", … prefixes put the files in chapter order when they are listed by name,
        // which the joined comparison below depends on.
        const QByteArray piece = decodedSamples(folder + QLatin1Char('/') + name);
        QVERIFY2(!piece.isEmpty(), qPrintable(name));
        // Counted in samples for the failure message, such as "96000 + 288000 != 384000".
        lengths << QString::number(piece.size() / 4);
        joined += piece;
    }
    QVERIFY2(joined.size() == source.size(),
             qPrintable(lengths.join(QLatin1String(" + ")) + QStringLiteral(" != %1").arg(source.size() / 4)));
    // Byte for byte: no sample is lost, repeated or changed at a cut.
    QVERIFY(joined == source);
}

void TestChapters::withoutChaptersOneFile()
{
    // A one-second video with sound and no chapters.
    const QString plain = QsTest::videoWithAudio(1.0, QStringLiteral("mp4"));
    QVERIFY(!plain.isEmpty());
    const QsTest::ProgramRun r = run(
        {QStringLiteral("-a"), QStringLiteral("--split-chapters"), QStringLiteral("-f"), QStringLiteral("mp3"), plain});
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.err));
    // No folder is made: the single MP3 lies straight in the output folder, named after the video.
    QCOMPARE(everythingIn(m_out), QStringList{QFileInfo(plain).completeBaseName() + QStringLiteral(".mp3")});
}

void TestChapters::eachChapterNormalisedOnItsOwn()
{
    // A quiet chapter (-33 LUFS) and a loud one (-8 LUFS): each file is
    // measured over its own span and lands at -16 LUFS.
    const QString meta = QsTest::scratchDir() + QStringLiteral("/levels.txt");
    QsTest::writeFile(meta, chapterText({{0, 3000, "Quiet"}, {3000, 6000, "Loud"}}).toUtf8());
    // The sine's amplitude is 0.03 for the first 3 s and 0.6 after, matching the two chapters
    // exactly.
    const QString video =
        QsTest::media(QStringLiteral("levels.mkv"),
                      {"-f", "lavfi", "-i", "aevalsrc='if(lt(t,3),0.03,0.6)*sin(2*PI*440*t)':s=48000:d=6", "-i", meta,
                       "-map_metadata", "1", "-map_chapters", "1", "-c:a", "flac"});
    QVERIFY(!video.isEmpty());
    // Overwrites the settings that init wrote, keeping m_out as the output and adding normalize=1.
    QsTest::writeFile(m_program.settingsFile(),
                      QStringLiteral("[Settings]\noutput=%1\ncheckupdates=0\nnormalize=1\n").arg(m_out).toUtf8());
    const QsTest::ProgramRun r = run({QStringLiteral("-a"), QStringLiteral("--split-chapters"), QStringLiteral("-f"),
                                      QStringLiteral("flac"), video});
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.err));
    const QString folder = m_out + QStringLiteral("/levels/");
    for (const QString &name : {QStringLiteral("01 - Quiet.flac"), QStringLiteral("02 - Loud.flac")}) {
        const LoudnessMeasure m = LoudnessMeasure::fromLines(QsTest::loudnessReport(folder + name));
        // integratedLufs is optional; a report with no integrated value fails here.
        QVERIFY2(m.integratedLufs, qPrintable(name));
        // Each file must be within 0.5 LU of -16.
        QVERIFY2(qAbs(*m.integratedLufs + 16.0) <= 0.5,
                 qPrintable(name + QLatin1Char(' ') + QString::number(*m.integratedLufs)));
    }
}

void TestChapters::stopLeavesNoneOfTheSet()
{
    // The 600 s video gives a run long enough to stop partway through.
    const QString video = longVideo();
    QVERIFY(!video.isEmpty());
    QProcess p;
    QVERIFY(m_program.start(p, {QStringLiteral("-a"), QStringLiteral("--split-chapters"), QStringLiteral("--lyrics"),
                                QStringLiteral("-f"), QStringLiteral("mp3"), video}));
    // Stop while the second chapter is being written: the first is finished
    // by then, waiting for the rest of its set, and so is its .lrc.
    const QString folder = m_out + QLatin1Char('/') + QFileInfo(video).completeBaseName();
    // A non-empty ".02 - Part.part-…" temporary means chapter 2 is being written.
    const auto secondStarted = [&folder] {
        for (const QString &name : QsTest::filesIn(folder))
            if (name.startsWith(QStringLiteral(".02 - Part.part-"))
                && QFileInfo(folder + QLatin1Char('/') + name).size() > 0)
                return true;
        return false;
    };
    // Polls for up to 300 s.
    QTRY_VERIFY_WITH_TIMEOUT(secondStarted(), 300000);
    QVERIFY(QsTest::signalProcess(p.processId(), SIGTERM));
    QVERIFY(p.waitForFinished(60000));
    // The test requires exit code 75 after SIGTERM.
    QCOMPARE(p.exitCode(), 75);
    // Neither a file of the set, a .lrc, a temporary one nor the video's folder.
    QCOMPARE(everythingIn(m_out), QStringList());
}

void TestChapters::stoppedRowLeavesNoEmptyFolders()
{
    // The video lies two folders down in the added folder: with the folder
    // structure kept, its output's folders are made, then removed again
    // when the row is stopped.
    const QString long600 = longVideo();
    QVERIFY(!long600.isEmpty());
    // The video is placed two folders down so that --keep-tree has folders a/b to make under the
    // output.
    const QString in = m_program.path(QStringLiteral("tree-in"));
    QVERIFY(QDir().mkpath(in + QStringLiteral("/a/b")));
    const QString video = in + QStringLiteral("/a/b/clip.mkv");
    // Removes a leftover copy first, since QFile::copy does not overwrite an existing file.
    QFile::remove(video);
    QVERIFY(QFile::copy(long600, video));
    QProcess p;
    // No chapter splitting here; the folder is converted recursively with its tree kept.
    QVERIFY(m_program.start(p, {QStringLiteral("-a"), QStringLiteral("-r"), QStringLiteral("--keep-tree"),
                                QStringLiteral("-f"), QStringLiteral("flac"), in}));
    // A ".part-" file in out/a/b shows that both folders have been made.
    const auto started = [this] {
        for (const QString &name : QsTest::filesIn(m_out + QStringLiteral("/a/b")))
            if (name.contains(QStringLiteral(".part-")))
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(started(), 300000);
    QVERIFY(QsTest::signalProcess(p.processId(), SIGTERM));
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 75);
    // Both a and b must be gone after the stop, not only the partial file.
    QCOMPARE(everythingIn(m_out), QStringList());
}

void TestChapters::failedRowLeavesNoEmptyFolders()
{
    // The output's folders take a path just short of the most a path may
    // be, so its name makes it longer: the row fails once its folders are
    // made. The output folder's path is a little longer than the input
    // folder's, so that the video's own path still fits.
    const QString in = m_program.path(QStringLiteral("tree-fail"));
    const qsizetype inBytes = QFile::encodeName(in).size();
    // The name is all 'o', one byte each, so the path is m_out's bytes + 1 + (inBytes − m_out's
    // bytes + 10) = inBytes + 11.
    const QString out = m_out + QLatin1Char('/') + QString(inBytes - QFile::encodeName(m_out).size() + 10, u'o');
    const int outBytes = int(QFile::encodeName(out).size());
    QCOMPARE(outBytes, int(inBytes) + 11);
    QString relative;
    // Builds folders of at most 200 bytes, each with its slash, totalling exactly PATH_MAX − 6 −
    // outBytes bytes. If 202 bytes are left, n drops from 200 to 199 so that 2 bytes remain for a
    // final one-letter folder, rather than 1 byte and an empty name.
    for (int left = PATH_MAX - 6 - outBytes; left > 0;) {
        int n = qMin(200, left - 1);
        if (left - (n + 1) == 1)
            --n;
        relative += QLatin1Char('/') + QString(n, u'd');
        left -= n + 1;
    }
    // The input folder is inBytes + PATH_MAX − 6 − outBytes bytes long. With "/v.mkv" (6 bytes)
    // added, the video's path is PATH_MAX − 11, which fits.
    QVERIFY(QDir().mkpath(in + relative));
    const QString video = in + relative + QStringLiteral("/v.mkv");
    QVERIFY(QFile::copy(QsTest::videoWithAudio(1.0, QStringLiteral("mkv")), video));
    // The same tree under out is PATH_MAX − 6 bytes, so adding "/v.flac" (7 bytes) goes past
    // PATH_MAX only after the folders are made.
    const QsTest::ProgramRun r = run({QStringLiteral("-a"), QStringLiteral("-r"), QStringLiteral("--keep-tree"),
                                      QStringLiteral("-f"), QStringLiteral("flac"), QStringLiteral("-o"), out, in});
    QVERIFY(r.finished);
    // The run must fail, and its standard error must say "path too long".
    QVERIFY2(r.exitCode != 0 && r.err.contains(QStringLiteral("path too long")), qPrintable(r.err));
    // Every folder the failed row made must be removed again.
    QCOMPARE(everythingIn(out), QStringList());
}

QS_TEST_GUILESS_MAIN(TestChapters)
#include "tst_chapters.moc"
