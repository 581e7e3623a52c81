#pragma once

// The figures of a running batch: the overall bar position, weighted by each
// row's length, and the status line with speed and time left.

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

class BatchProgress
{
public:
    // A new batch of rows with these lengths in ms (-1 or 0: unknown; such a
    // row counts as long as the average of the known ones, or all rows count
    // alike when none is known).
    void begin(const QList<qint64> &rowDurationsMs);
    void clear() { begin({}); }

    // The running row's job has reached `percent` (held to 0..100).
    void setRowPercent(int row, int percent);
    // The row is over (whatever its result): it counts in full.
    void finishRow(int row);

    int rowCount() const { return int(m_weights.size()); }
    int finishedRows() const { return m_finished; }
    // Bar position 0..100, rounded to the nearest integer with halves to even.
    int position() const;
    // Seconds of media the batch has got through, and in all.
    double mediaSecondsDone() const;
    double mediaSecondsTotal() const { return m_totalSeconds; }

    // "3 of 20 · 41× real time · about 0:25 left" after `elapsedMs` of work;
    // only "3 of 20" while speed cannot be told yet.
    QString statusText(qint64 elapsedMs) const;

    // Position for one job's percent in a row of `itemWeight` (1 / rows) after
    // `accumulated` percent of earlier rows; halves to even, held to 0..100.
    static int progressPosition(int jobPercent, double itemWeight, double accumulated);
    static int roundHalfEven(double value);
    // 0:25, 3:07, 1:02:03
    static QString durationText(double seconds);

private:
    QList<double> m_weights;   // share of each row, summing to 1
    QList<double> m_seconds;   // media length of each row as counted
    QHash<int, int> m_running; // row -> percent
    QList<bool> m_done;
    double m_doneWeight = 0;
    double m_doneSeconds = 0;
    double m_totalSeconds = 0;
    int m_finished = 0;
};
