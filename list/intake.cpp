/*
 * Runs one file intake at a time on a CThread worker while a modal wait form shows the file in
 * hand. start hands the pending lists to a new worker and blocks in the form's exec. The worker's
 * finished signal, queued back here, collects the results and unreached files, calls finish on the
 * form and emits terminated. The cancel flag is a member shared by reference with each worker.
 */
#include "list/intake.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include "list/intakethread.h"
#include "list/waitunit.h"

TIntake::TIntake(QWidget *owner) : QObject(owner), m_owner(owner) {}

TWaitForm *TIntake::waitForm()
{
    if (!m_wait) {
        m_wait = new TWaitForm(m_owner);
        connect(m_wait, &TWaitForm::cancelRequested, this, &TIntake::cancel);
    }
    return m_wait;
}

TIntake::~TIntake()
{
    if (m_thread) {
        // Nobody is left to serve the worker's calls: let it go, then join it.
        m_thread->abandon();
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
}

void TIntake::cancel()
{
    m_cancelled = true;
}

bool TIntake::start(QStringList &pendingFolders, QStringList &pendingFiles, bool recurse)
{
    waitForm();
    // A worker still present means an earlier run has not ended yet; only its finished handler
    // clears m_thread.
    if (m_thread) {
        // The previous run was cancelled and still finishes its file in hand.
        m_cancelled = true;
        m_wait->exec();
        if (m_thread) {
            // Cancel pressed again while waiting: start nothing now.
            return false;
        }
    }

    m_cancelled = false;
    m_thread = new CThread(std::move(pendingFolders), std::move(pendingFiles), recurse,
                           m_cancelled, m_wait, this);
    m_thread->setUnattended(m_unattended);
    // The lists were moved into the worker; clearing leaves the caller's lists empty in any case.
    pendingFolders.clear();
    pendingFiles.clear();
    connect(m_thread, &CThread::fileStarted, m_wait, &TWaitForm::setFileName, Qt::QueuedConnection);
    connect(m_thread, &QThread::finished, this, &TIntake::onWorkerFinished, Qt::QueuedConnection);
    m_wait->setFileName(QString());
    emit runStarted();
    m_thread->start();
    m_wait->exec();
    return true;
}

void TIntake::onWorkerFinished()
{
    CThread *thread = m_thread;
    if (!thread || !thread->isFinished())
        return;
    // Cleared before terminated is emitted, so a handler may start the next run; wait makes sure
    // run() has returned before its results are read.
    m_thread = nullptr;
    thread->wait();
    const TFileInfoList results = thread->takeResults();
    const QStringList unreached = thread->unreachedFiles();
    thread->deleteLater();
    if (m_wait)
        m_wait->finish();
    emit terminated(results, unreached);
}

bool TIntake::waitForIdle(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Pumping events lets the queued finished signal reach onWorkerFinished and clear m_thread.
    while (m_thread && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return m_thread == nullptr;
}
