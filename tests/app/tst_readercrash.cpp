// A video that makes the media reader crash costs its own row only. The
// test runs with a preloaded library (readercrashshim.c) that faults in
// FFmpeg's avformat_open_input (or aborts) when the file's name holds a
// marker, in every process but ffmpeg: the program, its reading helpers and
// this test itself. The batch and the watcher go on with the other videos and report
// the crashed one as a failed video; the window's intake lists it as failed
// and the window lives on. Reading in this process (the test's window) or in
// the program instead of a helper would end the process with SIGSEGV.
#include "programfixture.h"
#include "testsupport.h"
#include "windowparts.h"

#include "engine/reason.h"
#include "list/conversionlistmodel.h"
#include "listview/conversionlist.h"
#include "media/mediareader.h"
#include "media/outputcheck.h"
#include "window/intakecontroller.h"
#include "window/mainwindow.h"
#include "window/propertieswindow.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTreeWidget>
#include <QtTest>

#include <csignal>

using QsTest::filesIn;

namespace {

// The names the preloaded library faults on, or aborts on.
constexpr char Marker[] = "crash-the-reader";
constexpr char AbortMarker[] = "abort-the-reader";
constexpr int Patience = 180000;

// The JSON record of `input` among the report's lines.
QJsonObject recordOf(const QString &report, const QString &input)
{
    for (const QString &line : report.split(u'\n', Qt::SkipEmptyParts)) {
        const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
        if (o.value(QStringLiteral("input")).toString() == input)
            return o;
    }
    return {};
}

} // namespace

class TestReaderCrash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void batchGoesOn_data();
    void batchGoesOn();
    void watcherGoesOnAndSurvivesARestart();
    void windowIntakeListsTheVideoAsFailed();

private:
    // Three copies of the clip in `folder`; the second one's name holds the
    // marker, or with `inTitle` its title tag (which can name its output).
    QStringList threeVideos(const QString &folder, bool inTitle = false,
                            const QString &marker = QLatin1String(Marker)) const;

    QsTest::ProgramFixture m_program;
    QString m_clip;
    QString m_titledClip;
};

void TestReaderCrash::initTestCase()
{
    QVERIFY2(QFileInfo(m_program.executable()).isExecutable(), qPrintable(m_program.executable()));
    QVERIFY2(qEnvironmentVariable("LD_PRELOAD").contains(QLatin1String("readercrashshim")),
             "the test runs with the crash library preloaded");
    m_clip =
        QsTest::media(QStringLiteral("readercrash-tiny.mkv"),
                      {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=10:duration=1", "-f", "lavfi", "-i",
                       "sine=frequency=440:sample_rate=22050:duration=1", "-c:v", "mpeg4", "-c:a", "mp2", "-shortest"});
    QVERIFY(!m_clip.isEmpty());
    m_titledClip = QsTest::media(QStringLiteral("readercrash-titled.mkv"),
                                 {"-i", m_clip, "-c", "copy", "-metadata", QStringLiteral("title=b-%1").arg(Marker)});
    QVERIFY(!m_titledClip.isEmpty());
}

void TestReaderCrash::init()
{
    m_program.newCase();
}

QStringList TestReaderCrash::threeVideos(const QString &folder, bool inTitle, const QString &marker) const
{
    const QString marked = inTitle ? QStringLiteral("b.mkv") : QStringLiteral("b-%1.mkv").arg(marker);
    QStringList videos;
    for (const QString &name : {QStringLiteral("a.mkv"), marked, QStringLiteral("c.mkv")}) {
        const QString path = folder + u'/' + name;
        if (!QFile::copy(name == marked && inTitle ? m_titledClip : m_clip, path))
            return {};
        videos << path;
    }
    return videos;
}

void TestReaderCrash::batchGoesOn_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("inTitle");
    QTest::addColumn<QString>("marker");
    // The probe that takes the video in crashes, or aborts.
    QTest::newRow("reading the video") << QStringList() << QStringLiteral("mp3") << false << QString(Marker);
    QTest::newRow("an abort reading it") << QStringList() << QStringLiteral("mp3") << false << QString(AbortMarker);
    // Its output is named after its title, which holds the marker: the check
    // of the finished file crashes, on the job's side (FLAC's sample
    // comparison would follow).
    QTest::newRow("checking its output") << QStringList{QStringLiteral("--name"), QStringLiteral("{title}")}
                                         << QStringLiteral("flac") << true << QString(Marker);
}

void TestReaderCrash::batchGoesOn()
{
    QFETCH(QStringList, options);
    QFETCH(QString, format);
    QFETCH(bool, inTitle);
    QFETCH(QString, marker);
    const QString in = m_program.folder(QStringLiteral("in"));
    const QString out = m_program.folder(QStringLiteral("out"));
    const QStringList videos = threeVideos(in, inTitle, marker);
    QCOMPARE(videos.size(), 3);
    const QString crashing = videos.at(1);

    const QsTest::ProgramRun run =
        m_program.run(QStringList{QStringLiteral("-a"), QStringLiteral("--no-config"), QStringLiteral("--json"),
                                  QStringLiteral("-f"), format, QStringLiteral("-o"), out}
                          << options << in,
                      Patience);
    QVERIFY2(run.finished, qPrintable(run.err));
    const QString reason = Reason(ReasonKind::ReaderCrashed).english();
    // A failed video, as any other: exit code 2, its line and its record.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(QStringLiteral("Failed: %1: %2").arg(crashing, reason)), qPrintable(run.err));
    const QJsonObject record = recordOf(run.out, crashing);
    QCOMPARE(record.value(QStringLiteral("status")).toString(), QStringLiteral("failed"));
    QCOMPARE(record.value(QStringLiteral("reason")).toString(), reason);
    QCOMPARE(record.value(QStringLiteral("failure")).toString(), QStringLiteral("permanent"));
    // The others are converted whole.
    for (const QString &video : {videos.at(0), videos.at(2)}) {
        QCOMPARE(recordOf(run.out, video).value(QStringLiteral("status")).toString(), QStringLiteral("done"));
        const QString output = out + u'/' + QFileInfo(video).completeBaseName() + u'.' + format;
        QVERIFY2(audioTrackSeconds(output, 0) > 0.5, qPrintable(output));
    }
    QVERIFY2(run.out.contains(QStringLiteral("\"converted\":2")), qPrintable(run.out));
    // Nothing of the failed one is left behind.
    const QStringList left = filesIn(out);
    QCOMPARE(left.size(), 2);
    for (const QString &name : left)
        QVERIFY2(!name.contains(QLatin1String(Marker)), qPrintable(name));
}

