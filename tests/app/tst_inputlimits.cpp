// What one video can make the program spend, through the program: a huge
// key frame for the cover (decoded at a fraction of its size, the program's
// peak memory read back from the kernel), and a subtitle track of many cues
// for the lyrics (the tag capped, the .lrc whole).

#include "batch/lyricsstep.h"
#include "programfixture.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// The attached picture's size and every tag (lower-case keys) of a file.
struct Facts
{
    QSize cover;
    QHash<QString, QString> tags;
};

Facts factsOf(const QString &path)
{
    Facts facts;
    AVFormatContext *ctx = nullptr;
    if (avformat_open_input(&ctx, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return facts;
    if (avformat_find_stream_info(ctx, nullptr) >= 0) {
        const auto take = [&facts](const AVDictionary *d) {
            const AVDictionaryEntry *e = nullptr;
            while ((e = av_dict_get(d, "", e, AV_DICT_IGNORE_SUFFIX)))
                facts.tags.insert(QString::fromUtf8(e->key).toLower(), QString::fromUtf8(e->value));
        };
        take(ctx->metadata);
        for (unsigned i = 0; i < ctx->nb_streams; ++i) {
            const AVStream *st = ctx->streams[i];
            take(st->metadata);
            if (st->disposition & AV_DISPOSITION_ATTACHED_PIC)
                facts.cover = QSize(st->codecpar->width, st->codecpar->height);
        }
    }
    avformat_close_input(&ctx);
    return facts;
}

// A subtitle track of `count` one-line cues, 50 ms apart, as SubRip.
QByteArray subRip(int count)
{
    const auto at = [](qint64 ms) {
        return QStringLiteral("%1:%2:%3,%4")
            .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
            .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
            .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
            .arg(ms % 1000, 3, 10, QLatin1Char('0'));
    };
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("%1\n%2 --> %3\nline %4 of the song\n\n")
                    .arg(i + 1)
                    .arg(at(i * 50), at(i * 50 + 40))
                    .arg(i)
                    .toUtf8();
    return text;
}

} // namespace

class TestInputLimits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void hugeCoverFrame_data();
    void hugeCoverFrame();
    void manyCues_data();
    void manyCues();

private:
    QsTest::ProgramFixture m_program;
    QString m_out;
};

void TestInputLimits::initTestCase()
{
    QVERIFY2(QFileInfo(m_program.executable()).isExecutable(), qPrintable(m_program.executable()));
    QVERIFY2(QFileInfo(QStringLiteral("/usr/bin/time")).isExecutable(), "GNU time (package time) is needed");
}

void TestInputLimits::init()
{
    m_program.newCase();
    m_out = m_program.folder(QStringLiteral("out"));
    m_program.writeSettings(m_out);
}

void TestInputLimits::hugeCoverFrame_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QSize>("cover");
    // One key frame of 16000x16000 pixels in 2 MB: decoded whole it takes
    // 390 MB; at an eighth of its size, 6 MB.
    QTest::newRow("16000x16000 MJPEG key frame, mp3") << "16000x16000"
                                                      << "mp3" << QSize(600, 600);
}

void TestInputLimits::hugeCoverFrame()
{
    QFETCH(QString, size);
    QFETCH(QString, format);
    QFETCH(QSize, cover);
    const QString input = QsTest::media(QStringLiteral("huge-frame-%1.mkv").arg(size),
                                        {"-f", "lavfi", "-i",
                                         QStringLiteral("testsrc2=size=%1:rate=1:duration=1,format=yuvj420p").arg(size),
                                         "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050:duration=1", "-c:v",
                                         "mjpeg", "-q:v", "31", "-c:a", "mp2"});
    QVERIFY(!input.isEmpty());
    // GNU time reports the program's peak resident size (its VmHWM when it
    // ended, and no more than that of any child it waited for).
    const QsTest::ProgramRun run =
        QsTest::runProgram(QStringLiteral("/usr/bin/time"),
                           {QStringLiteral("-f"), QStringLiteral("peak-kb %M"), m_program.executable(),
                            QStringLiteral("-a"), QStringLiteral("-f"), format, input},
                           m_program.environment(), 300000);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.out + run.err));
    const QRegularExpressionMatch peak = QRegularExpression(QStringLiteral("peak-kb (\\d+)")).match(run.err);
    QVERIFY2(peak.hasMatch(), qPrintable(run.err));
    const qint64 peakMb = peak.captured(1).toLongLong() / 1024;
    qInfo("peak resident size: %lld MB", peakMb);
    QVERIFY2(peakMb < 200, qPrintable(QString::number(peakMb)));
    const Facts facts = factsOf(m_out + QStringLiteral("/huge-frame-%1.").arg(size) + format);
    QCOMPARE(facts.cover, cover);
}

void TestInputLimits::manyCues_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("key");
    QTest::newRow("flac") << "flac"
                          << "lyrics";
    // An ID3 USLT frame reads back as "lyrics-<language>".
    QTest::newRow("mp3") << "mp3"
                         << "lyrics-und";
}

void TestInputLimits::manyCues()
{
    QFETCH(QString, format);
    QFETCH(QString, key);
    // Well over the tag's limit: about 105 KB of text.
    constexpr int Cues = 5000;
    const QString srt = QsTest::scratchDir() + QStringLiteral("/many-cues.srt");
    if (!QFileInfo::exists(srt))
        QsTest::writeFile(srt, subRip(Cues));
    const QString input = QsTest::media(QStringLiteral("many-cues.mkv"),
                                        {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000:duration=251", "-i",
                                         srt, "-map", "0:a", "-map", "1:s", "-c:a", "mp2", "-c:s", "srt"});
    QVERIFY(!input.isEmpty());
    const QsTest::ProgramRun run =
        m_program.run({QStringLiteral("-a"), QStringLiteral("--lyrics"), QStringLiteral("-f"), format, input}, 300000);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.out + run.err));

    // The .lrc holds every cue.
    QFile lrc(m_out + QStringLiteral("/many-cues.lrc"));
    QVERIFY(lrc.open(QIODevice::ReadOnly));
    const QByteArray lines = lrc.readAll();
    QCOMPARE(int(lines.count("of the song\n")), Cues);
    QVERIFY(lines.contains("]line 4999 of the song\n"));

    // The tag: whole lines from the first, up to the limit.
    const QString tag = factsOf(m_out + QStringLiteral("/many-cues.") + format).tags.value(key);
    const qsizetype bytes = tag.toUtf8().size();
    QVERIFY2(bytes <= LyricsStep::MaxTagBytes && bytes > LyricsStep::MaxTagBytes - 100,
             qPrintable(QString::number(bytes)));
    QVERIFY(tag.startsWith(QStringLiteral("line 0 of the song\nline 1 of the song\n")));
    QVERIFY2(QRegularExpression(QStringLiteral("\\nline \\d+ of the song$")).match(tag).hasMatch(),
             qPrintable(tag.right(80)));
}

QS_TEST_GUILESS_MAIN(TestInputLimits)
#include "tst_inputlimits.moc"
