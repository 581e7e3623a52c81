/*
 * Turns the batch driver's row outcomes and the intake's results into lines on the terminal,
 * optional JSON report lines and kept logs, then picks an exit code and emits exitRequested. The
 * order of a normal run is intakeFinished, which either ends the run at once or schedules
 * convertRequested; then rowEnded once per row and batchFinished at the end, which prints the
 * summary and calls finish. While watching, batchFinished only adds to m_totals, and
 * finishWatching ends the run. Every write goes through line() or json(): the first failed write
 * sets the atomic m_outputLost and raises SIGPIPE, and that flag later turns the exit code into
 * TryAgain.
 */
#include "runs/automaticrun.h"

#include "batch/batchdriver.h"
#include "runs/jsonreport.h"
#include "runs/terminationsignals.h"
#include "engine/terminaltext.h"
#include "list/conversionlistmodel.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

// Maps a row state to the status word of a JSON record. Any state not listed here, failures
// included, reads "failed", so a new RowState value shows as failed until it gets its own case.
QString statusName(RowState state)
{
    switch (state) {
    case RowState::Done: return QStringLiteral("done");
    case RowState::Skipped: return QStringLiteral("skipped");
    case RowState::Stopped: return QStringLiteral("stopped");
    case RowState::Incomplete: return QStringLiteral("incomplete");
    case RowState::NotIdentical: return QStringLiteral("not-identical");
    case RowState::Ready: return QStringLiteral("planned");
    default: return QStringLiteral("failed");
    }
}

} // namespace

void AutomaticRun::line(FILE *stream, const QString &text, bool record)
{
    // Only a record ends with m_recordEnd, which is NUL after setNullRecords(true), so a reader of
    // NUL-separated output can split names that hold line ends. Other lines always end with a
    // plain line end.
    const QByteArray bytes = text.toLocal8Bit() + (record ? m_recordEnd : '\n');
    // The stream is flushed after every line, so a reader that went away shows up as a failed
    // write on this line rather than later when a buffer fills.
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size())
        && std::fflush(stream) == 0)
        return;
    outputLost();
}

// exchange(true) lets only the first lost write deliver the signal, even when the intake's thread
// and the main thread fail at about the same time; every later failure just returns.
void AutomaticRun::outputLost()
{
    // Whoever read the report is gone (`| head -1`): going on unseen would
    // leave the caller guessing, so the run stops as on an interrupt.
    if (!m_outputLost.exchange(true))
        TerminationSignals::deliver(SIGPIPE);
}

// With no report set, nothing is written. A report write that fails counts as lost output, just as
// a failed terminal write does.
void AutomaticRun::json(const QByteArray &jsonLine)
{
    if (m_report && !m_report->write(jsonLine))
        outputLost();
}

// Lines for people move to stderr only when a report exists and it writes to standard output, so
// that stdout then carries nothing but JSON.
void AutomaticRun::setReport(JsonReport *report, bool onStandardOutput)
{
    m_report = report;
    m_jsonOnStdout = report && onStandardOutput;
}