void TestReaderCrash::watcherGoesOnAndSurvivesARestart()
{
    const QString in = m_program.folder(QStringLiteral("in"));
    const QString out = m_program.folder(QStringLiteral("out"));
    m_program.writeSettings(out);
    const QStringList videos = threeVideos(in);
    QCOMPARE(videos.size(), 3);
    const QString crashing = videos.at(1);
    const QString failed = QStringLiteral("Failed: %1: %2").arg(crashing, Reason(ReasonKind::ReaderCrashed).english());
    const QStringList args{QStringLiteral("--watch"), QStringLiteral("--settle"), QStringLiteral("1"),
                           QStringLiteral("-f"),      QStringLiteral("wav"),      in};

    // Reads what the watcher prints until `ready` holds or it ends.
    const auto waitFor = [](QProcess &p, QString &outText, QString &errText, const std::function<bool()> &ready) {
        QDeadlineTimer deadline(Patience);
        for (;;) {
            outText += QString::fromLocal8Bit(p.readAllStandardOutput());
            errText += QString::fromLocal8Bit(p.readAllStandardError());
            if (ready())
                return true;
            if (deadline.hasExpired() || p.state() == QProcess::NotRunning)
                return false;
            p.waitForReadyRead(100);
        }
    };
    const auto stop = [](QProcess &p) {
        QsTest::signalProcess(p.processId(), SIGTERM);
        return p.waitForFinished(Patience) && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };

    {
        QProcess watcher;
        QVERIFY(m_program.start(watcher, args));
        QString outText, errText;
        QVERIFY2(waitFor(watcher, outText, errText,
                         [&] { return outText.count(QStringLiteral("Done: ")) == 2 && errText.contains(failed); }),
                 qPrintable(outText + errText));
        QVERIFY(outText.contains(QStringLiteral("Done: %1 -> ").arg(videos.at(0))));
        QVERIFY(outText.contains(QStringLiteral("Done: %1 -> ").arg(videos.at(2))));
        QCOMPARE(stop(watcher), 2); // a bad video while watching
    }
    {
        // The next start finds the failure recorded: the video is left
        // alone, the watcher keeps watching.
        QProcess watcher;
        QVERIFY(m_program.start(watcher, args));
        QString outText, errText;
        QVERIFY2(waitFor(watcher, outText, errText,
                         [&] { return errText.contains(QStringLiteral("free-quillstone: watching ")); }),
                 qPrintable(outText + errText));
        QDeadlineTimer settle(3000);
        while (!settle.hasExpired() && watcher.state() == QProcess::Running)
            watcher.waitForReadyRead(100);
        QCOMPARE(watcher.state(), QProcess::Running);
        errText += QString::fromLocal8Bit(watcher.readAllStandardError());
        QVERIFY2(!errText.contains(failed), qPrintable(errText));
        QCOMPARE(stop(watcher), 0);
    }
    QCOMPARE(filesIn(out).size(), 2);
}

void TestReaderCrash::windowIntakeListsTheVideoAsFailed()
{
    const QString in = m_program.folder(QStringLiteral("in"));
    const QStringList videos = threeVideos(in);
    QCOMPARE(videos.size(), 3);
    // The window of this process reads through the program's helpers, as
    // the program does.
    MediaReader::useHelper(m_program.executable(), {QStringLiteral("--read-media")});
    {
        MainWindow w(videos);
        w.show();
        QTRY_VERIFY_WITH_TIMEOUT(!w.isBusy(), Patience);
        ConversionListModel *model = parts(w).conversionList()->fileModel();
        QCOMPARE(model->count(), 3);
        QCOMPARE(model->fileName(1), videos.at(1));
        QCOMPARE(model->state(1), RowState::Failed);
        QCOMPARE(model->statusDetail(1).kind(), ReasonKind::ReaderCrashed);
        for (int r : {0, 2}) {
            QCOMPARE(model->state(r), RowState::Ready);
            QVERIFY(model->row(r).hasAudio);
        }
        QVERIFY(w.isVisible());
        // Its properties are read the same way: nothing to show.
        FileProperties::PropertiesWindow properties(&w);
        properties.setFileName(videos.at(1));
        QCOMPARE(properties.list()->topLevelItemCount(), 0);
        properties.setFileName(videos.at(0));
        QVERIFY(properties.list()->topLevelItemCount() > 0);
        // The window takes more in afterwards.
        const QString more = in + QStringLiteral("/d.mkv");
        QVERIFY(QFile::copy(m_clip, more));
        parts(w).intake()->pendingFiles = {more};
        parts(w).intake()->start();
        QTRY_COMPARE_WITH_TIMEOUT(model->count(), 4, Patience);
        QCOMPARE(model->state(3), RowState::Ready);
    }
    MediaReader::useHelper(QString(), {});
}

QS_TEST_MAIN(TestReaderCrash)
#include "tst_readercrash.moc"
