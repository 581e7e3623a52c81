// The automatic mode as scripts use it: the real program, run without any
// display, reporting one line per file, never waiting for an answer and
// never leaving a temporary file behind.
#include "tst_automatic.h"

#include "batch/partfile.h"
#include "presets/presettables.h"
#include "media/mediaprobe.h"
#include "engine/scratchfolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <memory>
#include <vector>

using QsTest::filesIn;
using QsTest::readAll;
using QsTest::writeFile;

namespace {

// What /proc tells about one process.
struct ProcessState
{
    bool exists = false;
    QByteArray name;
    char state = 0;
    pid_t parent = 0;
    qulonglong startTicks = 0; // tells a process from a later one with the same id
};

ProcessState processState(pid_t pid)
{
    ProcessState s;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return s;
    const QByteArray line = stat.readAll();
    const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
    if (open < 0 || close < open)
        return s;
    s.name = line.mid(open + 1, close - open - 1);
    // After the name: state, parent, ..., the start time is the 20th field.
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 20)
        return s;
    s.exists = true;
    s.state = fields[0].isEmpty() ? 0 : fields[0][0];
    s.parent = pid_t(fields[1].toInt());
    s.startTicks = fields[19].toULongLong();
    return s;
}

// A running child of `parent` called `name`; 0 when there is none.
pid_t childNamed(pid_t parent, const QByteArray &name)
{
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        if (!number)
            continue;
        const ProcessState s = processState(pid);
        if (s.exists && s.parent == parent && s.name == name && s.state != 'Z')
            return pid;
    }
    return 0;
}

} // namespace

void TestAutomatic::initTestCase()
{
    QVERIFY2(QFileInfo(m_program.executable()).isExecutable(), qPrintable(m_program.executable()));
    m_av = QsTest::videoWithAudio(2.0);
    QVERIFY(!m_av.isEmpty());
    m_long = QsTest::longTone();
    QVERIFY(!m_long.isEmpty());
}

void TestAutomatic::init()
{
    m_program.newCase();
    m_in = m_program.folder(QStringLiteral("in"));
    m_out = m_program.folder(QStringLiteral("out"));
    m_program.writeSettings(m_out);
}

QProcess *TestAutomatic::startProgram(const QStringList &args)
{
    auto *p = new QProcess(this);
    m_program.start(*p, args);
    return p;
}

Run TestAutomatic::run(const QStringList &args, int timeoutMs, const QProcessEnvironment *env)
{
    // No display of any kind: the way cron or ssh run it.
    return m_program.run(args, env ? *env : m_program.environment(), timeoutMs);
}

QString TestAutomatic::copyInput(const QString &fixture, const QString &name)
{
    const QString path = m_in + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    return QFile::copy(fixture, path) ? path : QString();
}

void TestAutomatic::convertsWithoutDisplay_data()
{
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, empty = unset

    QTest::newRow("no display at all") << QString();
    QTest::newRow("offscreen platform") << QStringLiteral("offscreen");
    // Qt would abort on xcb without an X server: the run goes on without the window.
    QTest::newRow("xcb asked, no X server") << QStringLiteral("xcb");
}

void TestAutomatic::convertsWithoutDisplay()
{
    QFETCH(QString, platform);
    QProcessEnvironment env = m_program.environment();
    if (!platform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    const QString clip = copyInput(m_av, QStringLiteral("clip.mkv"));
    const Run r = run({QStringLiteral("--automate"), clip}, 120000, &env);
    QVERIFY(r.finished);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(filesIn(m_out), QStringList{QStringLiteral("clip.mp3")});
    QCOMPARE(r.out, QStringLiteral("Done: %1 -> %2\n1 converted, 0 skipped, 0 failed\n")
                        .arg(clip, m_out + QStringLiteral("/clip.mp3")));
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
}

void TestAutomatic::optionsAreNotSaved()
{
    // The run saves the settings at its end, but what the command line
    // chose was for this run only.
    const QString clip = copyInput(m_av, QStringLiteral("clip.mkv"));
    const QString other = m_program.path(QStringLiteral("other-output"));
    QVERIFY(QDir().mkpath(other));
    const Run r = run({QStringLiteral("-a"), QStringLiteral("-o"), other, QStringLiteral("-f"), QStringLiteral("wav"),
                       QStringLiteral("-j"), QStringLiteral("1"), QStringLiteral("-r"), clip});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(filesIn(other), QStringList{QStringLiteral("clip.wav")});
    QSettings saved(m_program.settingsFile(), QSettings::IniFormat);
    saved.beginGroup(QStringLiteral("Settings"));
    QCOMPARE(saved.value(QStringLiteral("output")).toString(), m_out);
    QCOMPARE(saved.value(QStringLiteral("jobs"), 0).toInt(), 0);
    QCOMPARE(saved.value(QStringLiteral("recurse"), false).toBool(), false);
    QCOMPARE(saved.value(QStringLiteral("format"), 0).toInt(), 0);
    // Saved it was: the first-start values the file did not hold are there now.
    QVERIFY(saved.contains(QStringLiteral("presetname")));
}

// Codec or values alone change the user's stored choice: with an Opus preset
// stored, they give an Opus file, not one of the first-start format.
void TestAutomatic::valuesChangeTheStoredPreset_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("encodes"); // part of the encoder's command line

    QTest::newRow("bit rate") << QStringList{QStringLiteral("--bitrate"), QStringLiteral("96")}
                              << QStringLiteral("-b:a 96k");
    QTest::newRow("codec") << QStringList{QStringLiteral("--codec"), QStringLiteral("libopus")}
                           << QStringLiteral("-b:a 128k");
}

