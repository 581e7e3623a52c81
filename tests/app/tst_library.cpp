// Outputs that fit a music library: names from the output-name pattern, the
// folder structure kept, and the tags each output format carries, read back
// with the FFmpeg libraries. The conversions run the real program.

#include "batch/portablenames.h"
#include "settings/namepattern.h"
#include "filefacts.h"
#include "programfixture.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <algorithm>

using QsTest::filesIn;
using QsTest::writeFile;

// Each slot runs the real program through m_program and reads the outputs back; init() gives every
// test function fresh "in" and "out" folders, so no case sees another's files. Slots whose name
// ends in _data feed rows to the slot of the same name without it.
class TestLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void patterns_data();
    void patterns();
    void safeNames_data();
    void safeNames();
    void patternProblems_data();
    void patternProblems();
    void keepsTheFolderStructure();
    void neverWritesOutsideTheOutputFolder();
    void namesFromTags_data();
    void namesFromTags();
    void hostileTitles_data();
    void hostileTitles();
    void portableNames_data();
    void portableNames();
    void portableByFileSystem_data();
    void portableByFileSystem();
    void portableNamesOption_data();
    void portableNamesOption();
    void badPatternIsAUsageError();
    void tagsPerFormat_data();
    void tagsPerFormat();
    void surroundFlacHasNoChannelMask();
    void aviAlbumIsKept();
    void chapterFilesCountTheirAlbum_data();
    void chapterFilesCountTheirAlbum();

private:
    // Every run gets a 180000 ms (three minute) limit; a case must check finished before exitCode,
    // because a run cut off at the limit has no meaningful exit code.
    QsTest::ProgramRun run(const QStringList &args);
    // Copies a fixture under m_in, creating missing parent folders, and returns the new path; an
    // empty string means the copy failed, which QFile::copy also does when the target already
    // exists.
    QString copyInput(const QString &fixture, const QString &name);

    QsTest::ProgramFixture m_program;
    // Built once in initTestCase() and shared read-only by every case; cases copy it with
    // copyInput() rather than converting it in place.
    QString m_tagged; // tags in Cyrillic, technical tags, chapters, a Russian audio track
    QString m_plain;  // no tags at all
    // Both set per case by init(); m_out is the folder outputs are expected in.
    QString m_in;
    QString m_out;
};

// Builds the two shared inputs once; a failure here stops every test, since all later cases copy
// one of them.
void TestLibrary::initTestCase()
{
    QVERIFY2(QFileInfo(m_program.executable()).isExecutable(), qPrintable(m_program.executable()));
    // The metadata file's two chapters run 0–1000 and 1000–2000 with TIMEBASE 1/1000, so each is
    // one second and together they cover the two-second clip; the split test expects exactly these
    // two files.
    const QString meta = QsTest::scratchDir() + QStringLiteral("/library-tags.txt");
    writeFile(meta, QStringLiteral(";FFMETADATA1\ntitle=Песня № 1\nartist=Группа\nalbum=Альбом\n"
                                   "album_artist=Various\ndate=2021\ngenre=Rock\ntrack=3/12\ndisc=1\n"
                                   "composer=Композитор\ncomment=Комментарий\ndescription=Описание\n"
                                   "copyright=(c) 2021\n"
                                   "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1000\ntitle=Глава 1\n"
                                   "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1000\nEND=2000\ntitle=Chapter 2\n")
                        .toUtf8());
    // Input 2, the metadata file, supplies the global tags and chapters through -map_metadata 2
    // and -map_chapters 2, while inputs 0 and 1 supply only video and audio; language=rus on the
    // first audio stream is what later reads back as {lang} "rus" and TLAN=rus.
    m_tagged = QsTest::media(QStringLiteral("library-tagged.mp4"), {"-f",
                                                                    "lavfi",
                                                                    "-i",
                                                                    "testsrc2=size=160x120:rate=10:duration=2",
                                                                    "-f",
                                                                    "lavfi",
                                                                    "-i",
                                                                    "sine=duration=2",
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
                                                                    "-metadata:s:a:0",
                                                                    "language=rus",
                                                                    "-c:v",
                                                                    "libx264",
                                                                    "-c:a",
                                                                    "aac"});
    QVERIFY(!m_tagged.isEmpty());
    m_plain = QsTest::videoWithAudio(1.0, QStringLiteral("mp4"));
    QVERIFY(!m_plain.isEmpty());
}

