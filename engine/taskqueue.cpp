/*
 * Runs one owner's tasks in start order on the shared pool. start appends under the mutex and
 * launches a drainer only when none is running, so two tasks never overlap; runQueued pops tasks
 * until the deque is empty, then clears m_busy and wakes waitForDone.
 */
#include "taskqueue.h"

#include "workerpool.h"

#include <QThreadPool>

TaskQueue::~TaskQueue()
{
    waitForDone();
}

void TaskQueue::start(std::function<void()> task)
{
    std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
    if (m_busy)
        return;
    m_busy = true;
    WorkerPool::shared()->start([this] { runQueued(); });
}

void TaskQueue::runQueued()
{
    for (;;) {
        std::function<void()> task;
        {
            std::lock_guard lock(m_mutex);
            if (m_tasks.empty()) {
                m_busy = false;
                // Under the lock: once a waiter sees the queue idle, this
                // thread touches nothing of it any more.
                m_idle.notify_all();
                return;
            }
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        // The task runs outside the lock, so it can call start on this same queue without
        // deadlocking.
        task();
    }
}

void TaskQueue::waitForDone()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_busy; });
}

bool TaskQueue::isBusy() const
{
    std::lock_guard lock(m_mutex);
    return m_busy;
}
