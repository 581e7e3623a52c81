#pragma once

// The job slots of a batch: the rows made ready wait here in their order and
// start when a slot is free, alone or, short videos, several in one encoder
// run (see ConversionJob::startShared). It owns every row from its start
// until its job has ended; a row that ended is taken back with take().

#include "batch/rowrun.h"
#include "engine/conversionrequest.h"

#include <QList>
#include <QObject>

#include <memory>
#include <vector>

class ConversionJob;

class JobScheduler : public QObject
{
    Q_OBJECT
public:
    explicit JobScheduler(QObject *parent = nullptr);
    // Cancels running jobs and waits for them; their temporary files go.
    ~JobScheduler() override;

    // Jobs at once (at least 1).
    void setMaxJobs(int jobs);
    int maxJobs() const { return m_maxJobs; }
    // A new batch: the most jobs at once starts again from none.
    void begin() { m_peakJobs = 0; }

    // The jobs whose encoder runs now, and the most that ran at once in this
    // batch. A job that only checks its finished file no longer counts.
    QList<ConversionJob *> runningJobs() const;
    int encodingJobs() const;
    int peakJobs() const { return m_peakJobs; }
    bool isIdle() const { return m_rows.empty(); }
    bool hasReady() const { return !m_ready.empty(); }

    // Whether a row of `durationMs` with this one request may share an
    // encoder run with others.
    static bool mayShare(qint64 durationMs, const ConversionRequest &request);
    // Takes a row made ready (its requests built); it waits for a slot.
    void add(std::unique_ptr<RowRun> row);
    // Whether to make the next row ready before starting the first ready
    // one, with `rowsLeft` rows not made ready yet.
    bool wantsMoreRows(int rowsLeft) const;
    // Starts the first ready row, with the ready rows after it that share
    // its run.
    void startReady(int rowsLeft);
    // Ends every ready row as stopped.
    void stopReady();
    // Asks every running job to stop.
    void cancelAll();
    // The row back from the scheduler once its job has ended (null when it
    // is not here); the job goes once the signal it ended in is over.
    std::unique_ptr<RowRun> take(RowRun *row);

signals:
    void rowProgress(int row, int percent);
    // An encoder has ended: its slot is free, though the job may still
    // check its files.
    void slotFreed();
    // A row's job has ended: `outcome` is the row's, `each` that of each
    // of its requests that ran (one per output). A receiver takes the row.
    void rowEnded(RowRun *row, const ConversionOutcome &outcome, const QList<ConversionOutcome> &each);

private:
    // How many rows a shared run takes now.
    int sharedRunSize(int rowsLeft) const;
    void startAlone(RowRun *row);
    void startShared(const std::vector<RowRun *> &rows);

    int m_maxJobs = 1;
    int m_peakJobs = 0;
    std::vector<std::unique_ptr<RowRun>> m_rows;
    // Rows made ready, in their order, not yet running.
    std::vector<RowRun *> m_ready;
};
