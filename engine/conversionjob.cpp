#include "conversionjob.h"

#include "childprocess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <climits>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

struct ConversionLink
{
    std::mutex mutex;
    std::condition_variable cv;
    bool ownerGone = false;
};

namespace {

// How long the encoder gets to close its output file after a cancel before it
// is killed; SIGTERM lets it finish the file header.
constexpr int CancelGraceMs = 400;
// Upper bound of one wait for output; lets the worker see a cancel request
// while the encoder is silent.
constexpr int PollMs = 100;

int roundHalfEven(double x)
{
    if (!(x < double(INT_MAX)))
        return INT_MAX;
    if (!(x > double(INT_MIN)))
        return INT_MIN;
    double whole = std::floor(x);
    const double rest = x - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return int(whole);
}

int toIntOrZero(const QByteArray &text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

// The longest ending of `text` that begins the word "Duration" (at most
// seven bytes), or nothing.
QByteArray markerStartAtEnd(const QByteArray &text)
{
    static constexpr QByteArrayView marker("Duration");
    for (qsizetype n = qMin(marker.size() - 1, text.size()); n > 0; --n) {
        if (QByteArrayView(text).last(n) == marker.first(n))
            return text.right(n);
    }
    return QByteArray();
}

bool digitsOnly(const QByteArray &text)
{
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// A descriptor that becomes readable when the process has ended (Linux 5.3
// and later); -1 where the system has none.
struct ExitDescriptor
{
    int fd = -1;
    explicit ExitDescriptor(pid_t pid)
    {
#ifdef SYS_pidfd_open
        if (pid > 0)
            fd = int(::syscall(SYS_pidfd_open, pid, 0));
#else
        Q_UNUSED(pid);
#endif
    }
    ExitDescriptor(const ExitDescriptor &) = delete;
    ExitDescriptor &operator=(const ExitDescriptor &) = delete;
    ~ExitDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

QString encoderPath()
{
    if (QCoreApplication::instance()) {
        const QFileInfo beside(QCoreApplication::applicationDirPath() + QStringLiteral("/ffmpeg"));
        if (beside.isFile() && beside.isExecutable())
            return beside.absoluteFilePath();
    }
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

QStringList convertProfile(int audioIndex, const QStringList &audioArgs)
{
    QStringList profile{QStringLiteral("-map_metadata"), QStringLiteral("0:g"),
                        QStringLiteral("-id3v2_version"), QStringLiteral("3"),
                        QStringLiteral("-map"), QStringLiteral("0:a:%1").arg(audioIndex),
                        QStringLiteral("-vn")};
    profile << audioArgs;
    return profile;
}

QStringList convertProfile(int audioIndex, const QString &audioArgs)
{
    return convertProfile(audioIndex, QProcess::splitCommand(audioArgs));
}

QString encoderFileArgument(const QString &path)
{
    return QStringLiteral("file:") + path;
}

QStringList convertArguments(const QString &inFile, const QString &outFile, const QStringList &profile)
{
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-i"),
                     encoderFileArgument(inFile)};
    args << profile << encoderFileArgument(outFile);
    return args;
}

// ---------------------------------------------------------------------------

ConversionWorker::ConversionWorker(const QString &inFile, const QString &outFile,
                                   const QString &ffmpegPath, const QStringList &profile,
                                   QObject *parent)
    : QThread(parent)
    , m_inFile(inFile)
    , m_outFile(outFile)
    , m_ffmpegPath(ffmpegPath)
    , m_profile(profile)
{
    connect(this, &QThread::finished, this, [this] {
        if (m_freeOnTerminate)
            deleteLater();
    });
}

ConversionWorker::~ConversionWorker()
{
    requestInterruption();
    wait();
}

QString ConversionWorker::commandLineText() const
{
    return ChildProcess::quoteArguments(QStringList{m_ffmpegPath} << convertArguments(m_inFile, m_outFile, m_profile));
}

bool ConversionWorker::cancelRequested() const
{
    return isInterruptionRequested();
}

void ConversionWorker::synchronize(const std::function<void()> &fn)
{
    if (!m_link || !m_receiver) {
        fn();
        return;
    }
    const std::shared_ptr<ConversionLink> link = m_link;
    std::unique_lock lock(link->mutex);
    if (link->ownerGone)
        return;
    if (m_receiver->thread() == QThread::currentThread()) {
        lock.unlock();
        fn();
        return;
    }
    // Posted while the lock is held: the owner cannot begin to go away
    // between the check above and the post.
    auto done = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        m_receiver,
        [link, done, fn] {
            fn();
            {
                std::lock_guard guard(link->mutex);
                *done = true;
            }
            link->cv.notify_all();
        },
        Qt::QueuedConnection);
    link->cv.wait(lock, [&] { return *done || link->ownerGone; });
}

void ConversionWorker::handleChunk(QByteArrayView piece)
{
    QByteArray text;
    if (!m_carried.isEmpty()) {
        text = m_carried;
        text.append(piece);
    } else {
        text = piece.toByteArray();
    }

    const qsizetype durationAt = text.indexOf("Duration");
    if (durationAt >= 0) {
        QByteArray value;
        bool lineComplete = false;
        const qsizetype label = text.indexOf("Duration:");
        if (label >= 0) {
            const qsizetype start = label + 9;
            const qsizetype comma = text.indexOf(',', start);
            if (comma >= 0) {
                lineComplete = true;
                value = text.mid(start, comma - start).trimmed();
            }
        }
        const qsizetype dot = value.indexOf('.');
        value = dot >= 0 ? value.left(dot).trimmed() : QByteArray();

        if (!value.isEmpty()) {
            m_carried.clear();
            // hh:mm:ss; fewer parts are read from the right (seconds last).
            const QList<QByteArray> parts = value.split(':');
            int h = 0, m = 0, s = 0;
            if (parts.size() >= 3) {
                h = toIntOrZero(parts[0]);
                m = toIntOrZero(parts[1]);
                s = toIntOrZero(parts[2]);
            } else if (parts.size() == 2) {
                m = toIntOrZero(parts[0]);
                s = toIntOrZero(parts[1]);
            } else {
                s = toIntOrZero(parts[0]);
            }
            m_duration = double(h) * 3600.0 + double(m) * 60.0 + double(s);
            // A piece with the duration gives no progress.
            return;
        }
        if (lineComplete) {
            // The line has ended without a readable value ("N/A"): the
            // duration stays unknown and there is nothing to wait for.
            m_carried.clear();
        } else {
            // Cut by a read boundary: keep it for the next piece. Nothing
            // before the marker can matter; a line that never completes
            // within the bound is given up.
            m_carried = text.mid(durationAt);
            if (m_carried.size() > MaxBuf)
                m_carried.clear();
        }
    } else {
        // A read can also cut the marker itself ("...  Dura" | "tion: 00:01:23.45,"):
        // while no duration is known, keep such an ending for the next piece.
        m_carried = m_duration > 0 ? QByteArray() : markerStartAtEnd(text);
    }

    if (text.isEmpty())
        return;
    const qsizetype timeAt = text.indexOf("time=");
    if (timeAt < 0)
        return;
    const qsizetype bitrateAt = text.indexOf("bitrate=");
    if (bitrateAt <= timeAt)
        return;

    const QByteArray value = text.mid(timeAt + 5, bitrateAt - timeAt - 5).trimmed().left(8);
    // Six hour digits ("999999::") fit the eight characters: sum in 64 bits.
    qint64 seconds = 0;
    if (value.size() == 8) {
        const QList<QByteArray> parts = value.split(':');
        if (parts.size() == 3) {
            const int h = digitsOnly(parts[0]) ? toIntOrZero(parts[0]) : 0;
            const int m = digitsOnly(parts[1]) ? toIntOrZero(parts[1]) : 0;
            const int s = digitsOnly(parts[2]) ? toIntOrZero(parts[2]) : 0;
            seconds = qint64(h) * 3600 + qint64(m) * 60 + s;
        }
    }
    // Without a known duration there is no percentage to give.
    if (seconds <= 0 || !(m_duration > 0))
        return;
    m_min = 0;
    m_max = 100;
    m_cur = roundHalfEven(double(seconds) * 100.0 / m_duration);
    synchronize([this] { emit progressChanged(m_min, m_max, m_cur); });
}

void ConversionWorker::run()
{
    m_status = ConversionError;
    QString error;
    try {
        ChildProcess process;
        process.setApplicationName(m_ffmpegPath);
        process.setParameters(convertArguments(m_inFile, m_outFile, m_profile));
        process.setOptions(ProcessUsePipes | ProcessStderrToOutput | ProcessNoConsole);

        bool started = false;
        try {
            process.execute();
            started = true;
        } catch (const std::exception &e) {
            error = QString::fromLocal8Bit(e.what());
        }

        if (started) {
            // The encoder must never wait for keyboard input.
            process.closeInput();
            PipeReader *out = process.output();
            char buffer[2048];
            QByteArray lastPiece;
            bool endOfData = false;
            bool terminated = false;

            int idleMs = 1;
            const ExitDescriptor exitFd(process.processId());
            while (process.isRunning()) {
                if (!endOfData && out->waitForData(PollMs)) {
                    const qint64 n = out->read(buffer, sizeof buffer);
                    if (n > 0) {
                        lastPiece = QByteArray(buffer, n);
                        handleChunk(lastPiece);
                    } else {
                        endOfData = true;
                    }
                } else if (endOfData) {
                    // Output closed, the encoder is on its way out: wake the
                    // moment it has ended (the next job waits for this), or
                    // without a process descriptor look again soon, then
                    // less often should it linger.
                    if (exitFd.fd >= 0) {
                        pollfd p{exitFd.fd, POLLIN, 0};
                        ::poll(&p, 1, PollMs);
                    } else {
                        QThread::msleep(idleMs);
                        idleMs = qMin(idleMs * 2, 50);
                    }
                }
                if (cancelRequested() && !terminated) {
                    process.terminate(0, CancelGraceMs);
                    terminated = true;
                }
            }

            // Whatever the encoder wrote last. End of data means every writer
            // has closed, so all of it is in; no fixed pause is needed. A
            // descendant that kept the pipe open must not hold the job: give
            // up after a quiet second, nor one that keeps writing for long.
            QElapsedTimer draining;
            draining.start();
            while (!endOfData && draining.elapsed() < 5000 && out->waitForData(1000)) {
                const qint64 n = out->read(buffer, sizeof buffer);
                if (n <= 0)
                    break;
                lastPiece = QByteArray(buffer, n);
                handleChunk(lastPiece);
            }

            if (process.exitStatus() == 0 || lastPiece.contains("output buffer too small"))
                m_status = ConversionOk;
            else
                m_status = ConversionError;
        }
    } catch (const std::exception &e) {
        m_status = ConversionError;
        error = QString::fromLocal8Bit(e.what());
    } catch (...) {
        m_status = ConversionError;
    }

    if (!error.isEmpty())
        synchronize([this, &error] { emit startFailed(error); });
    synchronize([this] { emit jobFinished(m_status); });
}

// ---------------------------------------------------------------------------

ConversionJob::ConversionJob(QObject *parent)
    : QObject(parent)
    , m_link(std::make_shared<ConversionLink>())
{
}

ConversionJob::~ConversionJob()
{
    // A worker may be waiting for this thread inside a notification: release
    // it first, then let it end its encoder and wait for it.
    {
        std::lock_guard guard(m_link->mutex);
        m_link->ownerGone = true;
    }
    m_link->cv.notify_all();
    for (const QPointer<ConversionWorker> &w : std::as_const(m_workers)) {
        if (w)
            w->requestInterruption();
    }
    for (const QPointer<ConversionWorker> &w : std::as_const(m_workers)) {
        if (w)
            w->wait();
    }
    // The finished workers free themselves through their deferred deletion.
}

void ConversionJob::start(const QString &inFile, const QString &outFile, const QString &ffmpegPath,
                          const QStringList &profile)
{
    m_errorMessage.clear();
    m_workerFinished = false;

    auto *worker = new ConversionWorker(inFile, outFile, ffmpegPath, profile);
    worker->m_receiver = this;
    worker->m_link = m_link;
    // The worker emits on this thread while it waits, so direct connections
    // run the handlers before the worker goes on.
    connect(worker, &ConversionWorker::progressChanged, this,
            [this, worker](int minimum, int maximum, int current) {
                workerProgress(worker, minimum, maximum, current);
            }, Qt::DirectConnection);
    connect(worker, &ConversionWorker::startFailed, this,
            [this](const QString &message) { m_errorMessage = message; }, Qt::DirectConnection);
    connect(worker, &ConversionWorker::jobFinished, this,
            [this, worker](ConversionResult result) { workerFinished(worker, result); },
            Qt::DirectConnection);

    m_workers.removeIf([](const QPointer<ConversionWorker> &w) { return w.isNull(); });
    m_workers.append(worker);
    m_worker = worker;
    worker->start();
}

void ConversionJob::cancel()
{
    if (m_worker)
        m_worker->requestInterruption();
}

void ConversionJob::workerProgress(ConversionWorker *, int minimum, int maximum, int current)
{
    m_min = minimum;
    m_max = maximum;
    m_cur = current;
    m_status = JobProgress;
    emit statusChanged(JobProgress, minimum, maximum, current);
}

void ConversionJob::workerFinished(ConversionWorker *worker, ConversionResult result)
{
    // An earlier job ending late must not mark the current one as finished.
    if (worker == m_worker)
        m_workerFinished = true;
    m_result = result;
    // A receiver may start the next job or even delete this object (with
    // deleteLater): nothing of it is touched after the signal.
    emit finished(result);
}
