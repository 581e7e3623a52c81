#include "conversionworker.h"

#include "childprocess.h"
#include "encoderarguments.h"
#include "coverpicture.h"
#include "enginelog.h"
#include "id3comment.h"
#include "loudnessmeasure.h"
#include "scratchfolder.h"
#include "vorbiscomments.h"
#include "wavid3.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <memory>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// How long the encoder gets to close its output file after a cancel before it
// is killed; SIGTERM lets it finish the file header.
constexpr int CancelGraceMs = 400;
// Upper bound of one wait for output; lets the worker see a cancel request
// while the encoder is silent.
constexpr int PollMs = 100;
// ffmpeg writes its log unbuffered, often a few bytes per write: without a
// pause after a read, every write would wake this thread (and displace the
// encoder) some 70 times per file. The writes of one burst come
// microseconds apart, the bursts of the stream dump a millisecond or so.
constexpr unsigned GatherUs = 1500;
// Share of the progress bar for the loudness measure when it runs; decoding
// alone is quicker than decoding and encoding.
constexpr int MeasureSharePercent = 30;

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

// Failures of the encode that a cover can cause: a muxer that takes no
// picture stream, or none of this kind.
bool coverRejected(const EncoderLog &log)
{
    static const char *const markers[] = {
        "Could not write header",
        "Error initializing output stream",
        "Unsupported codec",
        "not currently supported in container",
        "Could not find tag for codec",
    };
    const QStringList lines = log.lines();
    for (const QString &line : lines) {
        for (const char *m : markers) {
            if (line.contains(QLatin1String(m)))
                return true;
        }
    }
    return false;
}

// The Ogg picture comment of `jpeg` in an ffmetadata file of `scratch`; its
// path, or nothing when the picture is unusable or the file cannot be written.
QString writeCoverMetadata(const QByteArray &jpeg, const ScratchFolder &scratch)
{
    const QByteArray text = jpeg.isEmpty() ? QByteArray() : CoverPicture::vorbisCommentMetadata(jpeg);
    return text.isEmpty() ? QString() : scratch.writeFile(QStringLiteral("cover.txt"), text);
}

} // namespace

ConversionWorker::ConversionWorker(const QString &inFile, const QString &outFile, const QString &ffmpegPath,
                                   const QStringList &profile, QObject *parent)
    : ConversionWorker(ConversionRequest::encodeOnly(inFile, outFile, ffmpegPath, profile), parent)
{
}

ConversionWorker::ConversionWorker(const ConversionRequest &request, QObject *parent)
    : QThread(parent)
    , m_request(request)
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
    const bool coverFrame = m_request.cover == ConversionRequest::Cover::AttachedPicture;
    return ChildProcess::quoteArguments(QStringList{m_request.encoder} << encodeArguments(
                                            m_request, QString(), QString(), std::nullopt, QString(), coverFrame));
}

bool ConversionWorker::cancelRequested() const
{
    return isInterruptionRequested();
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

        if (!value.isEmpty() && m_duration > 0) {
            // A later input's duration (the cover picture's) is not the job's.
            m_carried.clear();
            return;
        }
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
    if (m_stepSpan <= 0)
        return;
    m_min = 0;
    m_max = 100;
    if (m_stepBase == 0 && m_stepSpan == 100) {
        m_cur = roundHalfEven(double(seconds) * 100.0 / m_duration);
    } else {
        // One step of several: its share of the whole, never past its end.
        const int share = roundHalfEven(double(seconds) * double(m_stepSpan) / m_duration);
        m_cur = m_stepBase + qBound(0, share, m_stepSpan);
    }
    emit progressChanged(m_min, m_max, m_cur);
}

SandboxPolicy ConversionWorker::sandboxFor(const QStringList &writable) const
{
    SandboxPolicy policy;
    policy.writable = writable;
    policy.mediaMs = m_request.spanMs > 0 ? m_request.spanMs : m_request.durationMs;
    return policy;
}

