// The folder watcher (--watch) as a service runs it: the real program on
// real inotify, with its own state, config and home folders, fed with tiny
// clips the way people and programs drop files: written slowly, moved in,
// renamed, hundreds at once, while it was not running.
#include "programfixture.h"
#include "testsupport.h"

#include "batch/partfile.h"
#include "media/outputcheck.h"
#include "runs/watchjournal.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>

#include <csignal>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using QsTest::filesIn;
using QsTest::readAll;
using QsTest::writeFile;

namespace {

// Generous: the machine is often busy with other builds.
constexpr int Patience = 180000;

// One running watcher and what it printed so far.
class Watcher
{
public:
    Watcher(const QsTest::ProgramFixture &program, const QStringList &args)
    {
        // A service has no display.
        program.start(m_process, args);
    }
    ~Watcher()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    void read()
    {
        m_out += QString::fromLocal8Bit(m_process.readAllStandardOutput());
        m_err += QString::fromLocal8Bit(m_process.readAllStandardError());
    }
    // Waits until `ready` holds (reading what comes meanwhile).
    bool waitFor(const std::function<bool()> &ready, int timeoutMs = Patience)
    {
        QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            read();
            if (ready())
                return true;
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return false;
            m_process.waitForReadyRead(100);
        }
    }
    bool waitForErr(const QString &text)
    {
        return waitFor([&] { return m_err.contains(text); });
    }
    bool started() { return waitForErr(QStringLiteral("free-quillstone: watching ")); }
    // Lets the watcher run for `ms`, reading its output.
    void idle(int ms)
    {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(100);
            read();
        }
    }
    // SIGTERM, as systemd stops it; the exit code, -1 when it did not end.
    int stop()
    {
        if (!QsTest::signalProcess(m_process.processId(), SIGTERM) && m_process.state() != QProcess::NotRunning)
            return -1;
        if (!m_process.waitForFinished(Patience))
            return -1;
        read();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    int doneCount() const { return int(m_out.count(QStringLiteral("Done: "))); }
    // How often `input` was converted.
    int doneFor(const QString &input) const { return int(m_out.count(QStringLiteral("Done: %1 -> ").arg(input))); }
    int failedFor(const QString &input) const { return int(m_err.count(QStringLiteral("Failed: %1: ").arg(input))); }
    const QString &out() const { return m_out; }
    const QString &err() const { return m_err; }
    QString both() const { return m_out + QStringLiteral("\n--- stderr:\n") + m_err; }

private:
    QProcess m_process;
    QString m_out, m_err;
};

bool hasTemporaryFile(const QString &folder)
{
    for (const QString &name : filesIn(folder))
        if (PartFile::isPartFileName(name))
            return true;
    return false;
}

double audioSeconds(const QString &path)
{
    return audioTrackSeconds(path, 0);
}

} // namespace

class TestWatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void slowCopyWaitsUntilComplete();
    void lockedFileWaits();
    void movedInAndRenamedConvertOnce();
    void manyFilesAtOnce();
    void restartLosesNothing();
    void outputFolderInsideIsLeftAlone();
    void folderGoneAndBack();
    void failedVideoWaitsForAChange();
    void damagedJournalIsMovedAside_data();
    void damagedJournalIsMovedAside();
    void repointedLinkIsFollowed();
    void changedAfterConversionReplacesItsOutput();
    void fullDiskKeepsTheJournal();

private:
    std::unique_ptr<Watcher> watch(const QStringList &extra = {}, const QStringList &folders = {});
    // A copy of the tiny clip at `path`, written in one go.
    void drop(const QString &path);
    QString journalFile() const;

    QsTest::ProgramFixture m_program;
    QString m_clip;
    QString m_in, m_out, m_state, m_staging;
};

void TestWatch::initTestCase()
{
    QVERIFY2(QFileInfo(m_program.executable()).isExecutable(), qPrintable(m_program.executable()));
    m_clip =
        QsTest::media(QStringLiteral("watch-tiny.mkv"),
                      {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=10:duration=1", "-f", "lavfi", "-i",
                       "sine=frequency=440:sample_rate=22050:duration=1", "-c:v", "mpeg4", "-c:a", "mp2", "-shortest"});
    QVERIFY(!m_clip.isEmpty());
}

void TestWatch::init()
{
    m_program.newCase();
    m_in = m_program.folder(QStringLiteral("in"));
    m_out = m_program.folder(QStringLiteral("out"));
    m_state = m_program.stateHome();
    m_staging = m_program.folder(QStringLiteral("staging"));
    m_program.writeSettings(m_out);
}

