#pragma once

// SIGTERM, SIGINT and SIGHUP (what `timeout`, systemd and a closed terminal
// send) turned into a signal on the GUI thread, so the program can stop its
// work in order: cancel the running jobs, remove their temporary files, save
// the settings. Wrappers such as `timeout`, Slurm and process supervisors
// send one signal to the process and one to its group, so more signals
// during that stop change nothing: the stop runs to its end either way.

#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    // Installs the handlers; one instance per process.
    explicit TerminationSignals(QObject *parent = nullptr);
    // Gives the signals their default actions back.
    ~TerminationSignals() override;

    // Hands `signalNumber` to the running instance as if it had arrived
    // (once: nothing when a signal already came, or no instance runs). For
    // a reason to stop that is no signal, such as a terminal that went away.
    static void deliver(int signalNumber);

signals:
    // One of the signals arrived (its number).
    void received(int signalNumber);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};
