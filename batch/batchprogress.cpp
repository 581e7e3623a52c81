/*
 * Turns a batch's row lengths into a weighted bar position and a status line. begin() gives each
 * row a share of the bar and a count of media seconds. setRowPercent() and finishRow() then record
 * how far each row has got. position(), mediaSecondsDone() and statusText() add the finished rows
 * in full to the running rows in part. Calls for rows out of range or already finished are
 * ignored.
 */
#include "batch/batchprogress.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

void BatchProgress::begin(const QList<qint64> &rowDurationsMs)
{
    const int n = int(rowDurationsMs.size());
    m_weights.clear();
    m_seconds.clear();
    m_running.clear();
    m_done = QList<bool>(n, false);
    m_doneWeight = m_doneSeconds = m_totalSeconds = 0;
    m_finished = 0;
    if (n == 0)
        return;

    double known = 0;
    int knownCount = 0;
    for (qint64 ms : rowDurationsMs) {
        if (ms > 0) {
            known += double(ms) / 1000.0;
            ++knownCount;
        }
    }
    // A row of unknown length takes the mean of the known ones: 2000, -1 and 4000 ms give 2, 3 and
    // 4 s, weighted 2/9, 3/9 and 4/9.
    const double average = knownCount > 0 ? known / knownCount : 1.0;
    for (qint64 ms : rowDurationsMs)
        m_seconds << (ms > 0 ? double(ms) / 1000.0 : average);
    for (double s : std::as_const(m_seconds))
        m_totalSeconds += s;
    for (double s : std::as_const(m_seconds))
        m_weights << (knownCount > 0 ? s / m_totalSeconds : 1.0 / n);
    if (knownCount == 0)
        m_totalSeconds = 0; // lengths unknown: no speed or time left to tell
}

void BatchProgress::setRowPercent(int row, int percent)
{
    // A finished row is not put back into m_running, where it would count a second time.
    if (row < 0 || row >= m_weights.size() || m_done[row])
        return;
    m_running[row] = std::clamp(percent, 0, 100);
}

void BatchProgress::finishRow(int row)
{
    if (row < 0 || row >= m_weights.size() || m_done[row])
        return;
    m_running.remove(row);
    m_done[row] = true;
    m_doneWeight += 100.0 * m_weights[row];
    m_doneSeconds += m_seconds[row];
    ++m_finished;
}

int BatchProgress::position() const
{
    // Finished rows add their share in percent points, and running rows add percent times weight:
    // 25 plus 40% of a 0.5 row gives 45.
    double value = m_doneWeight;
    for (auto it = m_running.cbegin(); it != m_running.cend(); ++it)
        value += double(it.value()) * m_weights[it.key()];
    return std::clamp(roundHalfEven(value), 0, 100);
}

double BatchProgress::mediaSecondsDone() const
{
    double s = m_doneSeconds;
    for (auto it = m_running.cbegin(); it != m_running.cend(); ++it)
        s += m_seconds[it.key()] * it.value() / 100.0;
    return s;
}

QString BatchProgress::statusText(qint64 elapsedMs) const
{
    static const QString dot = QStringLiteral(" \u00b7 ");
    QString text = QCoreApplication::translate("BatchProgress", "%1 of %2").arg(m_finished).arg(m_weights.size());
    const double done = mediaSecondsDone();
    // Speed needs known lengths, a second of work and some media done; until then only the count
    // shows.
    if (m_totalSeconds <= 0 || elapsedMs < 1000 || done <= 0)
        return text;
    // 60 s of media in 20 s of work is 3×, so 120 s still to go then takes 40 s.
    const double speed = done / (double(elapsedMs) / 1000.0);
    const double left = std::max(0.0, m_totalSeconds - done) / speed;
    text += dot
            + QCoreApplication::translate("BatchProgress", "%1× real time")
                  .arg(speed >= 10 ? QString::number(qRound(speed)) : QString::number(speed, 'f', 1));
    text += dot + QCoreApplication::translate("BatchProgress", "about %1 left").arg(durationText(left));
    return text;
}

int BatchProgress::progressPosition(int jobPercent, double itemWeight, double accumulated)
{
    const double cur = std::clamp(jobPercent, 0, 100);
    // 50% of a row weighing 0.25, after 25 points, is 37.5, which rounds to the even 38.
    return std::clamp(roundHalfEven(cur * itemWeight + accumulated), 0, 100);
}

int BatchProgress::roundHalfEven(double value)
{
    // Ties to even, whatever rounding mode the process runs in.
    double whole = std::floor(value);
    const double frac = value - whole;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return int(whole);
}

QString BatchProgress::durationText(double seconds)
{
    // Seconds round up, so 0.2 s shows 0:01; 187 s gives 3:07 and 3723 s gives 1:02:03.
    const qint64 s = qint64(std::ceil(std::max(0.0, seconds)));
    const qint64 h = s / 3600, m = (s / 60) % 60, sec = s % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(sec, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(sec, 2, 10, QLatin1Char('0'));
}
