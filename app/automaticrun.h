#pragma once

// The automatic mode: converts what the command line named without a click,
// then ends the program with an exit code that tells how it went. Nobody
// watches such a run, so it never shows a box: it speaks on the terminal, one
// line per row as it ends ("Done: <input> -> <output>", "Skipped: <input>:
// <reason>" on stdout, "Failed: <input>: <reason>" on stderr) and a summary.

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdio>

#include "list/rowstate.h"

class BatchDriver;
class ConversionListModel;

class AutomaticRun : public QObject
{
    Q_OBJECT
public:
    // Exit codes of an automatic run.
    enum ExitCode { AllDone = 0, NothingToConvert = 1, SomeFailed = 2 };

    AutomaticRun(ConversionListModel *model, BatchDriver *batch, QObject *parent = nullptr);

    // Only failures are printed.
    void setQuiet(bool quiet) { m_quiet = quiet; }
    // What the command line named: whether anything at all, and the
    // arguments that are neither a video's name nor a folder (each fails
    // with its reason when the intake ends).
    void setArguments(bool anyNamed, const QStringList &others);

    // The command line's entries have been taken in, `failures` videos gave
    // no row (each already reported): rows to convert start the batch, an
    // empty list ends the run. Those videos count as failed in the summary.
    void intakeFinished(int failures = 0);
    // A check refused to start the batch: the message goes to stderr.
    void refused(const QString &message);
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
    bool m_anyNamed = true;
    QStringList m_others;
};
