/*
 * Tests the text helpers for video files: which paths count as video in the classic and
 * all-formats sets, the order of the extension lists, the Add Video dialog's filter, file sizes on
 * disk, size text under different locales, extension stripping and duration text. Most tests come
 * in pairs, a _data slot filling rows that the matching slot fetches and compares. The size text
 * tests change QLocale's default and put it back before comparing, so a failure cannot leave
 * another locale behind for later tests. The last test calls formatDuration from four threads at
 * once and counts wrong results.
 */
#include "engine/videofiles.h"
#include "engine/displaytext.h"
#include "testsupport.h"

#include <QFile>
#include <QLocale>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

class TestFileTexts : public QObject
{
    Q_OBJECT

private slots:
    void isVideoFile_data();
    void isVideoFile();
    void videoExtensionsOrder();
    void videoFileDialogFilter_data();
    void videoFileDialogFilter();
    void fileSizeOf();
    void sizeToText_data();
    void sizeToText();
    void sizeToTextUsesLocaleSeparator();
    void stripExtension_data();
    void stripExtension();
    void formatDuration_data();
    void formatDuration();
    void formatDurationFromManyThreads();
};

void TestFileTexts::isVideoFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("classic"); // the usual set
    QTest::addColumn<bool>("all");     // with all formats

    // Ten classic extensions, accepted with and without all formats.
    for (const char *ext : {"avi", "div", "divx", "mpg", "mpeg", "m4v", "wmv", "asf", "mkv", "mov"})
        QTest::addRow("%s", ext) << QStringLiteral("/videos/clip.%1").arg(QLatin1String(ext)) << true << true;
    // Sixteen newer ones, accepted only when all formats are asked for.
    for (const char *ext : {"mp4", "webm", "ts", "mts", "m2ts", "flv", "f4v", "ogv", "3gp", "3g2", "vob", "mxf", "mpv",
                            "dv", "rm", "rmvb"})
        QTest::addRow("%s only with all formats", ext)
            << QStringLiteral("/videos/clip.%1").arg(QLatin1String(ext)) << false << true;
    QTest::newRow("upper case") << "/videos/CLIP.MKV" << true << true;
    QTest::newRow("upper case, all formats") << "/videos/CLIP.M2TS" << false << true;
    QTest::newRow("mixed case") << "holiday.DivX" << true << true;
    // Only the text after the last dot counts: b.mp3.mov is a video, b.mp4.part is not.
    QTest::newRow("two dots, last counts") << "/a/b.mp3.mov" << true << true;
    QTest::newRow("two dots, video first") << "/a/b.mp4.part" << false << false;
    QTest::newRow("audio") << "/a/b.mp3" << false << false;
    QTest::newRow("m4a is sound") << "/a/b.m4a" << false << false;
    QTest::newRow("no extension") << "/a/mkv" << false << false;
    // A dot in a folder name is no extension, and an extension must match in full, neither longer
    // nor shorter.
    QTest::newRow("dot in folder only") << "/a.mp4/file" << false << false;
    QTest::newRow("longer extension") << "/a/b.mkvx" << false << false;
    QTest::newRow("shorter extension") << "/a/b.t" << false << false;
    QTest::newRow("trailing dot") << "/a/b." << false << false;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("non-ascii name") << QStringLiteral("/tmp/\u00e9t\u00e9 \u65e5\u672c.Mpeg") << true << true;
}

// The call with no flag must equal the call with false, so the default is the classic set.
void TestFileTexts::isVideoFile()
{
    QFETCH(QString, path);
    QFETCH(bool, classic);
    QFETCH(bool, all);
    QCOMPARE(::isVideoFile(path), classic);
    QCOMPARE(::isVideoFile(path, false), classic);
    QCOMPARE(::isVideoFile(path, true), all);
}

void TestFileTexts::videoExtensionsOrder()
{
    const QStringList classic{".avi", ".div", ".divx", ".mpg", ".mpeg", ".m4v", ".wmv", ".asf", ".mkv", ".mov"};
    QCOMPARE(videoExtensions(), classic);
    QCOMPARE(videoExtensions(false), classic);
    // The newer ones after the classic set, each once (.m4v is in both).
    const QStringList newer{".mp4", ".webm", ".ts",  ".mts", ".m2ts", ".flv", ".f4v", ".ogv",
                            ".3gp", ".3g2",  ".vob", ".mxf", ".mpv",  ".dv",  ".rm",  ".rmvb"};
    // Ten plus sixteen gives 26 entries, the classic set first.
    QCOMPARE(videoExtensions(true), classic + newer);
}

