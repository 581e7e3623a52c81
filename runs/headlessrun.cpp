/*
 * Runs an automatic conversion with no window. start() takes the files in on an intake worker
 * thread. intakeEnded() moves the found rows into the model and tells the automatic run how many
 * failed. The session then calls convert() to start the batch and end() with the exit code. The
 * constructor hooks these calls to the session before anything starts. m_ended makes end() act
 * once and keeps a batch from starting after the run has ended.
 */
#include "runs/headlessrun.h"

#include "settings/settings.h"

#include "runs/automaticrun.h"
#include "batch/batchdriver.h"
#include "runs/session.h"
#include "list/conversionlistmodel.h"
#include "list/intakeworker.h"

#include <QCoreApplication>

HeadlessRun::HeadlessRun(Session *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_model(new ConversionListModel(this))
{
    Q_ASSERT(session->isAutomatic());
    m_session->attach(m_model);
    m_session->followAutomaticRun(
        this, [this] { convert(); }, [this](int exitCode) { end(exitCode); });
    connect(m_session, &Session::interrupted, this, &HeadlessRun::interrupted);
}

HeadlessRun::~HeadlessRun()
{
    if (m_intake) {
        m_intake->abandon();
        m_intake->wait();
    }
}

void HeadlessRun::start()
{
    const CommandLine &commandLine = m_session->commandLine();
    const Settings &settings = m_session->settings();
    m_intake = new IntakeWorker(commandLine.folders, commandLine.files, settings.recurse, settings.allFormats,
                                m_intakeCancelled, this);
    // Nobody sees the rows.
    m_session->intakeOptions(false).applyTo(m_intake);
    // Queued, so the slot runs in this object's thread, after the worker's thread has signalled
    // that it finished.
    connect(m_intake, &QThread::finished, this, &HeadlessRun::intakeEnded, Qt::QueuedConnection);
    m_intake->start();
}

void HeadlessRun::intakeEnded()
{
    IntakeWorker *intake = m_intake;
    if (!intake || !intake->isFinished())
        return;
    // Cleared before the join, so interrupted() and the destructor stop treating the intake as
    // running.
    m_intake = nullptr;
    intake->wait();
    m_model->appendRows(intake->takeResults());
    const int failures = intake->failures();
    intake->deleteLater();
    m_session->automaticRun()->intakeFinished(failures);
}

void HeadlessRun::convert()
{
    // A termination signal may have ended the run since the start was asked for.
    if (!m_ended)
        m_session->startBatch();
}

void HeadlessRun::interrupted(bool batchStopping)
{
    if (batchStopping)
        return;
    // The intake's end reports the interruption.
    if (m_intake) {
        // The flag is shared with the worker, which stops early and finishes; intakeEnded() then
        // passes its results on as usual.
        m_intakeCancelled = true;
        return;
    }
    m_session->finishInterrupted();
}

void HeadlessRun::end(int exitCode)
{
    if (m_ended)
        return;
    m_ended = true;
    m_exitCode = exitCode;
    // Ending before anything was converted leaves the settings as they were.
    if (exitCode != AutomaticRun::NothingToConvert)
        m_session->saveSettings();
    QCoreApplication::exit(exitCode);
}