// newCase() comes first because the folders are made for the new case; settings are written only
// once the out folder exists, with that folder's path.
void TestLibrary::init()
{
    m_program.newCase();
    m_in = m_program.folder(QStringLiteral("in"));
    m_out = m_program.folder(QStringLiteral("out"));
    m_program.writeSettings(m_out);
}

QsTest::ProgramRun TestLibrary::run(const QStringList &args)
{
    return m_program.run(args, 180000);
}

QString TestLibrary::copyInput(const QString &fixture, const QString &name)
{
    const QString path = m_in + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).path());
    return QFile::copy(fixture, path) ? path : QString();
}

// The fields column lists values in the order name, title, artist, album, date, track, lang, which
// patterns() copies by index, so a row must always have seven entries.
void TestLibrary::patterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("fields"); // name, title, artist, album, date, track, lang
    QTest::addColumn<QString>("expected");
    // `bare` has only a name, so every row using it shows what is left when all tag fields are
    // empty.
    const QStringList all{"clip", "Song", "Band", "Album", "2021", "3/12", "eng"};
    const QStringList bare{"clip", "", "", "", "", "", ""};
    QTest::newRow("the default") << "{name}" << all << "clip";
    QTest::newRow("artist and title") << "{artist} - {title}" << all << "Band - Song";
    QTest::newRow("no artist") << "{artist} - {title}" << bare << "clip";
    // Album is empty, so its field and one of the " - " separators around it go: "{artist} -
    // {album} - {title}" becomes "Band - Song", not "Band -  - Song".
    QTest::newRow("missing middle") << "{artist} - {album} - {title}"
                                    << QStringList{"clip", "Song", "Band", "", "", "", ""} << "Band - Song";
    QTest::newRow("only the title left") << "{artist} - {album} - {title}" << bare << "clip";
    QTest::newRow("missing at the end") << "{title} - {artist}" << QStringList{"clip", "Song", "", "", "", "", ""}
                                        << "Song";
    // Track "3/12" keeps only the number before the slash, padded to two digits: "03".
    QTest::newRow("two-digit track") << "{track}. {title}" << all << "03. Song";
    QTest::newRow("no track") << "{track}. {title}" << bare << "clip";
    // Brackets that end up holding nothing are dropped along with their field, leaving "clip"
    // rather than "clip () []".
    QTest::newRow("empty brackets go") << "{title} ({date}) [{lang}]" << bare << "clip";
    QTest::newRow("brackets kept") << "{title} ({date}) [{lang}]" << all << "Song (2021) [eng]";
    QTest::newRow("literal words stay") << "Live {title}" << all << "Live Song";
    // {chapter} and {chapter_title} expand to nothing for a whole-file conversion, so only "Song"
    // remains.
    QTest::newRow("chapters empty outside a split") << "{title} {chapter} {chapter_title}" << all << "Song";
    QTest::newRow("non-Latin") << "{artist} - {title}" << QStringList{"clip", "Песня", "Группа", "", "", "", ""}
                               << "Группа - Песня";
    QTest::newRow("doubled dashes collapse") << "{artist} -  - {title}" << all << "Band - Song";
    // A title made only of dots, dashes, blanks or invisible marks counts as empty, and the name
    // "clip" is used instead.
    QTest::newRow("title of dots: the name") << "{title}" << QStringList{"clip", "...", "", "", "", "", ""} << "clip";
    QTest::newRow("title of dashes: the name") << "{title}" << QStringList{"clip", "--", "", "", "", "", ""} << "clip";
    QTest::newRow("title of dots, dashes and blanks")
        << "{artist} - {title}" << QStringList{"clip", " . - . ", "Band", "", "", "", ""} << "Band - clip";
    QTest::newRow("title of a hidden mark: the name")
        << "{title}" << QStringList{"clip", QStringLiteral("\u200B.\uFEFF"), "", "", "", "", ""} << "clip";
    // U+202E is removed outright, so the name reads in the order it is stored: "evilgpj.exe".
    QTest::newRow("direction override goes")
        << "{title}" << QStringList{"clip", QStringLiteral("evil\u202Egpj.exe"), "", "", "", "", ""} << "evilgpj.exe";
    QTest::newRow("every direction and zero-width mark goes")
        << "{artist} - {title}"
        << QStringList{"clip",
                       QStringLiteral("S\u202Ao\u202B\u202C\u202Dn\u2066\u2067\u2068\u2069g"),
                       QStringLiteral("B\u200Ea\u200F\u061Cn\u200B\u200C\u200Dd\u2060\uFEFF"),
                       "",
                       "",
                       "",
                       ""}
        << "Band - Song";
    // The stripping applies to tag values only; the video's own name passes through {name} with
    // its zero-width space intact.
    QTest::newRow("the video's own name is kept")
        << "{name}" << QStringList{QStringLiteral("a\u200Bb"), "Song", "", "", "", "", ""}
        << QStringLiteral("a\u200Bb");
    // Leading dots do not empty a title that also holds letters.
    QTest::newRow("a title of dots with text is kept")
        << "{title}" << QStringList{"clip", "...And Justice", "", "", "", "", ""} << "...And Justice";
}

