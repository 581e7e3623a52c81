// The automatic mode as one worker among many: inputs from a list, a JSON
// report, exit codes that tell whether a retry helps, no home, a dry run;
// and the cluster recipe for a shared disk (docs/cluster.md) run with GNU
// parallel. The real program throughout.
#include "engine/terminaltext.h"
#include "programfixture.h"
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

#include <csignal>

using QsTest::filesIn;
using QsTest::readAll;
using QsTest::writeFile;

namespace {

using Run = QsTest::ProgramRun;

// Each line of `text` as a JSON object; an empty list when one is not.
QList<QJsonObject> jsonLines(const QByteArray &text)
{
    // Splits on '\n' and skips empty pieces, so a trailing newline adds no entry; every other
    // piece must parse as a JSON object.
    QList<QJsonObject> objects;
    for (const QByteArray &line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument d = QJsonDocument::fromJson(line, &error);
        // One bad line empties the whole result, so a caller's size check fails rather than
        // quietly counting only the lines that parsed.
        if (error.error != QJsonParseError::NoError || !d.isObject())
            return {};
        objects << d.object();
    }
    return objects;
}

} // namespace

// Qt Test calls initTestCase once, then init before every test slot, so each case starts with
// fresh in and out folders and stored settings that point at out.
class TestWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // Each _data slot adds rows, and Qt Test runs the slot of the same name once per row, with
    // QFETCH reading that row's columns.
    void filesFromStandardInput_data();
    void filesFromStandardInput();
    void jsonReportStaysValid();
    void encoderFailuresAreClassified_data();
    void encoderFailuresAreClassified();
    void outputFailuresAreClassified_data();
    void outputFailuresAreClassified();
    void noConfigNeedsNoHome();
    void dryRunWritesNothing();
    void interruptedRunReportsWhatIsLeft();
    void parallelWorkersShareAFolderAndAReport();

private:
    // A null env means the fixture's own environment; input is written to the program's standard
    // input; the default timeout is two minutes.
    Run run(const QStringList &args, int timeoutMs = 120000, const QProcessEnvironment *env = nullptr,
            const QByteArray &input = QByteArray());
    // Copies fixture to name under m_in and gives the new path, or an empty string when the copy
    // fails.
    QString copyInput(const QString &fixture, const QString &name);

    // Owns the per-case folders and the settings file, and launches the program under test.
    QsTest::ProgramFixture m_program;
    QString m_av; // video with sound
    QString m_in;
    QString m_out;
};

void TestWorker::initTestCase()
{
    QVERIFY2(QFileInfo(m_program.executable()).isExecutable(), qPrintable(m_program.executable()));
    // The clip is two seconds long; the JSON checks below ask for source and output lengths above
    // 1.5 seconds, which leaves room for rounding.
    m_av = QsTest::videoWithAudio(2.0);
    QVERIFY(!m_av.isEmpty());
}

void TestWorker::init()
{
    m_program.newCase();
    m_in = m_program.folder(QStringLiteral("in"));
    m_out = m_program.folder(QStringLiteral("out"));
    // Stored settings send output to m_out, so runs without -o land there; noConfigNeedsNoHome
    // relies on this to show that --no-config ignores them.
    m_program.writeSettings(m_out);
}

Run TestWorker::run(const QStringList &args, int timeoutMs, const QProcessEnvironment *env, const QByteArray &input)
{
    // No display of any kind, as on a compute node.
    return m_program.run(args, env ? *env : m_program.environment(), timeoutMs, input);
}

QString TestWorker::copyInput(const QString &fixture, const QString &name)
{
    // The name may hold a subfolder, as in "folder/b.mkv", so the parent is made first.
    const QString path = m_in + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).path());
    // QFile::copy does not overwrite an existing file, so any old copy is removed before copying.
    QFile::remove(path);
    return QFile::copy(fixture, path) ? path : QString();
}

