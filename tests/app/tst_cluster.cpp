// The cluster recipe for a shared disk (docs/cluster.md), run here with GNU
// parallel: several workers of the real program writing into one folder and
// one report, with inputs of the same name from different folders.
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

using QsTest::filesIn;
using QsTest::readAll;

class TestCluster : public QObject
{
    Q_OBJECT

private slots:
    void parallelWorkersShareAFolderAndAReport();
};

void TestCluster::parallelWorkersShareAFolderAndAReport()
{
    const QString parallel = QStandardPaths::findExecutable(QStringLiteral("parallel"));
    if (parallel.isEmpty())
        QSKIP("GNU parallel is not installed (apt-get install parallel)");
    // QS_BUILD_DIR names the build folder that holds the program under test.
    const QString program = qEnvironmentVariable("QS_BUILD_DIR") + QStringLiteral("/free-quillstone");
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
    // One clip is copied to six paths, so "clip.mkv" appears three times and "two.mkv" twice under
    // different folders.
    const QString clip = QsTest::videoWithAudio(1.0);
    QVERIFY(!clip.isEmpty());

    QTemporaryDir tmp;
    const QString out = tmp.filePath(QStringLiteral("audio"));
    // The report lies inside the output folder, so it is taken out of the listing before the final
    // comparison.
    const QString report = out + QStringLiteral("/report.jsonl");
    QStringList inputs;
    for (const char *name : {"a/clip.mkv", "b/clip.mkv", "c/clip.mkv", "a/two.mkv", "b/two.mkv", "c/three.mkv"}) {
        const QString path = tmp.filePath(QStringLiteral("videos/") + QLatin1String(name));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(QFile::copy(clip, path));
        inputs << path;
    }
    // PARALLEL_HOME points here, keeping parallel's own state files inside the temporary folder.
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("parallel"))));

    // As in the manual: two workers at once, three videos each, one output
    // folder that the first worker makes, one report.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removes the display variables so the workers run with no display to reach.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("PARALLEL_HOME"), tmp.filePath(QStringLiteral("parallel")));
    p.setProcessEnvironment(env);
    // "-j2" runs two jobs at a time and "-N3" gives each job three inputs, so six inputs make two
    // workers. "--will-cite" turns off parallel's citation notice.
    p.start(parallel, QStringList{QStringLiteral("--will-cite"), QStringLiteral("-j2"), QStringLiteral("-N3"),
                       QStringLiteral("--joblog"), tmp.filePath(QStringLiteral("jobs.log")), program,
                       QStringLiteral("-a"), QStringLiteral("--no-config"), QStringLiteral("-q"),
                       QStringLiteral("-f"), QStringLiteral("mp3"), QStringLiteral("-o"), out,
                       QStringLiteral("--on-exists"), QStringLiteral("rename"), QStringLiteral("--report"), report,
                       QStringLiteral(":::")} + inputs);
    QVERIFY(p.waitForStarted());
    // Closes parallel's standard input so nothing waits on it.
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished(300000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());

    // Every input once, each with an output of its own that is there.
    QSet<QString> seen;
    QStringList outputs;
    int summaries = 0;
    int converted = 0;
    // The report is one JSON object per line; blank lines are skipped.
    for (const QByteArray &line : readAll(report).split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(line, &error).object();
        QVERIFY2(error.error == QJsonParseError::NoError, line.constData());
        // Each worker adds one summary line, so two summaries are expected, whose "converted"
        // counts add up to six.
        if (o.contains(QStringLiteral("summary"))) {
            ++summaries;
            converted += o.value(QStringLiteral("summary")).toObject().value(QStringLiteral("converted")).toInt();
            QCOMPARE(o.value(QStringLiteral("exit_code")).toInt(), 0);
            continue;
        }
        QCOMPARE(o.value(QStringLiteral("status")).toString(), QStringLiteral("done"));
        const QString input = o.value(QStringLiteral("input")).toString();
        QVERIFY2(!seen.contains(input), qPrintable(input));
        seen.insert(input);
        const QJsonArray files = o.value(QStringLiteral("outputs")).toArray();
        // Each input has exactly one output file, directly inside the shared folder.
        QCOMPARE(files.size(), 1);
        outputs << QFileInfo(files.first().toString()).fileName();
        QCOMPARE(QFileInfo(files.first().toString()).path(), out);
    }
    QCOMPARE(seen, QSet<QString>(inputs.begin(), inputs.end()));
    QCOMPARE(summaries, 2);
    QCOMPARE(converted, 6);
    outputs.sort();
    // Clashing names get " (2)" and " (3)" from --on-exists rename, whichever worker wrote first.
    QCOMPARE(outputs, (QStringList{"clip (2).mp3", "clip (3).mp3", "clip.mp3", "three.mp3", "two (2).mp3", "two.mp3"}));
    QStringList present = filesIn(out);
    present.removeAll(QStringLiteral("report.jsonl"));
    // What is on disk matches what the report lists, with no extra file.
    QCOMPARE(present, outputs);
}

QS_TEST_GUILESS_MAIN(TestCluster)
#include "tst_cluster.moc"
