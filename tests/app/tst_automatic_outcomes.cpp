// The automatic mode's outcomes told truthfully: a set with a piece gone is
// made again, every valid input name converts, termination signals in quick
// succession end a run as one does, and runs started at once with
// overlapping inputs convert each video once.
#include "tst_automatic.h"

#include "batch/outputclaim.h"
#include "batch/outputplan.h"
#include "batch/sourcerecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <memory>
#include <unistd.h>

using QsTest::filesIn;
using QsTest::readAll;
using QsTest::writeFile;

namespace {

// A short video with three chapters.
QString chapteredClip()
{
    const QString meta = QsTest::scratchDir() + QStringLiteral("/outcomes-chapters.txt");
    writeFile(meta, ";FFMETADATA1\n"
                    "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1000\ntitle=One\n"
                    "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1000\nEND=2000\ntitle=Two\n"
                    "[CHAPTER]\nTIMEBASE=1/1000\nSTART=2000\nEND=3000\ntitle=Three\n");
    return QsTest::media(QStringLiteral("outcomes-chapters.mkv"), {"-f",
                                                                   "lavfi",
                                                                   "-i",
                                                                   "testsrc2=size=160x120:rate=10:duration=3",
                                                                   "-f",
                                                                   "lavfi",
                                                                   "-i",
                                                                   "sine=frequency=440:sample_rate=48000:duration=3",
                                                                   "-i",
                                                                   meta,
                                                                   "-map",
                                                                   "0:v",
                                                                   "-map",
                                                                   "1:a",
                                                                   "-map_chapters",
                                                                   "2",
                                                                   "-c:v",
                                                                   "libx264",
                                                                   "-preset",
                                                                   "ultrafast",
                                                                   "-pix_fmt",
                                                                   "yuv420p",
                                                                   "-c:a",
                                                                   "aac"});
}

// The outputs of the "Done: <input> -> <output>" lines of `out`.
QStringList doneOutputs(const QString &out, const QString &input)
{
    QStringList outputs;
    const QString prefix = QStringLiteral("Done: %1 -> ").arg(input);
    for (const QString &line : out.split(QLatin1Char('\n')))
        if (line.startsWith(prefix))
            outputs << line.mid(prefix.size());
    return outputs;
}

// The lines of `text` that start with `prefix`.
QStringList linesStarting(const QString &text, const QString &prefix)
{
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (line.startsWith(prefix))
            lines << line;
    return lines;
}

// Temporary outputs and claims left in `folder`.
QStringList leftBehind(const QString &folder)
{
    QStringList names;
    for (const QString &name : filesIn(folder))
        if (name.contains(QLatin1String(".part-")) || name.startsWith(QLatin1String(".claim-")))
            names << name;
    return names;
}

} // namespace

void TestAutomatic::setWithAPieceMissing_data()
{
    QTest::addColumn<QString>("split"); // the option that makes a set
    QTest::addColumn<QString>("action");

    QTest::newRow("every track, skip") << "--all-tracks"
                                       << "skip";
    QTest::newRow("chapters, skip") << "--split-chapters"
                                    << "skip";
    QTest::newRow("chapters, verify") << "--split-chapters"
                                      << "verify";
}

