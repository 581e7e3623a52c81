#include "pipeconvert.h"

#include "process.h"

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

struct TConvertLink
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

QString EncoderPath()
{
    if (QCoreApplication::instance()) {
        const QFileInfo beside(QCoreApplication::applicationDirPath() + QStringLiteral("/ffmpeg"));
        if (beside.isFile() && beside.isExecutable())
            return beside.absoluteFilePath();
    }
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

QStringList ConvertProfile(int audioIndex, const QStringList &audioArgs)
{
    QStringList profile{QStringLiteral("-map_metadata"), QStringLiteral("0:g"),
                        QStringLiteral("-id3v2_version"), QStringLiteral("3"),
                        QStringLiteral("-map"), QStringLiteral("0:a:%1").arg(audioIndex),
                        QStringLiteral("-vn")};
    profile << audioArgs;
    return profile;
}

QStringList ConvertProfile(int audioIndex, const QString &audioArgs)
{
    return ConvertProfile(audioIndex, QProcess::splitCommand(audioArgs));
}

QString EncoderFileArgument(const QString &path)
{
    return QStringLiteral("file:") + path;
}

QStringList ConvertArguments(const QString &InFile, const QString &OutFile, const QStringList &Profile)
{
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-i"),
                     EncoderFileArgument(InFile)};
    args << Profile << EncoderFileArgument(OutFile);
    return args;
}

// ---------------------------------------------------------------------------

TConvertThread::TConvertThread(const QString &InFile, const QString &OutFile, const QString &FFmpegPath,
                               const QStringList &Profile, QObject *parent)
    : QThread(parent)
    , FInFile(InFile)
    , FOutFile(OutFile)
    , FFFmpegPath(FFmpegPath)
    , FProfile(Profile)
{
    connect(this, &QThread::finished, this, [this] {
        if (FFreeOnTerminate)
            deleteLater();
    });
}

TConvertThread::~TConvertThread()
{
    requestInterruption();
    wait();
}

QString TConvertThread::CommandLineText() const
{
    return TProcess::QuoteArguments(QStringList{FFFmpegPath} << ConvertArguments(FInFile, FOutFile, FProfile));
}

bool TConvertThread::cancelRequested() const
{
    return isInterruptionRequested();
}

