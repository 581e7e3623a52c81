#include "batch/jobscheduler.h"

#include "engine/conversionjob.h"

#include <algorithm>

JobScheduler::JobScheduler(QObject *parent)
    : QObject(parent)
{
}

JobScheduler::~JobScheduler()
{
    for (const auto &r : m_rows)
        if (r->job)
            r->job->cancel();
    // Every encoder ends before any temporary file goes, also those of the
    // rows of a shared run that another row's entry owns.
    for (const auto &r : m_rows)
        r->job.reset();
    m_rows.clear();
}

void JobScheduler::setMaxJobs(int jobs)
{
    m_maxJobs = qMax(1, jobs);
}

QList<ConversionJob *> JobScheduler::runningJobs() const
{
    QList<ConversionJob *> jobs;
    for (const auto &r : m_rows)
        if (r->encoding && r->job)
            jobs << r->job.get();
    return jobs;
}

int JobScheduler::encodingJobs() const
{
    // A shared run is one job, its first row's; ready rows run nothing yet.
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const auto &r) { return r->encoding && r->job; }));
}

bool JobScheduler::mayShare(qint64 durationMs, const ConversionRequest &request)
{
    // Only where the encoder's start-up weighs: a minute of sound takes
    // several times as long to convert.
    constexpr qint64 LongestSharedMs = 60 * 1000;
    return durationMs > 0 && durationMs <= LongestSharedMs && ConversionJob::canShare(request);
}

void JobScheduler::add(std::unique_ptr<RowRun> row)
{
    m_ready.push_back(row.get());
    m_rows.push_back(std::move(row));
}

bool JobScheduler::wantsMoreRows(int rowsLeft) const
{
    if (m_ready.empty())
        return true;
    // The first ready row's run grows while every ready row may share it.
    const bool allShare = std::all_of(m_ready.begin(), m_ready.end(), [](RowRun *r) { return r->shareable; });
    return allShare && int(m_ready.size()) < sharedRunSize(rowsLeft) && rowsLeft > 0;
}

int JobScheduler::sharedRunSize(int rowsLeft) const
{
    // At most six rows a run, and no more than the slots can share out
    // evenly: the last runs of a batch keep every slot busy.
    constexpr int MostShared = 6;
    const int left = rowsLeft + int(m_ready.size());
    return qBound(1, (left + m_maxJobs - 1) / m_maxJobs, MostShared);
}

void JobScheduler::stopReady()
{
    const std::vector<RowRun *> rows = std::exchange(m_ready, {});
    const ConversionOutcome stopped{ConversionResult::Cancelled, Reason(), false, FailureKind::Transient, {}};
    for (RowRun *r : rows)
        emit rowEnded(r, stopped, {});
}

void JobScheduler::startReady(int rowsLeft)
{
    if (m_ready.empty())
        return;
    // The first ready row, with the ready rows after it that share its run.
    std::size_t take = 1;
    if (m_ready.front()->shareable) {
        const std::size_t most = std::size_t(sharedRunSize(rowsLeft));
        while (take < m_ready.size() && take < most && m_ready[take]->shareable)
            ++take;
    }
    const std::vector<RowRun *> rows(m_ready.begin(), m_ready.begin() + std::ptrdiff_t(take));
    m_ready.erase(m_ready.begin(), m_ready.begin() + std::ptrdiff_t(take));
    if (rows.size() == 1)
        startAlone(rows.front());
    else
        startShared(rows);
}

void JobScheduler::startAlone(RowRun *r)
{
    r->job = std::make_unique<ConversionJob>();
    ConversionJob *job = r->job.get();
    const int row = r->row;
    connect(job, &ConversionJob::progressChanged, this, [this, row](int current) { emit rowProgress(row, current); });
    // The next row need not wait for this one's output check.
    connect(job, &ConversionJob::encoderDone, this, [this, r] {
        r->encoding = false;
        emit slotFreed();
    });
    connect(job, &ConversionJob::finished, this,
            [this, r, job](ConversionResult) { emit rowEnded(r, job->outcome(), job->outcomes()); });
    const QList<ConversionRequest> requests = std::exchange(r->requests, {});
    m_peakJobs = qMax(m_peakJobs, encodingJobs());
    if (requests.size() == 1)
        job->start(requests.front());
    else
        job->start(requests);
}

void JobScheduler::startShared(const std::vector<RowRun *> &rows)
{
    RowRun *first = rows.front();
    first->job = std::make_unique<ConversionJob>();
    ConversionJob *job = first->job.get();
    QList<ConversionRequest> requests;
    for (RowRun *r : rows)
        requests << std::exchange(r->requests, {});
    connect(job, &ConversionJob::progressChanged, this, [this, rows](int current) {
        for (RowRun *r : rows)
            emit rowProgress(r->row, current);
    });
    connect(job, &ConversionJob::encoderDone, this, [this, rows] {
        for (RowRun *r : rows)
            r->encoding = false;
        emit slotFreed();
    });
    connect(job, &ConversionJob::finished, this, [this, rows, job](ConversionResult) {
        const QList<ConversionOutcome> outcomes = job->outcomes();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ConversionOutcome outcome = outcomes.value(qsizetype(i), job->outcome());
            emit rowEnded(rows[i], outcome, {outcome});
        }
    });
    m_peakJobs = qMax(m_peakJobs, encodingJobs());
    job->startShared(requests);
}

std::unique_ptr<RowRun> JobScheduler::take(RowRun *row)
{
    const auto it = std::find_if(m_rows.begin(), m_rows.end(), [row](const auto &r) { return r.get() == row; });
    if (it == m_rows.end())
        return {};
    std::unique_ptr<RowRun> r = std::move(*it);
    m_rows.erase(it);
    if (r->job) {
        // This runs inside the job's own signal: it goes once the signal is
        // over (the other rows of a shared run still read their outcomes).
        ConversionJob *job = r->job.release();
        disconnect(job, nullptr, this, nullptr);
        job->deleteLater();
    }
    return r;
}

void JobScheduler::cancelAll()
{
    for (const auto &r : m_rows)
        if (r->job)
            r->job->cancel();
}