std::unique_ptr<Watcher> TestWatch::watch(const QStringList &extra, const QStringList &folders)
{
    QStringList args{QStringLiteral("--watch"), QStringLiteral("--settle"), QStringLiteral("1"), QStringLiteral("-f"),
                     QStringLiteral("wav")};
    args << extra << (folders.isEmpty() ? QStringList{m_in} : folders);
    return std::make_unique<Watcher>(m_program, args);
}

void TestWatch::drop(const QString &path)
{
    QVERIFY2(QFile::copy(m_clip, path), qPrintable(path));
}

QString TestWatch::journalFile() const
{
    const QStringList journals =
        QDir(m_state + QStringLiteral("/free-quillstone")).entryList({QStringLiteral("watch-*.journal")}, QDir::Files);
    return journals.size() == 1 ? m_state + QStringLiteral("/free-quillstone/") + journals.first() : QString();
}

void TestWatch::slowCopyWaitsUntilComplete()
{
    auto w = watch();
    QVERIFY2(w->started(), qPrintable(w->both()));
    // Written in four pieces with pauses longer than the settle time, the
    // file held open throughout, as a slow copy over a network does.
    const QByteArray bytes = readAll(m_clip);
    const QString target = m_in + QStringLiteral("/slow.mkv");
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const qsizetype piece = bytes.size() / 4 + 1;
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        QVERIFY(file.write(bytes.mid(at, piece)) > 0);
        QVERIFY(file.flush());
        w->idle(1800);
        QVERIFY2(w->out().isEmpty() && !w->err().contains(QStringLiteral("Failed")), qPrintable(w->both()));
    }
    file.close();
    QVERIFY2(w->waitFor([&] { return w->doneFor(target) == 1; }), qPrintable(w->both()));
    const QString output = m_out + QStringLiteral("/slow.wav");
    QVERIFY(QFileInfo::exists(output));
    QVERIFY2(qAbs(audioSeconds(output) - 1.0) < 0.2, qPrintable(QString::number(audioSeconds(output))));
    QCOMPARE(w->stop(), 0);
    QVERIFY(!hasTemporaryFile(m_out));
}

