#include "conversionjob.h"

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
    // Queued: the worker does not wait for it. Dropped with this object.
    connect(worker, &ConversionWorker::encoderDone, this, [this, worker] {
        if (worker == m_worker)
            emit encoderDone();
    }, Qt::QueuedConnection);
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
