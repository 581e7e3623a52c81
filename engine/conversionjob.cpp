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
    start(QList<ConversionRequest>{request});
}

void ConversionJob::start(const QList<ConversionRequest> &requests)
{
    begin(requests, false);
    startWorker(new ConversionWorker(m_requests.first()));
}

void ConversionJob::startShared(const QList<ConversionRequest> &requests)
{
    if (requests.size() < 2) {
        start(requests);
        return;
    }
    begin(requests, true);
    startWorker(new ConversionWorker(m_requests));
}

void ConversionJob::begin(const QList<ConversionRequest> &requests, bool shared)
{
    m_errorMessage = Reason();
    m_outcome = ConversionOutcome();
    m_workerFinished = false;
    m_cancelRequested = false;
    m_requests = requests;
    m_current = 0;
    m_shared = shared;
    m_outcomes.clear();
    if (m_requests.isEmpty())
        m_requests.append(ConversionRequest());
}

void ConversionJob::startWorker(ConversionWorker *worker)
{
    // The worker reports from its own thread: queued, in the order sent, and
    // dropped with this object. Every report of a worker comes before its
    // jobFinished, so none of them can be taken for the next job's.
    connect(
        worker, &ConversionWorker::progressChanged, this,
        [this](int minimum, int maximum, int current) {
            // Several requests share the bar, each its own slice: as long as
            // its span when every request has one, else equal slices.
            const int count = int(m_requests.size());
            if (count > 1 && !m_shared && maximum > minimum) {
                qint64 before = 0, total = 0;
                bool spans = true;
                for (int i = 0; i < count; ++i) {
                    const qint64 span = m_requests.at(i).spanMs;
                    spans = spans && span > 0;
                    total += span;
                    if (i < m_current)
                        before += span;
                }
                if (!spans) {
                    before = m_current;
                    total = count;
                }
                const qint64 own = spans ? m_requests.at(m_current).spanMs : 1;
                const double done =
                    double(before) + double(own) * double(current - minimum) / double(maximum - minimum);
                current = minimum + int(done * double(maximum - minimum) / double(total));
            }
            emit progressChanged(current);
        },
        Qt::QueuedConnection);
    connect(
        worker, &ConversionWorker::startFailed, this, [this](const Reason &reason) { m_errorMessage = reason; },
        Qt::QueuedConnection);
    connect(
        worker, &ConversionWorker::encoderDone, this,
        [this, worker] {
            if (worker == m_worker && (m_shared || m_current == m_requests.size() - 1))
                emit encoderDone();
        },
        Qt::QueuedConnection);
    connect(
        worker, &ConversionWorker::sharedRunFinished, this,
        [this, worker](const QList<ConversionOutcome> &outcomes) {
            if (worker == m_worker)
                m_outcomes = outcomes;
        },
        Qt::QueuedConnection);
    connect(
        worker, &ConversionWorker::jobFinished, this,
        [this, worker](const ConversionOutcome &outcome) { workerFinished(worker, outcome); }, Qt::QueuedConnection);

    m_workers.removeIf([](const QPointer<ConversionWorker> &w) { return w.isNull(); });
    m_workers.append(worker);
    m_worker = worker;
    worker->start();
}

void ConversionJob::cancel()
{
    m_cancelRequested = true;
    if (m_worker)
        m_worker->requestInterruption();
}

void ConversionJob::workerFinished(ConversionWorker *worker, const ConversionOutcome &outcome)
{
    // The next request of the job follows a clean one.
    if (worker == m_worker && outcome.result == ConversionResult::Ok && !m_cancelRequested && !m_shared
        && m_current + 1 < m_requests.size()) {
        m_outcomes.append(outcome);
        m_outcomes.last().request = m_current;
        ++m_current;
        startWorker(new ConversionWorker(m_requests.at(m_current)));
        return;
    }
    // An earlier job ending late must not mark the current one as finished.
    if (worker == m_worker)
        m_workerFinished = true;
    m_result = outcome.result;
    m_outcome = outcome;
    m_outcome.request = m_current;
    if (m_shared) {
        if (m_outcomes.size() != m_requests.size())
            m_outcomes = QList<ConversionOutcome>(m_requests.size(), outcome);
        for (qsizetype i = 0; i < m_outcomes.size(); ++i)
            m_outcomes[i].request = int(i);
        m_outcome = ConversionOutcome::firstFailure(m_outcomes);
        m_result = m_outcome.result;
    } else {
        m_outcomes.append(m_outcome);
    }
    if (m_cancelRequested && m_result == ConversionResult::Ok && !m_shared && m_current + 1 < m_requests.size()) {
        // Stopped between two requests: the rest never ran.
        m_result = m_outcome.result = ConversionResult::Cancelled;
    }
    // A receiver may start the next job or even delete this object (with
    // deleteLater): nothing of it is touched after the signal.
    emit finished(m_shared ? m_result : outcome.result);
}
