#include "workerpool.h"

#include <QThread>
#include <QThreadPool>

QThreadPool *WorkerPool::shared()
{
    static QThreadPool *const pool = [] {
        QThreadPool *p = QThreadPool::globalInstance();
        // Even one core gets two threads: file probes wait on the disk.
        p->setMaxThreadCount(qMax(2, QThread::idealThreadCount()));
        return p;
    }();
    return pool;
}
