/*
 * Runs one IntakeWorker thread at a time behind the modal wait dialog. start() moves the caller's
 * pending lists into a new worker, routes the worker's signals to the dialog and to message boxes,
 * and blocks in the dialog's event loop. The worker's finished signal reaches onWorkerFinished,
 * which takes the results, closes the dialog and emits terminated. m_cancelled is handed to each
 * worker and reset before each new one.
 */
#include "window/intakerunner.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "list/intakeworker.h"
#include "window/waitdialog.h"
#include "listview/thumbnail.h"

IntakeRunner::IntakeRunner(QWidget *owner)
    : QObject(owner)
    , m_owner(owner)
{
}

WaitDialog *IntakeRunner::waitForm()
{
    if (!m_wait) {
        m_wait = new WaitDialog(m_owner);
        connect(m_wait, &WaitDialog::cancelRequested, this, &IntakeRunner::cancel);
    }
    return m_wait;
}

IntakeRunner::~IntakeRunner()
{
    // The thread must have ended before it is deleted, as destroying a running QThread aborts the
    // program.
    if (m_thread) {
        m_thread->abandon();
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
}

void IntakeRunner::cancel()
{
    m_cancelled = true;
}

bool IntakeRunner::start(QStringList &pendingFolders, QStringList &pendingFiles, bool recurse, bool allFormats)
{
    waitForm();
    if (m_thread) {
        // The previous run was cancelled and still finishes its file in hand.
        m_cancelled = true;
        // The nested event loop lets the queued finished signal reach onWorkerFinished, which
        // clears m_thread.
        m_wait->exec();
        if (m_thread) {
            // Cancel pressed again while waiting: start nothing now.
            return false;
        }
    }

    // Cleared before the new worker exists, so an earlier Cancel does not stop the new run at
    // once.
    m_cancelled = false;
    m_thread =
        new IntakeWorker(std::move(pendingFolders), std::move(pendingFiles), recurse, allFormats, m_cancelled, this);
    m_options.applyTo(m_thread);
    m_thread->setThumbnailMaker(&makeCompressedThumbnail);
    // Leaves the caller's lists empty whatever state the moves left them in.
    pendingFolders.clear();
    pendingFiles.clear();
    // Queued, as the worker emits from its own thread and these receivers run on the GUI thread.
    connect(m_thread, &IntakeWorker::fileStarted, m_wait, &WaitDialog::setFileName, Qt::QueuedConnection);
    connect(
        m_thread, &IntakeWorker::fileRejected, this,
        [](const QString &path) {
            QMessageBox::critical(nullptr, tr("Error!"), tr("Could not add file: %1").arg(path));
        },
        Qt::QueuedConnection);
    connect(
        m_thread, &IntakeWorker::failed, this,
        [](const QString &message) {
            // A held mouse grab is released so the message box can take input.
            if (QWidget *grabber = QWidget::mouseGrabber())
                grabber->releaseMouse();
            QMessageBox::critical(nullptr, QGuiApplication::applicationDisplayName(), message);
        },
        Qt::QueuedConnection);
    connect(m_thread, &QThread::finished, this, &IntakeRunner::onWorkerFinished, Qt::QueuedConnection);
    m_wait->setFileName(QString());
    emit runStarted();
    m_thread->start();
    m_wait->exec();
    return true;
}

void IntakeRunner::onWorkerFinished()
{
    IntakeWorker *thread = m_thread;
    // A call without a finished worker does nothing; m_thread is cleared first, so isRunning() is
    // false before terminated() is emitted.
    if (!thread || !thread->isFinished())
        return;
    m_thread = nullptr;
    thread->wait();
    const MediaEntryList results = thread->takeResults();
    const QStringList unreached = thread->unreachedFiles();
    const int failures = thread->failures();
    thread->deleteLater();
    if (m_wait)
        m_wait->finish();
    emit terminated(results, unreached, failures);
}

bool IntakeRunner::waitForIdle(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Events are served in slices of at most 20 ms, so a 1000 ms time-out gives about 50 rounds
    // for onWorkerFinished to run.
    while (m_thread && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return m_thread == nullptr;
}