void TestAutomatic::setWithAPieceMissing()
{
    QFETCH(QString, split);
    QFETCH(QString, action);
    const QString fixture =
        split == QLatin1String("--all-tracks")
            ? QsTest::videoWithAudioTracks({QStringLiteral("aac"), QStringLiteral("aac")}, QStringLiteral("mkv"))
            : chapteredClip();
    QVERIFY(!fixture.isEmpty());
    const QString clip = copyInput(fixture, QStringLiteral("clip.mkv"));
    const QStringList args{QStringLiteral("-a"), split, QStringLiteral("--on-exists"), action, clip};
    Run r = run(args);
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.out + r.err));
    const QStringList made = doneOutputs(r.out, clip);
    QVERIFY2(made.size() >= 2, qPrintable(r.out));
    QByteArray kept = readAll(made.first());
    QVERIFY(!kept.isEmpty());

    // The whole set is there: nothing to do.
    r = run(args);
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.out + r.err));
    QVERIFY2(r.out.startsWith(QStringLiteral("Skipped: %1: output exists\n").arg(clip)), qPrintable(r.out));

    // One piece gone: it is made again, and the rest still is what it was.
    const QString gone = made.last();
    QVERIFY(QFile::remove(gone));
    r = run(args);
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.out + r.err));
    const QStringList again = doneOutputs(r.out, clip);
    QVERIFY2(again.contains(gone), qPrintable(r.out));
    QVERIFY2(readAll(gone).size() > 1000, qPrintable(gone));
    if (action == QLatin1String("skip")) {
        QCOMPARE(again, QStringList{gone});
        QCOMPARE(readAll(made.first()), kept);
    }
    for (const QString &output : made)
        QVERIFY2(QFileInfo(output).isFile(), qPrintable(output));
    QVERIFY2(leftBehind(QFileInfo(gone).path()).isEmpty(), qPrintable(leftBehind(QFileInfo(gone).path()).join(' ')));
}

void TestAutomatic::longInputNames_data()
{
    QTest::addColumn<QString>("name"); // the input's name: 255 bytes
    QTest::addColumn<QString>("format");

    const QString plain = QString(251, QLatin1Char('x')) + QStringLiteral(".mkv");
    // Two bytes a character: the name is cut between characters.
    const QString umlauts = QString(125, QChar(0xe4)) + QStringLiteral("y.mkv");
    QTest::newRow("opus") << plain << "opus";
    QTest::newRow("flac") << plain << "flac";
    QTest::newRow("mp3") << plain << "mp3";
    QTest::newRow("two-byte characters, opus") << umlauts << "opus";
}

void TestAutomatic::longInputNames()
{
    QFETCH(QString, name);
    QFETCH(QString, format);
    QCOMPARE(name.toUtf8().size(), 255);
    const QString clip = copyInput(m_av, name);
    QVERIFY(!clip.isEmpty());
    const Run r = run({QStringLiteral("-a"), QStringLiteral("-f"), format, clip});
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.out + r.err));
    const QStringList made = doneOutputs(r.out, clip);
    QCOMPARE(made.size(), 1);
    const QString output = QFileInfo(made.first()).fileName();
    QCOMPARE(filesIn(m_out), QStringList{output});
    // Shortened to the room a pattern's name gets, the extension kept, whole
    // characters of the video's own name before it.
    QVERIFY2(output.toUtf8().size() <= 223, qPrintable(output));
    QVERIFY2(output.endsWith(QLatin1Char('.') + format), qPrintable(output));
    const QString base = output.left(output.size() - format.size() - 1);
    QVERIFY2(!base.isEmpty() && name.startsWith(base), qPrintable(output));
    QVERIFY(readAll(made.first()).size() > 1000);

    // A rerun finds it under the same name.
    const Run again = run({QStringLiteral("-a"), QStringLiteral("-f"), format, clip});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(again.out, QStringLiteral("Skipped: %1: output exists\n0 converted, 1 skipped, 0 failed\n").arg(clip));
}

void TestAutomatic::signalsInQuickSuccession_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("toGroup"); // the second goes to the program's process group

    // What `timeout`, Slurm and supervisors send: one to the process, one to its group.
    QTest::newRow("SIGTERM to the program and to its group") << SIGTERM << SIGTERM << true;
    QTest::newRow("SIGTERM twice to the program") << SIGTERM << SIGTERM << false;
    QTest::newRow("SIGINT to the program and to its group") << SIGINT << SIGINT << true;
    QTest::newRow("SIGHUP, then SIGTERM to its group") << SIGHUP << SIGTERM << true;
}

