/*
 * Holds one run's settings and wiring. The constructor reads the stored settings (or defaults),
 * lays the command line over a copy, and may open the JSON report. attach() must come next, once:
 * it creates the batch driver and, in the automatic mode, the automatic run that receives
 * refusals, intake failures and the interrupt. intakeOptions, startBatch and interrupt depend on
 * those objects. m_stored is kept as read, so saveSettings can put the stored values back where
 * this run's command line replaced them.
 */
#include "runs/session.h"

#include "runs/automaticrun.h"
#include "batch/batchdriver.h"
#include "batch/sourcerecord.h"
#include "runs/jsonreport.h"
#include "runs/terminationsignals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// On the command line, what is wrong with the output folder; the window
// keeps its own message.
QString outputFolderProblem(const QString &folder)
{
    // Called only for the NoOutputFolder refusal, so a path that exists is taken to be something
    // other than a folder.
    const QFileInfo info(folder);
    if (info.exists())
        return QCoreApplication::translate("Session", "free-quillstone: '%1' is not a folder").arg(folder);
    return QCoreApplication::translate("Session", "free-quillstone: output folder '%1' does not exist").arg(folder);
}

Settings startingSettings(const CommandLine &commandLine)
{
    if (!commandLine.noConfig)
        return loadedSettings();
    // A worker on a cluster has no home to keep settings in: the defaults,
    // writing where it was started unless told otherwise.
    Settings s = defaultSettings();
    // The process's current directory at the time the session is made.
    s.outputFolder = QDir::currentPath();
    return s;
}

} // namespace

// m_stored is declared before m_settings and so is initialised first; m_settings starts as a copy
// of what was read.
Session::Session(CommandLine commandLine, QObject *parent)
    : QObject(parent)
    , m_commandLine(std::move(commandLine))
    , m_stored(startingSettings(m_commandLine))
    , m_settings(m_stored)
{
    // A run that writes nothing in the settings folder reads the key of the
    // source records from there but does not make one.
    SourceRecord::setKeyMayBeMade(!m_commandLine.noConfig && !m_commandLine.dryRun);
    // Only the run's copy changes; m_stored keeps what was read. A non-empty result skips the
    // report setup below.
    m_usageError = m_commandLine.applyTo(m_settings);
    // A report exists only in the automatic mode, and only with --json, a report file, or both.
    // With json it also goes to standard output.
    if (m_usageError.isEmpty() && m_commandLine.automatic && (m_commandLine.json || m_commandLine.report)) {
        m_report = std::make_unique<JsonReport>();
        m_report->setToStandardOutput(m_commandLine.json);
        m_report->setRawNames(m_commandLine.rawNames);
        QString error;
        // A report file that cannot be opened becomes a usage error, so the run stops before doing
        // anything.
        if (m_commandLine.report && !m_report->openFile(*m_commandLine.report, &error))
            m_usageError = CommandLine::usageText(error);
    }
}

Session::~Session()
{
    // Deleting the batch here makes its jobs end before the members that follow, such as m_report,
    // are destroyed. It also happens before the QObject base deletes the other children, among
    // them the automatic run.
    delete m_batch;
    m_batch = nullptr;
}

void Session::attach(ConversionListModel *model, OverwritePrompt *prompt)
{
    // One call only: a second call would leave the first driver and run in place.
    Q_ASSERT(!m_batch);
    m_model = model;
    m_batch = new BatchDriver(model, m_settings, this);
    m_batch->setTrack(m_commandLine.track);
    // A dry run is honoured only in the automatic mode.
    m_batch->setDryRun(m_commandLine.dryRun && m_commandLine.automatic);
    m_batch->setExistingOutput(m_commandLine.existingOutputPolicy(m_settings.askOverwrite));
    if (m_commandLine.automatic) {
        m_run = new AutomaticRun(model, m_batch, this);
        m_run->setQuiet(m_commandLine.quiet);
        // Tells the run whether any files, folders or other arguments were given, and passes the
        // others themselves.
        m_run->setArguments(!m_commandLine.files.isEmpty() || !m_commandLine.folders.isEmpty()
                                || !m_commandLine.others.isEmpty(),
                            m_commandLine.others);
        m_run->setNullRecords(m_commandLine.nullSeparated);
        m_run->setReport(m_report.get(), m_commandLine.json);
        if (m_commandLine.logDir)
            m_run->setLogFolder(*m_commandLine.logDir);
    } else {
        // Only outside the automatic mode is a prompt set; a null prompt skips the questions.
        m_batch->setPrompt(prompt);
    }
}

IntakeOptions Session::intakeOptions(bool rowsShown) const
{
    IntakeOptions options;
    // Unattended exactly when an automatic run exists, which is known only after attach().
    options.unattended = m_run != nullptr;
    if (m_run)
        options.failureSink = [run = m_run](const QString &path, const Reason &reason, const QString &message) {
            run->intakeFailed(path, reason, message);
        };
    options.thumbnails = rowsShown;
    options.preferredLanguages = preferredLanguages(m_settings);
    return options;
}

void Session::followAutomaticRun(QObject *context, std::function<void()> convert, std::function<void(int)> end)
{
    if (!m_run)
        return;
    // A null convert leaves convertRequested unconnected; end is always connected.
    if (convert)
        connect(m_run, &AutomaticRun::convertRequested, context, std::move(convert));
    connect(m_run, &AutomaticRun::exitRequested, context, std::move(end));
}

void Session::watch(TerminationSignals *terminationSignals)
{
    if (terminationSignals)
        connect(terminationSignals, &TerminationSignals::received, this, [this] { interrupt(); });
}

BatchDriver::StartCheck Session::startBatch(bool busyElsewhere)
{
    // A worker's output folder need not exist yet (a fresh job folder).
    if (m_run && m_commandLine.outputFolder && !m_settings.sameFolder && !m_commandLine.dryRun)
        QDir().mkpath(m_settings.outputFolder);
    const BatchDriver::StartCheck check = m_batch->check(busyElsewhere);
    if (check != BatchDriver::StartCheck::Ready) {
        // In the automatic mode a refusal ends the run through AutomaticRun; without it, the
        // caller shows the returned check.
        if (m_run)
            m_run->refused(check == BatchDriver::StartCheck::NoOutputFolder
                               ? outputFolderProblem(m_settings.outputFolder)
                               : BatchDriver::refusalText(check));
        return check;
    }
    // The settings window may have changed the number since the last batch.
    m_batch->setMaxJobs(m_commandLine.simultaneousJobs(m_settings.jobs));
    m_batch->start();
    return check;
}

void Session::interrupt()
{
    // Later signals return here; the first one's stop is already under way.
    if (m_interrupted)
        return;
    m_interrupted = true;
    if (m_run)
        m_run->interrupt();
    // Running work ends first; its end reports the interruption.
    const bool batchStopping = m_batch && m_batch->isRunning();
    if (batchStopping)
        m_batch->stop();
    emit interrupted(batchStopping);
}

void Session::finishInterrupted()
{
    // Does nothing outside the automatic mode; the window closes itself instead.
    if (m_run)
        m_run->refused(QStringLiteral("interrupted"), AutomaticRun::TryAgain);
}

void Session::saveSettings() const
{
    // These are the same two conditions that forbid making the source-record key.
    if (m_commandLine.noConfig || m_commandLine.dryRun)
        return;
    Settings toSave = m_settings;
    // The stored values are put back over those that the command line changed for this run.
    m_commandLine.restoreStored(toSave, m_stored);
    ::saveSettings(toSave);
}
