#include "conversionjob.h"

ConversionJob::ConversionJob(QObject *parent)
    : QObject(parent)
{
}

ConversionJob::~ConversionJob()
{
    // The workers never wait for this thread: ask them to end their
    // encoders, then wait for them. Their reports still queued for this
    // object are dropped with it.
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
    // The worker reports from its own thread: queued, in the order sent, and
    // dropped with this object. Every report of a worker comes before its
    // jobFinished, so none of them can be taken for the next job's.
    connect(worker, &ConversionWorker::progressChanged, this, [this](int minimum, int maximum, int current) {
        emit statusChanged(JobProgress, minimum, maximum, current);
    }, Qt::QueuedConnection);
    connect(worker, &ConversionWorker::startFailed, this,
            [this](const QString &message) { m_errorMessage = message; }, Qt::QueuedConnection);
    connect(worker, &ConversionWorker::encoderDone, this, [this, worker] {
        if (worker == m_worker)
            emit encoderDone();
    }, Qt::QueuedConnection);
    connect(worker, &ConversionWorker::jobFinished, this,
            [this, worker](const ConversionOutcome &outcome) { workerFinished(worker, outcome); },
            Qt::QueuedConnection);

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

void ConversionJob::workerFinished(ConversionWorker *worker, const ConversionOutcome &outcome)
{
    // An earlier job ending late must not mark the current one as finished.
    if (worker == m_worker)
        m_workerFinished = true;
    m_result = outcome.result;
    m_outcome = outcome;
    // A receiver may start the next job or even delete this object (with
    // deleteLater): nothing of it is touched after the signal.
    emit finished(outcome.result);
}
