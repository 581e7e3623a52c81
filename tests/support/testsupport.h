#pragma once

#include <QString>
#include <QStringList>
#include <QApplication>
#include <QProcessEnvironment>
#include <QTimer>
#include <QtTest>

namespace QsTest {

// How a run of a program went: its exit code (-1 when it crashed or never
// started), what it printed, and whether it ended within its time.
struct ProgramRun
{
    int exitCode = -1;
    QString out;
    QString err;
    bool finished = false;
};

// Runs `program` with `env`, feeding it `input` on standard input (none:
// /dev/null); a run past `timeoutMs` is killed.
ProgramRun runProgram(const QString &program, const QStringList &args, const QProcessEnvironment &env, int timeoutMs,
                      const QByteArray &input = QByteArray());

// Points XDG_CONFIG_HOME, XDG_RUNTIME_DIR and XDG_STATE_HOME at a fresh
// temporary folder. Must run before the first QSettings is made (QS_TEST_MAIN
// does it before the application object exists).
void isolateEnvironment();

// Folder for the run's scratch files (removed at exit).
QString scratchDir();

// Generates a media file with the real ffmpeg (lavfi sources) and caches it
// for the run under QS_FIXTURE_DIR (or a temporary folder). `args` are the
// ffmpeg arguments between the global options and the output path, e.g.
// {"-f","lavfi","-i","testsrc2=size=320x240:rate=25:duration=2", "-c:v","libx264"}.
// Returns the absolute path, or an empty string when ffmpeg failed.
QString media(const QString &fileName, const QStringList &args);

// Common fixtures.
QString videoWithAudio(double seconds = 2.0, const QString &ext = QStringLiteral("mkv"));
QString videoOnly(double seconds = 2.0, const QString &ext = QStringLiteral("mkv"));
QString audioOnly(double seconds = 2.0, const QString &ext = QStringLiteral("mkv"));
// Ten minutes of a mono MP2 tone: quick to make, long enough to still be
// converting when a test stops or interrupts the run.
QString longTone();
// A video with one audio track per entry of `audioCodecs` (FFmpeg encoder
// names such as "aac", "ac3", "pcm_s24be"), each a stereo 48 kHz sine of its
// own pitch, in the container of `ext`.
QString videoWithAudioTracks(const QStringList &audioCodecs, const QString &ext, double seconds = 2.0);
// 640×360 colour bars (white, then seven bars at 75 %), losslessly coded so
// a screenshot can be checked bar by bar; with a 440 Hz tone when `withAudio`.
QString colourBars(double seconds = 4.0, bool withAudio = false);

// Path of the ffmpeg program the tests use (the one on PATH).
QString ffmpegPath();

// Whole content of a file; empty when it cannot be read.
QByteArray readAll(const QString &path);
// Replaces a file's content; fails the running test when it cannot.
void writeFile(const QString &path, const QByteArray &content);
// Sorted names of the files of a folder, hidden ones included (temporary
// outputs are hidden).
QStringList filesIn(const QString &folder);
// The first half of the file at `path`, as scratch file `name` (made once
// per run): a cut file whose header still promises the whole.
QString firstHalf(const QString &path, const QString &name);
// Any message box during a test is a failure: `watch` closes one that comes
// up (looking every 100 ms, so nothing hangs) and keeps its text in `texts`.
void closeMessageBoxes(QTimer &watch, QStringList &texts);

// What ffmpeg's EBU R128 filter (with true peak) prints for the first audio
// track of `path` (or `mapped`, e.g. "0:a:1"), line by line; for
// LoudnessMeasure::fromLines. `inputOptions` go before the input (a span).
QStringList loudnessReport(const QString &path, const QStringList &inputOptions = {},
                           const QString &mapped = QStringLiteral("0:a:0"), const QString &prefilter = QString());

// Sends `signal` to the process `pid` of a QProcess; false, sending nothing,
// when it has no process (processId() is 0 once it has ended, and kill(0)
// would signal the whole test run).
bool signalProcess(qint64 pid, int signal);

} // namespace QsTest

// Like QTEST_MAIN, but isolates the environment before QApplication starts.
#define QS_TEST_MAIN(TestObject)                                                                                       \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QsTest::isolateEnvironment();                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

// Same for tests that need no widgets.
#define QS_TEST_GUILESS_MAIN(TestObject)                                                                               \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QsTest::isolateEnvironment();                                                                                  \
        QCoreApplication app(argc, argv);                                                                              \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
