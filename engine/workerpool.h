#pragma once

// Background work takes one of two shapes in this program:
//
//  - A long job with a thread of its own (a conversion job with its encoder,
//    an intake run, the update download, the player's read thread) is a
//    QThread whose run() (or the function given to QThread::create) does the
//    work; it needs no event loop. It never waits for the GUI thread: it
//    reports by signals, which reach the receiver on the GUI thread queued,
//    and what it computes for the GUI thread travels in a signal's arguments
//    or is read once the thread has finished, never through an object both
//    threads touch while it runs. Cancelling is a request the worker checks
//    (requestInterruption(), or an atomic flag with a comment saying which
//    thread writes it); its owner then waits for the thread.
//  - Short work off the GUI thread (probing files in parallel, writing the
//    saved list, checking restored outputs, making thumbnails) is a task on
//    the one shared pool below. An object whose tasks use it starts them
//    through a TaskQueue member and waits for them before it goes; work
//    spread over several threads starts its tasks here itself and waits for
//    them (or takes back those not yet started) before its data goes. A
//    task reports like a worker: a queued call or signal to its owner. A
//    task never waits for another task, so the pool cannot stall itself.
//
// Nothing else: no hand-made thread pools, no std::thread, nothing
// detached. A child process started on a pool thread is ended before its
// task returns (ChildProcess does so when it goes): the child dies with the
// thread that started it.

class QThreadPool;

class WorkerPool
{
public:
    // The shared pool: as many threads as cores, at least two.
    static QThreadPool *shared();
};
