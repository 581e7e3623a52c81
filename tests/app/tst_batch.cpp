#include "testsupport.h"

#include "app/batchlogic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

using Batch::OverwriteStep;

class TestBatch : public QObject
{
    Q_OBJECT

private slots:
    void outputPath_data();
    void outputPath();
    void progress_data();
    void progress();
    void overwriteStep_data();
    void overwriteStep();
    void answers_data();
    void answers();
    void partFile();
    void partFileUnwritableFolder();
    void profile();
};

void TestBatch::outputPath_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("same");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("expected");

    QTest::newRow("output folder") << "/in/movie.avi" << "/music" << false << ".mp3" << "/music/movie.mp3";
    QTest::newRow("same folder") << "/in/movie.avi" << "/music" << true << ".mp3" << "/in/movie.mp3";
    QTest::newRow("several dots") << "/in/movie.part1.avi" << "/music" << false << ".mp3"
                                  << "/music/movie.part1.mp3";
    QTest::newRow("several dots, same folder") << "/in/a.b.c.mkv" << "/music" << true << ".wav"
                                               << "/in/a.b.c.wav";
    QTest::newRow("dotted folder, no extension") << "/in.d/movie" << "/out" << true << ".mp3"
                                                 << "/in.d/movie.mp3";
    QTest::newRow("trailing slash") << "/in/movie.mkv" << "/music/" << false << ".wav" << "/music/movie.wav";
    QTest::newRow("missing output folder, same folder on")
        << "/in/clip.MOV" << "/no/such/folder" << true << ".mp3" << "/in/clip.mp3";
    QTest::newRow("root output") << "/in/x.avi" << "/" << false << ".mp3" << "/x.mp3";
    QTest::newRow("wav") << "/v/film.wmv" << "/home/u/Music" << false << ".wav" << "/home/u/Music/film.wav";
}

void TestBatch::outputPath()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(bool, same);
    QFETCH(QString, ext);
    QFETCH(QString, expected);
    QCOMPARE(Batch::outputPathFor(input, output, same, ext), expected);
    QCOMPARE(Batch::outputFolderFor(input, output, same), QFileInfo(expected).path());
}

void TestBatch::progress_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("done");
    QTest::addColumn<int>("expected");

    QTest::newRow("first row start") << 0 << 3 << 0 << 0;
    QTest::newRow("first row end") << 100 << 3 << 0 << 33;
    QTest::newRow("second row start") << 0 << 3 << 1 << 33;
    QTest::newRow("second row half") << 50 << 3 << 1 << 50;
    QTest::newRow("second row end") << 100 << 3 << 1 << 67;
    QTest::newRow("third row end") << 100 << 3 << 2 << 100;
    QTest::newRow("half to even, down") << 4 << 8 << 0 << 0;   // 0.5
    QTest::newRow("half to even, up") << 12 << 8 << 0 << 2;    // 1.5
    QTest::newRow("half to even, 2.5") << 20 << 8 << 0 << 2;  // 2.5
    QTest::newRow("over 100 held to the row") << 140 << 2 << 0 << 50;
    QTest::newRow("negative held") << -5 << 2 << 1 << 50;
    QTest::newRow("single row") << 73 << 1 << 0 << 73;
}

void TestBatch::progress()
{
    QFETCH(int, percent);
    QFETCH(int, rows);
    QFETCH(int, done);
    QFETCH(int, expected);
    const double weight = 1.0 / rows;
    double accumulated = 0;
    for (int i = 0; i < done; ++i)
        accumulated += 100.0 * weight;
    QCOMPARE(Batch::progressPosition(percent, weight, accumulated), expected);
}

void TestBatch::overwriteStep_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("ask");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("step");

    const int proceed = int(OverwriteStep::Proceed), skip = int(OverwriteStep::Skip),
              name = int(OverwriteStep::AskNewName), ask = int(OverwriteStep::AskQuestion);
    QTest::newRow("no file") << false << true << true << 2 << proceed;
    QTest::newRow("ask off") << true << false << false << 0 << proceed;
    QTest::newRow("ask off, ticked skip") << true << false << true << 2 << proceed;
    QTest::newRow("not ticked") << true << true << false << 0 << ask;
    QTest::newRow("not ticked, earlier answer") << true << true << false << 2 << ask;
    QTest::newRow("ticked skip") << true << true << true << 2 << skip;
    QTest::newRow("ticked new name") << true << true << true << 3 << name;
    QTest::newRow("ticked overwrite") << true << true << true << 1 << proceed;
    QTest::newRow("ticked, no answer yet") << true << true << true << 0 << ask;
}