// Copies the row into NamePattern::Fields by the column order given in patterns_data().
void TestLibrary::patterns()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, fields);
    QFETCH(QString, expected);
    NamePattern::Fields f;
    f.name = fields[0];
    f.title = fields[1];
    f.artist = fields[2];
    f.album = fields[3];
    f.date = fields[4];
    f.track = fields[5];
    f.lang = fields[6];
    QCOMPARE(NamePattern::expand(pattern, f), expected);
}

// The extension ".mp3" (4 bytes) is always passed separately, and the expected names include it.
void TestLibrary::safeNames_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected");
    const QString cyrillic = QString(200, QChar(0x0416)); // 2 bytes each
    QTest::newRow("plain") << "Band - Song"
                           << "Band - Song.mp3";
    // A slash would make a folder, so it becomes a dash: "AC/DC" gives "AC-DC".
    QTest::newRow("slash") << "AC/DC"
                           << "AC-DC.mp3";
    // Newline, tab and U+0001 each turn into a single blank.
    QTest::newRow("control characters") << QStringLiteral("a\nb\tc\u0001d") << "a b c d.mp3";
    QTest::newRow("leading dot and dash") << ".-. hidden"
                                          << "hidden.mp3";
    // When nothing remains the result is an empty string with no extension at all.
    QTest::newRow("nothing left") << " . - "
                                  << "";
    // 251 bytes are left beside ".mp3": 125 whole two-byte letters.
    QTest::newRow("cut at a character") << cyrillic << QString(125, QChar(0x0416)) + ".mp3";
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB5"); // four bytes, two UTF-16 units
    // 70 one-byte letters plus 50 four-byte notes make 270 bytes; 45 notes give 70 + 180 = 250
    // bytes, within the 251 available, while 46 would give 254, so the cut falls between notes,
    // never inside one.
    QTest::newRow("never half a surrogate pair")
        << QString(70, 'x') + emoji.repeated(50) << QString(70, 'x') + emoji.repeated(45) + ".mp3";
}

// Besides the exact name, the UTF-8 size of every result, the empty one included, must stay within
// MaxNameBytes.
void TestLibrary::safeNames()
{
    QFETCH(QString, base);
    QFETCH(QString, expected);
    const QString name = NamePattern::safeFileName(base, QStringLiteral(".mp3"));
    QCOMPARE(name, expected);
    QVERIFY(name.toUtf8().size() <= NamePattern::MaxNameBytes);
}

// An empty problem means the pattern is usable; other rows expect the exact message text.
void TestLibrary::patternProblems_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("problem"); // empty: usable
    QTest::newRow("default") << "{name}"
                             << "";
    QTest::newRow("every field") << "{track} {artist} {album} {date} {lang} {title} {chapter} {chapter_title}"
                                 << "";
    QTest::newRow("unknown field") << "{band}"
                                   << "unknown field {band} in the file name pattern: allowed are {name}, {title}, "
                                      "{artist}, {album}, {date}, {track}, {lang}, {chapter}, {chapter_title}";
    QTest::newRow("unclosed") << "{title"
                              << "unclosed { in the file name pattern";
    QTest::newRow("empty") << "  "
                           << "the file name pattern is empty";
    // Both fields are known, but with no tags the pattern expands to nothing and, having no
    // {title} or {name}, has no way to reach the video's name.
    QTest::newRow("no name without tags") << "{artist} - {album}"
                                          << "the file name pattern gives an empty name";
    QTest::newRow("only separators") << " - . "
                                     << "the file name pattern gives an empty name";
}

// The comparison is on the whole message, so any change of wording in NamePattern::problem must be
// mirrored here.
void TestLibrary::patternProblems()
{
    QFETCH(QString, pattern);
    QFETCH(QString, problem);
    QCOMPARE(NamePattern::problem(pattern), problem);
}