void TestWorker::filesFromStandardInput_data()
{
    // Chooses the separator: NUL when true, CR LF when false.
    QTest::addColumn<bool>("null");

    QTest::newRow("lines") << false;
    QTest::newRow("NUL-separated") << true;
}

void TestWorker::filesFromStandardInput()
{
    // A list as find or a job scheduler writes it: a file named twice (once
    // by another spelling), a folder, empty entries and a CR line end.
    QFETCH(bool, null);
    // The list names a.mkv twice, once as "<in>/./a.mkv", and names the folder that holds b.mkv,
    // so exactly two outputs must result.
    const QString a = copyInput(m_av, QStringLiteral("a.mkv"));
    const QString b = copyInput(m_av, QStringLiteral("folder/b.mkv"));
    // In line mode the list is "a CR LF, CR LF, folder CR LF, ./a" with no final separator; in NUL
    // mode each entry, the last included, ends in a NUL.
    const QByteArray end = null ? QByteArray(1, '\0') : QByteArray("\r\n");
    const QByteArray list = QFile::encodeName(a) + end + end + QFile::encodeName(m_in + QStringLiteral("/folder")) + end
                            + QFile::encodeName(m_in + QStringLiteral("/./a.mkv")) + (null ? end : QByteArray());
    // "-" takes the list from standard input, which run receives as its fourth argument.
    QStringList args{QStringLiteral("-a"), QStringLiteral("--files-from"), QStringLiteral("-")};
    if (null)
        args << QStringLiteral("-0");
    const Run r = run(args, 120000, nullptr, list);
    QVERIFY(r.finished);
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    QCOMPARE(filesIn(m_out), (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.mp3")}));
    // Two conversions at once: either may end first.
    const QChar sep = null ? QChar(0) : QChar(u'\n');
    const QStringList records = r.out.split(sep, Qt::SkipEmptyParts);
    // Three records are two "Done" lines and the summary; a fourth would mean the second spelling
    // of a.mkv was converted again.
    QVERIFY2(records.size() == 3, qPrintable(r.out));
    QVERIFY2(records.contains(QStringLiteral("Done: %1 -> %2/b.mp3").arg(b, m_out)), qPrintable(r.out));
    QVERIFY2(records.contains(QStringLiteral("Done: %1 -> %2/a.mp3").arg(a, m_out)), qPrintable(r.out));
    // The summary ends in "\n" even in NUL mode, and comes last.
    QVERIFY2(r.out.endsWith(QStringLiteral("2 converted, 0 skipped, 0 failed\n")), qPrintable(r.out));
}

void TestWorker::jsonReportStaysValid()
{
    // Names with quotes, control characters and bytes that are not UTF-8
    // (from a list: no such file) must leave every line valid JSON.
    const QString odd = copyInput(m_av, QStringLiteral("q\"u\x01o\\te.mkv"));
    const QString garbage = m_in + QStringLiteral("/garbage.mkv");
    writeFile(garbage, QByteArray(4096, 'x'));
    // Built as raw bytes because these bytes are not valid UTF-8 and cannot pass through a QString
    // unchanged.
    const QByteArray invalid = QFile::encodeName(m_in) + "/\xff\xfe.mkv";
    const QString listPath = m_in + QStringLiteral("/list");
    // Two inputs come from the list and one from the command line: three result lines and a
    // summary.
    writeFile(listPath, invalid + '\n' + QFile::encodeName(garbage) + '\n');
    const QString report = m_program.path(QStringLiteral("report.jsonl"));
    // The report starts empty, so comparing it with standard output checks exactly this run's
    // lines.
    writeFile(report, QByteArray());

    const Run r = run({QStringLiteral("-a"), QStringLiteral("--json"), QStringLiteral("--report"), report,
                       QStringLiteral("--files-from"), listPath, odd});
    QVERIFY(r.finished);
    // Both failures are the permanent kind, which give exit code 2, as in
    // encoderFailuresAreClassified.
    QCOMPARE(r.exitCode, 2);
    const QByteArray out = r.out.toLocal8Bit();
    const QList<QJsonObject> lines = jsonLines(out);
    QVERIFY2(lines.size() == 4, out.constData());
    // The same lines go to the report.
    QCOMPARE(readAll(report), out);
    // The people's lines go to stderr.
    QVERIFY2(r.err.contains(QStringLiteral("Done: %1 -> ").arg(quotedForTerminal(odd))), qPrintable(r.err));

    // Results may come in any order, so they are keyed by status plus reason: "done" has no
    // reason, and a failure key reads like "failedno such file".
    QHash<QString, QJsonObject> byStatus;
    for (const QJsonObject &o : lines.mid(0, 3))
        byStatus.insert(o.value(QStringLiteral("status")).toString() + o.value(QStringLiteral("reason")).toString(), o);
    const QJsonObject done = byStatus.value(QStringLiteral("done"));
    QCOMPARE(done.value(QStringLiteral("input")).toString(), odd);
    // The output keeps every odd character of the input's name; only the extension changes.
    QCOMPARE(done.value(QStringLiteral("outputs")).toArray().first().toString(),
             m_out + QStringLiteral("/q\"u\x01o\\te.mp3"));
    QVERIFY(done.value(QStringLiteral("source_seconds")).toDouble() > 1.5);
    QVERIFY(done.value(QStringLiteral("output_seconds")).toDouble() > 1.5);
    QVERIFY(done.value(QStringLiteral("elapsed")).toDouble() > 0);
    const QJsonObject missing = byStatus.value(QStringLiteral("failedno such file"));
    // The name that is not UTF-8 comes back in input_b64 as the exact bytes from the list.
    QCOMPARE(QByteArray::fromBase64(missing.value(QStringLiteral("input_b64")).toString().toLatin1()), invalid);
    QCOMPARE(missing.value(QStringLiteral("failure")).toString(), QStringLiteral("permanent"));
    QCOMPARE(byStatus.value(QStringLiteral("failednot a readable video")).value(QStringLiteral("input")).toString(),
             garbage);

    // The last line carries the summary and the exit code beside it.
    const QJsonObject summary = lines.last().value(QStringLiteral("summary")).toObject();
    QCOMPARE(summary.value(QStringLiteral("converted")).toInt(), 1);
    QCOMPARE(summary.value(QStringLiteral("failed")).toInt(), 2);
    QCOMPARE(summary.value(QStringLiteral("skipped")).toInt(), 0);
    // Nothing was interrupted, so every input was started.
    QCOMPARE(summary.value(QStringLiteral("not_started")).toInt(), 0);
    QCOMPARE(lines.last().value(QStringLiteral("exit_code")).toInt(), 2);
}

void TestWorker::encoderFailuresAreClassified_data()
{
    QTest::addColumn<QByteArray>("script"); // what the stand-in ffmpeg does
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("failure");

    // The script prints a message and exits with status 1, which the program must classify as
    // permanent with exit code 2.
    QTest::newRow("the input is refused")
        << QByteArray("echo 'Invalid data found when processing input' >&2\nexit 1\n") << 2 << "permanent";
    // Here the shell kills itself with SIGKILL, so the encoder ends by a signal; that must count
    // as transient, with exit code 75.
    QTest::newRow("the encoder is killed")
        << QByteArray("echo 'about to die' >&2\nkill -KILL $$\n") << 75 << "transient";
}

void TestWorker::encoderFailuresAreClassified()
{
    // Whether a retry may help decides the exit code; the encoder's output
    // is kept for whoever looks into it.
    QFETCH(QByteArray, script);
    QFETCH(int, exitCode);
    QFETCH(QString, failure);
    // The temporary folder, and the script in it, are removed when the test returns.
    QTemporaryDir bin;
    // Named ffmpeg and put first on PATH below, so the program runs this script as its encoder.
    writeFile(bin.filePath(QStringLiteral("ffmpeg")), "#!/bin/sh\n" + script);
    // The owner needs the execute bit, or the shell could not run the script.
    QVERIFY(QFile::setPermissions(bin.filePath(QStringLiteral("ffmpeg")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment env = m_program.environment();
    env.insert(QStringLiteral("PATH"), bin.path() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    const QString clip = copyInput(m_av, QStringLiteral("clip.mkv"));
    // Each row gets its own log folder, named after the expected exit code, so the two rows never
    // share a log.
    const QString logs = m_program.path(QStringLiteral("logs/%1").arg(exitCode));

    const Run r =
        run({QStringLiteral("-a"), QStringLiteral("--json"), QStringLiteral("--log-dir"), logs, clip}, 60000, &env);
    QVERIFY(r.finished);
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.out + r.err));
    const QList<QJsonObject> lines = jsonLines(r.out.toLocal8Bit());
    // One failed row and the summary.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].value(QStringLiteral("status")).toString(), QStringLiteral("failed"));
    QCOMPARE(lines[0].value(QStringLiteral("failure")).toString(), failure);
    QCOMPARE(lines[1].value(QStringLiteral("exit_code")).toInt(), exitCode);
    const QByteArray log = readAll(logs + QStringLiteral("/clip.mkv.log"));
    // split('\'').value(1) is the text between the first two single quotes, e.g. "Invalid data
    // found when processing input", so the log must hold the encoder's stderr.
    QVERIFY2(log.contains(script.split('\'').value(1)), log.constData());
    // A failed encode leaves no file behind in the output folder.
    QCOMPARE(filesIn(m_out), QStringList());
}

void TestWorker::outputFailuresAreClassified_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");

    // The folder is there again on the next try: a requeue would loop.
    for (const char *action : {"skip", "verify", "overwrite"})
        QTest::newRow(qPrintable(QStringLiteral("a folder in the output's place, %1").arg(QLatin1String(action))))
            << QStringList{QStringLiteral("--on-exists"), QLatin1String(action)} << 2 << "permanent"
            << "the output name is taken by a folder";
    // Someone may yet let it write there.
    QTest::newRow("an output folder nobody may write")
        << QStringList{QStringLiteral("-o"), QStringLiteral("/proc")} << 75 << "transient"
        << "/proc";
}

void TestWorker::outputFailuresAreClassified()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    const QString clip = copyInput(m_av, QStringLiteral("clip.mkv"));
    // Made in every row; in the /proc row the output goes elsewhere, so this folder merely has to
    // survive untouched.
    QVERIFY(QDir().mkpath(m_out + QStringLiteral("/clip.mp3")));
    const Run r = run(QStringList{QStringLiteral("-a"), QStringLiteral("--json")} + args + QStringList{clip}, 60000);
    QVERIFY(r.finished);
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.out + r.err));
    const QList<QJsonObject> lines = jsonLines(r.out.toLocal8Bit());
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].value(QStringLiteral("status")).toString(), QStringLiteral("failed"));
    QCOMPARE(lines[0].value(QStringLiteral("failure")).toString(), failure);
    const QString said = lines[0].value(QStringLiteral("reason")).toString();
    // contains rather than equality, so the reason may carry more words than the expected
    // fragment.
    QVERIFY2(said.contains(reason), qPrintable(said));
    QCOMPARE(lines[1].value(QStringLiteral("exit_code")).toInt(), exitCode);
    // Even overwrite leaves the folder in place.
    QVERIFY(QFileInfo(m_out + QStringLiteral("/clip.mp3")).isDir());
    QCOMPARE(filesIn(m_out), QStringList());
}