void TestBatch::overwriteStep()
{
    QFETCH(bool, exists);
    QFETCH(bool, ask);
    QFETCH(bool, ticked);
    QFETCH(int, option);
    QFETCH(int, step);
    QCOMPARE(int(Batch::overwriteStep(exists, ask, ticked, option)), step);
}

void TestBatch::answers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("option");

    QTest::newRow("Yes") << 106 << int(OverwriteStep::Proceed) << 1;
    QTest::newRow("No") << 107 << int(OverwriteStep::Skip) << 2;
    QTest::newRow("Enter new name") << 102 << int(OverwriteStep::AskNewName) << 3;
    QTest::newRow("dismissed") << -1 << int(OverwriteStep::Skip) << 0;
}

void TestBatch::answers()
{
    QFETCH(int, answer);
    QFETCH(int, step);
    QFETCH(int, option);
    QCOMPARE(int(Batch::stepForAnswer(answer)), step);
    QCOMPARE(Batch::dialogOptionForAnswer(answer, 0), option);
}

void TestBatch::partFile()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("movie.part1.mp3"));

    const QString a = Batch::createPartFile(target);
    const QString b = Batch::createPartFile(target);
    QVERIFY(!a.isEmpty());
    QVERIFY(a != b);
    const QFileInfo fa(a);
    QCOMPARE(fa.path(), dir.path());
    QVERIFY(fa.fileName().startsWith(QStringLiteral(".movie.part1.part-")));
    QCOMPARE(fa.suffix(), QStringLiteral("mp3"));
    QCOMPARE(fa.size(), 0);

    // Same permissions as any file the user makes.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(a).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0666 & ~mask);

    // An existing target is replaced in one step.
    {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    {
        QFile f(a);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("new content");
    }
    QVERIFY(Batch::commitPartFile(a, target));
    QVERIFY(!QFileInfo::exists(a));
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("new content"));

    Batch::discardPartFile(b);
    QVERIFY(!QFileInfo::exists(b));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestBatch::partFileUnwritableFolder()
{
    QTemporaryDir dir;
    QString error;
    QVERIFY(Batch::createPartFile(dir.filePath(QStringLiteral("missing/x.mp3")), &error).isEmpty());
    QVERIFY(!error.isEmpty());
    // Nobody, root included, may create files in /proc.
    error.clear();
    QVERIFY(Batch::createPartFile(QStringLiteral("/proc/x.mp3"), &error).isEmpty());
    QVERIFY(!error.isEmpty());
    QVERIFY(!Batch::commitPartFile(dir.filePath(QStringLiteral("none.mp3")),
                                   dir.filePath(QStringLiteral("t.mp3")), &error));
}

void TestBatch::profile()
{
    const QString audio = QStringLiteral("-acodec libmp3lame -ar 44100 -ac 2 -b:a 160k");
    QCOMPARE(Batch::profileText(0, audio, QStringLiteral("/m/movie.mp3")),
             QStringLiteral("-map_metadata 0:g -id3v2_version 3 -map 0:a:0 -vn "
                            "-acodec libmp3lame -ar 44100 -ac 2 -b:a 160k \"/m/movie.mp3\""));
    const QStringList args = Batch::profileArgs(2, audio.split(QLatin1Char(' ')),
                                                QStringLiteral("/m/a b.mp3"));
    QCOMPARE(args.join(QLatin1Char('|')),
             QStringLiteral("-map_metadata|0:g|-id3v2_version|3|-map|0:a:2|-vn|-acodec|libmp3lame|"
                            "-ar|44100|-ac|2|-b:a|160k|/m/a b.mp3"));
}

QS_TEST_MAIN(TestBatch)
#include "tst_batch.moc"