// Three copies of one file under tree/ plus one file named directly; with --keep-tree the paths
// under the named folder are rebuilt under m_out, without the folder "tree" itself.
void TestLibrary::keepsTheFolderStructure()
{
    QVERIFY(!copyInput(m_plain, QStringLiteral("tree/a/x.mp4")).isEmpty());
    QVERIFY(!copyInput(m_plain, QStringLiteral("tree/a/b/x.mp4")).isEmpty());
    QVERIFY(!copyInput(m_plain, QStringLiteral("tree/c/y.mp4")).isEmpty());
    const QString alone = copyInput(m_plain, QStringLiteral("alone.mp4"));
    const auto r = run({"-a", "-r", "--keep-tree", "-o", m_out, m_in + QStringLiteral("/tree/"), alone});
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(QFileInfo::exists(m_out + "/a/x.mp3"), qPrintable(r.err));
    QVERIFY(QFileInfo::exists(m_out + "/a/b/x.mp3"));
    QVERIFY(QFileInfo::exists(m_out + "/c/y.mp3"));
    // A file named on its own goes into the output folder itself.
    QCOMPARE(filesIn(m_out), QStringList{"alone.mp3"});
    QCOMPARE(filesIn(m_out + "/a"), QStringList{"x.mp3"});
    QCOMPARE(filesIn(m_out + "/c"), QStringList{"y.mp3"});

    // Without the option the same tree gives the classic flat outputs.
    const QString flat = m_program.path(QStringLiteral("flat"));
    QVERIFY(QDir().mkpath(flat));
    const auto classic = run({"-a", "-r", "-o", flat, m_in + QStringLiteral("/tree")});
    QCOMPARE(classic.exitCode, 0);
    // The two x.mp4 files collide in one flat folder, so one of them gets " (2)"; the list is
    // compared in this order, which puts the blank before the dot.
    QCOMPARE(filesIn(flat), (QStringList{"x (2).mp3", "x.mp3", "y.mp3"}));
}

// out/a is made a symbolic link to a folder outside m_out before the run, so a/x.mp4 would land
// outside if followed.
void TestLibrary::neverWritesOutsideTheOutputFolder()
{
    // A sub-folder of the output folder that links elsewhere is refused.
    const QString elsewhere = m_program.path(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(QFile::link(elsewhere, m_out + QStringLiteral("/a")));
    QVERIFY(!copyInput(m_plain, QStringLiteral("a/x.mp4")).isEmpty());
    QVERIFY(!copyInput(m_plain, QStringLiteral("c/b/y.mp4")).isEmpty());
    const auto r = run({"-a", "-r", "--keep-tree", "-o", m_out, m_in});
    QVERIFY(r.finished);
    // Exit code 2 still lets the other input convert: c/b/y.mp3 must exist even though a/x.mp4 was
    // refused.
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(QStringLiteral("leads outside the output folder")), qPrintable(r.err));
    // Nothing at all may reach the linked folder, not even a partial file.
    QVERIFY(filesIn(elsewhere).isEmpty());
    QVERIFY(QFileInfo::exists(m_out + "/c/b/y.mp3"));
}

// `tagged` picks between m_tagged and m_plain; both are copied as clip.mp4, which is where the
// untagged row's "clip.mp3" comes from.
void TestLibrary::namesFromTags_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("tagged");
    QTest::addColumn<QString>("expected");
    QTest::newRow("artist and title") << "{artist} - {title}" << true << QStringLiteral("Группа - Песня № 1.mp3");
    QTest::newRow("untagged: the name") << "{artist} - {title}" << false << "clip.mp3";
    // Track "3/12" gives "03" and language comes from the audio stream's tag, not a global one.
    QTest::newRow("track, album, language")
        << "{track} {album} {title} ({lang})" << true << QStringLiteral("03 Альбом Песня № 1 (rus).mp3");
}

void TestLibrary::namesFromTags()
{
    QFETCH(QString, pattern);
    QFETCH(bool, tagged);
    QFETCH(QString, expected);
    const QString input = copyInput(tagged ? m_tagged : m_plain, QStringLiteral("clip.mp4"));
    const auto r = run({"-a", "--name", pattern, "-o", m_out, input});
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, 0);
    // Only one file may be produced, under the expected name.
    QCOMPARE(filesIn(m_out), QStringList{expected});
}

void TestLibrary::hostileTitles_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    QTest::newRow("dots") << "..."
                          << "clip.mp3";
    QTest::newRow("dashes") << "--"
                            << "clip.mp3";
    QTest::newRow("direction override") << QStringLiteral("evil\u202Egpj.exe") << "evilgpj.exe.mp3";
    QTest::newRow("zero-width space") << QStringLiteral("So\u200Bng") << "Song.mp3";
}

