#pragma once

// An automatic run with no screen to show the window on (no display at all,
// or the offscreen platform, or a build without the window): nobody could see
// a widget, so none is built. The session reads the settings and converts
// with its batch driver, reporting through its automatic run, as a windowed
// automatic run does; this class adds the intake (on the intake worker,
// without thumbnails), saves the settings and ends the event loop with the
// automatic mode's exit code. Without the window the first encoders start
// sooner and the probes have the processor to themselves.

#include <QObject>

#include <atomic>

class ConversionListModel;
class IntakeWorker;
class Session;

class HeadlessRun : public QObject
{
    Q_OBJECT
public:
    // `session` must be in the automatic mode; it outlives this run.
    explicit HeadlessRun(Session *session, QObject *parent = nullptr);
    ~HeadlessRun() override;

    // Starts taking the files in. The rest runs in the event loop, which the
    // run ends with QCoreApplication::exit(exitCode()).
    void start();
    int exitCode() const { return m_exitCode; }

private:
    void intakeEnded();
    void convert();
    void interrupted(bool batchStopping);
    void end(int exitCode);

    Session *m_session;
    ConversionListModel *m_model;
    IntakeWorker *m_intake = nullptr;
    std::atomic_bool m_intakeCancelled{false};
    bool m_ended = false;
    int m_exitCode = 0;
};
