/*
 * Implements the auto-reset event and the bounded frame ring. Put stores a frame and signals
 * FPutEvent; Get and Del free a slot and signal FGetEvent, so each side waits on the other's event
 * while the ring is full or empty. Peek then Del lets the consumer inspect the oldest frame before
 * taking it. Grow inserts a slot without reordering the frames held.
 */
#include "playerqueue.h"

extern "C" {
#include <libavutil/frame.h>
}

void TAutoResetEvent::SetEvent()
{
    {
        // The flag is set under the mutex, so a signal cannot be lost between a waiter's check and
        // its wait.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_signalled = true;
    }
    m_cond.notify_one();
}

void TAutoResetEvent::WaitFor()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cond.wait(lock, [this] { return m_signalled; });
    m_signalled = false;
}

TEXPlayerQueue::TEXPlayerQueue(const std::atomic<bool> &playing, int maxframes)
    : FPlayer(playing)
{
    // A capacity below one becomes one, so advance and every slot lookup always has a slot to
    // index.
    if (maxframes < 1)
        maxframes = 1;
    FQueue.reserve(size_t(maxframes));
    for (int i = 0; i < maxframes; ++i)
        FQueue.push_back(std::make_unique<TEXPlayerQueueRec>());
    FLen = maxframes;
}

TEXPlayerQueue::~TEXPlayerQueue()
{
    Clear();
}

bool TEXPlayerQueue::Put(AVFrame *fr, bool wait)
{
    if (!fr || !FPlayer.load() || FUnblockPut.load())
        return false;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_slotLock);
            const int put = FPutIndex.load();
            TEXPlayerQueueRec &rec = *FQueue[size_t(put)];
            // A slot still valid at the put index means the ring is full, because the consumer
            // frees slots in order.
            if (!rec.FValid.load(std::memory_order_acquire)) {
                rec.FFrame = fr;
                rec.FValid.store(true, std::memory_order_release);
                FPutIndex = advance(put);
                break;
            }
        }
        // Checked again after unlocking: a stopped player or an unblock request ends the loop
        // instead of sleeping again.
        if (!FPlayer.load() || FUnblockPut.load() || !wait)
            return false;
        // Woken by Get, Del, Grow or WakeUpPut, after which the slot is tried again.
        FGetEvent.WaitFor();
    }
    FPutEvent.SetEvent();
    return true;
}

bool TEXPlayerQueue::Get(AVFrame *&fr, bool wait)
{
    fr = nullptr;
    if (!FPlayer.load() || FUnblockGet.load())
        return false;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_slotLock);
            const int get = FGetIndex.load();
            TEXPlayerQueueRec &rec = *FQueue[size_t(get)];
            if (rec.FValid.load(std::memory_order_acquire)) {
                fr = rec.FFrame;
                rec.FFrame = nullptr;
                rec.FValid.store(false, std::memory_order_release);
                FGetIndex = advance(get);
                break;
            }
        }
        if (!FPlayer.load() || FUnblockGet.load() || !wait)
            return false;
        FPutEvent.WaitFor();
    }
    FGetEvent.SetEvent();
    return true;
}

bool TEXPlayerQueue::Peek(AVFrame *&fr)
{
    std::lock_guard<std::mutex> lock(m_slotLock);
    TEXPlayerQueueRec &rec = *FQueue[size_t(FGetIndex.load())];
    const bool valid = rec.FValid.load(std::memory_order_acquire);
    fr = valid ? rec.FFrame : nullptr;
    return valid;
}

void TEXPlayerQueue::Del()
{
    {
        std::lock_guard<std::mutex> lock(m_slotLock);
        const int get = FGetIndex.load();
        TEXPlayerQueueRec &rec = *FQueue[size_t(get)];
        if (!rec.FValid.load(std::memory_order_acquire))
            return;
        // Only the slot is cleared; the frame handed out by Peek is now the caller's to free.
        rec.FFrame = nullptr;
        rec.FValid.store(false, std::memory_order_release);
        FGetIndex = advance(get);
    }
    FGetEvent.SetEvent();
}

bool TEXPlayerQueue::full()
{
    std::lock_guard<std::mutex> lock(m_slotLock);
    const int len = FLen.load();
    int count = 0;
    for (int i = 0; i < len; ++i)
        if (FQueue[size_t(i)]->FValid.load(std::memory_order_acquire))
            ++count;
    return count == len;
}

bool TEXPlayerQueue::Grow()
{
    {
        std::lock_guard<std::mutex> lock(m_slotLock);
        // A fresh empty slot at the put position g; the frames from g on move
        // up by one, so the oldest frame is now at g+1 and the order is kept.
        const int g = FPutIndex.load();
        FQueue.insert(FQueue.begin() + g, std::make_unique<TEXPlayerQueueRec>());
        FLen = int(FQueue.size());
        // The get index follows the frames it pointed at. On a full ring it
        // equalled g and moves to g+1; on an empty ring (get = put = g) the
        // new slot is the next one to be filled and read, so it stays.
        const int get = FGetIndex.load();
        // Example: four slots, full, with put = get = 2. The insert moves the oldest frame to slot
        // 3, so get moves to 3, and the new empty slot 2 is filled next.
        if (get > g || (get == g && FQueue[size_t(g + 1)]->FValid.load(std::memory_order_acquire)))
            FGetIndex = advance(get);
    }
    // Wakes a producer blocked in Put, which can now use the new slot.
    FGetEvent.SetEvent();
    return true;
}

void TEXPlayerQueue::Clear()
{
    std::lock_guard<std::mutex> lock(m_slotLock);
    for (auto &rec : FQueue) {
        rec->FValid.store(false, std::memory_order_release);
        if (rec->FFrame)
            av_frame_free(&rec->FFrame);
    }
    FPutIndex = 0;
    FGetIndex = 0;
}
