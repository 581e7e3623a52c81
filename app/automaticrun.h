#pragma once

// The automatic mode: converts what the command line named without a click,
// then ends the program with an exit code that tells how it went. Nobody
// watches such a run, so it speaks on the terminal instead of in boxes.

#include <QObject>
#include <QString>

class BatchDriver;
class ConversionListModel;

class AutomaticRun : public QObject
{
    Q_OBJECT
public:
    // Exit codes of an automatic run.
    enum ExitCode { AllDone = 0, NothingToConvert = 1, SomeFailed = 2 };

    AutomaticRun(ConversionListModel *model, BatchDriver *batch, QObject *parent = nullptr);

    // The command line's entries have been taken in: rows to convert start
    // the batch, an empty list ends the run.
    void intakeFinished();
    // A check refused to start the batch: the message goes to stderr.
    void refused(const QString &message);

signals:
    void convertRequested();
    void exitRequested(int exitCode);

private:
    void batchFinished(bool interrupted);

    ConversionListModel *m_model;
    BatchDriver *m_batch;
};