ConversionWorker::StepRun ConversionWorker::runStep(const QStringList &arguments, int progressFrom, int progressSpan,
                                                    const SandboxPolicy &sandbox)
{
    StepRun step;
    m_log.clear();
    m_carried.clear();
    // Of a span the input's own duration (what ffmpeg prints) is not the
    // length to go by: the span is, and the printed one is then ignored.
    m_duration = m_request.spanMs > 0 ? double(m_request.spanMs) / 1000.0 : m_knownDuration;
    m_stepBase = progressFrom;
    m_stepSpan = progressSpan;

    // The encoder reads its standard input from /dev/null: it must never
    // wait for keyboard input.
    ChildProcess process;
    process.setProgram(m_request.encoder);
    process.setArguments(arguments);
    process.setOptions(ProcessOption::Pipes | ProcessOption::MergeStderr | ProcessOption::NewSession);
    process.setSandbox(sandbox);
    qCDebug(lcEngine).noquote() << "starting"
                                << ChildProcess::quoteArguments(QStringList{m_request.encoder} << arguments);
    try {
        process.start();
    } catch (const ProcessError &e) {
        // ChildProcess has logged why.
        step.startError = e.reason();
        return step;
    } catch (const std::exception &e) {
        step.startError = Reason::text(QString::fromLocal8Bit(e.what()));
        return step;
    }
    step.started = true;

    PipeReader *out = process.output();
    char buffer[2048];
    QByteArray lastPiece;
    bool endOfData = false;
    bool terminated = false;
    // ffmpeg's last line ("video:0kB audio:196kB ... muxing overhead: 0.28%")
    // comes once the output is complete; a read may cut the marker.
    static constexpr QByteArrayView finalReport("muxing overhead:");
    QByteArray reportTail;
    const auto take = [&](qint64 n) {
        lastPiece = QByteArray(buffer, n);
        m_log.append(lastPiece);
        handleChunk(lastPiece);
        if (m_announceEnd && !m_endAnnounced) {
            reportTail.append(lastPiece);
            if (reportTail.contains(finalReport))
                announceEnd();
            reportTail = reportTail.right(finalReport.size() - 1);
        }
    };

    int idleMs = 1;
    const ExitDescriptor exitFd(pid_t(process.processId()));
    while (process.isRunning()) {
        if (!endOfData && out->waitForData(PollMs)) {
            const qint64 n = out->read(buffer, sizeof buffer);
            if (n > 0) {
                take(n);
                // No pause after a progress line: the final report follows
                // the last one at once, and the next job waits for it.
                if (n < qint64(sizeof buffer) && !lastPiece.contains("time="))
                    ::usleep(GatherUs);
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
            qCInfo(lcEngine) << "cancel: ending encoder" << process.processId();
            process.terminate(CancelGraceMs);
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
        take(n);
    }
    m_log.finish();

    step.cancelled = terminated;
    step.exitCode = process.exitCode().value_or(-1);
    step.exitedCleanly = step.exitCode == 0 || lastPiece.contains("output buffer too small");
    if (terminated)
        qCDebug(lcEngine) << "encoder" << process.processId() << "ended after a cancel, exit code" << step.exitCode;
    else
        qCDebug(lcEngine) << "encoder" << process.processId() << "ended with exit code" << step.exitCode;
    return step;
}

bool ConversionWorker::measureProgress(double done)
{
    const int percent = qBound(0, roundHalfEven(done * OwnMeasureSharePercent), OwnMeasureSharePercent);
    if (percent > m_cur) {
        m_min = 0;
        m_max = 100;
        m_cur = percent;
        emit progressChanged(m_min, m_max, m_cur);
    }
    return !cancelRequested();
}

void ConversionWorker::announceEnd()
{
    if (m_endAnnounced || m_holdEnd)
        return;
    m_endAnnounced = true;
    emit encoderDone();
}

QString ConversionWorker::extractCover(const QString &folder, Reason &startError)
{
    const QString jpeg = folder + QStringLiteral("/cover.jpg");
    // Past the end of the video (or on a source whose picture is an attached
    // cover) a seek gives no frame and no error: then try the first frame.
    QList<qint64> positions{m_request.coverAtMs};
    if (m_request.coverAtMs >= 0)
        positions << -1;
    for (const qint64 at : std::as_const(positions)) {
        QFile::remove(jpeg);
        const StepRun step =
            runStep(CoverPicture::extractArguments(m_request.input, jpeg, at), 0, 0, sandboxFor({folder}));
        if (!step.started) {
            startError = step.startError;
            return {};
        }
        if (step.cancelled || cancelRequested())
            return {};
        // No video stream at all: nothing to retry.
        if (!step.exitedCleanly)
            break;
        if (QFileInfo(jpeg).size() > 0)
            return jpeg;
    }
    QFile::remove(jpeg);
    return {};
}

std::optional<double> ConversionWorker::measureLoudness(StepRun &step)
{
    if (m_request.measureLoudness) {
        step.started = true;
        const LoudnessMeasure measure =
            m_request.measureLoudness(m_request, [this](double share) { return measureProgress(share); });
        step.cancelled = cancelRequested();
        step.exitedCleanly = !step.cancelled;
        return measure.gainDb();
    }
    step = runStep(measureArguments(m_request), 0, MeasureSharePercent, sandboxFor({}));
    if (!step.started || step.cancelled || !step.exitedCleanly)
        return std::nullopt;
    return LoudnessMeasure::fromLines(m_log.lines()).gainDb();
}

ConversionOutcome ConversionWorker::runSteps()
{
    const ConversionOutcome cancelled{ConversionResult::Cancelled, Reason(), false, FailureKind::Transient, {}};
    const auto notStarted = [this](const Reason &why) {
        emit startFailed(why);
        return ConversionOutcome{ConversionResult::Error, why, false, FailureKind::Transient, {}};
    };

    PrepareReport prepared;
    if (m_request.prepare)
        prepared = m_request.prepare(m_request);
    if (cancelRequested())
        return cancelled;

    // Private scratch files of the steps; removed with this object, however
    // the run ends.
    std::unique_ptr<ScratchFolder> scratch;
    QString coverJpeg;
    QString coverMetadata;
    QString tagsFile;
    // Tags too long for an argument come in a file.
    const QByteArray tags = tagsFitArguments(m_request) ? QByteArray() : tagMetadata(m_request);
    // An attached picture comes from the encode's own run; only the Ogg
    // comment needs the picture as a file first.
    // A picture the request makes itself comes in as a finished JPEG.
    QByteArray ownJpeg;
    const bool ownCover = m_request.cover != ConversionRequest::Cover::None && m_request.coverPicture;
    if (ownCover) {
        ownJpeg = m_request.coverPicture(m_request);
        if (cancelRequested())
            return cancelled;
    }
    const bool coverFrame = !ownCover && m_request.cover == ConversionRequest::Cover::AttachedPicture;
    const bool tagPicture = m_request.cover == ConversionRequest::Cover::Id3Chunk;
    const bool coverFile = !ownCover && (m_request.cover == ConversionRequest::Cover::VorbisComment || tagPicture);
    m_tagPicture.clear();
    if (tagPicture) {
        // Not the encoder's: the tag written after it holds the picture.
        m_tagPicture = ownJpeg;
        ownJpeg.clear();
    }
    if (coverFile || !tags.isEmpty() || !ownJpeg.isEmpty())
        scratch = std::make_unique<ScratchFolder>();
    else
        ScratchFolder::removeStaleOnce();
    if (!tags.isEmpty()) {
        QFile file(scratch->path() + QStringLiteral("/tags.txt"));
        if (!scratch->isValid() || !file.open(QIODevice::WriteOnly) || file.write(tags) != tags.size() || !file.flush())
            return notStarted(Reason(ReasonKind::TagsNotWritten, {},
                                     scratch->isValid() ? Reason::text(file.errorString()) : scratch->error()));
        tagsFile = file.fileName();
    }
    if (coverFile) {
        if (scratch->isValid()) {
            Reason startError;
            coverJpeg = extractCover(scratch->path(), startError);
            if (!startError.isEmpty())
                return notStarted(startError);
            if (cancelRequested())
                return cancelled;
            if (!coverJpeg.isEmpty()) {
                QFile jpeg(coverJpeg);
                const QByteArray picture = jpeg.open(QIODevice::ReadOnly) ? jpeg.readAll() : QByteArray();
                if (tagPicture)
                    m_tagPicture = picture;
                else
                    coverMetadata = writeCoverMetadata(picture, *scratch);
                coverJpeg.clear();
            }
        }
    }
    if (!ownJpeg.isEmpty()) {
        // A scratch file that cannot be written costs the cover, never the sound.
        if (m_request.cover == ConversionRequest::Cover::VorbisComment)
            coverMetadata = writeCoverMetadata(ownJpeg, *scratch);
        else
            coverJpeg = scratch->writeFile(QStringLiteral("cover.jpg"), ownJpeg);
    }

    std::optional<double> gain;
    const bool measure = m_request.normalizeLoudness;
    if (measure) {
        StepRun step;
        gain = measureLoudness(step);
        if (!step.started)
            return notStarted(step.startError);
        if (step.cancelled || cancelRequested())
            return cancelled;
        // A track that cannot be measured is encoded as it is; a real
        // problem with it shows in the encode.
    }

    const int from = !measure ? 0 : m_request.measureLoudness ? OwnMeasureSharePercent : MeasureSharePercent;
    m_announceEnd = true;
    StepRun step = runStep(encodeArguments(m_request, coverJpeg, coverMetadata, gain, tagsFile, coverFrame), from,
                           100 - from, sandboxFor({m_request.output}));
    const bool withCover = coverFrame || !coverJpeg.isEmpty() || !coverMetadata.isEmpty();
    // The cover's own input can fail where the sound does not (a video
    // stream that cannot be decoded at all): with the frame in the run, any
    // failure that is not the machine's is tried once more without it.
    if (step.started && !step.cancelled && !step.exitedCleanly && withCover && !m_log.hasWriteError()
        && step.exitCode < 128 && (coverFrame || coverRejected(m_log))) {
        qCInfo(lcEngine).noquote() << "encode of" << m_request.input << "failed with its cover; again without";
        // A cover never costs the audio.
        step = runStep(encodeArguments(m_request, QString(), QString(), gain, tagsFile), from, 100 - from,
                       sandboxFor({m_request.output}));
    }
    if (!step.started)
        return notStarted(step.startError);
    if (step.cancelled || cancelRequested())
        return cancelled;
    if (!step.exitedCleanly || m_log.hasWriteError()) {
        Reason why = m_log.failureReason();
        if (why.isEmpty())
            why = Reason::numbered(ReasonKind::FfmpegExitCode, step.exitCode);
        qCWarning(lcEngine).noquote() << "encode of" << m_request.input << "failed, exit code" << step.exitCode << "-"
                                      << why.english();
        // A signal (exit code 128 + n) or a failed write is the machine's
        // doing, not the video's.
        const bool transient = m_log.hasWriteError() || step.exitCode >= 128;
        return {ConversionResult::Error, why, false, transient ? FailureKind::Transient : FailureKind::Permanent,
                m_log.lines()};
    }

    return finishOutput(prepared);
}

ConversionOutcome ConversionWorker::finishOutput(const PrepareReport &prepared)
{
    const auto hasTag = [this](QLatin1String key) {
        return std::any_of(m_request.tags.cbegin(), m_request.tags.cend(),
                           [key](const auto &tag) { return tag.first == key; });
    };
    const bool comment = hasTag(QLatin1String("comment"));
    const bool lyrics = hasTag(QLatin1String("lyrics"));
    const QString suffix = QFileInfo(m_request.output).suffix().toLower();
    if ((comment || lyrics) && suffix == QLatin1String("mp3")) {
        QString why;
        if (!Id3Comment::moveFrames(m_request.output, comment, lyrics, m_request.trackLanguage, &why))
            qCWarning(lcEngine).noquote()
                << "could not move the comment or lyrics frames of" << m_request.output << "-" << why;
    }
    if (suffix == QLatin1String("wav")) {
        // The same tags once more where library software reads them, with
        // the cover; the source record stays in the INFO list alone.
        QList<std::pair<QString, QString>> tags;
        if (!m_request.title.isEmpty())
            tags.append({QStringLiteral("title"), m_request.title});
        tags += m_request.tags;
        QString why;
        if (!WavId3::append(m_request.output, WavId3::tag(tags, m_tagPicture), &why))
            qCWarning(lcEngine).noquote() << "could not write the id3 chunk of" << m_request.output << "-" << why;
    } else if (suffix == QLatin1String("flac") || suffix == QLatin1String("ogg") || suffix == QLatin1String("opus")) {
        QString why;
        if (!VorbisComments::tidy(m_request.output, &why))
            qCWarning(lcEngine).noquote() << "could not mend the comments of" << m_request.output << "-" << why;
    }

    OutputVerdict verdict;
    if (m_request.verify) {
        // The processor is free for the next job while this one checks its file.
        announceEnd();
        verdict = m_request.verify(m_request.output);
        if (!verdict.problem.isEmpty()) {
            qCWarning(lcEngine).noquote() << "output" << m_request.output << "refused:" << verdict.problem.english();
            ConversionOutcome refused{ConversionResult::Error, verdict.problem, true, FailureKind::Permanent,
                                      m_log.lines()};
            refused.verdict = verdict;
            return refused;
        }
    }
    ConversionOutcome done{ConversionResult::Ok, Reason(), false, FailureKind::None, {}};
    done.note = prepared.note;
    done.written = prepared.written;
    done.verdict = verdict;
    return done;
}

void ConversionWorker::run()
{
    ConversionOutcome outcome;
    try {
        if (m_shared.size() > 1) {
            const QList<ConversionOutcome> outcomes = runShared();
            outcome = ConversionOutcome::firstFailure(outcomes);
            emit sharedRunFinished(outcomes);
        } else {
            outcome = runSteps();
        }
    } catch (const RequestStepError &e) {
        qCWarning(lcEngine).noquote() << "job of" << m_request.input << "failed:" << e.reason().english();
        outcome = ConversionOutcome::failedBy(e);
    } catch (const std::exception &e) {
        const Reason why = Reason::text(QString::fromLocal8Bit(e.what()));
        qCWarning(lcEngine).noquote() << "job failed:" << why.english();
        outcome = {ConversionResult::Error, why, false, FailureKind::Transient, {}};
        emit startFailed(why);
    } catch (...) {
        qCWarning(lcEngine) << "job failed with an unknown exception";
        outcome = {ConversionResult::Error, Reason(ReasonKind::UnexpectedFailure), false, FailureKind::Transient, {}};
    }
    if (outcome.result == ConversionResult::Cancelled)
        qCInfo(lcEngine).noquote() << "job cancelled:" << m_request.input;
    emit jobFinished(outcome);
}
