#pragma once

// The automatic mode: converts what the command line named without a click,
// then ends the program with an exit code that tells how it went. Nobody
// watches such a run, so it never shows a box: it speaks on the terminal, one
// line per row as it ends ("Done: <input> -> <output>", "Skipped: <input>:
// <reason>" on stdout, "Failed: <input>: <reason>" on stderr) and a summary.

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdio>

#include "batch/batchdriver.h"
#include "list/rowstate.h"

class ConversionListModel;
class JsonReport;

class AutomaticRun : public QObject
{
    Q_OBJECT
public:
    // Exit codes of an automatic run. SomeFailed: an input is bad (not a
    // video, no audio, unreadable), trying again will not help; also when
    // both kinds of failure occurred. TryAgain (EX_TEMPFAIL): the run was
    // interrupted, an encoder was killed, a write failed or the disk was
    // full; the same run may yet succeed.
    enum ExitCode { AllDone = 0, NothingToConvert = 1, SomeFailed = 2, TryAgain = 75 };

    // The exit code of a run with `permanent` and `transient` failures.
    static int exitCodeFor(int permanent, int transient);

    AutomaticRun(ConversionListModel *model, BatchDriver *batch, QObject *parent = nullptr);

    // Only failures are printed.
    void setQuiet(bool quiet) { m_quiet = quiet; }
    // What the command line named: whether anything at all, and the
    // arguments that are neither a video's name nor a folder (each fails
    // with its reason when the intake ends).
    void setArguments(bool anyNamed, const QStringList &others);
    // The Done:, Skipped:, Failed: and Stopped: records end with NUL.
    void setNullRecords(bool on) { m_recordEnd = on ? '\0' : '\n'; }
    // JSON lines for programs (not owned; outlives this run). When they go
    // to standard output, the lines for people go to stderr.
    void setReport(JsonReport *report, bool onStandardOutput);
    // A failed row's encoder output is kept as <folder>/<input's name>.log.
    void setLogFolder(const QString &folder) { m_logFolder = folder; }

    // A named video that gave no row: `message` for people, `reason` for the
    // JSON line. Safe from any thread (the intake's).
    void intakeFailed(const QString &path, const Reason &reason, const QString &message);

    // The command line's entries have been taken in, `failures` videos gave
    // no row (each already reported): rows to convert start the batch, an
    // empty list ends the run. Those videos count as failed in the summary.
    void intakeFinished(int failures = 0);
    // A check refused to start the batch: the message goes to stderr.
    void refused(const QString &message, int exitCode = SomeFailed);
    // A termination signal: the run ends as interrupted once the work stopped.
    void interrupt();

    // A folder watcher feeds batch after batch: their ends only add up,
    // and finishWatching() ends the run with the totals. A watcher stopped
    // by a signal is no failure: rows it stopped are converted by its next
    // run.
    void setWatching(bool on) { m_watching = on; }
    // The watcher has stopped; `intakeFailures` videos gave no row.
    void finishWatching(int intakeFailures);

signals:
    void convertRequested();
    void exitRequested(int exitCode);

private:
    void rowEnded(const BatchDriver::RowOutcome &outcome);
    void batchFinished(bool interrupted);
    void printSummary(const QString &text, bool anyLeftOut);
    // Writes the JSON summary, then ends the run.
    void finish(const BatchDriver::Summary &summary, int exitCode);
    // Writes one line (a record ends with the record end); a write that
    // fails stops the run.
    void line(FILE *stream, const QString &text, bool record = false);
    void json(const QByteArray &jsonLine);
    void outputLost();
    void keepLog(const BatchDriver::RowOutcome &outcome);
    // Where the lines for people that are no failures go.
    FILE *humanOut() const { return m_jsonOnStdout ? stderr : stdout; }

    ConversionListModel *m_model;
    BatchDriver *m_batch;
    bool m_quiet = false;
    bool m_interrupted = false;
    std::atomic_bool m_outputLost{false}; // a report line could not be written
    char m_recordEnd = '\n';
    JsonReport *m_report = nullptr;
    bool m_jsonOnStdout = false;
    QString m_logFolder;
    int m_intakeFailures = 0;
    bool m_anyNamed = true;
    QStringList m_others;
    bool m_watching = false;
    BatchDriver::Summary m_totals; // of every batch a watcher ran
};
