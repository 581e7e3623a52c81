#pragma once

// One run of the program, with or without a window: the command line, the
// settings as stored and as this run uses them (the command line's options
// over the stored ones), the batch driver over the list's rows, the
// automatic mode's reporting when the command line asks for it, and the
// answer to termination signals. The window and the headless run each own
// one and add only what is theirs (widgets; the intake without a window).

#include <QObject>
#include <QString>

#include "batch/batchdriver.h"
#include "list/intakeoptions.h"
#include "runs/commandline.h"
#include "settings/settings.h"

#include <functional>
#include <memory>

class AutomaticRun;
class ConversionListModel;
class JsonReport;
class OverwritePrompt;
class TerminationSignals;

class Session : public QObject
{
    Q_OBJECT
public:
    // Reads the stored settings and applies the command line over them.
    explicit Session(CommandLine commandLine, QObject *parent = nullptr);
    // Running jobs stop (and their temporary files go) before the rows they
    // report to.
    ~Session() override;

    // Non-empty when the command line does not fit the stored settings
    // (a codec the stored format lacks): print it and exit with
    // CommandLine::UsageExitCode without doing anything else.
    const QString &usageError() const { return m_usageError; }

    const CommandLine &commandLine() const { return m_commandLine; }
    bool isAutomatic() const { return m_commandLine.automatic; }
    // What this run uses; the window's settings dialog edits it.
    Settings &settings() { return m_settings; }
    const Settings &settings() const { return m_settings; }
    const Settings &storedSettings() const { return m_stored; }

    // Builds the batch over `model` (owned by the caller, and outliving the
    // batch's jobs: the session deletes them first) and, in the automatic
    // mode, the run that reports and ends it. `prompt` answers questions
    // about existing outputs outside the automatic mode (null: skip them).
    void attach(ConversionListModel *model, OverwritePrompt *prompt = nullptr);
    ConversionListModel *model() const { return m_model; }
    BatchDriver *batch() const { return m_batch; }
    // Null outside the automatic mode.
    AutomaticRun *automaticRun() const { return m_run; }

    // How this run's intakes take files in, the same for the window, the
    // headless run and the watcher: in the automatic mode unattended, each
    // video that gave no row reported by the automatic run; the settings'
    // preferred track languages. `rowsShown`: somebody will see the rows
    // (they get thumbnails). Call after attach().
    IntakeOptions intakeOptions(bool rowsShown) const;
    // Wires the automatic run's requests to the run's owner: `convert`
    // starts the batch (none when the owner feeds the batch itself), `end`
    // ends the run with its exit code. Nothing outside the automatic mode.
    void followAutomaticRun(QObject *context, std::function<void()> convert, std::function<void(int)> end);

    // Termination signals call interrupt().
    void watch(TerminationSignals *terminationSignals);

    // Starts the batch when it can start (`busyElsewhere`: an intake runs).
    // A refusal goes to the automatic run, which ends with it; otherwise the
    // caller shows it. Returns the check's result.
    BatchDriver::StartCheck startBatch(bool busyElsewhere = false);
    // A termination signal: the automatic run will end as interrupted, and a
    // running batch is stopped (its end finishes the run). Only the first
    // signal counts; interrupted() tells the owner.
    void interrupt();
    bool isInterrupted() const { return m_interrupted; }
    // Ends an interrupted run that had no batch running.
    void finishInterrupted();

    // Saves the settings with the command line's options taken back out
    // (they were for this run only); nothing with --no-config or --dry-run.
    void saveSettings() const;

signals:
    // A termination signal arrived (once). Unless `batchStopping`, nothing
    // of the session's was running: the owner stops its own work (an intake)
    // and then ends the run (finishInterrupted, or closing the window).
    void interrupted(bool batchStopping);

private:
    CommandLine m_commandLine;
    Settings m_stored;
    Settings m_settings;
    QString m_usageError;
    ConversionListModel *m_model = nullptr;
    BatchDriver *m_batch = nullptr;
    AutomaticRun *m_run = nullptr;
    std::unique_ptr<JsonReport> m_report;
    bool m_interrupted = false;
};
