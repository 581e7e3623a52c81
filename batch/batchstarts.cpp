// The rows a batch has made ready, and how they start: alone, or short
// videos together in one encoder run (see ConversionJob::startShared).

#include "batch/batchdriver.h"
#include "batch/batchrunning.h"
#include "engine/conversionjob.h"
#include "list/conversionlistmodel.h"

#include <algorithm>

bool BatchDriver::wantsMoreRows() const
{
    if (m_waiting.empty())
        return true;
    // The first ready row's run grows while every ready row may share it.
    const bool allShare = std::all_of(m_waiting.begin(), m_waiting.end(), [](Running *r) { return r->shareable; });
    return allShare && int(m_waiting.size()) < sharedRunSize() && m_nextRow < m_model->count();
}

bool BatchDriver::mayShare(const MediaEntry &entry, const ConversionRequest &request) const
{
    // Only where the encoder's start-up weighs: a minute of sound takes
    // several times as long to convert.
    constexpr qint64 LongestSharedMs = 60 * 1000;
    return entry.durationMs > 0 && entry.durationMs <= LongestSharedMs && ConversionJob::canShare(request);
}

int BatchDriver::sharedRunSize() const
{
    // At most six rows a run, and no more than the slots can share out
    // evenly: the last runs of a batch keep every slot busy.
    constexpr int MostShared = 6;
    const int left = m_model->count() - m_nextRow + int(m_waiting.size());
    return qBound(1, (left + m_maxJobs - 1) / m_maxJobs, MostShared);
}

void BatchDriver::startWaiting()
{
    if (m_stopRequested) {
        const std::vector<Running *> rows = std::exchange(m_waiting, {});
        const ConversionOutcome stopped{ConversionCancelled, Reason(), false, FailureKind::Transient, {}};
        for (Running *r : rows)
            rowJobEnded(r, ConversionCancelled, stopped);
        return;
    }
    // The first ready row, with the ready rows after it that share its run.
    std::size_t take = 1;
    if (m_waiting.front()->shareable) {
        const std::size_t most = std::size_t(sharedRunSize());
        while (take < m_waiting.size() && take < most && m_waiting[take]->shareable)
            ++take;
    }
    const std::vector<Running *> rows(m_waiting.begin(), m_waiting.begin() + std::ptrdiff_t(take));
    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + std::ptrdiff_t(take));
    Running *first = rows.front();
    first->job = std::make_unique<ConversionJob>();
    ConversionJob *job = first->job.get();
    if (rows.size() == 1) {
        connectJob(first);
        const ConversionRequest request = std::move(*first->waiting);
        first->waiting.reset();
        m_peakJobs = qMax(m_peakJobs, encodingJobs());
        job->start(request);
        return;
    }
    QList<ConversionRequest> requests;
    for (Running *r : rows) {
        requests << std::move(*r->waiting);
        r->waiting.reset();
    }
    connect(job, &ConversionJob::statusChanged, this, [this, rows](JobStatus status, int, int, int current) {
        if (status == JobProgress)
            for (Running *r : rows)
                jobProgress(r->row, current);
    });
    connect(job, &ConversionJob::encoderDone, this, [this, rows] {
        for (Running *r : rows)
            r->encoding = false;
        fillSlots();
    });
    connect(job, &ConversionJob::finished, this, [this, rows, job](ConversionResult) {
        const QList<ConversionOutcome> outcomes = job->outcomes();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ConversionOutcome outcome = outcomes.value(qsizetype(i), job->outcome());
            rowJobEnded(rows[i], outcome.result, outcome);
        }
    });
    m_peakJobs = qMax(m_peakJobs, encodingJobs());
    job->startShared(requests);
}
