#include "conversionjob.h"

#include "coverpicture.h"
#include "loudnessmeasure.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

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

QStringList encodeArguments(const ConversionRequest &request, const QString &coverJpeg,
                            const QString &coverMetadata, std::optional<double> gainDb)
{
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-i"),
                     encoderFileArgument(request.input)};
    const bool picture = !coverJpeg.isEmpty();
    const bool comment = !picture && !coverMetadata.isEmpty();
    if (picture)
        args << QStringLiteral("-i") << encoderFileArgument(coverJpeg);
    else if (comment)
        args << QStringLiteral("-f") << QStringLiteral("ffmetadata") << QStringLiteral("-i")
             << encoderFileArgument(coverMetadata);

    QStringList options = request.options;
    // "-vn" would also drop the mapped picture; the audio map stays explicit.
    if (picture)
        options.removeAll(QStringLiteral("-vn"));
    if (gainDb) {
        // The gain goes last in the audio filter chain the options may already have.
        const QString volume = LoudnessMeasure::volumeFilter(*gainDb);
        qsizetype at = -1;
        for (qsizetype i = 0; i + 1 < options.size(); ++i) {
            if (options[i] == QLatin1String("-af") || options[i] == QLatin1String("-filter:a"))
                at = i + 1;
        }
        if (at >= 0)
            options[at] += QLatin1Char(',') + volume;
        else
            options << QStringLiteral("-af") << volume;
    }
    args << options;

    if (picture) {
        args << QStringLiteral("-map") << QStringLiteral("1:v:0") << QStringLiteral("-c:v") << QStringLiteral("copy")
             << QStringLiteral("-disposition:v:0") << QStringLiteral("attached_pic")
             << CoverPicture::attachedPictureTags(request.output);
    } else if (comment) {
        // An explicit map ends the automatic copy of the input's tags: keep
        // them, then merge the picture comment.
        if (!options.contains(QStringLiteral("-map_metadata")))
            args << QStringLiteral("-map_metadata") << QStringLiteral("0:g");
        args << QStringLiteral("-map_metadata") << QStringLiteral("1:g");
    }
    if (!request.title.isEmpty())
        args << QStringLiteral("-metadata") << QStringLiteral("title=") + request.title;
    args << encoderFileArgument(request.output);
    return args;
}

QStringList measureArguments(const ConversionRequest &request)
{
    return {QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"), QStringLiteral("-i"),
            encoderFileArgument(request.input), QStringLiteral("-map"),
            QStringLiteral("0:a:%1").arg(request.audioTrack), QStringLiteral("-vn"), QStringLiteral("-sn"),
            QStringLiteral("-dn"), QStringLiteral("-af"), LoudnessMeasure::measureFilter(request.loudnessPrefilter),
            QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")};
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
    start(ConversionRequest::encodeOnly(inFile, outFile, ffmpegPath, profile));
}

void ConversionJob::start(const ConversionRequest &request)
{
    m_errorMessage.clear();
    m_outcome = ConversionOutcome();
    m_workerFinished = false;

    auto *worker = new ConversionWorker(request);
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
    m_outcome = worker->outcome();
    // A receiver may start the next job or even delete this object (with
    // deleteLater): nothing of it is touched after the signal.
    emit finished(result);
}