void TestWorker::noConfigNeedsNoHome()
{
    // Stored settings would send the output to m_out: without them it goes
    // to the current folder, or into a folder -o makes, and nothing is saved.
    const QString clip = copyInput(m_av, QStringLiteral("clip.mkv"));
    const QString conf = m_program.settingsFile();
    // Read now so the end can prove the file was not rewritten.
    const QByteArray stored = readAll(conf);
    const QString here = m_program.folder(QStringLiteral("here"));
    // QProcess is used directly because run offers no way to set the working directory.
    QProcess p;
    p.setWorkingDirectory(here);
    QVERIFY(m_program.start(p, {QStringLiteral("-a"), QStringLiteral("--no-config"), clip}));
    QVERIFY(p.waitForFinished(120000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    // With no stored settings and no -o, the output goes to the working directory.
    QCOMPARE(filesIn(here), QStringList{QStringLiteral("clip.mp3")});
    QCOMPARE(filesIn(m_out), QStringList());

    // Neither level exists yet; -o must create both.
    const QString deep = m_program.path(QStringLiteral("new/deeper"));
    const Run r = run({QStringLiteral("-a"), QStringLiteral("--no-config"), QStringLiteral("-f"), QStringLiteral("wav"),
                       QStringLiteral("-o"), deep, clip});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(filesIn(deep), QStringList{QStringLiteral("clip.wav")});
    // The settings file is unchanged byte for byte.
    QCOMPARE(readAll(conf), stored);
    // No other file, such as a new settings file, has appeared beside it.
    QCOMPARE(QFileInfo(conf).dir().entryList(QDir::Files), QStringList{QStringLiteral("brantik.conf")});
}

void TestWorker::dryRunWritesNothing()
{
    // Same names in two folders against an existing output: the plan shows
    // the numbering and the skips a real run would make.
    const QString first = copyInput(m_av, QStringLiteral("x/clip.mkv"));
    const QString second = copyInput(m_av, QStringLiteral("y/clip.mkv"));
    writeFile(m_out + QStringLiteral("/clip.mp3"), "old");
    const QString conf = m_program.settingsFile();
    const QByteArray stored = readAll(conf);

    Run r = run({QStringLiteral("-a"), QStringLiteral("--dry-run"), QStringLiteral("--on-exists"),
                 QStringLiteral("rename"), QStringLiteral("-f"), QStringLiteral("wav"), first, second});
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    // Built from the mp3 plan and then rewritten: as wav, the old clip.mp3 is no clash, so x gets
    // clip.wav and y clip (2).wav; the clip (2) replace must run before the clip (3) one, or both
    // names would become clip.wav.
    QCOMPARE(r.out, QStringLiteral("Planned: %1 -> %3/clip (2).mp3\nPlanned: %2 -> %3/clip (3).mp3\n"
                                   "0 converted, 0 skipped, 0 failed\n")
                        .arg(first, second, m_out)
                        .replace(QStringLiteral(".mp3"), QStringLiteral(".wav"))
                        .replace(QStringLiteral("clip (2).wav"), QStringLiteral("clip.wav"))
                        .replace(QStringLiteral("clip (3).wav"), QStringLiteral("clip (2).wav")));

    // As mp3 the existing clip.mp3 now clashes with x's name.
    r = run({QStringLiteral("-a"), QStringLiteral("--dry-run"), QStringLiteral("--json"), QStringLiteral("--on-exists"),
             QStringLiteral("rename"), first, second});
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    QList<QJsonObject> lines = jsonLines(r.out.toLocal8Bit());
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].value(QStringLiteral("status")).toString(), QStringLiteral("planned"));
    // Names are settled first (x: clip.mp3, y: clip (2).mp3); then the
    // policy moves x, whose name is taken, to the next free one.
    QCOMPARE(lines[0].value(QStringLiteral("outputs")).toArray().first().toString(),
             m_out + QStringLiteral("/clip (3).mp3"));
    QCOMPARE(lines[1].value(QStringLiteral("outputs")).toArray().first().toString(),
             m_out + QStringLiteral("/clip (2).mp3"));

    // The skip policy, with the old clip.mp3 still present.
    r = run({QStringLiteral("-a"), QStringLiteral("--dry-run"), QStringLiteral("--on-exists"), QStringLiteral("skip"),
             first, second});
    QCOMPARE(r.exitCode, 0);
    // Only x's output exists; y's own name is "clip (2)", still to be made.
    QCOMPARE(r.out, QStringLiteral("Skipped: %1: output exists\nPlanned: %2 -> %3/clip (2).mp3\n"
                                   "0 converted, 1 skipped, 0 failed\n")
                        .arg(first, second, m_out));

    // A missing output folder is not made.
    const QString missing = m_program.path(QStringLiteral("not-yet"));
    // -o names a folder that does not exist.
    r = run({QStringLiteral("-a"), QStringLiteral("--dry-run"), QStringLiteral("-o"), missing, first});
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    // section(..., 0, 0) keeps only the first line, the plan for first.
    QCOMPARE(r.out.section(QLatin1Char('\n'), 0, 0), QStringLiteral("Planned: %1 -> %2/clip.mp3").arg(first, missing));
    QVERIFY(!QFileInfo::exists(missing));

    // After all four dry runs, the old file is the only one in m_out and its content is unchanged.
    QCOMPARE(filesIn(m_out), QStringList{QStringLiteral("clip.mp3")});
    QCOMPARE(readAll(m_out + QStringLiteral("/clip.mp3")), QByteArray("old"));
    // No dry run saved settings.
    QCOMPARE(readAll(conf), stored);
}

