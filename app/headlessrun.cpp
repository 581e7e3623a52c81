#include "app/headlessrun.h"

#include "app/automaticrun.h"
#include "app/batchdriver.h"
#include "app/batchnotices.h"
#include "app/terminationsignals.h"
#include "list/conversionlistmodel.h"
#include "list/intakeworker.h"

#include <QCoreApplication>

HeadlessRun::HeadlessRun(const CommandLine &commandLine, TerminationSignals *terminationSignals,
                         QObject *parent)
    : QObject(parent), m_commandLine(commandLine)
{
    loadSettings(m_stored);
    m_settings = m_stored;
    m_commandLine.applyTo(m_settings);

    m_model = new ConversionListModel(this);
    m_batch = new BatchDriver(m_model, m_settings, this);
    m_batch->setTrack(m_commandLine.track);
    m_batch->setExistingOutput(m_commandLine.existingOutputPolicy(m_settings.askOverwrite));
    m_run = new AutomaticRun(m_model, m_batch, this);
    m_run->setQuiet(m_commandLine.quiet);
    connect(m_run, &AutomaticRun::convertRequested, this, &HeadlessRun::convert);
    connect(m_run, &AutomaticRun::exitRequested, this, &HeadlessRun::end);
    if (terminationSignals)
        connect(terminationSignals, &TerminationSignals::received, this, &HeadlessRun::terminate);
}

HeadlessRun::~HeadlessRun()
{
    // Jobs stop (and their temporary files go) before the list they report to.
    delete m_batch;
    m_batch = nullptr;
    if (m_intake) {
        m_intake->abandon();
        m_intake->wait();
    }
}

void HeadlessRun::start()
{
    // Nobody sees the rows: no thumbnails; errors go to stderr.
    m_intake = new IntakeWorker(m_commandLine.folders, m_commandLine.files, m_settings.recurse,
                                m_settings.allFormats, m_intakeCancelled, nullptr, this);
    m_intake->setUnattended(true);
    m_intake->setThumbnails(false);
    connect(m_intake, &QThread::finished, this, &HeadlessRun::intakeEnded, Qt::QueuedConnection);
    m_intake->start();
}

void HeadlessRun::intakeEnded()
{
    IntakeWorker *intake = m_intake;
    if (!intake || !intake->isFinished())
        return;
    m_intake = nullptr;
    intake->wait();
    m_model->appendRows(intake->takeResults());
    const int failures = intake->failures();
    intake->deleteLater();
    m_run->intakeFinished(failures);
}

void HeadlessRun::convert()
{
    // A termination signal may have ended the run since the start was asked for.
    if (m_ended)
        return;
    const BatchDriver::StartCheck check = m_batch->check();
    if (check != BatchDriver::StartCheck::Ready) {
        m_run->refused(BatchNotices::refusalText(check));
        return;
    }
    m_batch->setMaxJobs(m_commandLine.simultaneousJobs(m_settings.jobs));
    m_batch->start();
}

void HeadlessRun::terminate()
{
    if (m_terminating)
        return;
    m_terminating = true;
    m_run->interrupt();
    // Running work ends first; its end reports the interruption.
    if (m_batch->isRunning()) {
        m_batch->stop();
        return;
    }
    if (m_intake) {
        m_intakeCancelled = true;
        return;
    }
    m_run->refused(QStringLiteral("interrupted"));
}

void HeadlessRun::end(int exitCode)
{
    if (m_ended)
        return;
    m_ended = true;
    m_exitCode = exitCode;
    // Ending before anything was converted leaves the settings as they were;
    // options given on the command line were for this run only.
    if (exitCode != AutomaticRun::NothingToConvert) {
        Settings toSave = m_settings;
        m_commandLine.restoreStored(toSave, m_stored);
        saveSettings(toSave);
    }
    QCoreApplication::exit(exitCode);
}