void TestAutomatic::valuesChangeTheStoredPreset()
{
    QFETCH(QStringList, options);
    QFETCH(QString, encodes);
    buildTables();
    Preset opus;
    for (const Preset &p : presetTable)
        if (p.caption == QLatin1String("Opus 128 kbps"))
            opus = p;
    QVERIFY(!opus.caption.isEmpty());
    writeFile(m_program.settingsFile(),
              QStringLiteral("[Settings]\noutput=%1\ncheckupdates=0\npresetname=%2\nformat=%3\ncodec=%4\n"
                             "samplingrate=%5\nbitrate=%6\nchannels=%7\nimageindex=%8\n")
                  .arg(m_out, opus.caption)
                  .arg(opus.formatId)
                  .arg(opus.codecId)
                  .arg(opus.samplingRate, opus.bitrate, opus.channels)
                  .arg(opus.imageIndex)
                  .toUtf8());
    const QString clip = copyInput(m_av, QStringLiteral("clip.mp4"));
    QProcessEnvironment env = m_program.environment();
    // The engine tells its encoder command line on its debug channel.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quillstone.engine.debug=true"));
    const Run r = run(QStringList{QStringLiteral("-a")} + options + QStringList{clip}, 120000, &env);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(filesIn(m_out), QStringList{QStringLiteral("clip.opus")});
    QVERIFY2(r.err.contains(QStringLiteral("libopus")) && r.err.contains(encodes), qPrintable(r.err));
    MediaProbe probe;
    QVERIFY(probe.probe(m_out + QStringLiteral("/clip.opus")));
    QCOMPARE(probe.audioStream(0).codec, QStringLiteral("opus"));
}

void TestAutomatic::needsNoDisplayToTalk_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("language"); // the desktop's; empty: as the test runs

    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: free-quillstone"
                            << ""
                            << "";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << "Free Quillstone 1."
                        << ""
                        << "";
    QTest::newRow("window without display") << QStringList() << 1 << ""
                                            << "cannot open a display"
                                            << "";
    QTest::newRow("window without display, German desktop") << QStringList() << 1 << ""
                                                            << "free-quillstone: Anzeige kann nicht geöffnet werden"
                                                            << "de";
    QTest::newRow("wrong option") << QStringList{"--bogus"} << 64 << ""
                                  << "bogus"
                                  << "";
    QTest::newRow("wrong value") << QStringList{"-a", "--on-exists", "maybe"} << 64 << ""
                                 << "ask, skip, overwrite, rename"
                                 << "";
    // Named but no video: said, and still nothing to convert.
    QTest::newRow("nothing to convert") << QStringList{"-a", "notes.txt"} << 1 << ""
                                        << "notes.txt: no such file"
                                        << "";
    QTest::newRow("nothing named") << QStringList{"-a"} << 1 << ""
                                   << "free-quillstone: no files or folders to convert"
                                   << "";
}

void TestAutomatic::needsNoDisplayToTalk()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, language);
    QProcessEnvironment env = m_program.environment();
    if (!language.isEmpty())
        QsTest::ProgramFixture::setDesktopLanguage(env, language);
    const Run r = run(args, 60000, &env);
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, exitCode);
    if (out.isEmpty())
        QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
    else
        QVERIFY2(r.out.startsWith(out), qPrintable(r.out));
    if (err.isEmpty())
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    else
        QVERIFY2(r.err.contains(err) && r.err.count(QLatin1Char('\n')) <= 2, qPrintable(r.err));
}