// The Add Video dialog's filter: the usual text as it always read, and with
// all formats every extension in the first group plus a group of the newer.
void TestFileTexts::videoFileDialogFilter_data()
{
    QTest::addColumn<bool>("allFormats");
    QTest::addColumn<QString>("expected");
    // The per-family groups are the same in both rows; only the first group and the tail differ.
    const QString families =
        QStringLiteral("AVI Files (*.avi);;DivX Files (*.div *.divx);;MPEG Files (*.mpg *.mpeg *.m4v);;"
                       "Windows Media Video (*.wmv *.asf);;Matroska Files (*.mkv);;QuickTime Files (*.mov)");
    const QString newer = QStringLiteral(
        "*.mp4 *.webm *.ts *.mts *.m2ts *.flv *.f4v *.ogv *.3gp *.3g2 *.vob *.mxf *.mpv *.dv *.rm *.rmvb");
    QTest::newRow("classic") << false
                             << QStringLiteral(
                                    "Video Files (*.avi *.div *.divx *.mpg *.mpeg *.m4v *.wmv *.asf *.mkv *.mov);;")
                                    + families;
    // With all formats the newer patterns go inside the first group and again as a last group of
    // their own.
    QTest::newRow("all formats") << true
                                 << QStringLiteral(
                                        "Video Files (*.avi *.div *.divx *.mpg *.mpeg *.m4v *.wmv *.asf *.mkv *.mov ")
                                        + newer + QStringLiteral(");;") + families
                                        + QStringLiteral(";;Other Video Files (") + newer + QStringLiteral(")");
}

void TestFileTexts::videoFileDialogFilter()
{
    QFETCH(bool, allFormats);
    QFETCH(QString, expected);
    QCOMPARE(::videoFileDialogFilter(allFormats), expected);
    // Every accepted extension is offered by the first group.
    const QString first = expected.section(QStringLiteral(";;"), 0, 0);
    for (const QString &ext : videoExtensions(allFormats))
        QVERIFY2(first.contains(QLatin1Char('*') + ext + QLatin1Char(' '))
                     || first.contains(QLatin1Char('*') + ext + QLatin1Char(')')),
                 qPrintable(ext));
}

void TestFileTexts::fileSizeOf()
{
    const QString dir = QsTest::scratchDir();
    const QString path = dir + QStringLiteral("/size \u00e9 test.bin");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(QByteArray(12345, 'x')), qint64(12345));
    }
    // The inner scope closed the file, so all 12345 bytes are on disk before the size is read.
    QCOMPARE(::fileSizeOf(path), qint64(12345));

    const QString empty = dir + QStringLiteral("/empty.bin");
    {
        QFile f(empty);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(::fileSizeOf(empty), qint64(0));

    // A sparse file beyond 4 GiB checks the 64-bit path without writing data.
    const QString big = dir + QStringLiteral("/big.bin");
    {
        QFile f(big);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 5 GiB plus 7 is 5368709127 bytes, beyond any 32-bit size.
        QVERIFY(f.resize(Q_INT64_C(5) * 1024 * 1024 * 1024 + 7));
    }
    QCOMPARE(::fileSizeOf(big), Q_INT64_C(5) * 1024 * 1024 * 1024 + 7);
    // Removed at once so the big file does not stay in the scratch folder.
    QFile::remove(big);

    // A missing file and an empty path both give -1.
    QCOMPARE(::fileSizeOf(dir + QStringLiteral("/does-not-exist")), qint64(-1));
    QCOMPARE(::fileSizeOf(QString()), qint64(-1));
}

void TestFileTexts::sizeToText_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << qint64(0) << "0 bytes";
    QTest::newRow("one") << qint64(1) << "1 bytes";
    QTest::newRow("1024 stays bytes") << qint64(1024) << "1024 bytes";
    // Units change only above 1024; 1025/1024 is 1.00098, which rounds to 1 and drops its
    // decimals.
    QTest::newRow("1025") << qint64(1025) << "1 KB";
    QTest::newRow("1536") << qint64(1536) << "1.5 KB";
    // 1290/1024 is 1.2598, shown to two decimals as 1.26.
    QTest::newRow("two decimals") << qint64(1024 + 256 + 10) << "1.26 KB";
    // 1152/1024 is exactly 1.125, which rounds up to 1.13.
    QTest::newRow("half rounds away from zero") << qint64(1152) << "1.13 KB";
    // 1703936/1048576 is exactly 1.625, which rounds up to 1.63.
    QTest::newRow("half rounds away, MB") << qint64(1048576 + 655360) << "1.63 MB";
    QTest::newRow("1048576 stays KB") << qint64(1048576) << "1024 KB";
    QTest::newRow("3.25 MB") << qint64(1048576 * 3 + 262144) << "3.25 MB";
    QTest::newRow("1073741824 stays MB") << qint64(1073741824) << "1024 MB";
    QTest::newRow("1073741825") << qint64(1073741825) << "1 GB";
    // 2147482648/1073741824 is 1.9999991, which rounds to 2 and drops its decimals.
    QTest::newRow("rounds up to whole") << qint64(1073741824LL * 2 - 1000) << "2 GB";
    // Gigabytes is the largest unit, so 1 TiB shows as 1024 GB, with no thousands separator.
    QTest::newRow("no group separator") << Q_INT64_C(1099511627776) << "1024 GB";
    // A negative size stays in bytes.
    QTest::newRow("unreadable") << qint64(-1) << "-1 bytes";
}

