/*
 * AutomaticRun reports an unattended batch on the terminal and turns its outcome into an exit
 * code. The constructor subscribes to BatchDriver's per-row and end signals. intakeFinished either
 * starts the batch from the event loop or ends the run at once. rowFinished prints one line per
 * row, and batchFinished adds the intake failures to the batch summary before picking the code.
 * Every write goes through line(): a failed write sets m_outputLost, which turns a clean result
 * into TryAgain.
 */
#include "app/automaticrun.h"

#include "app/batchdriver.h"
#include "app/terminationsignals.h"
#include "list/conversionlistmodel.h"

#include <QTimer>

#include <csignal>
#include <cstdio>

void AutomaticRun::line(FILE *stream, const QString &text)
{
    // The whole line is written and then flushed, so each report reaches the reader at once and a
    // closed pipe fails here rather than at a later buffered write.
    const QByteArray bytes = text.toLocal8Bit() + '\n';
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size())
        && std::fflush(stream) == 0)
        return;
    // Whoever read the report is gone (`| head -1`): going on unseen would
    // leave the caller guessing, so the run stops as on an interrupt.
    if (!m_outputLost) {
        // The flag is set first so that repeated failing writes deliver the signal only once;
        // batchFinished also counts it as a transient failure.
        m_outputLost = true;
        TerminationSignals::deliver(SIGPIPE);
    }
}

AutomaticRun::AutomaticRun(ConversionListModel *model, BatchDriver *batch, QObject *parent)
    : QObject(parent), m_model(model), m_batch(batch)
{
    connect(m_batch, &BatchDriver::rowFinished, this, &AutomaticRun::rowFinished);
    connect(m_batch, &BatchDriver::finished, this, &AutomaticRun::batchFinished);
}

int AutomaticRun::exitCodeFor(int permanent, int transient)
{
    // Permanent failures outweigh transient ones, e.g. (1, 3) gives SomeFailed, (0, 2) gives
    // TryAgain and (0, 0) gives AllDone.
    if (permanent > 0)
        return SomeFailed;
    return transient > 0 ? TryAgain : AllDone;
}

void AutomaticRun::intakeFinished(int failures)
{
    m_intakeFailures = failures;
    if (m_interrupted) {
        line(stderr, QStringLiteral("interrupted"));
        // Passing 1 as transient makes an interrupted intake end with TryAgain, or with SomeFailed
        // if some videos already failed.
        emit exitRequested(exitCodeFor(failures, 1));
        return;
    }
    if (m_model->count() > 0) {
        // Start from the event loop, once the window is up.
        QTimer::singleShot(0, this, &AutomaticRun::convertRequested);
    } else if (failures > 0) {
        // No row was made but some inputs failed: a summary holding only that failed count is
        // still printed.
        BatchDriver::Summary summary;
        summary.failed = failures;
        printSummary(summary.text(), true);
        emit exitRequested(SomeFailed);
    } else {
        emit exitRequested(NothingToConvert);
    }
}

void AutomaticRun::refused(const QString &message, int exitCode)
{
    line(stderr, message);
    emit exitRequested(exitCode);
}

void AutomaticRun::interrupt()
{
    m_interrupted = true;
}

void AutomaticRun::rowFinished(int, RowState status, const QString &input, const QString &output,
                               const QString &reason)
{
    if (status == RowState::Done) {
        if (!m_quiet)
            line(stdout, QStringLiteral("Done: %1 -> %2").arg(input, output));
    } else if (status == RowState::Skipped) {
        if (!m_quiet)
            line(stdout, QStringLiteral("Skipped: %1: %2").arg(input, reason.isEmpty() ? QStringLiteral("skipped") : reason));
    } else if (status == RowState::Stopped) {
        if (!m_quiet)
            line(stderr, QStringLiteral("Stopped: %1").arg(input));
    } else {
        // Failures are printed even in quiet mode, and always on stderr.
        line(stderr, QStringLiteral("Failed: %1: %2").arg(input, reason.isEmpty() ? QStringLiteral("conversion failed") : reason));
    }
}

void AutomaticRun::batchFinished(bool interrupted)
{
    BatchDriver::Summary summary = m_batch->summary();
    // Intake failures never reached the batch, so they are added here to count in both the summary
    // and the exit code.
    summary.failed += m_intakeFailures;
    printSummary(summary.text(), summary.skipped > 0 || summary.failed > 0);
    if (interrupted || m_interrupted)
        line(stderr, QStringLiteral("interrupted"));
    // Example: 3 failed of which 1 transient gives permanent 2, so the code is SomeFailed.
    const int permanent = summary.failed - summary.transient;
    // An interruption or lost output adds one transient failure, so a run with no failed rows
    // still exits with TryAgain.
    const int transient = summary.transient + (interrupted || m_interrupted || m_outputLost ? 1 : 0);
    emit exitRequested(exitCodeFor(permanent, transient));
}

void AutomaticRun::printSummary(const QString &text, bool anyLeftOut)
{
    // Quiet mode drops the summary on both streams, including when something was left out.
    if (m_quiet)
        return;
    line(stdout, text);
    // Whoever reads only stderr learns that not everything went through.
    if (anyLeftOut)
        line(stderr, text);
}