void TestAutomatic::secondRunSkips()
{
    // "Ask before overwriting" is on at first start: nobody can answer, so
    // the user's file is kept and the run ends by itself.
    const QString clip = copyInput(m_av, QStringLiteral("clip.mkv"));
    QCOMPARE(run({QStringLiteral("/AUTOMATE"), clip}).exitCode, 0);
    const QByteArray first = readAll(m_out + QStringLiteral("/clip.mp3"));
    QVERIFY(first.size() > 1000);
    const Run again = run({QStringLiteral("/AUTOMATE"), clip}, 60000);
    QVERIFY2(again.finished, "the second run waited");
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(again.out, QStringLiteral("Skipped: %1: output exists\n0 converted, 1 skipped, 0 failed\n").arg(clip));
    QCOMPARE(readAll(m_out + QStringLiteral("/clip.mp3")), first);
    QCOMPARE(filesIn(m_out), QStringList{QStringLiteral("clip.mp3")});
}

void TestAutomatic::onExists_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("replaced");

    QTest::newRow("rename") << "rename" << QStringList{"clip (2).mp3", "clip.mp3"} << false;
    QTest::newRow("overwrite") << "overwrite" << QStringList{"clip.mp3"} << true;
    QTest::newRow("skip") << "skip" << QStringList{"clip.mp3"} << false;
    QTest::newRow("ask keeps it") << "ask" << QStringList{"clip.mp3"} << false;
}

void TestAutomatic::onExists()
{
    QFETCH(QString, action);
    QFETCH(QStringList, files);
    QFETCH(bool, replaced);
    const QString clip = copyInput(m_av, QStringLiteral("clip.mkv"));
    writeFile(m_out + QStringLiteral("/clip.mp3"), "the user's file");
    const Run r = run({QStringLiteral("-a"), QStringLiteral("--on-exists"), action, clip}, 60000);
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(filesIn(m_out), files);
    QCOMPARE(readAll(m_out + QStringLiteral("/clip.mp3")) == "the user's file", !replaced);
}

void TestAutomatic::staleTemporaryFilesGo()
{
    const QString clip = copyInput(m_av, QStringLiteral("clip.mkv"));
    // Left by a killed run, and one another program is writing right now.
    writeFile(m_out + QStringLiteral("/.old.part-Ab3x9Q.mp3"), "half");
    std::unique_ptr<PartFile> live = PartFile::create(m_out + QStringLiteral("/other.mp3"));
    QVERIFY(live);
    // The same for the jobs' scratch folders; a look-alike is not ours.
    const QString tmp = m_program.configHome() + QStringLiteral("/tmp");
    QVERIFY(QDir().mkpath(tmp + QStringLiteral("/free-quillstone-Ab3x9Q")));
    writeFile(tmp + QStringLiteral("/free-quillstone-Ab3x9Q/tags.txt"), "old");
    QVERIFY(QDir().mkpath(tmp + QStringLiteral("/free-quillstone-notes")));
    const QByteArray ownTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp));
    auto liveScratch = std::make_unique<ScratchFolder>();
    qputenv("TMPDIR", ownTmp);
    QVERIFY(liveScratch->isValid());
    QVERIFY(QDir().mkpath(tmp + QStringLiteral("/free-quillstone-Ab3x9Q")));
    writeFile(tmp + QStringLiteral("/free-quillstone-Ab3x9Q/tags.txt"), "old");

    QProcessEnvironment env = m_program.environment();
    env.insert(QStringLiteral("TMPDIR"), tmp);
    QCOMPARE(run({QStringLiteral("-a"), clip}, 120000, &env).exitCode, 0);
    QCOMPARE(filesIn(m_out), (QStringList{QFileInfo(live->path()).fileName(), QStringLiteral("clip.mp3")}));
    QStringList kept{QFileInfo(liveScratch->path()).fileName(), QStringLiteral("free-quillstone-notes")};
    kept.sort();
    QCOMPARE(QDir(tmp).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), kept);
}

void TestAutomatic::twoInstancesIntoOneFolder()
{
    QStringList first, second;
    for (int i = 0; i < 3; ++i) {
        first << copyInput(m_av, QStringLiteral("x%1.mkv").arg(i));
        second << copyInput(m_av, QStringLiteral("y%1.mkv").arg(i));
    }
    std::unique_ptr<QProcess> a(startProgram(QStringList{QStringLiteral("-a")} + first));
    std::unique_ptr<QProcess> b(startProgram(QStringList{QStringLiteral("-a")} + second));
    QVERIFY(a->waitForFinished(180000));
    QVERIFY(b->waitForFinished(180000));
    QCOMPARE(a->exitCode(), 0);
    QCOMPARE(b->exitCode(), 0);
    QCOMPARE(filesIn(m_out), (QStringList{"x0.mp3", "x1.mp3", "x2.mp3", "y0.mp3", "y1.mp3", "y2.mp3"}));
    for (const QString &n : filesIn(m_out))
        QVERIFY2(readAll(m_out + QLatin1Char('/') + n).size() > 10000, qPrintable(n));
}