void TestLibrary::hostileTitles()
{
    // A title that leaves no name falls back to the video's name rather than
    // failing it; marks that make a name read other than it is never reach
    // the file system; the Done: line of an ordinary name is as it was.
    QFETCH(QString, title);
    QFETCH(QString, expected);
    const QString input = m_in + QStringLiteral("/clip.mp4");
    // The title is written into a stream copy of m_plain, so the input differs from the plain
    // fixture only in that tag; ffmpeg gets 60 seconds and must exit with 0.
    QProcess p;
    p.start(QsTest::ffmpegPath(),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), m_plain, QStringLiteral("-c"),
             QStringLiteral("copy"), QStringLiteral("-metadata"), QStringLiteral("title=") + title, input});
    QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
    const auto r = run({"-a", "--name", "{title}", "-o", m_out, input});
    QVERIFY(r.finished);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(filesIn(m_out), QStringList{expected});
    // Standard output must be exactly the Done: line and the summary, so the name printed matches
    // the name on disk character for character.
    QCOMPARE(r.out,
             QStringLiteral("Done: %1 -> %2/%3\n1 converted, 0 skipped, 0 failed\n").arg(input, m_out, expected));
}

// PortableNames::name replaces characters that some file systems refuse with an underscore and
// trims the end; letters outside ASCII and other punctuation are left alone.
void TestLibrary::portableNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Band - Song.mp3"
                           << "Band - Song.mp3";
    // Each of : " < > ? * | and backslash becomes "_", one for one.
    QTest::newRow("every refused character") << "a:b\"c<d>e?f*g|h\\i.mp3"
                                             << "a_b_c_d_e_f_g_h_i.mp3";
    // U+0001 and U+007F (DEL) are treated as refused characters too.
    QTest::newRow("control characters") << QStringLiteral("a\x01"
                                                          "b\x7F"
                                                          "c.mp3")
                                        << "a_b_c.mp3";
    // Trailing dots and blanks go, even when that takes away what looks like an extension.
    QTest::newRow("dots and blanks at the end") << "Vol. 1. . "
                                                << "Vol. 1";
    QTest::newRow("dots inside stay") << "A.B..mp3"
                                      << "A.B..mp3";
    // A name made only of dots becomes "_" rather than being trimmed to nothing.
    QTest::newRow("only dots") << ".."
                               << "_";
    QTest::newRow("other letters stay") << QStringLiteral("Группа – Песня № 1 (ä) [x] {y} #&'.mp3")
                                        << QStringLiteral("Группа – Песня № 1 (ä) [x] {y} #&'.mp3");
}

void TestLibrary::portableNames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(PortableNames::name(name), expected);
    // relativePath applies the same rule to each component of a path, keeping the slash between
    // them.
    QCOMPARE(PortableNames::relativePath(name + QStringLiteral("/") + name), expected + QStringLiteral("/") + expected);
}

// `type` is the file system magic number statfs() reports; `portable` says whether refusedOn()
// treats that file system as refusing the characters above.
void TestLibrary::portableByFileSystem_data()
{
    QTest::addColumn<qulonglong>("type"); // statfs() f_type
    QTest::addColumn<bool>("portable");
    QTest::newRow("vfat, msdos") << qulonglong(0x4d44) << true;
    QTest::newRow("exFAT") << qulonglong(0x2011BAB0) << true;
    QTest::newRow("SMB") << qulonglong(0x517B) << true;
    QTest::newRow("CIFS") << qulonglong(0xFF534D42) << true;
    QTest::newRow("SMB2") << qulonglong(0xFE534D42) << true;
    QTest::newRow("ext4") << qulonglong(0xEF53) << false;
    QTest::newRow("btrfs") << qulonglong(0x9123683E) << false;
    QTest::newRow("tmpfs") << qulonglong(0x01021994) << false;
    // FUSE file systems report one shared type, so they are treated as not refusing.
    QTest::newRow("FUSE: ntfs-3g, sshfs alike") << qulonglong(0x65735546) << false;
    QTest::newRow("NFS") << qulonglong(0x6969) << false;
}

