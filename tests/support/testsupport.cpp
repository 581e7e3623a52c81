/*
 * Helpers shared by the tests. They provide one scratch folder for the whole process and point the
 * test process's XDG folders into it. They also generate fixture media with the ffmpeg
 * command-line tool, cached by a hash of its arguments, and offer small file helpers. A
 * timer-driven closer records and dismisses modal message boxes. The remaining helpers run a child
 * to completion, measure loudness with ffmpeg's ebur128 filter, and send POSIX signals. Fixture
 * files are written under a per-process temporary name and renamed into place, so tests running in
 * parallel share a cache folder.
 */
#include "testsupport.h"

#include <csignal>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace QsTest {

namespace {
QTemporaryDir &scratch()
{
    // The function-local static is created on first use and has one path for the process's
    // lifetime. It is removed when statics are destroyed at exit.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/qs-test-XXXXXX"));
    return dir;
}
} // namespace

QString scratchDir()
{
    return scratch().path();
}

void isolateEnvironment()
{
    const QString root = scratchDir();
    QDir().mkpath(root + QStringLiteral("/config"));
    QDir().mkpath(root + QStringLiteral("/runtime"));
    QDir().mkpath(root + QStringLiteral("/state"));
    // The runtime folder is restricted to the owner (0700).
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    qputenv("XDG_STATE_HOME", QFile::encodeName(root + QStringLiteral("/state")));
    // The driver is set only when the variable is empty, so a driver chosen by the caller's
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
}

QString ffmpegPath()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

QString media(const QString &fileName, const QStringList &args)
{
    // QS_FIXTURE_DIR can name a cache folder that persists. Otherwise fixtures live in the
    // per-process scratch folder.
    QString dir = qEnvironmentVariable("QS_FIXTURE_DIR");
    if (dir.isEmpty())
        dir = scratchDir() + QStringLiteral("/fixtures");
    QDir().mkpath(dir);

    // The cache key covers the arguments so a changed recipe makes a new file.
    const QByteArray key =
        QCryptographicHash::hash(args.join(QChar(0x1f)).toUtf8(), QCryptographicHash::Sha1).toHex().left(10);
    const QString sub = dir + QLatin1Char('/') + QString::fromLatin1(key);
    QDir().mkpath(sub);
    const QString target = sub + QLatin1Char('/') + fileName;
    // A present, non-empty file is reused. A missing or zero-length one is made again.
    if (QFileInfo(target).size() > 0)
        return target;

    // Write under a temporary name and rename, so parallel tests never see a half file.
    const QFileInfo fi(target);
    // For pid 4242 and target "av-2.000s.mp4", this gives ".tmp-4242-av-2.000s.mp4". The original
    // suffix is kept so ffmpeg picks the container from it.
    const QString tmp = sub
                        + QStringLiteral("/.tmp-%1-%2.%3")
                              .arg(QCoreApplication::applicationPid())
                              .arg(fi.completeBaseName(), fi.suffix());
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardInputFile(QProcess::nullDevice());
    QStringList all{QStringLiteral("-y"), QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                    QStringLiteral("error")};
    all << args << tmp;
    p.start(ffmpegPath(), all);
    // On a timeout, crash or non-zero exit, the merged ffmpeg output is logged, the partial file
    // deleted and an empty path returned.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("fixture %s failed: %s", qPrintable(fileName), p.readAll().constData());
        QFile::remove(tmp);
        return {};
    }
    // QFile::rename does not overwrite an existing file, so the target is removed first. If the
    // rename still fails but the target exists, a parallel run has finished it, and that file is
    // used.
    QFile::remove(target);
    if (!QFile::rename(tmp, target) && !QFileInfo::exists(target))
        return {};
    QFile::remove(tmp);
    return target;
}

static QString dur(double s)
{
    // Three decimals: 2.5 becomes "2.500". This is used both in file names and in the lavfi
    // durations, so each length gets its own fixture.
    return QString::number(s, 'f', 3);
}

QString videoWithAudio(double seconds, const QString &ext)
{
    return media(QStringLiteral("av-%1s.%2").arg(dur(seconds), ext),
                 {"-f", "lavfi", "-i", QStringLiteral("testsrc2=size=320x240:rate=25:duration=%1").arg(dur(seconds)),
                  "-f", "lavfi", "-i",
                  QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(dur(seconds)), "-c:v",
                  "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-ac", "2", "-shortest"});
}