void TestAutomatic::sameNameFromManyInstances_data()
{
    QTest::addColumn<QString>("action");

    QTest::newRow("skip") << "skip";
    QTest::newRow("rename") << "rename";
}

void TestAutomatic::sameNameFromManyInstances()
{
    // Programs started at once all find the name free; only one may get it.
    QFETCH(QString, action);
    constexpr int Runs = 5;
    std::vector<std::unique_ptr<QProcess>> runs;
    QStringList inputs;
    for (int i = 0; i < Runs; ++i)
        inputs << copyInput(m_av, QStringLiteral("L%1/talk.mkv").arg(QChar(u'A' + i)));
    for (const QString &input : inputs)
        runs.emplace_back(startProgram({QStringLiteral("-a"), QStringLiteral("--on-exists"), action, input}));
    QStringList outputs;
    int skipped = 0;
    for (int i = 0; i < Runs; ++i) {
        QProcess &p = *runs[size_t(i)];
        QVERIFY(p.waitForFinished(180000));
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QCOMPARE(p.exitCode(), 0);
        const QRegularExpressionMatch done =
            QRegularExpression(QStringLiteral("^Done: %1 -> (.+)\n").arg(QRegularExpression::escape(inputs[i])))
                .match(out);
        if (done.hasMatch()) {
            outputs << done.captured(1);
            continue;
        }
        QVERIFY2(action == QLatin1String("skip"), qPrintable(out + err));
        QVERIFY2(out.startsWith(QStringLiteral("Skipped: %1: output exists\n").arg(inputs[i]))
                     || out.startsWith(QStringLiteral("Skipped: %1: output appeared meanwhile\n").arg(inputs[i])),
                 qPrintable(out + err));
        ++skipped;
    }
    // Every Done names a file of its own, and nothing else is left. Each
    // output records its own video: skip keeps none of them in place of
    // another, so every video gets an output either way.
    QCOMPARE(outputs.size() + skipped, Runs);
    QCOMPARE(outputs.size(), Runs);
    QStringList names;
    for (const QString &o : outputs) {
        QCOMPARE(QFileInfo(o).path(), m_out);
        names << QFileInfo(o).fileName();
        QVERIFY2(readAll(o).size() > 10000, qPrintable(o));
    }
    names.sort();
    QCOMPARE(filesIn(m_out), names);
}

void TestAutomatic::terminatedMidRow()
{
    const QString clip = copyInput(m_long, QStringLiteral("long.mkv"));
    writeFile(m_out + QStringLiteral("/long.mp3"), "precious");
    std::unique_ptr<QProcess> p(
        startProgram({QStringLiteral("-a"), QStringLiteral("--on-exists"), QStringLiteral("overwrite"), clip}));
    // Wait until the encoder writes its temporary file.
    QTRY_VERIFY_WITH_TIMEOUT(filesIn(m_out).size() == 2, 60000);
    QVERIFY(QsTest::signalProcess(p->processId(), SIGTERM));
    QVERIFY(p->waitForFinished(30000));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 75);
    QVERIFY(QString::fromLocal8Bit(p->readAllStandardError()).contains(QStringLiteral("interrupted")));
    QCOMPARE(filesIn(m_out), QStringList{QStringLiteral("long.mp3")});
    QCOMPARE(readAll(m_out + QStringLiteral("/long.mp3")), QByteArray("precious"));
}