void TestWatch::lockedFileWaits()
{
    auto w = watch();
    QVERIFY2(w->started(), qPrintable(w->both()));
    // Whole and closed, but its writer still holds a lock on it.
    const QString target = m_in + QStringLiteral("/locked.mkv");
    drop(target);
    const int fd = ::open(QFile::encodeName(target).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    auto closeFd = qScopeGuard([fd] { ::close(fd); });
    QCOMPARE(::flock(fd, LOCK_EX), 0);
    w->idle(4000);
    QCOMPARE(w->doneCount(), 0);
    QCOMPARE(::flock(fd, LOCK_UN), 0);
    QVERIFY2(w->waitFor([&] { return w->doneFor(target) == 1; }), qPrintable(w->both()));
    QCOMPARE(w->stop(), 0);
}

void TestWatch::movedInAndRenamedConvertOnce()
{
    auto w = watch();
    QVERIFY2(w->started(), qPrintable(w->both()));
    drop(m_staging + QStringLiteral("/moved.mkv"));
    const QString moved = m_in + QStringLiteral("/moved.mkv");
    QVERIFY(QFile::rename(m_staging + QStringLiteral("/moved.mkv"), moved));
    QVERIFY2(w->waitFor([&] { return w->doneFor(moved) == 1; }), qPrintable(w->both()));
    // Renamed inside the folder: the same video, not a new one.
    const QString renamed = m_in + QStringLiteral("/renamed.mkv");
    QVERIFY(QFile::rename(moved, renamed));
    w->idle(4000);
    QCOMPARE(w->doneCount(), 1);
    QCOMPARE(w->doneFor(renamed), 0);
    QCOMPARE(w->stop(), 0);
    // Nor after a restart under its new name.
    auto again = watch();
    QVERIFY2(again->started(), qPrintable(again->both()));
    again->idle(3000);
    QCOMPARE(again->doneCount(), 0);
    QCOMPARE(again->stop(), 0);
}

void TestWatch::manyFilesAtOnce()
{
    // Copies of one tiny clip, dropped in one go; two conversions at a time.
    constexpr int Count = 500;
    auto w = watch({QStringLiteral("-j"), QStringLiteral("2"), QStringLiteral("-q")});
    QVERIFY2(w->waitFor([&] { return QDir(m_state + QStringLiteral("/free-quillstone")).exists(); }),
             qPrintable(w->both()));
    w->idle(500);
    const QByteArray bytes = readAll(m_clip);
    for (int i = 0; i < Count; ++i)
        writeFile(m_in + QStringLiteral("/many%1.mkv").arg(i, 3, 10, QLatin1Char('0')), bytes);
    // Quiet: only failures are printed; the outputs tell the rest.
    const auto outputs = [&] { return QDir(m_out).entryList({QStringLiteral("*.wav")}, QDir::Files).size(); };
    QVERIFY2(w->waitFor([&] { return outputs() >= Count; }, 600000),
             qPrintable(QStringLiteral("%1 outputs; %2").arg(outputs()).arg(w->both())));
    w->idle(3000);
    QCOMPARE(w->stop(), 0);
    QCOMPARE(outputs(), Count);
    // None twice: a second conversion would have made "many000 (2).wav".
    for (int i = 0; i < Count; ++i)
        QVERIFY(QFileInfo::exists(m_out + QStringLiteral("/many%1.wav").arg(i, 3, 10, QLatin1Char('0'))));
    QVERIFY2(!w->err().contains(QStringLiteral("Failed")), qPrintable(w->err()));
}

void TestWatch::restartLosesNothing()
{
    constexpr int Count = 30;
    QStringList inputs;
    for (int i = 0; i < Count; ++i) {
        inputs << m_in + QStringLiteral("/r%1.mkv").arg(i, 2, 10, QLatin1Char('0'));
        drop(inputs.last());
    }
    // Stopped while it converts, one at a time.
    auto first = watch({QStringLiteral("-j"), QStringLiteral("1")});
    QVERIFY2(first->waitFor([&] { return first->doneCount() >= 5; }), qPrintable(first->both()));
    QCOMPARE(first->stop(), 0);
    QVERIFY(first->doneCount() < Count);
    QVERIFY2(!hasTemporaryFile(m_out), qPrintable(filesIn(m_out).join(u' ')));
    // Files that came while no watcher ran are converted at the next start.
    for (int i = 0; i < 3; ++i) {
        inputs << m_in + QStringLiteral("/later%1.mkv").arg(i);
        drop(inputs.last());
    }
    auto second = watch({QStringLiteral("-j"), QStringLiteral("2")});
    QVERIFY2(second->waitFor([&] { return first->doneCount() + second->doneCount() >= inputs.size(); }),
             qPrintable(second->both()));
    second->idle(2000);
    QCOMPARE(second->stop(), 0);
    for (const QString &input : std::as_const(inputs))
        QVERIFY2(first->doneFor(input) + second->doneFor(input) == 1,
                 qPrintable(input + first->both() + second->both()));
    QCOMPARE(QDir(m_out).entryList({QStringLiteral("*.wav")}, QDir::Files).size(), inputs.size());
    QVERIFY(!hasTemporaryFile(m_out));
}

void TestWatch::outputFolderInsideIsLeftAlone()
{
    // The outputs land inside the watched tree.
    const QString out = m_in + QStringLiteral("/converted");
    auto w = watch({QStringLiteral("-r"), QStringLiteral("-o"), out});
    QVERIFY2(w->started(), qPrintable(w->both()));
    QVERIFY(QDir().mkpath(m_in + QStringLiteral("/sub")));
    const QString input = m_in + QStringLiteral("/sub/deep.mkv");
    drop(input);
    QVERIFY2(w->waitFor([&] { return w->doneFor(input) == 1; }), qPrintable(w->both()));
    // A video put into the output folder by hand is not taken either.
    drop(out + QStringLiteral("/placed.mkv"));
    w->idle(4000);
    QCOMPARE(w->doneCount(), 1);
    QCOMPARE(w->stop(), 0);
    QVERIFY(QFileInfo::exists(out + QStringLiteral("/deep.wav")));
    QVERIFY(!hasTemporaryFile(out));
}

void TestWatch::folderGoneAndBack()
{
    auto w = watch();
    QVERIFY2(w->started(), qPrintable(w->both()));
    QVERIFY(QDir(m_in).removeRecursively());
    QVERIFY2(w->waitForErr(QStringLiteral("is gone")), qPrintable(w->both()));
    QVERIFY(QDir().mkpath(m_in));
    QVERIFY2(w->waitForErr(QStringLiteral("is back")), qPrintable(w->both()));
    const QString input = m_in + QStringLiteral("/after.mkv");
    drop(input);
    QVERIFY2(w->waitFor([&] { return w->doneFor(input) == 1; }), qPrintable(w->both()));
    QCOMPARE(w->err().count(QStringLiteral("is gone")), 1);
    QCOMPARE(w->stop(), 0);
}

void TestWatch::failedVideoWaitsForAChange()
{
    const QString input = m_in + QStringLiteral("/broken.mkv");
    writeFile(input, QByteArray(4096, 'x'));
    auto w = watch({QStringLiteral("--json")});
    QVERIFY2(w->waitFor([&] { return w->failedFor(input) == 1; }), qPrintable(w->both()));
    QVERIFY2(w->out().contains(QStringLiteral("\"status\":\"failed\"")), qPrintable(w->out()));
    QCOMPARE(w->stop(), 2); // a bad input while watching
    // Not tried again by the next run while it is as it was...
    auto again = watch();
    QVERIFY2(again->started(), qPrintable(again->both()));
    again->idle(3000);
    QCOMPARE(again->failedFor(input), 0);
    // ...but once it changed.
    QFile::remove(input);
    drop(input);
    QVERIFY2(again->waitFor([&] { return again->doneFor(input) == 1; }), qPrintable(again->both()));
    QCOMPARE(again->stop(), 0);
}

void TestWatch::damagedJournalIsMovedAside_data()
{
    QTest::addColumn<qint64>("size"); // the file made that large (sparse); 0: as written
    QTest::addColumn<QString>("why");
    QTest::newRow("cut off") << qint64(0) << QString();
    // Refused by its size: not a byte of it is read.
    QTest::newRow("larger than the limit") << WatchJournal::MaxFileBytes + 1 << QStringLiteral("larger than 128 MB");
}

void TestWatch::damagedJournalIsMovedAside()
{
    QFETCH(qint64, size);
    QFETCH(QString, why);
    const QString input = m_in + QStringLiteral("/one.mkv");
    drop(input);
    auto w = watch();
    QVERIFY2(w->waitFor([&] { return w->doneFor(input) == 1; }), qPrintable(w->both()));
    QCOMPARE(w->stop(), 0);
    const QString journal = journalFile();
    QVERIFY(!journal.isEmpty());
    writeFile(journal, "{\"format\": trunc");
    if (size > 0)
        QVERIFY(QFile::resize(journal, size));
    auto again = watch();
    QVERIFY2(again->waitForErr(QStringLiteral("could not be read")), qPrintable(again->both()));
    QVERIFY(again->err().contains(journal + QStringLiteral(".bad")));
    QVERIFY2(again->err().contains(why), qPrintable(again->err()));
    if (size > 0)
        QCOMPARE(QFileInfo(journal + QStringLiteral(".bad")).size(), size);
    else
        QCOMPARE(readAll(journal + QStringLiteral(".bad")), QByteArray("{\"format\": trunc"));
    // It goes on with a fresh journal.
    const QString next = m_in + QStringLiteral("/next.mkv");
    drop(next);
    QVERIFY2(again->waitFor([&] { return again->doneFor(next) == 1; }), qPrintable(again->both()));
    QCOMPARE(again->stop(), 0);
}

void TestWatch::repointedLinkIsFollowed()
{
    // The watched folder is a link, re-pointed as `ln -sfn` does it: a new
    // link renamed over the old one, the old folder left as it was.
    const QString first = m_program.folder(QStringLiteral("first"));
    const QString second = m_program.folder(QStringLiteral("second"));
    const QString link = m_program.path(QStringLiteral("watched"));
    QVERIFY(QFile::link(first, link));
    auto w = watch({}, {link});
    QVERIFY2(w->started(), qPrintable(w->both()));
    const QString before = link + QStringLiteral("/before.mkv");
    drop(before);
    QVERIFY2(w->waitFor([&] { return w->doneFor(before) == 1; }), qPrintable(w->both()));
    // Already in the new folder when the link turns to it.
    drop(second + QStringLiteral("/waiting.mkv"));
    const QString fresh = m_program.path(QStringLiteral("watched.new"));
    QVERIFY(QFile::link(second, fresh));
    QCOMPARE(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(link).constData()), 0);
    QVERIFY2(w->waitForErr(QStringLiteral("now leads to")), qPrintable(w->both()));
    QVERIFY2(w->waitFor([&] { return w->doneFor(link + QStringLiteral("/waiting.mkv")) == 1; }), qPrintable(w->both()));
    const QString after = link + QStringLiteral("/after.mkv");
    drop(after);
    QVERIFY2(w->waitFor([&] { return w->doneFor(after) == 1; }), qPrintable(w->both()));
    // The old folder is no longer watched.
    drop(first + QStringLiteral("/left.mkv"));
    w->idle(3000);
    QCOMPARE(w->doneCount(), 3);
    QCOMPARE(w->stop(), 0);
}

