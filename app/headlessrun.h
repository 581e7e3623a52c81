#pragma once

// An automatic run with no screen to show the window on (no display at all,
// or the offscreen platform): nobody could see a widget, so none is built.
// The run reads the settings, takes the named files in on the intake worker,
// converts them with the batch driver and reports through AutomaticRun, as a
// windowed automatic run does; then it saves the settings and ends the event
// loop with the automatic mode's exit code. Without the window the first
// encoders start sooner and the probes have the processor to themselves.

#include <QObject>

#include <atomic>

#include "app/commandline.h"
#include "settings/settings.h"

class AutomaticRun;
class BatchDriver;
class ConversionListModel;
class IntakeWorker;
class TerminationSignals;

class HeadlessRun : public QObject
{
    Q_OBJECT
public:
    // `commandLine` must ask for the automatic mode. Termination signals stop
    // the work in order, as in the window.
    HeadlessRun(const CommandLine &commandLine, TerminationSignals *terminationSignals,
                QObject *parent = nullptr);
    ~HeadlessRun() override;

    // Starts taking the files in. The rest runs in the event loop, which the
    // run ends with QCoreApplication::exit(exitCode()).
    void start();
    int exitCode() const { return m_exitCode; }

private:
    void intakeEnded();
    void convert();
    void terminate();
    void end(int exitCode);

    CommandLine m_commandLine;
    Settings m_stored;   // as read from the settings file
    Settings m_settings; // with the command line's options applied
    ConversionListModel *m_model;
    BatchDriver *m_batch;
    AutomaticRun *m_run;
    IntakeWorker *m_intake = nullptr;
    std::atomic_bool m_intakeCancelled{false};
    bool m_terminating = false;
    bool m_ended = false;
    int m_exitCode = 0;
};