void TestAutomatic::encoderDiesWithTheProgram()
{
    // Killed outright, the program cleans nothing up itself: its encoder must
    // not go on writing and eating the processor. The real ffmpeg, but one
    // that would outlive its parent: it reads at the input's own pace (ten
    // minutes) and ignores the broken pipe that would otherwise end it.
    QTemporaryDir bin;
    writeFile(bin.filePath(QStringLiteral("ffmpeg")),
              QStringLiteral("#!/bin/sh\ntrap '' PIPE\nexec '%1' -re \"$@\"\n").arg(QsTest::ffmpegPath()).toUtf8());
    QVERIFY(QFile::setPermissions(bin.filePath(QStringLiteral("ffmpeg")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment env = m_program.environment();
    env.insert(QStringLiteral("PATH"), bin.path() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));

    const QString clip = copyInput(m_long, QStringLiteral("long.mkv"));
    QProcess p;
    QVERIFY(m_program.start(p, {QStringLiteral("-a"), clip}, env));
    const pid_t program = pid_t(p.processId());
    pid_t encoder = 0;
    QTRY_VERIFY_WITH_TIMEOUT((encoder = childNamed(program, "ffmpeg")) > 0, 60000);
    const qulonglong started = processState(encoder).startTicks;
    const auto encoderRuns = [&] {
        const ProcessState s = processState(encoder);
        return s.exists && s.startTicks == started && s.state != 'Z';
    };
    const auto cleanUp = qScopeGuard([&] {
        if (encoderRuns())
            ::kill(encoder, SIGKILL);
    });
    QCOMPARE(::kill(program, SIGKILL), 0);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);
    // Gone, or dead and waiting for whoever adopted it to collect it.
    QTRY_VERIFY_WITH_TIMEOUT(!encoderRuns(), 30000);
}

void TestAutomatic::readerGoneStops()
{
    // The report goes to a reader that leaves after the first line: the run
    // stops as on an interrupt, with the long row still converting.
    QStringList args{QStringLiteral("-a"), QStringLiteral("-j"), QStringLiteral("2"),
                     copyInput(m_av, QStringLiteral("a.mkv")), copyInput(m_long, QStringLiteral("long.mkv"))};
    for (const char *name : {"b", "c", "d", "e", "f"})
        args << copyInput(m_av, QLatin1String(name) + QStringLiteral(".mkv"));
    QString command = QStringLiteral("'%1'").arg(m_program.executable());
    for (const QString &a : std::as_const(args))
        command += QStringLiteral(" '%1'").arg(a);
    command += QStringLiteral(" | head -1; exit \"${PIPESTATUS[0]}\"");
    QProcess p;
    p.setProcessEnvironment(m_program.environment());
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QStringLiteral("bash"), {QStringLiteral("-c"), command});
    QVERIFY(p.waitForFinished(180000));
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    QVERIFY2(p.exitCode() == 75, qPrintable(out + err));
    QCOMPARE(out, QStringLiteral("Done: %1 -> %2/a.mp3\n").arg(args[3], m_out));
    QVERIFY2(err.contains(QStringLiteral("Stopped: %1\n").arg(args[4]))
                 && err.contains(QStringLiteral("interrupted\n")),
             qPrintable(err));
    // Only finished outputs are left, no temporary file.
    const QStringList files = filesIn(m_out);
    QVERIFY2(files.contains(QStringLiteral("a.mp3")) && !files.contains(QStringLiteral("long.mp3")),
             qPrintable(files.join(u' ')));
    for (const QString &f : files)
        QVERIFY2(!PartFile::isPartFileName(f), qPrintable(f));
}

void TestAutomatic::failuresSayWhy_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("reason"); // in "Failed: <input>: <reason>"
    QTest::addColumn<bool>("noEncoder");
    QTest::addColumn<int>("exitCode");     // 2: the input is bad; 75: the machine failed
    QTest::addColumn<QString>("language"); // the desktop's; empty: as the test runs

    QTest::newRow("output folder nobody may write") << QStringList{"-o", "/proc"} << "/proc" << false << 75 << "";
    QTest::newRow("no such track") << QStringList{"-t", "2"} << "no audio track 2" << false << 2 << "";
    QTest::newRow("no ffmpeg") << QStringList() << "ffmpeg not found" << true << 75 << "";
    // The lines and the report are for scripts: English on any desktop.
    QTest::newRow("no such track, German desktop")
        << QStringList{"-t", "2"} << "no audio track 2" << false << 2 << "de";
}

void TestAutomatic::failuresSayWhy()
{
    QFETCH(QStringList, args);
    QFETCH(QString, reason);
    QFETCH(bool, noEncoder);
    QFETCH(int, exitCode);
    QFETCH(QString, language);
    const QString clip = copyInput(m_av, QStringLiteral("clip.mkv"));
    QProcessEnvironment env = m_program.environment();
    if (!language.isEmpty())
        QsTest::ProgramFixture::setDesktopLanguage(env, language);
    QTemporaryDir emptyBin;
    if (noEncoder)
        env.insert(QStringLiteral("PATH"), emptyBin.path());
    const QString report = m_out + QStringLiteral(".report.jsonl");
    const Run r = run(QStringList{QStringLiteral("-a"), QStringLiteral("--report"), report} + args + QStringList{clip},
                      60000, &env);
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(QStringLiteral("Failed: %1: ").arg(clip)) && r.err.contains(reason), qPrintable(r.err));
    QCOMPARE(r.out, QStringLiteral("0 converted, 0 skipped, 1 failed\n"));
    const QString record = QString::fromUtf8(readAll(report));
    QVERIFY2(record.contains(QStringLiteral("\"status\":\"failed\"")) && record.contains(reason), qPrintable(record));
}

