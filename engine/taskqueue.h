#pragma once

// TaskQueue: tasks of one owner, run one after another on the shared pool
// (see workerpool.h for the pattern). The owner can wait for its own tasks
// without waiting for anyone else's; the queue waits for them when it goes,
// so a task may use its owner as long as the queue is one of its members.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

class TaskQueue
{
public:
    TaskQueue() = default;
    ~TaskQueue();
    TaskQueue(const TaskQueue &) = delete;
    TaskQueue &operator=(const TaskQueue &) = delete;

    // Runs `task` on a pool thread once the tasks started before it have run.
    void start(std::function<void()> task);
    // Waits until every task started so far has run.
    void waitForDone();
    // A task is waiting or running.
    bool isBusy() const;

private:
    void runQueued();

    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_tasks;
    bool m_busy = false; // a pool thread works through m_tasks
};