void TestWatch::changedAfterConversionReplacesItsOutput()
{
    // MPEG-TS plays from any whole packet: the first half of the file is a
    // shorter video of its own.
    const QString clip = QsTest::media(QStringLiteral("watch-two-seconds.ts"),
                                       {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=10:duration=2", "-f", "lavfi",
                                        "-i", "sine=frequency=440:sample_rate=22050:duration=2", "-c:v", "mpeg2video",
                                        "-c:a", "mp2", "-f", "mpegts"});
    QVERIFY(!clip.isEmpty());
    const QByteArray bytes = readAll(clip);
    const qsizetype half = bytes.size() / 2 / 188 * 188;
    auto w = watch();
    QVERIFY2(w->started(), qPrintable(w->both()));
    // Its writer pauses for longer than the settle time, and goes on.
    const QString input = m_in + QStringLiteral("/paused.ts");
    writeFile(input, bytes.left(half));
    QVERIFY2(w->waitFor([&] { return w->doneFor(input) == 1; }), qPrintable(w->both()));
    const QString output = m_out + QStringLiteral("/paused.wav");
    QVERIFY2(audioSeconds(output) < 1.8, qPrintable(QString::number(audioSeconds(output))));
    QFile file(input);
    QVERIFY(file.open(QIODevice::Append));
    QCOMPARE(file.write(bytes.mid(half)), bytes.size() - half);
    file.close();
    QVERIFY2(w->waitFor([&] { return w->doneFor(input) == 2; }), qPrintable(w->both()));
    QVERIFY2(w->err().contains(QStringLiteral("changed after it was converted")), qPrintable(w->err()));
    // The whole replaced the part, under its name: no "paused (2).wav".
    QCOMPARE(QDir(m_out).entryList({QStringLiteral("*.wav")}, QDir::Files), QStringList{QStringLiteral("paused.wav")});
    QVERIFY2(qAbs(audioSeconds(output) - 2.0) < 0.2, qPrintable(QString::number(audioSeconds(output))));
    QCOMPARE(w->stop(), 0);
    QVERIFY(!hasTemporaryFile(m_out));
}