void TestAutomatic::signalsInQuickSuccession()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, toGroup);
    const QString clip = copyInput(m_long, QStringLiteral("long.mkv"));
    const QString next = copyInput(m_av, QStringLiteral("next.mkv"));
    const QString report = m_program.path(QStringLiteral("report.jsonl"));
    QProcess p;
    // A group of its own, as a wrapper starts it.
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    QVERIFY(m_program.start(p, {QStringLiteral("-a"), QStringLiteral("-j"), QStringLiteral("1"),
                                QStringLiteral("--report"), report, clip, next}));
    // Wait until the encoder writes its temporary file.
    QTRY_VERIFY_WITH_TIMEOUT(!filesIn(m_out).isEmpty(), 60000);
    const pid_t program = pid_t(p.processId());
    QCOMPARE(::kill(program, first), 0);
    QCOMPARE(::kill(toGroup ? -program : program, second), 0);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 75);
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    const QString summary = QStringLiteral("0 converted, 0 skipped, 0 failed, 1 stopped, 1 not started\n");
    QCOMPARE(out, summary);
    QCOMPARE(err, QStringLiteral("Stopped: %1\n").arg(clip) + summary
                      + QStringLiteral("Not started: %1\ninterrupted\n").arg(next));
    QCOMPARE(filesIn(m_out), QStringList());
    const QList<QByteArray> lines = readAll(report).trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(QJsonDocument::fromJson(lines.last()).object().value(QStringLiteral("exit_code")).toInt(), 75);
}

void TestAutomatic::overlappingRunsConvertOnce_data()
{
    QTest::addColumn<QString>("action");

    QTest::newRow("skip") << "skip";
    QTest::newRow("verify") << "verify";
}

void TestAutomatic::overlappingRunsConvertOnce()
{
    // One run is given a/clip.mkv and b/clip.mkv, the other b/clip.mkv, both
    // at once: b's video is converted by one of them only.
    QFETCH(QString, action);
    const QString a = copyInput(m_av, QStringLiteral("a/clip.mkv"));
    const QString b = copyInput(m_av, QStringLiteral("b/clip.mkv"));
    const QStringList policy{QStringLiteral("-a"), QStringLiteral("-j"), QStringLiteral("2"),
                             QStringLiteral("--on-exists"), action};
    std::unique_ptr<QProcess> both(startProgram(policy + QStringList{a, b}));
    std::unique_ptr<QProcess> one(startProgram(policy + QStringList{b}));
    QVERIFY(both->waitForFinished(180000));
    QVERIFY(one->waitForFinished(180000));
    const QString out = QString::fromLocal8Bit(both->readAllStandardOutput() + one->readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(both->readAllStandardError() + one->readAllStandardError());
    QVERIFY2(both->exitCode() == 0 && one->exitCode() == 0, qPrintable(out + err));
    QCOMPARE(doneOutputs(out, a).size(), 1);
    QCOMPARE(doneOutputs(out, b).size(), 1);
    // The run that came second says so: another run had it, or had made it.
    const QStringList skipped = linesStarting(out, QStringLiteral("Skipped: %1: ").arg(b));
    QCOMPARE(skipped.size(), 1);
    QVERIFY2(skipped.first() == QStringLiteral("Skipped: %1: another run is converting it").arg(b)
                 || skipped.first() == QStringLiteral("Skipped: %1: output exists").arg(b),
             qPrintable(skipped.first()));
    QStringList outputs{QFileInfo(doneOutputs(out, a).first()).fileName(),
                        QFileInfo(doneOutputs(out, b).first()).fileName()};
    outputs.sort();
    QCOMPARE(filesIn(m_out), outputs);
}

void TestAutomatic::claimedVideoIsSkipped_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("skipped"); // whether the policy leaves a claimed video alone

    QTest::newRow("skip") << "skip" << true;
    QTest::newRow("verify") << "verify" << true;
    // Replacing or numbering never keeps another's output in place of this one.
    QTest::newRow("overwrite") << "overwrite" << false;
}