void TestAutomatic::shortVideosShareEncoderRuns()
{
    // The real ffmpeg, each start of it counted.
    QTemporaryDir bin;
    const QString starts = bin.filePath(QStringLiteral("starts"));
    writeFile(bin.filePath(QStringLiteral("ffmpeg")),
              QStringLiteral("#!/bin/sh\necho >>'%1'\nexec '%2' \"$@\"\n").arg(starts, QsTest::ffmpegPath()).toUtf8());
    QVERIFY(QFile::setPermissions(bin.filePath(QStringLiteral("ffmpeg")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment env = m_program.environment();
    env.insert(QStringLiteral("PATH"), bin.path() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    // The count is kept outside the job's files, where the encoder's
    // sandbox would not let the stand-in write.
    env.insert(QStringLiteral("QUILLSTONE_SANDBOX"), QStringLiteral("off"));

    QStringList args{QStringLiteral("-a"), QStringLiteral("-j2")};
    QStringList made;
    for (int i = 1; i <= 5; ++i) {
        args << copyInput(m_av, QStringLiteral("v%1.mkv").arg(i));
        made << QStringLiteral("v%1.mp3").arg(i);
    }
    const Run r = run(args, 120000, &env);
    QVERIFY(r.finished);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(filesIn(m_out), made);
    QVERIFY(r.out.endsWith(QStringLiteral("5 converted, 0 skipped, 0 failed\n")));
    // The first three share a run; the last two, one for each slot, run alone.
    const int runs = int(readAll(starts).count('\n'));
    QVERIFY2(runs >= 2 && runs <= 3, qPrintable(QString::number(runs)));
}

void TestAutomatic::quietPrintsOnlyFailures()
{
    const QString done = copyInput(m_av, QStringLiteral("done.mkv"));
    const QString skipped = copyInput(m_av, QStringLiteral("skipped.mkv"));
    writeFile(m_out + QStringLiteral("/skipped.mp3"), "old");
    Run r = run({QStringLiteral("-a"), QStringLiteral("-q"), done, skipped});
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.isEmpty() && r.err.isEmpty(), qPrintable(r.out + r.err));
    r = run({QStringLiteral("-a"), QStringLiteral("--quiet"), QStringLiteral("--track"), QStringLiteral("3"), done});
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
    QCOMPARE(r.err, QStringLiteral("Failed: %1: no audio track 3\n").arg(done));
}

void TestAutomatic::unreadableVideosFail_data()
{
    QTest::addColumn<bool>("window");

    QTest::newRow("no display") << false;
    QTest::newRow("window") << true;
}

void TestAutomatic::unreadableVideosFail()
{
    // Videos that never become rows must not let the run end as a success.
    QFETCH(bool, window);
    QProcessEnvironment env = m_program.environment();
    if (window) {
        const QString display = qEnvironmentVariable("DISPLAY");
        if (display.isEmpty())
            QSKIP("needs an X server");
        env.insert(QStringLiteral("DISPLAY"), display);
        if (qEnvironmentVariableIsSet("XAUTHORITY"))
            env.insert(QStringLiteral("XAUTHORITY"), qEnvironmentVariable("XAUTHORITY"));
    }
    const QString good = copyInput(m_av, QStringLiteral("good.mkv"));
    const QString missing = m_in + QStringLiteral("/missing.mkv");
    const QString garbage = m_in + QStringLiteral("/garbage.mkv");
    writeFile(garbage, QByteArray(4096, 'x'));
    // A folder with a video's name is walked, not reported.
    const QString folder = m_in + QStringLiteral("/folder.avi");
    QVERIFY(QDir().mkpath(folder));

    Run r = run({QStringLiteral("-a"), missing, good, garbage, folder, garbage}, 120000, &env);
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.out, QStringLiteral("Done: %1 -> %2\n1 converted, 0 skipped, 2 failed\n")
                        .arg(good, m_out + QStringLiteral("/good.mp3")));
    // startsWith: a sanitizer build may add its leak-suppression report.
    QVERIFY2(r.err.startsWith(QStringLiteral("Failed: %1: no such file\nFailed: %2: not a readable video\n"
                                             "1 converted, 0 skipped, 2 failed\n")
                                  .arg(missing, garbage)),
             qPrintable(r.err));

    r = run({QStringLiteral("-a"), QStringLiteral("-q"), missing}, 60000, &env);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.startsWith(QStringLiteral("Failed: %1: no such file\n").arg(missing))
                 && !r.err.contains(QStringLiteral(" failed\n")),
             qPrintable(r.err));
    QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
}

void TestAutomatic::wrongInputsAreNamed_data()
{
    // In args and err, %in stands for the input folder, %out for the output
    // folder and %clip for a good video.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err"); // the first line of stderr

    QTest::newRow("-o names a file") << QStringList{"-o", "%in/notes.txt", "%clip"} << 2
                                     << "free-quillstone: '%in/notes.txt' is not a folder";
    // A missing folder is made; one that cannot be made is named.
    QTest::newRow("-o cannot be made") << QStringList{"-o", "%in/notes.txt/nowhere", "%clip"} << 2
                                       << "free-quillstone: output folder '%in/notes.txt/nowhere' does not exist";
    QTest::newRow("Matroska audio") << QStringList{"%in/sound.mka"} << 1 << "Failed: %in/sound.mka: not a video file";
    QTest::newRow("a device") << QStringList{"/dev/zero"} << 1 << "Failed: /dev/zero: not a regular file";
    // Reported, but it leaves the counts alone: the video is converted (to
    // a folder of its own: a folder takes its name in the usual one).
    QTest::newRow("a device beside a video")
        << QStringList{"-o", "%in/audio", "/dev/zero", "%clip"} << 0 << "Failed: /dev/zero: not a regular file";
    // A folder is no output to keep, check or replace, and it is there
    // again on the next try: a permanent failure, whatever the policy.
    QTest::newRow("output name taken by a folder") << QStringList{"--on-exists", "overwrite", "%clip"} << 2
                                                   << "Failed: %clip: the output name is taken by a folder";
    QTest::newRow("output name taken by a folder, skip")
        << QStringList{"--on-exists", "skip", "%clip"} << 2 << "Failed: %clip: the output name is taken by a folder";
    QTest::newRow("output name taken by a folder, verify")
        << QStringList{"--on-exists", "verify", "%clip"} << 2 << "Failed: %clip: the output name is taken by a folder";
}

void TestAutomatic::wrongInputsAreNamed()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    const QString clip = copyInput(m_av, QStringLiteral("clip.mkv"));
    writeFile(m_in + QStringLiteral("/notes.txt"), "notes");
    writeFile(m_in + QStringLiteral("/sound.mka"), readAll(m_av));
    QVERIFY(QDir().mkpath(m_out + QStringLiteral("/clip.mp3")));
    const auto expand = [&](QString text) {
        return text.replace(QStringLiteral("%in"), m_in)
            .replace(QStringLiteral("%out"), m_out)
            .replace(QStringLiteral("%clip"), clip);
    };
    QStringList expanded{QStringLiteral("-a")};
    for (const QString &a : std::as_const(args))
        expanded << expand(a);

    const Run r = run(expanded, 60000);
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.err.section(QLatin1Char('\n'), 0, 0), expand(err));
    // The folder in the output's way is left alone.
    QVERIFY(QFileInfo(m_out + QStringLiteral("/clip.mp3")).isDir());
}