QString videoOnly(double seconds, const QString &ext)
{
    return media(QStringLiteral("v-%1s.%2").arg(dur(seconds), ext),
                 {"-f", "lavfi", "-i", QStringLiteral("testsrc2=size=320x240:rate=25:duration=%1").arg(dur(seconds)),
                  "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
}

QString audioOnly(double seconds, const QString &ext)
{
    return media(QStringLiteral("a-%1s.%2").arg(dur(seconds), ext),
                 {"-f", "lavfi", "-i",
                  QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(dur(seconds)), "-c:a", "aac",
                  "-ac", "2"});
}

QString longTone()
{
    return media(
        QStringLiteral("sine-600s.mkv"),
        {"-f", "lavfi", "-i", "sine=frequency=330:sample_rate=44100:duration=600", "-c:a", "mp2", "-b:a", "64k"});
}

QString videoWithAudioTracks(const QStringList &audioCodecs, const QString &ext, double seconds)
{
    // Input 0 is the video. Audio input i is a sine at 440 + 110*i Hz, so two codecs give 440 and
    // 550 Hz.
    QStringList args{"-f", "lavfi", "-i",
                     QStringLiteral("testsrc2=size=320x240:rate=25:duration=%1").arg(dur(seconds))};
    for (int i = 0; i < audioCodecs.size(); ++i)
        args << "-f"
             << "lavfi"
             << "-i"
             << QStringLiteral("sine=frequency=%1:sample_rate=48000:duration=%2").arg(440 + 110 * i).arg(dur(seconds));
    args << "-map"
         << "0:v";
    for (int i = 0; i < audioCodecs.size(); ++i)
        args << "-map" << QStringLiteral("%1:a").arg(i + 1);
    args << "-c:v"
         << "libx264"
         << "-preset"
         << "ultrafast"
         << "-pix_fmt"
         << "yuv420p";
    // "-c:a:i" sets the codec of the i-th output audio stream, in the order of the -map options
    // above.
    for (int i = 0; i < audioCodecs.size(); ++i)
        args << QStringLiteral("-c:a:%1").arg(i) << audioCodecs.at(i);
    args << "-ac"
         << "2"
         << "-shortest";
    // For example, codecs {"aac","mp3"}, 2 s and mkv give "tracks-aac-mp3-2.000s.mkv".
    return media(QStringLiteral("tracks-%1-%2s.%3").arg(audioCodecs.join('-'), dur(seconds), ext), args);
}

QString colourBars(double seconds, bool withAudio)
{
    // "-qp 0" asks libx264 for lossless coding of the yuv420p frames.
    const QString bars = QStringLiteral("pal75bars=size=640x360:rate=25:duration=%1").arg(dur(seconds));
    if (!withAudio)
        return media(
            QStringLiteral("bars-%1s.mkv").arg(dur(seconds)),
            {"-f", "lavfi", "-i", bars, "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-pix_fmt", "yuv420p"});
    return media(QStringLiteral("bars-av-%1s.mkv").arg(dur(seconds)),
                 {"-f",       "lavfi",
                  "-i",       bars,
                  "-f",       "lavfi",
                  "-i",       QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(dur(seconds)),
                  "-c:v",     "libx264",
                  "-preset",  "ultrafast",
                  "-qp",      "0",
                  "-pix_fmt", "yuv420p",
                  "-c:a",     "aac",
                  "-ac",      "2",
                  "-shortest"});
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened yields an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    // A failed open or a short write records a test failure and returns from writeFile.
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QVERIFY(f.write(content) == content.size());
}

QStringList filesIn(const QString &folder)
{
    // Hidden and system files are listed too, so a leftover dot-file shows up. The sort makes
    // comparisons independent of directory order.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

void closeMessageBoxes(QTimer &watch, QStringList &texts)
{
    // Using the timer as the context object disconnects the lambda when the timer is destroyed.
    // texts must outlive the timer. Every 100 ms, the active modal QMessageBox's text is recorded
    // and the box rejected.
    QObject::connect(&watch, &QTimer::timeout, &watch, [&texts] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            texts << box->text();
            box->reject();
        }
    });
    watch.start(100);
}

QString firstHalf(const QString &path, const QString &name)
{
    const QString cut = scratchDir() + QLatin1Char('/') + name;
    // The cut is cached by name in the scratch folder, so a later call with the same name returns
    // the existing file even for a different source.
    if (!QFile::exists(cut)) {
        QFile in(path);
        QFile out(cut);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return {};
        // Only the first half of the bytes is copied, rounded down: 1001 bytes gives 500.
        out.write(in.read(in.size() / 2));
    }
    return cut;
}

ProgramRun runProgram(const QString &program, const QStringList &args, const QProcessEnvironment &env, int timeoutMs,
                      const QByteArray &input)
{
    QProcess p;
    p.setProcessEnvironment(env);
    // Without input, standard input is /dev/null. Otherwise it is a pipe that is written once and
    // then closed, so the program sees end of file.
    if (input.isEmpty())
        p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, args);
    ProgramRun r;
    // If the program did not start, a default ProgramRun is returned.
    if (!p.waitForStarted())
        return r;
    if (!input.isEmpty()) {
        p.write(input);
        p.closeWriteChannel();
    }
    r.finished = p.waitForFinished(timeoutMs);
    // After a timeout the child is killed and then waited for, so its exit status and buffered
    // output can be read below.
    if (!r.finished) {
        p.kill();
        p.waitForFinished();
    }
    // A crash or a kill gives -1 instead of QProcess's exit code.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

QStringList loudnessReport(const QString &path, const QStringList &inputOptions, const QString &mapped,
                           const QString &prefilter)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardInputFile(QProcess::nullDevice());
    // ebur128 logs its per-frame and summary lines, and the merged channels put ffmpeg's log into
    // the returned lines. A prefilter runs before the meter in the same chain.
    const QString meter = QStringLiteral("ebur128=peak=true:framelog=verbose");
    p.start(ffmpegPath(),
            QStringList{QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"), QStringLiteral("-nostats")}
                + inputOptions
                + QStringList{QStringLiteral("-i"), QStringLiteral("file:") + path, QStringLiteral("-map"), mapped,
                              QStringLiteral("-af"), prefilter.isEmpty() ? meter : prefilter + QLatin1Char(',') + meter,
                              QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    // The wait result is ignored: whatever output exists after up to 120 s is split into lines and
    // returned.
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAll()).split(QLatin1Char('\n'));
}

bool signalProcess(qint64 pid, int signal)
{
    // Only positive pids are signalled, since kill() with 0 or a negative pid addresses process
    // groups. The result is true when kill() succeeded.
    return pid > 0 && ::kill(pid_t(pid), signal) == 0;
}

} // namespace QsTest