void TConvertThread::Synchronize(const std::function<void()> &fn)
{
    if (!FLink || !FReceiver) {
        fn();
        return;
    }
    const std::shared_ptr<TConvertLink> link = FLink;
    std::unique_lock lock(link->mutex);
    if (link->ownerGone)
        return;
    if (FReceiver->thread() == QThread::currentThread()) {
        lock.unlock();
        fn();
        return;
    }
    // Posted while the lock is held: the owner cannot begin to go away
    // between the check above and the post.
    auto done = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        FReceiver,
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

void TConvertThread::HandleChunk(QByteArrayView piece)
{
    QByteArray text;
    if (!FBuf.isEmpty()) {
        text = FBuf;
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
            FBuf.clear();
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
            FDuration = double(h) * 3600.0 + double(m) * 60.0 + double(s);
            // A piece with the duration gives no progress.
            return;
        }
        if (lineComplete) {
            // The line has ended without a readable value ("N/A"): the
            // duration stays unknown and there is nothing to wait for.
            FBuf.clear();
        } else {
            // Cut by a read boundary: keep it for the next piece. Nothing
            // before the marker can matter; a line that never completes
            // within the bound is given up.
            FBuf = text.mid(durationAt);
            if (FBuf.size() > MaxBuf)
                FBuf.clear();
        }
    } else {
        // A read can also cut the marker itself ("...  Dura" | "tion: 00:01:23.45,"):
        // while no duration is known, keep such an ending for the next piece.
        FBuf = FDuration > 0 ? QByteArray() : markerStartAtEnd(text);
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
    int seconds = 0;
    if (value.size() == 8) {
        const QList<QByteArray> parts = value.split(':');
        if (parts.size() == 3) {
            const int h = digitsOnly(parts[0]) ? toIntOrZero(parts[0]) : 0;
            const int m = digitsOnly(parts[1]) ? toIntOrZero(parts[1]) : 0;
            const int s = digitsOnly(parts[2]) ? toIntOrZero(parts[2]) : 0;
            seconds = h * 3600 + m * 60 + s;
        }
    }
    // Without a known duration there is no percentage to give.
    if (seconds <= 0 || !(FDuration > 0))
        return;
    FMin = 0;
    FMax = 100;
    FCur = roundHalfEven(double(seconds) * 100.0 / FDuration);
    if (OnProgress)
        Synchronize([this] { OnProgress(this, FMin, FMax, FCur); });
}

void TConvertThread::run()
{
    FStatus = cError;
    QString error;
    try {
        TProcess process;
        process.SetApplicationName(FFFmpegPath);
        process.SetParameters(ConvertArguments(FInFile, FOutFile, FProfile));
        process.SetOptions(poUsePipes | poStderrToOutPut | poNoConsole);

        bool started = false;
        try {
            process.Execute();
            started = true;
        } catch (const std::exception &e) {
            error = QString::fromLocal8Bit(e.what());
        }

        if (started) {
            // The encoder must never wait for keyboard input.
            process.CloseInput();
            TInputPipeStream *out = process.Output();
            char buffer[2048];
            QByteArray lastPiece;
            bool endOfData = false;
            bool terminated = false;

            int idleMs = 1;
            const ExitDescriptor exitFd(process.ProcessID());
            while (process.Running()) {
                if (!endOfData && out->WaitForData(PollMs)) {
                    const qint64 n = out->Read(buffer, sizeof buffer);
                    if (n > 0) {
                        lastPiece = QByteArray(buffer, n);
                        HandleChunk(lastPiece);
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
                    process.Terminate(0, CancelGraceMs);
                    terminated = true;
                }
            }

            // Whatever the encoder wrote last. End of data means every writer
            // has closed, so all of it is in; no fixed pause is needed. A
            // descendant that kept the pipe open must not hold the job: give
            // up after a quiet second, nor one that keeps writing for long.
            QElapsedTimer draining;
            draining.start();
            while (!endOfData && draining.elapsed() < 5000 && out->WaitForData(1000)) {
                const qint64 n = out->Read(buffer, sizeof buffer);
                if (n <= 0)
                    break;
                lastPiece = QByteArray(buffer, n);
                HandleChunk(lastPiece);
            }

            if (process.ExitStatus() == 0 || lastPiece.contains("output buffer too small"))
                FStatus = cOk;
            else
                FStatus = cError;
        }
    } catch (const std::exception &e) {
        FStatus = cError;
        error = QString::fromLocal8Bit(e.what());
    } catch (...) {
        FStatus = cError;
    }

    if (!error.isEmpty() && onError)
        Synchronize([this, &error] { onError(this, error); });
    if (OnFinished)
        Synchronize([this] { OnFinished(this, FStatus); });
}

// ---------------------------------------------------------------------------

TPipeConvert::TPipeConvert(QObject *parent)
    : QObject(parent)
    , FLink(std::make_shared<TConvertLink>())
{
}

TPipeConvert::~TPipeConvert()
{
    // A worker may be waiting for this thread inside a notification: release
    // it first, then let it end its encoder and wait for it.
    {
        std::lock_guard guard(FLink->mutex);
        FLink->ownerGone = true;
    }
    FLink->cv.notify_all();
    for (const QPointer<TConvertThread> &w : std::as_const(FWorkers)) {
        if (w)
            w->requestInterruption();
    }
    for (const QPointer<TConvertThread> &w : std::as_const(FWorkers)) {
        if (w)
            w->wait();
    }
    // The finished workers free themselves through their deferred deletion.
}

void TPipeConvert::DoConvert(const QString &InFile, const QString &OutFile, const QString &FFmpegPath,
                             const QStringList &Profile)
{
    FErr.clear();
    FThreadFinished = false;

    auto *worker = new TConvertThread(InFile, OutFile, FFmpegPath, Profile);
    worker->FReceiver = this;
    worker->FLink = FLink;
    worker->OnStart = [this](TConvertThread *s) { DoOnStart(s); };
    worker->OnProgress = [this](TConvertThread *s, int a, int b, int c) { DoOnProgress(s, a, b, c); };
    worker->OnFinished = [this](TConvertThread *s, TConvertResult r) { DoOnFinished(s, r); };
    worker->onError = [this](TConvertThread *s, const QString &m) { DoOnError(s, m); };

    FWorkers.removeIf([](const QPointer<TConvertThread> &w) { return w.isNull(); });
    FWorkers.append(worker);
    FThread = worker;
    worker->start();
}

void TPipeConvert::Cancel()
{
    if (FThread)
        FThread->requestInterruption();
}

void TPipeConvert::DoOnStart(TConvertThread *)
{
    FStatus = tpDownStart;
    if (OnStatus)
        OnStatus(this, tpDownStart, 0, 0, 0);
}

void TPipeConvert::DoOnProgress(TConvertThread *, int AMin, int AMax, int ACur)
{
    FMin = AMin;
    FMax = AMax;
    FCur = ACur;
    FStatus = tpDownProgress;
    if (OnStatus)
        OnStatus(this, tpDownProgress, AMin, AMax, ACur);
}

void TPipeConvert::DoOnError(TConvertThread *, const QString &msg)
{
    FErr = msg;
}

void TPipeConvert::DoOnFinished(TConvertThread *Sender, TConvertResult AResult)
{
    // An earlier job ending late must not mark the current one as finished.
    if (Sender == FThread)
        FThreadFinished = true;
    FResult = AResult;
    // The handler may start the next job or even free this object: nothing
    // of it is touched after the call.
    if (AResult == cError && OnError)
        OnError(this, AResult);
    else if (OnFinished)
        OnFinished(this, AResult);
}