void TestLibrary::portableByFileSystem()
{
    QFETCH(qulonglong, type);
    QFETCH(bool, portable);
    // The column is qulonglong; refusedOn takes unsigned long, hence the cast.
    QCOMPARE(PortableNames::refusedOn((unsigned long)type), portable);
    // The test's own folders are on a Linux file system; a folder not made
    // yet is judged by its nearest existing parent.
    QVERIFY(!PortableNames::neededIn(m_out + QStringLiteral("/not/yet")));
}

// The input's folder and file names are both full of refused characters, so each row shows which
// parts get rewritten.
void TestLibrary::portableNamesOption_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    // Without the option, names are kept as they are on the test's own file system, which
    // neededIn() reports as not needing portable names.
    QTest::newRow("by default as it is") << QStringList() << QStringLiteral("Q: \"What?\" <1|2>*.mp3");
    QTest::newRow("--portable-names") << QStringList{"--portable-names"} << QStringLiteral("Q_ _What__ _1_2__.mp3");
    // Only with --keep-tree does the folder "A:B" appear in the output, and then it becomes "A_B"
    // too.
    QTest::newRow("--keep-tree: folders too")
        << QStringList{"--portable-names", "--keep-tree"} << QStringLiteral("A_B/Q_ _What__ _1_2__.mp3");
}

void TestLibrary::portableNamesOption()
{
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    const QString input = copyInput(m_plain, QStringLiteral("A:B/Q: \"What?\" <1|2>*.mp4"));
    QVERIFY(!input.isEmpty());
    // -r with the whole m_in folder; without --keep-tree the output lands directly in m_out.
    const auto r = run(QStringList{"-a", "-r", "-o", m_out} + args + QStringList{m_in});
    QVERIFY(r.finished);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY2(QFileInfo::exists(m_out + QLatin1Char('/') + expected), qPrintable(r.out));
    QCOMPARE(r.out,
             QStringLiteral("Done: %1 -> %2/%3\n1 converted, 0 skipped, 0 failed\n").arg(input, m_out, expected));
}

// A misspelt field is a usage error: exit code 64, the field named in the message and no file
// written.
void TestLibrary::badPatternIsAUsageError()
{
    const QString input = copyInput(m_plain, QStringLiteral("clip.mp4"));
    const auto r = run({"-a", "--name", "{artist} - {titel}", "-o", m_out, input});
    QCOMPARE(r.exitCode, 64);
    QVERIFY2(r.err.contains(QStringLiteral("unknown field {titel}")), qPrintable(r.err));
    QVERIFY(filesIn(m_out).isEmpty());
}

// `chapters` is false only for WAV, whose chapters are not read back.
void TestLibrary::tagsPerFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("chapters"); // read back as chapters
    // What library software reads (mutagen's keys), "key=value"; the
    // picture's key only has to be there.
    QTest::addColumn<QStringList>("library");
    QTest::addColumn<QString>("picture"); // how its key starts
    // Expected key=value pairs; a pair is split at its first '=', so a value may itself contain
    // '='.
    const QStringList id3{"TIT2=Песня № 1", "TPE1=Группа",     "TALB=Альбом",           "TRCK=3/12",
                          "TPOS=1",         "TCOM=Композитор", "COMM::rus=Комментарий", "TXXX:description=Описание",
                          "TLAN=rus",       "TCON=Rock"};
    const QStringList vorbis{"title=Песня № 1",      "artist=Группа", "album=Альбом",          "tracknumber=3",
                             "tracktotal=12",        "discnumber=1",  "composer=Композитор",   "comment=Комментарий",
                             "description=Описание", "language=rus",  "chapter000name=Глава 1"};
    QTest::newRow("mp3") << "mp3" << true << id3 << "APIC:";
    QTest::newRow("m4a") << "m4a" << true
                         << QStringList{"©nam=Песня № 1", "©ART=Группа",      "©alb=Альбом",   "trkn=3/12",
                                        "disk=1/0",       "©cmt=Комментарий", "desc=Описание", "©wrt=Композитор"}
                         << "covr";
    QTest::newRow("flac") << "flac" << true << vorbis << "<flac picture>";
    QTest::newRow("ogg") << "ogg" << true << vorbis << "metadata_block_picture";
    QTest::newRow("opus") << "opus" << true << vorbis << "metadata_block_picture";
    // A WAV's id3 chunk, with its cover.
    QTest::newRow("wav") << "wav" << false << id3 << "APIC:";
}