void TestWorker::interruptedRunReportsWhatIsLeft()
{
    // Stopped mid-row: the row in hand is "stopped", the next one never
    // started, and the exit code asks for another try.
    const QString longClip = copyInput(QsTest::longTone(), QStringLiteral("long.mkv"));
    const QString next = copyInput(m_av, QStringLiteral("next.mkv"));
    QProcess p;
    // -j 1 runs one conversion at a time, so next cannot start while the long clip runs; that
    // makes not_started 1.
    QVERIFY(m_program.start(p, {QStringLiteral("-a"), QStringLiteral("--json"), QStringLiteral("-j"),
                                QStringLiteral("1"), longClip, next}));
    // Wait until the encoder writes its temporary file.
    QTRY_VERIFY_WITH_TIMEOUT(!filesIn(m_out).isEmpty(), 60000);
    QVERIFY(QsTest::signalProcess(p.processId(), SIGTERM));
    QVERIFY(p.waitForFinished(30000));
    // A stop uses the same code as a transient failure.
    QCOMPARE(p.exitCode(), 75);
    const QByteArray out = p.readAllStandardOutput();
    const QList<QJsonObject> lines = jsonLines(out);
    // The stopped row and the summary; next gets no row of its own.
    QVERIFY2(lines.size() == 2, out.constData());
    QCOMPARE(lines[0].value(QStringLiteral("input")).toString(), longClip);
    QCOMPARE(lines[0].value(QStringLiteral("status")).toString(), QStringLiteral("stopped"));
    const QJsonObject summary = lines[1].value(QStringLiteral("summary")).toObject();
    QCOMPARE(summary.value(QStringLiteral("stopped")).toInt(), 1);
    QCOMPARE(summary.value(QStringLiteral("not_started")).toInt(), 1);
    QCOMPARE(summary.value(QStringLiteral("converted")).toInt(), 0);
    QCOMPARE(lines[1].value(QStringLiteral("exit_code")).toInt(), 75);
    // The temporary file is gone after the stop.
    QCOMPARE(filesIn(m_out), QStringList());
}

