#include "app/automaticrun.h"

#include "app/batchdriver.h"
#include "app/terminationsignals.h"
#include "engine/terminaltext.h"
#include "list/conversionlistmodel.h"

#include <QFileInfo>
#include <QTimer>

#include <csignal>
#include <cstdio>

void AutomaticRun::line(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit() + '\n';
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size())
        && std::fflush(stream) == 0)
        return;
    // Whoever read the report is gone (`| head -1`): going on unseen would
    // leave the caller guessing, so the run stops as on an interrupt.
    if (!m_outputLost) {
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

void AutomaticRun::setArguments(bool anyNamed, const QStringList &others)
{
    m_anyNamed = anyNamed;
    m_others = others;
}

void AutomaticRun::intakeFinished(int failures)
{
    if (m_interrupted) {
        line(stderr, QStringLiteral("interrupted"));
        emit exitRequested(SomeFailed);
        return;
    }
    if (!m_anyNamed) {
        line(stderr, QStringLiteral("free-quillstone: no files or folders to convert"));
        emit exitRequested(NothingToConvert);
        return;
    }
    // Nothing named on the command line goes unmentioned; what is no video
    // at all was never to be converted, so it leaves the counts and the
    // exit code as they were ("nothing to convert" when it is all there is).
    for (const QString &other : std::as_const(m_others)) {
        const QFileInfo info(other);
        const QString why = !info.exists() && !info.isSymLink() ? QStringLiteral("no such file")
                            : info.isFile()                     ? QStringLiteral("not a video file")
                                                                : QStringLiteral("not a regular file");
        line(stderr, QStringLiteral("Failed: %1: %2").arg(info.absoluteFilePath(), why));
    }
    m_intakeFailures = failures;
    if (m_model->count() > 0) {
        // Start from the event loop, once the window is up.
        QTimer::singleShot(0, this, &AutomaticRun::convertRequested);
    } else if (failures > 0) {
        BatchDriver::Summary summary;
        summary.failed = failures;
        printSummary(summary.text(), true);
        emit exitRequested(SomeFailed);
    } else {
        emit exitRequested(NothingToConvert);
    }
}

void AutomaticRun::refused(const QString &message)
{
    line(stderr, message);
    emit exitRequested(SomeFailed);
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
            line(stdout, QStringLiteral("Done: %1 -> %2").arg(quotedForTerminal(input), quotedForTerminal(output)));
    } else if (status == RowState::Skipped) {
        if (!m_quiet)
            line(stdout, QStringLiteral("Skipped: %1: %2").arg(quotedForTerminal(input), reason.isEmpty() ? QStringLiteral("skipped") : reason));
    } else if (status == RowState::Stopped) {
        if (!m_quiet)
            line(stderr, QStringLiteral("Stopped: %1").arg(quotedForTerminal(input)));
    } else {
        line(stderr, QStringLiteral("Failed: %1: %2").arg(quotedForTerminal(input), reason.isEmpty() ? QStringLiteral("conversion failed") : reason));
    }
}

void AutomaticRun::batchFinished(bool interrupted)
{
    BatchDriver::Summary summary = m_batch->summary();
    summary.failed += m_intakeFailures;
    const bool stopped = interrupted || m_interrupted;
    if (stopped) {
        printSummary(summary.interruptedText(), true);
        // Whoever runs it again learns what is left to do, even with --quiet.
        for (const QString &input : std::as_const(summary.notStarted))
            line(stderr, QStringLiteral("Not started: %1").arg(input));
    } else {
        printSummary(summary.text(), summary.skipped > 0 || summary.failed > 0);
    }
    if (stopped)
        line(stderr, QStringLiteral("interrupted"));
    emit exitRequested(interrupted || m_interrupted || m_outputLost || summary.failed > 0 ? SomeFailed : AllDone);
}

void AutomaticRun::printSummary(const QString &text, bool anyLeftOut)
{
    if (m_quiet)
        return;
    line(stdout, text);
    // Whoever reads only stderr learns that not everything went through.
    if (anyLeftOut)
        line(stderr, text);
}