void TestAutomatic::claimedVideoIsSkipped()
{
    // Another run holds this video's claim, as one converting it right now does.
    QFETCH(QString, action);
    QFETCH(bool, skipped);
    const QString clip = copyInput(m_av, QStringLiteral("clip.mkv"));
    const QString output = m_out + QStringLiteral("/clip.mp3");
    std::unique_ptr<VideoClaim> claim;
    QCOMPARE(VideoClaim::take(m_out, OutputPlan::sourceOf(clip), output, &claim), VideoClaim::Result::Taken);
    // The claim names the video by its record, keyed with the user's secret:
    // the program gets this process's key, as a second run of one user would.
    const QString key = SourceRecord::keyPath();
    const QString childKey =
        m_program.configHome() + key.mid(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")).size());
    QVERIFY(QDir().mkpath(QFileInfo(childKey).absolutePath()));
    QFile::remove(childKey);
    QVERIFY(QFile::copy(key, childKey));
    const QString report = m_program.path(QStringLiteral("report.jsonl"));
    const QStringList args{
        QStringLiteral("-a"), QStringLiteral("--on-exists"), action, QStringLiteral("--report"), report, clip};
    Run r = run(args);
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, 0);
    if (!skipped) {
        QCOMPARE(doneOutputs(r.out, clip), QStringList{output});
        return;
    }
    QCOMPARE(r.out,
             QStringLiteral("Skipped: %1: another run is converting it\n0 converted, 1 skipped, 0 failed\n").arg(clip));
    const QJsonObject record = QJsonDocument::fromJson(readAll(report).split('\n').first()).object();
    QCOMPARE(record.value(QStringLiteral("status")).toString(), QStringLiteral("skipped"));
    QCOMPARE(record.value(QStringLiteral("reason")).toString(), QStringLiteral("another run is converting it"));
    QVERIFY(!record.contains(QStringLiteral("failure")));
    QCOMPARE(filesIn(m_out).size(), 1); // the claim's own file

    // Given up, the video is converted.
    claim.reset();
    QVERIFY(QFile::remove(report));
    r = run(args);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(doneOutputs(r.out, clip), QStringList{output});
    QCOMPARE(filesIn(m_out), QStringList{QStringLiteral("clip.mp3")});
}

void TestAutomatic::deadRunsClaimBlocksNothing()
{
    // A run killed outright leaves its claim's file; no process holds it, so
    // the next run converts the same video and nothing stays behind. The
    // first run's ffmpeg reads at the input's own pace, so that it is still
    // at work when it is killed.
    QTemporaryDir bin;
    writeFile(bin.filePath(QStringLiteral("ffmpeg")),
              QStringLiteral("#!/bin/sh\nexec '%1' -re \"$@\"\n").arg(QsTest::ffmpegPath()).toUtf8());
    QVERIFY(QFile::setPermissions(bin.filePath(QStringLiteral("ffmpeg")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment slow = m_program.environment();
    slow.insert(QStringLiteral("PATH"), bin.path() + QLatin1Char(':') + slow.value(QStringLiteral("PATH")));
    const QString fixture = QsTest::videoWithAudio(10.0);
    QVERIFY(!fixture.isEmpty());
    const QString clip = copyInput(fixture, QStringLiteral("clip.mkv"));
    const QStringList args{QStringLiteral("-a"), QStringLiteral("--on-exists"), QStringLiteral("skip"), clip};
    QProcess p;
    QVERIFY(m_program.start(p, args, slow));
    const auto writing = [this] {
        const QStringList names = filesIn(m_out);
        return std::any_of(names.cbegin(), names.cend(), [](const QString &n) { return n.contains(".part-"); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(writing(), 60000);
    QCOMPARE(::kill(pid_t(p.processId()), SIGKILL), 0);
    QVERIFY(p.waitForFinished(30000));
    QVERIFY2(!linesStarting(filesIn(m_out).join('\n'), QStringLiteral(".claim-")).isEmpty(),
             qPrintable(filesIn(m_out).join(' ')));

    const Run r = run(args);
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(doneOutputs(r.out, clip), QStringList{m_out + QStringLiteral("/clip.mp3")});
    QCOMPARE(filesIn(m_out), QStringList{QStringLiteral("clip.mp3")});
}