void TestWorker::parallelWorkersShareAFolderAndAReport()
{
    // Without GNU parallel on PATH the case is skipped, not failed.
    const QString parallel = QStandardPaths::findExecutable(QStringLiteral("parallel"));
    if (parallel.isEmpty())
        QSKIP("GNU parallel is not installed (apt-get install parallel)");
    const QString program = m_program.executable();
    // A one-second clip keeps six conversions short.
    const QString clip = QsTest::videoWithAudio(1.0);
    QVERIFY(!clip.isEmpty());

    QTemporaryDir tmp;
    // The output folder is not made here; the report path lies inside it, so the workers must make
    // the folder before anything lands in it.
    const QString out = tmp.filePath(QStringLiteral("audio"));
    const QString report = out + QStringLiteral("/report.jsonl");
    QStringList inputs;
    // Three inputs named clip, two named two and one named three, in different folders, force
    // numbered names in the shared output folder.
    for (const char *name : {"a/clip.mkv", "b/clip.mkv", "c/clip.mkv", "a/two.mkv", "b/two.mkv", "c/three.mkv"}) {
        const QString path = tmp.filePath(QStringLiteral("videos/") + QLatin1String(name));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(QFile::copy(clip, path));
        inputs << path;
    }
    // PARALLEL_HOME points at this folder so parallel keeps its own files inside tmp.
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("parallel"))));

    // As in the manual: two workers at once, three videos each, one output
    // folder that the first worker makes, one report.
    QProcess p;
    QProcessEnvironment env = m_program.environment();
    env.insert(QStringLiteral("PARALLEL_HOME"), tmp.filePath(QStringLiteral("parallel")));
    p.setProcessEnvironment(env);
    // -j2 runs two jobs at once and -N3 gives each three of the six inputs after :::, hence two
    // workers; --will-cite silences parallel's citation notice.
    p.start(parallel,
            QStringList{QStringLiteral("--will-cite"), QStringLiteral("-j2"), QStringLiteral("-N3"),
                        QStringLiteral("--joblog"), tmp.filePath(QStringLiteral("jobs.log")), program,
                        QStringLiteral("-a"), QStringLiteral("--no-config"), QStringLiteral("-q"), QStringLiteral("-f"),
                        QStringLiteral("mp3"), QStringLiteral("-o"), out, QStringLiteral("--on-exists"),
                        QStringLiteral("rename"), QStringLiteral("--report"), report, QStringLiteral(":::")}
                + inputs);
    QVERIFY(p.waitForStarted());
    // Closed so parallel never waits on standard input.
    p.closeWriteChannel();
    // Allows five minutes for both workers.
    QVERIFY(p.waitForFinished(300000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());

    // Every input once, each with an output of its own that is there.
    QSet<QString> seen;
    QStringList outputs;
    int summaries = 0;
    int converted = 0;
    // The report holds the lines of both workers, possibly interleaved line by line; each must
    // still parse on its own.
    for (const QByteArray &line : readAll(report).split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(line, &error).object();
        QVERIFY2(error.error == QJsonParseError::NoError, line.constData());
        // Each worker writes one summary, and each must have exit code 0.
        if (o.contains(QStringLiteral("summary"))) {
            ++summaries;
            converted += o.value(QStringLiteral("summary")).toObject().value(QStringLiteral("converted")).toInt();
            QCOMPARE(o.value(QStringLiteral("exit_code")).toInt(), 0);
            continue;
        }
        QCOMPARE(o.value(QStringLiteral("status")).toString(), QStringLiteral("done"));
        const QString input = o.value(QStringLiteral("input")).toString();
        // An input reported twice means two workers took the same file.
        QVERIFY2(!seen.contains(input), qPrintable(input));
        seen.insert(input);
        const QJsonArray files = o.value(QStringLiteral("outputs")).toArray();
        QCOMPARE(files.size(), 1);
        outputs << QFileInfo(files.first().toString()).fileName();
        // Every output lies directly in the shared folder.
        QCOMPARE(QFileInfo(files.first().toString()).path(), out);
    }
    QCOMPARE(seen, QSet<QString>(inputs.begin(), inputs.end()));
    QCOMPARE(summaries, 2);
    // Two summaries whose converted counts add up to all six inputs.
    QCOMPARE(converted, 6);
    outputs.sort();
    // The numbered names depend only on how many inputs share a base name, not on which worker
    // took which, so the sorted list is fixed.
    QCOMPARE(outputs, (QStringList{"clip (2).mp3", "clip (3).mp3", "clip.mp3", "three.mp3", "two (2).mp3", "two.mp3"}));
    QStringList present = filesIn(out);
    // The report also lives in the output folder, so it is dropped before comparing.
    present.removeAll(QStringLiteral("report.jsonl"));
    QCOMPARE(present, outputs);
}

QS_TEST_GUILESS_MAIN(TestWorker)
#include "tst_worker.moc"