void TestWatch::fullDiskKeepsTheJournal()
{
    if (::geteuid() != 0)
        QSKIP("mounting a small file system for a full disk needs root");
    // The state folder on a small file system that fills up while watching.
    QVERIFY(QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=256k", "tmpfs", m_state}) == 0);
    const auto unmount = qScopeGuard([&] {
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_state});
    });
    const QString first = m_in + QStringLiteral("/first.mkv");
    drop(first);
    auto w = watch();
    QVERIFY2(w->waitFor([&] { return w->doneFor(first) == 1; }), qPrintable(w->both()));
    w->idle(1500); // the journal is written
    const QString journal = journalFile();
    QVERIFY(!journal.isEmpty());
    const QByteArray before = readAll(journal);
    QVERIFY(before.contains("first.mkv"));
    // Fill the disk to the last byte.
    const QString filler = m_state + QStringLiteral("/filler");
    QProcess::execute(QStringLiteral("dd"), {"if=/dev/zero", "of=" + filler, "bs=4k", "status=none"});
    const QString second = m_in + QStringLiteral("/second.mkv");
    drop(second);
    QVERIFY2(w->waitFor([&] { return w->doneFor(second) == 1; }), qPrintable(w->both()));
    QVERIFY2(w->waitForErr(QStringLiteral("cannot write the watch journal")), qPrintable(w->both()));
    QCOMPARE(readAll(journal), before);
    // Still watching; with room again the journal catches up.
    QVERIFY(QFile::remove(filler));
    QVERIFY2(w->waitForErr(QStringLiteral("is written again")), qPrintable(w->both()));
    QVERIFY(readAll(journal).contains("second.mkv"));
    QCOMPARE(w->stop(), 0);
}

QS_TEST_GUILESS_MAIN(TestWatch)
#include "tst_watch.moc"
