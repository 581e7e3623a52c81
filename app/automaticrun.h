#pragma once

// The automatic mode: converts what the command line named without a click,
// then ends the program with an exit code that tells how it went. Nobody
// watches such a run, so it never shows a box: it speaks on the terminal, one
// line per row as it ends ("Done: <input> -> <output>", "Skipped: <input>:
// <reason>" on stdout, "Failed: <input>: <reason>" on stderr) and a summary.

#include <QObject>
#include <QString>

#include <cstdio>

#include "list/rowstate.h"

class BatchDriver;
class ConversionListModel;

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

    // The command line's entries have been taken in, `failures` videos gave
    // no row (each already reported): rows to convert start the batch, an
    // empty list ends the run. Those videos count as failed in the summary.
    void intakeFinished(int failures = 0);
    // A check refused to start the batch: the message goes to stderr.
    void refused(const QString &message, int exitCode = SomeFailed);
    // A termination signal: the run ends as interrupted once the work stopped.
    void interrupt();

signals:
    void convertRequested();
    void exitRequested(int exitCode);

private:
    void rowFinished(int row, RowState state, const QString &input, const QString &output,
                     const QString &reason);
    void batchFinished(bool interrupted);
    void printSummary(const QString &text, bool anyLeftOut);
    // Writes one line; a write that fails stops the run.
    void line(FILE *stream, const QString &text);

    ConversionListModel *m_model;
    BatchDriver *m_batch;
    bool m_quiet = false;
    bool m_interrupted = false;
    bool m_outputLost = false; // a report line could not be written
    int m_intakeFailures = 0;
};