void TestAutomatic::interruptedRunNamesTheRest_data()
{
    QTest::addColumn<bool>("quiet");
    QTest::newRow("plain") << false;
    QTest::newRow("--quiet") << true;
}

void TestAutomatic::interruptedRunNamesTheRest()
{
    QFETCH(bool, quiet);
    const QString done = copyInput(m_av, QStringLiteral("a-done.mkv"));
    const QString stopped = copyInput(m_long, QStringLiteral("b-stopped.mkv"));
    QStringList rest;
    for (const char *name : {"c.mkv", "d.mkv", "e.mkv"})
        rest << copyInput(m_av, QLatin1String(name));
    QStringList args{QStringLiteral("-a"), QStringLiteral("--jobs"), QStringLiteral("1")};
    if (quiet)
        args << QStringLiteral("--quiet");
    std::unique_ptr<QProcess> p(startProgram(args + QStringList{done, stopped} + rest));
    // The first output is in place and the long one is being written.
    const auto longOneWritten = [this] {
        const QStringList names = filesIn(m_out);
        return names.contains(QStringLiteral("a-done.mp3"))
               && std::any_of(names.cbegin(), names.cend(),
                              [](const QString &n) { return PartFile::isPartFileName(n); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(longOneWritten(), 60000);
    QVERIFY(QsTest::signalProcess(p->processId(), SIGTERM));
    QVERIFY(p->waitForFinished(30000));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 75); // interrupted: trying again may help
    const QString out = QString::fromLocal8Bit(p->readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p->readAllStandardError());
    const QString summary = QStringLiteral("1 converted, 0 skipped, 0 failed, 1 stopped, 3 not started\n");
    QString notStarted;
    for (const QString &input : std::as_const(rest))
        notStarted += QStringLiteral("Not started: %1\n").arg(input);
    if (quiet) {
        QVERIFY2(out.isEmpty(), qPrintable(out));
        QCOMPARE(err, notStarted + QStringLiteral("interrupted\n"));
    } else {
        QCOMPARE(out, QStringLiteral("Done: %1 -> %2\n").arg(done, m_out + QStringLiteral("/a-done.mp3")) + summary);
        QCOMPARE(err,
                 QStringLiteral("Stopped: %1\n").arg(stopped) + summary + notStarted + QStringLiteral("interrupted\n"));
    }
    QCOMPARE(filesIn(m_out), QStringList{QStringLiteral("a-done.mp3")});
}

void TestAutomatic::diskFullKeepsTheOldFile()
{
    if (::geteuid() != 0)
        QSKIP("mounting a small file system for a full disk needs root");
    // An output folder on a 100 KB file system that already holds a good,
    // smaller output of the same name: the new file fills the disk near its end.
    const QString clip =
        QsTest::media(QStringLiteral("av-8s.mkv"),
                      {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=8", "-f", "lavfi", "-i",
                       "sine=frequency=440:sample_rate=44100:duration=8", "-c:v", "libx264", "-preset", "ultrafast",
                       "-pix_fmt", "yuv420p", "-c:a", "aac", "-ac", "2", "-shortest"});
    QVERIFY(!clip.isEmpty());
    const QString small = m_program.path(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(small));
    QCOMPARE(
        QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                    QStringLiteral("size=100k"), QStringLiteral("tmpfs"), small}),
        0);
    const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {small}); });
    QByteArray good(30000, 'g');
    writeFile(small + QStringLiteral("/clip.mp3"), good);

    const Run r = run({QStringLiteral("-a"), QStringLiteral("--on-exists"), QStringLiteral("overwrite"),
                       QStringLiteral("-o"), small, clip});
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, 75);
    QVERIFY2(r.err.contains(QStringLiteral("Failed: %1: disk full").arg(clip)), qPrintable(r.err));
    QCOMPARE(filesIn(small), QStringList{QStringLiteral("clip.mp3")});
    QCOMPARE(readAll(small + QStringLiteral("/clip.mp3")), good);
}