// Connected once for the life of the run, so every batch the driver runs reaches rowEnded and
// batchFinished, including each batch of a folder watcher.
AutomaticRun::AutomaticRun(ConversionListModel *model, BatchDriver *batch, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_batch(batch)
{
    connect(m_batch, &BatchDriver::rowOutcome, this, &AutomaticRun::rowEnded);
    connect(m_batch, &BatchDriver::finished, this, &AutomaticRun::batchFinished);
}

void AutomaticRun::setArguments(bool anyNamed, const QStringList &others)
{
    m_anyNamed = anyNamed;
    m_others = others;
}

void AutomaticRun::intakeFailed(const QString &path, const Reason &reason, const QString &message)
{
    // The message counts as a record, ending with the record end, only in its "Failed: " form. The
    // JSON record for an intake failure is always permanent, because the named video gave no row
    // to try again.
    line(stderr, message, message.startsWith(QLatin1String("Failed: ")));
    if (m_report) {
        JsonReport::Record r;
        r.input = path;
        r.status = QStringLiteral("failed");
        r.reason = reason.english();
        r.failure = QStringLiteral("permanent");
        json(m_report->recordLine(r));
    }
}

void AutomaticRun::finish(const BatchDriver::Summary &summary, int exitCode)
{
    if (m_report) {
        JsonReport::Counts counts;
        counts.converted = summary.converted;
        counts.skipped = summary.skipped;
        counts.failed = summary.failed;
        counts.stopped = summary.stopped;
        // Rows of the list that the batch accounted for in no count. summary.failed includes the
        // intake failures, which never became rows, so they are taken off again. Example: 10 rows,
        // 5 converted, 1 skipped, 3 failed of which 1 in the intake: 10 − (5+1+0+0+3−1) = 2 not
        // started. While watching, the list changes from batch to batch, so the count reads 0;
        // qMax keeps it from going below zero.
        counts.notStarted = m_watching ? 0
                                       : qMax(0, m_model->count()
                                                     - (summary.converted + summary.skipped + summary.stopped
                                                        + summary.planned + summary.failed - m_intakeFailures));
        json(JsonReport::summaryLine(counts, exitCode));
    }
    emit exitRequested(exitCode);
}

// Permanent failures outweigh transient ones: (1, 3) gives SomeFailed, (0, 3) gives TryAgain, and
// (0, 0) gives AllDone.
int AutomaticRun::exitCodeFor(int permanent, int transient)
{
    if (permanent > 0)
        return SomeFailed;
    return transient > 0 ? TryAgain : AllDone;
}

void AutomaticRun::intakeFinished(int failures)
{
    // Set before the early returns below, so that finish subtracts these failures on every path.
    m_intakeFailures = failures;
    BatchDriver::Summary summary;
    summary.failed = failures;
    // An interrupt during the intake counts as one transient failure: TryAgain, unless an intake
    // failure makes it SomeFailed.
    if (m_interrupted) {
        line(stderr, QStringLiteral("interrupted"));
        finish(summary, exitCodeFor(failures, 1));
        return;
    }
    if (!m_anyNamed) {
        line(stderr, tr("free-quillstone: no files or folders to convert"));
        finish(summary, NothingToConvert);
        return;
    }
    // Nothing named on the command line goes unmentioned; what is no video
    // at all was never to be converted, so it leaves the counts and the
    // exit code as they were ("nothing to convert" when it is all there is).
    for (const QString &other : std::as_const(m_others)) {
        const QFileInfo info(other);
        // A name that does not exist and is not a dangling link has no such file; an existing
        // regular file that got here has no video extension; anything else (a device, a socket, a
        // dangling link) is no regular file.
        const Reason why(!info.exists() && !info.isSymLink() ? ReasonKind::NoSuchFile
                         : info.isFile()                     ? ReasonKind::NotAVideoFile
                                                             : ReasonKind::NotARegularFile);
        line(stderr, QStringLiteral("Failed: %1: %2").arg(info.absoluteFilePath(), why.english()));
    }
    m_intakeFailures = failures;
    // With rows in the list, conversion starts from the event loop. With no rows, intake failures
    // end the run as SomeFailed, with the summary also on stderr; with neither, there was nothing
    // to convert.
    if (m_model->count() > 0) {
        // Start from the event loop, once the window is up.
        QTimer::singleShot(0, this, &AutomaticRun::convertRequested);
    } else if (failures > 0) {
        printSummary(summary.text(), true);
        finish(summary, SomeFailed);
    } else {
        finish(summary, NothingToConvert);
    }
}

void AutomaticRun::refused(const QString &message, int exitCode)
{
    line(stderr, message);
    BatchDriver::Summary summary;
    // The intake's failures stay in the summary, so the JSON summary matches the records already
    // written for them.
    summary.failed = m_intakeFailures;
    finish(summary, exitCode);
}

// Only marks the run: it ends later, when intakeFinished or batchFinished sees the flag.
void AutomaticRun::interrupt()
{
    m_interrupted = true;
}

// Prints one line per output of the row, then adds the JSON record when a report is set. --quiet
// hides only the planned, done, skipped and stopped lines; not-identical and failed lines always
// reach stderr.
void AutomaticRun::rowEnded(const BatchDriver::RowOutcome &o)
{
    const QString &input = o.input;
    // The records keep the English text.
    const QString reason = o.reason.english();
    // A row of several outputs gives one line for each.
    const QStringList outputs = o.outputs.isEmpty() ? QStringList{o.output} : o.outputs;
    if (o.state == RowState::Ready) {
        if (!m_quiet)
            for (const QString &output : outputs)
                line(humanOut(),
                     QStringLiteral("Planned: %1 -> %2").arg(quotedForTerminal(input), quotedForTerminal(output)),
                     true);
    } else if (o.state == RowState::Done) {
        if (!m_quiet)
            for (const QString &output : outputs)
                line(humanOut(),
                     QStringLiteral("Done: %1 -> %2").arg(quotedForTerminal(input), quotedForTerminal(output)), true);
        // What was done about the video along the way (chapters cut or skipped).
        if (!reason.isEmpty())
            line(stderr, QStringLiteral("Note: %1: %2").arg(quotedForTerminal(input), reason), true);
    } else if (o.state == RowState::Skipped) {
        if (!m_quiet)
            line(humanOut(),
                 QStringLiteral("Skipped: %1: %2")
                     .arg(quotedForTerminal(input), reason.isEmpty() ? QStringLiteral("skipped") : reason),
                 true);
    } else if (o.state == RowState::NotIdentical) {
        line(stderr, QStringLiteral("Not identical: %1: %2").arg(quotedForTerminal(input), reason), true);
    } else if (o.state == RowState::Stopped) {
        if (!m_quiet)
            line(stderr, QStringLiteral("Stopped: %1").arg(quotedForTerminal(input)), true);
    } else {
        // Every other state is a failure; with no reason given, the generic conversion-failed text
        // is printed.
        line(stderr,
             QStringLiteral("Failed: %1: %2")
                 .arg(quotedForTerminal(input),
                      reason.isEmpty() ? Reason(ReasonKind::ConversionFailed).english() : reason),
             true);
    }
    // Kept whenever a log folder is set and the outcome carries log lines, whatever the row's
    // state.
    if (!m_logFolder.isEmpty() && !o.log.isEmpty())
        keepLog(o);
    if (!m_report)
        return;
    JsonReport::Record r;
    r.input = input;
    // Unlike the printed lines, an empty single output gives no entry in the record.
    if (!o.outputs.isEmpty())
        r.outputs = o.outputs;
    else if (!o.output.isEmpty())
        r.outputs << o.output;
    r.status = statusName(o.state);
    r.reason = reason;
    // A failure kind is given only for failing states, not for done, skipped, stopped or planned
    // rows.
    if (o.state != RowState::Done && o.state != RowState::Skipped && o.state != RowState::Stopped
        && o.state != RowState::Ready)
        r.failure = o.kind == FailureKind::Transient ? QStringLiteral("transient") : QStringLiteral("permanent");
    r.sourceSeconds = o.sourceSeconds;
    r.outputSeconds = o.outputSeconds;
    r.elapsed = o.elapsedSeconds;
    json(m_report->recordLine(r));
}

void AutomaticRun::keepLog(const BatchDriver::RowOutcome &o)
{
    // The log is named after the input's file name only, so two inputs with the same name in
    // different folders share one log path, and the later row replaces the earlier log. QSaveFile
    // replaces the target only on a successful commit, so a partial write never takes the place of
    // an older log.
    const QString path = QDir(m_logFolder).filePath(QFileInfo(o.input).fileName() + QStringLiteral(".log"));
    QSaveFile file(path);
    QByteArray text = (o.log.join(u'\n') + u'\n').toLocal8Bit();
    if (!QDir().mkpath(m_logFolder) || !file.open(QIODevice::WriteOnly) || file.write(text) != text.size()
        || !file.commit())
        line(stderr, tr("free-quillstone: cannot keep the log %1: %2").arg(path, file.errorString()));
}

void AutomaticRun::batchFinished(bool interrupted)
{
    BatchDriver::Summary summary = m_batch->summary();
    // A watcher's batches only add up; finishWatching ends the run with these totals.
    if (m_watching) {
        m_totals.converted += summary.converted;
        m_totals.skipped += summary.skipped;
        m_totals.failed += summary.failed;
        m_totals.transient += summary.transient;
        m_totals.stopped += summary.stopped;
        return;
    }
    // Videos that gave no row count as failed in the summary and the exit code.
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
    // summary.failed includes the transient failures. Example: 4 failed, 1 transient gives 3
    // permanent, so SomeFailed. An interrupt or a lost output adds one transient failure, so a run
    // that was stopped with nothing failed ends as TryAgain.
    const int permanent = summary.failed - summary.transient;
    const int transient = summary.transient + (interrupted || m_interrupted || m_outputLost ? 1 : 0);
    finish(summary, exitCodeFor(permanent, transient));
}

// A signal that stops the watcher does not set m_interrupted, so it adds no transient failure
// here; only a lost output does.
void AutomaticRun::finishWatching(int intakeFailures)
{
    BatchDriver::Summary summary = m_totals;
    summary.failed += intakeFailures;
    printSummary(summary.text(), summary.skipped > 0 || summary.failed > 0);
    const int transient = summary.transient + (m_outputLost ? 1 : 0);
    finish(summary, exitCodeFor(summary.failed - summary.transient, transient));
}

void AutomaticRun::printSummary(const QString &text, bool anyLeftOut)
{
    // --quiet drops the whole summary, including the copy on stderr.
    if (m_quiet)
        return;
    line(humanOut(), text);
    // Whoever reads only stderr learns that not everything went through.
    if (anyLeftOut && humanOut() != stderr)
        line(stderr, text);
}
