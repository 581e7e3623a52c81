/*
 * Checks TaskQueue on the shared WorkerPool. Tasks started on one queue must run one at a time in
 * start order, and isBusy must hold while a task is pending or running. Destroying a queue must
 * wait for its tasks, two queues must run side by side on the pool, and a task may start another
 * on its own queue. Every test ends with waitForDone or destruction before the locals that the
 * tasks capture by reference go out of scope.
 */
#include "engine/taskqueue.h"
#include "engine/workerpool.h"
#include "testsupport.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class TestTaskQueue : public QObject
{
    Q_OBJECT

private slots:
    void sharedPoolHasTwoThreads();
    void runsInOrder_data();
    void runsInOrder();
    void busyWhileTaskRuns();
    void goingWaitsForTasks();
    void queuesRunSideBySide();
    void taskMayStartAnother();
};

void TestTaskQueue::sharedPoolHasTwoThreads()
{
    // queuesRunSideBySide needs at least two pool threads, because each of its two tasks blocks
    // until the other has started.
    QVERIFY(WorkerPool::shared()->maxThreadCount() >= 2);
    QVERIFY(WorkerPool::shared()->maxThreadCount() >= QThread::idealThreadCount());
}

void TestTaskQueue::runsInOrder_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one") << 1;
    // With 200 quick tasks, any overlap or reordering by the pool has many chances to show.
    QTest::newRow("many") << 200;
}

void TestTaskQueue::runsInOrder()
{
    // One task after the other, in the order started, never two at once.
    QFETCH(int, count);
    std::mutex mutex;
    std::vector<int> order;
    std::atomic_int inside{0};
    std::atomic_bool overlapped{false};
    TaskQueue queue;
    for (int i = 0; i < count; ++i) {
        queue.start([&, i] {
            // fetch_add returns the count before this task entered, so a nonzero value means
            // another task of the same queue was still inside.
            overlapped = overlapped || inside.fetch_add(1) != 0;
            {
                std::lock_guard lock(mutex);
                order.push_back(i);
            }
            inside.fetch_sub(1);
        });
    }
    // Must come before reading order, because the tasks still write to it through their reference
    // captures.
    queue.waitForDone();
    QVERIFY(!overlapped);
    QCOMPARE(int(order.size()), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(order[size_t(i)], i);
    QVERIFY(!queue.isBusy());
}

void TestTaskQueue::busyWhileTaskRuns()
{
    TaskQueue queue;
    QVERIFY(!queue.isBusy());
    QSemaphore release;
    queue.start([&release] { release.acquire(); });
    QVERIFY(queue.isBusy());
    release.release();
    queue.waitForDone();
    QVERIFY(!queue.isBusy());
    // Waiting on an idle queue returns at once.
    queue.waitForDone();
}

void TestTaskQueue::goingWaitsForTasks()
{
    std::atomic_int done{0};
    auto queue = std::make_unique<TaskQueue>();
    for (int i = 0; i < 3; ++i) {
        queue->start([&done] {
            QThread::msleep(20);
            ++done;
        });
    }
    // Destroys the queue; the test expects the destructor to wait for all three 20 ms tasks, so
    // done reads 3 right afterwards.
    queue.reset();
    QCOMPARE(done.load(), 3);
}

void TestTaskQueue::queuesRunSideBySide()
{
    // Two owners' tasks share the pool, not one thread: each of these waits
    // for the other to have started.
    QSemaphore firstIn, secondIn;
    std::atomic_bool firstSaw{false}, secondSaw{false};
    TaskQueue first, second;
    first.start([&] {
        firstIn.release();
        // Succeeds only if the other queue's task runs at the same time; on one shared thread it
        // would time out after 30000 ms and leave the flag false.
        firstSaw = secondIn.tryAcquire(1, 30000);
    });
    second.start([&] {
        secondIn.release();
        secondSaw = firstIn.tryAcquire(1, 30000);
    });
    first.waitForDone();
    second.waitForDone();
    QVERIFY(firstSaw);
    QVERIFY(secondSaw);
}

void TestTaskQueue::taskMayStartAnother()
{
    // A task may queue more work on its own queue; it runs after it.
    TaskQueue queue;
    std::vector<int> order;
    queue.start([&] {
        order.push_back(1);
        // order has no mutex, because the inner task runs only after the outer one returns, one at
        // a time on the queue.
        queue.start([&] { order.push_back(2); });
    });
    queue.waitForDone();
    QCOMPARE(order, (std::vector<int>{1, 2}));
}

QS_TEST_GUILESS_MAIN(TestTaskQueue)
#include "tst_taskqueue.moc"