void TestAutomatic::failedSyncKeepsTheOldFile()
{
    if (::geteuid() != 0)
        QSKIP("a disk that fails on sync needs a loop device, and root");
    // An ext4 folder whose disk image lives on a full tmpfs: writes land in
    // the page cache and succeed, the sync before the commit fails.
    const QString small = m_program.path(QStringLiteral("backing"));
    const QString folder = m_program.path(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(small) && QDir().mkpath(folder));
    if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=3m", "tmpfs", small}) != 0)
        QSKIP("cannot mount a tmpfs here");
    const auto unmountSmall = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {"-l", small}); });
    const QString image = small + QStringLiteral("/disk.img");
    QCOMPARE(QProcess::execute(QStringLiteral("truncate"), {"-s", "64M", image}), 0);
    if (QProcess::execute(QStringLiteral("mkfs.ext4"), {"-q", "-O", "^has_journal", image}) != 0)
        QSKIP("mkfs.ext4 is missing");
    QProcess losetup;
    losetup.start(QStringLiteral("losetup"), {"-f", "--show", image});
    QVERIFY(losetup.waitForFinished());
    const QString device = QString::fromLocal8Bit(losetup.readAllStandardOutput()).trimmed();
    if (losetup.exitCode() != 0 || device.isEmpty())
        QSKIP("no loop device here");
    const auto detach = qScopeGuard([&] { QProcess::execute(QStringLiteral("losetup"), {"-d", device}); });
    QCOMPARE(QProcess::execute(QStringLiteral("mount"), {device, folder}), 0);
    const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {"-l", folder}); });
    const QByteArray old(30000, 'o');
    writeFile(folder + QStringLiteral("/clip.wav"), old);
    QCOMPARE(QProcess::execute(QStringLiteral("sync"), {folder}), 0);
    // Fill the image's store through the file system (in a sub-folder)
    // until syncs fail, as they will for the output.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/fill")));
    bool failing = false;
    for (int i = 0; i < 16 && !failing; ++i) {
        const QByteArray path = QFile::encodeName(folder + QStringLiteral("/fill/%1").arg(i));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        const QByteArray block(512 * 1024, char(i));
        failing = ::write(fd, block.constData(), size_t(block.size())) != block.size() || ::fsync(fd) != 0;
        ::close(fd);
    }
    if (!failing)
        QSKIP("this system reports no failed sync on a full loop device");

    const QString clip = copyInput(m_av, QStringLiteral("clip.mkv"));
    // WAV: far more than the blocks the image already holds.
    const Run r = run({QStringLiteral("-a"), QStringLiteral("--on-exists"), QStringLiteral("overwrite"),
                       QStringLiteral("-f"), QStringLiteral("wav"), QStringLiteral("-o"), folder, clip});
    QVERIFY(r.finished);
    QVERIFY2(r.exitCode == 75, qPrintable(r.out + r.err));
    QVERIFY2(r.err.contains(QStringLiteral("Failed: %1: could not write the output: ").arg(clip)), qPrintable(r.err));
    QCOMPARE(filesIn(folder), QStringList{QStringLiteral("clip.wav")});
    QCOMPARE(readAll(folder + QStringLiteral("/clip.wav")), old);
}

QS_TEST_GUILESS_MAIN(TestAutomatic)