// The first half reads tags through the FFmpeg libraries; the second, through mutagen, may be
// skipped but runs after the first has already passed.
void TestLibrary::tagsPerFormat()
{
    QFETCH(QString, format);
    QFETCH(bool, chapters);
    const QString input = copyInput(m_tagged, QStringLiteral("clip.mp4"));
    const auto r = run({"-a", "-f", format, "-o", m_out, input});
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, 0);
    const QString output = m_out + QStringLiteral("/clip.") + format;
    const QsTest::FileFacts back = QsTest::readFileFacts(output);
    QVERIFY(back.ok);
    // Descriptive tags, non-Latin ones intact.
    QCOMPARE(back.tags.value("title"), QStringLiteral("Песня № 1"));
    QCOMPARE(back.tags.value("artist"), QStringLiteral("Группа"));
    // WAV is not checked for album or comment; composer is checked only for the four formats named
    // below.
    if (format != QLatin1String("wav")) {
        QCOMPARE(back.tags.value("album"), QStringLiteral("Альбом"));
        QCOMPARE(back.tags.value("comment"), QStringLiteral("Комментарий"));
    }
    if (format == QLatin1String("mp3") || format == QLatin1String("flac") || format == QLatin1String("ogg")
        || format == QLatin1String("opus"))
        QCOMPARE(back.tags.value("composer"), QStringLiteral("Композитор"));
    QCOMPARE(back.tags.value("language"), QStringLiteral("rus"));
    // The video's technical tags stay behind (an M4A's own brands are its muxer's).
    QVERIFY2(back.tags.value("major_brand") != QLatin1String("isom"), qPrintable(format));
    QVERIFY(!back.tags.contains("compatible_brands") || format == QLatin1String("m4a"));
    QVERIFY(!back.tags.contains("minor_version") || format == QLatin1String("m4a"));
    QVERIFY(!back.tags.contains("creation_time"));
    if (chapters)
        QCOMPARE(back.chapters, (QStringList{QStringLiteral("Глава 1"), QStringLiteral("Chapter 2")}));
    // In the first 64 KiB of an MP3, a COMM frame must exist and the UTF-16LE spelling of
    // "comment", which a user text frame would carry as its description, must not.
    if (format == QLatin1String("mp3")) {
        // Players read the comment from its own frame, not a user text frame.
        const QByteArray head = QsTest::readAll(output).left(64 * 1024);
        QVERIFY(head.contains("COMM"));
        QVERIFY(!head.contains(QByteArray("c\0o\0m\0m\0e\0n\0t\0", 14)));
    }

    // What library software reads.
    QFETCH(QStringList, library);
    QFETCH(QString, picture);
    const QsTest::LibraryTags seen = QsTest::readLibraryTags(output);
    // Without mutagen the rest is skipped rather than failed.
    if (!seen.available)
        QSKIP("mutagen is not installed (python3-mutagen)");
    QVERIFY2(seen.ok, qPrintable(seen.error));
    const QString keys = QStringList(seen.tags.keys()).join(QLatin1Char(' '));
    for (const QString &pair : library) {
        const QString key = pair.section(QLatin1Char('='), 0, 0);
        QVERIFY2(seen.tags.contains(key), qPrintable(key + QStringLiteral(" not in ") + keys));
        QCOMPARE(seen.tags.value(key), pair.section(QLatin1Char('='), 1));
    }
    // The picture only has to be present under a key starting with `picture`; its value is not
    // compared.
    QVERIFY2(std::any_of(seen.tags.keyBegin(), seen.tags.keyEnd(),
                         [&picture](const QString &key) { return key.startsWith(picture); }),
             qPrintable(keys));
    // Every value is checked for the FFmpeg library marks, and the three encoder keys of ID3,
    // Vorbis and MP4 must name this program.
    for (auto it = seen.tags.cbegin(); it != seen.tags.cend(); ++it) {
        // No encoder library names itself; an encoder tag names this program.
        QVERIFY2(!it.value().contains(QLatin1String("Lavf")) && !it.value().contains(QLatin1String("Lavc")),
                 qPrintable(it.key() + QLatin1Char('=') + it.value()));
        if (it.key() == QLatin1String("encoder") || it.key() == QLatin1String("TSSE")
            || it.key() == QLatin1String("©too"))
            QVERIFY2(it.value().startsWith(QLatin1String("Free Quillstone ")), qPrintable(it.value()));
    }
}