void TestFileTexts::sizeToText()
{
    QFETCH(qint64, size);
    QFETCH(QString, expected);
    // A default-constructed QLocale copies the current default, so it can be put back.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString text = ::sizeToText(size);
    QLocale::setDefault(saved);
    QCOMPARE(text, expected);
}

void TestFileTexts::sizeToTextUsesLocaleSeparator()
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString kb = ::sizeToText(1536);
    // 1 TiB plus a quarter GiB is 1024.25 GB.
    const QString gb = ::sizeToText(Q_INT64_C(1099511627776) + Q_INT64_C(1073741824) / 4);
    // Only the separator follows the locale: digits and sign stay ASCII.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QString arabic = ::sizeToText(1536);
    const QString arabicBytes = ::sizeToText(-1);
    QLocale::setDefault(saved);
    QCOMPARE(kb, QStringLiteral("1,5 KB"));
    QCOMPARE(gb, QStringLiteral("1024,25 GB"));
    // The Egyptian Arabic decimal separator comes through while the digits stay ASCII.
    QCOMPARE(arabic, QStringLiteral("1\u066b5 KB"));
    QCOMPARE(arabicBytes, QStringLiteral("-1 bytes"));
}

void TestFileTexts::stripExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "movie.mkv"
                           << "movie";
    QTest::newRow("two dots") << "my.movie.mkv"
                              << "my.movie";
    QTest::newRow("no dot") << "movie"
                            << "movie";
    // A trailing dot goes too, leaving the bare name.
    QTest::newRow("trailing dot") << "movie."
                                  << "movie";
    // A dot in the folder part is no extension, so nothing is removed.
    QTest::newRow("dot in folder") << "/a.b/movie"
                                   << "/a.b/movie";
    QTest::newRow("path kept") << "/a.b/movie.avi"
                               << "/a.b/movie";
    QTest::newRow("blanks") << "a b c.mov"
                            << "a b c";
    QTest::newRow("non-ascii") << QStringLiteral("\u65e5\u672c.mp4") << QStringLiteral("\u65e5\u672c");
    QTest::newRow("empty") << ""
                           << "";
}

void TestFileTexts::stripExtension()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(::stripExtension(name), expected);
}

void TestFileTexts::formatDuration_data()
{
    QTest::addColumn<bool>("withMs");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << false << qint64(0) << "00:00:00";
    // 3723000 ms is 1 h, 2 min and 3 s.
    QTest::newRow("1h2m3s") << false << qint64(3723000) << "01:02:03";
    // 3599999 ms drops its 999 ms instead of rounding up to the hour.
    QTest::newRow("just under an hour") << false << qint64(3599999) << "00:59:59";
    // 90061000 ms is one day of 86400000 plus 3661000, so the day count is put in front, unpadded.
    QTest::newRow("a day and more") << false << qint64(90061000) << "1:01:01:01";
    // Negative values show as zero, with or without milliseconds.
    QTest::newRow("none") << false << qint64(-1) << "00:00:00";
    QTest::newRow("none with ms") << true << qint64(-1) << "00:00:00.000";
    QTest::newRow("far negative") << false << qint64(-61000) << "00:00:00";
    QTest::newRow("with ms") << true << qint64(3723456) << "01:02:03.456";
    QTest::newRow("ms padded") << true << qint64(5007) << "00:00:05.007";
    QTest::newRow("23:59:59") << false << qint64(86399000) << "23:59:59";
    QTest::newRow("exactly a day") << false << qint64(86400000) << "1:00:00:00";
    // 8640000000123 ms is 100000 days and 123 ms, more than 32 bits can hold.
    QTest::newRow("beyond 32 bits") << true << Q_INT64_C(8640000000123) << "100000:00:00:00.123";
}

void TestFileTexts::formatDuration()
{
    QFETCH(bool, withMs);
    QFETCH(qint64, ms);
    QFETCH(QString, expected);
    QCOMPARE(::formatDuration(withMs, ms), expected);
}

void TestFileTexts::formatDurationFromManyThreads()
{
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&wrong, t] {
            for (int i = 0; i < 5000; ++i) {
                // Thread t uses hour t, i seconds and t milliseconds: t=2, i=75 gives 7275002 ms,
                // expected as 02:01:15.002.
                const qint64 ms = qint64(t) * 3600000 + qint64(i) * 1000 + t;
                const QString expected = QString::asprintf("%.2d:%.2d:%.2d.%.3d", t, (i / 60) % 60, i % 60, t);
                // Only the first 3600 seconds are checked; beyond that the expected text's minutes
                // wrap while its hour stays at t.
                if (i < 3600 && ::formatDuration(true, ms) != expected)
                    ++wrong;
            }
        });
    }
    for (auto &th : threads)
        th.join();
    // Each wrong result was counted atomically from its own thread; none may occur.
    QCOMPARE(wrong.load(), 0);
}

QS_TEST_GUILESS_MAIN(TestFileTexts)
#include "tst_filetexts.moc"