void TestLibrary::surroundFlacHasNoChannelMask()
{
    // Six channels (-ac 6) and a comment, to check what the FLAC writer adds for surround audio.
    const QString video = QsTest::media(QStringLiteral("library-surround.mp4"),
                                        {"-f",   "lavfi", "-i",        "testsrc2=size=160x120:rate=10:duration=1",
                                         "-f",   "lavfi", "-i",        "sine=duration=1",
                                         "-map", "0:v",   "-map",      "1:a",
                                         "-ac",  "6",     "-c:v",      "libx264",
                                         "-c:a", "aac",   "-metadata", "comment=Note"});
    QVERIFY(!video.isEmpty());
    const QString input = copyInput(video, QStringLiteral("surround.mp4"));
    const auto r = run({"-a", "-f", "flac", "-o", m_out, input});
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, 0);
    const QString output = m_out + QStringLiteral("/surround.flac");
    const QsTest::FileFacts back = QsTest::readFileFacts(output);
    QVERIFY(back.ok);
    // The one-second source must not come out noticeably shorter.
    QVERIFY(back.seconds > 0.9);
    const QsTest::LibraryTags seen = QsTest::readLibraryTags(output);
    if (!seen.available)
        QSKIP("mutagen is not installed (python3-mutagen)");
    QVERIFY2(seen.ok, qPrintable(seen.error));
    QVERIFY(!seen.tags.contains(QStringLiteral("waveformatextensible_channel_mask")));
    QCOMPARE(seen.tags.value(QStringLiteral("comment")), QStringLiteral("Note"));
    // The comment must not also be copied into a description tag.
    QVERIFY(!seen.tags.contains(QStringLiteral("description")));
}

void TestLibrary::aviAlbumIsKept()
{
    // AVI keeps the album as IPRD in its INFO list.
    const QString video = QsTest::media(QStringLiteral("library-album.avi"),
                                        {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10:duration=1", "-f", "lavfi",
                                         "-i", "sine=duration=1", "-c:v", "mpeg4", "-c:a", "pcm_s16le", "-metadata",
                                         "album=Live at Home", "-metadata", "title=Opening"});
    QVERIFY(!video.isEmpty());
    const QString input = copyInput(video, QStringLiteral("concert.avi"));
    // MP3 output, so the album read from the AVI must survive into ID3 along with the title.
    const auto r = run({"-a", "-f", "mp3", "-o", m_out, input});
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, 0);
    const QsTest::FileFacts back = QsTest::readFileFacts(m_out + QStringLiteral("/concert.mp3"));
    QVERIFY(back.ok);
    QCOMPARE(back.tags.value("title"), QStringLiteral("Opening"));
    QCOMPARE(back.tags.value("album"), QStringLiteral("Live at Home"));
}

// `library` holds pairs expected in the first chapter's file, `absent` keys it must not have.
void TestLibrary::chapterFilesCountTheirAlbum_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("library"); // of the first chapter's file
    QTest::addColumn<QStringList>("absent");
    // Each chapter becomes a track of an album named after the video's title; with two chapters
    // the first is track 1 of 2, and disc tags are left out though the source had disc=1.
    QTest::newRow("flac") << "flac" << QStringList{"title=Глава 1", "album=Песня № 1", "tracknumber=1", "tracktotal=2"}
                          << QStringList{"discnumber", "disctotal"};
    QTest::newRow("mp3") << "mp3" << QStringList{"TIT2=Глава 1", "TALB=Песня № 1", "TRCK=1/2"} << QStringList{"TPOS"};
}

void TestLibrary::chapterFilesCountTheirAlbum()
{
    QFETCH(QString, format);
    QFETCH(QStringList, library);
    QFETCH(QStringList, absent);
    const QString input = copyInput(m_tagged, QStringLiteral("clip.mp4"));
    const auto r = run({"-a", "--split-chapters", "-f", format, "-o", m_out, input});
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, 0);
    // Chapter files go into a folder named after the video, named by number and chapter title.
    const QString output = m_out + QStringLiteral("/clip/01 - Глава 1.") + format;
    QVERIFY2(QFileInfo::exists(output), qPrintable(filesIn(m_out + QStringLiteral("/clip")).join(QLatin1Char(' '))));
    const QsTest::LibraryTags seen = QsTest::readLibraryTags(output);
    if (!seen.available)
        QSKIP("mutagen is not installed (python3-mutagen)");
    QVERIFY2(seen.ok, qPrintable(seen.error));
    for (const QString &pair : library)
        QCOMPARE(seen.tags.value(pair.section(QLatin1Char('='), 0, 0)), pair.section(QLatin1Char('='), 1));
    for (const QString &key : absent)
        QVERIFY2(!seen.tags.contains(key), qPrintable(key));
}

QS_TEST_MAIN(TestLibrary)
#include "tst_library.moc"
