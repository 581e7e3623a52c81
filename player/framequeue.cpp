/*
 * A fixed ring of slots passes decoded frames from a producer to a consumer, each frame paired
 * with a serial. `put` fills the slot at the put index and `get` empties the one at the get index,
 * both under `m_slotLock`. Two auto-reset events wake the waiting side: `m_putEvent` after a put,
 * `m_getEvent` after a get, drop or grow. A put hands the frame to the queue; get hands it back to
 * the caller; `clear` frees frames still held; `drop` only forgets the frame.
 */
#include "framequeue.h"

extern "C" {
#include <libavutil/frame.h>
}

// Notifying after the lock is released lets the woken thread take the mutex at once; the flag
// keeps a set that comes before a wait from being lost.
void AutoResetEvent::set()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_signalled = true;
    }
    m_cond.notify_one();
}

// Consumes the signal, so several sets before one wait wake it only once.
void AutoResetEvent::wait()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cond.wait(lock, [this] { return m_signalled; });
    m_signalled = false;
}

FrameQueue::FrameQueue(const std::atomic<bool> &playing, int maxframes, const std::atomic<bool> *putInterrupt)
    : m_playing(playing)
    , m_putInterrupt(putInterrupt)
{
    // A queue of 0 or fewer slots becomes one slot, so the ring indices always have a slot to
    // point at.
    if (maxframes < 1)
        maxframes = 1;
    m_slots.reserve(size_t(maxframes));
    for (int i = 0; i < maxframes; ++i)
        m_slots.push_back(std::make_unique<FrameQueueSlot>());
    m_count = maxframes;
}

FrameQueue::~FrameQueue()
{
    clear();
}

bool FrameQueue::put(AVFrame *fr, bool wait, int serial)
{
    // On false the frame was not taken and still belongs to the caller.
    if (!fr || !m_playing.load() || m_unblockPut.load())
        return false;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_slotLock);
            const int put = m_putIndex.load();
            FrameQueueSlot &rec = *m_slots[size_t(put)];
            if (!rec.valid.load(std::memory_order_acquire)) {
                rec.frame = fr;
                rec.serial = serial;
                rec.valid.store(true, std::memory_order_release);
                m_putIndex = advance(put);
                break;
            }
        }
        // A full ring without `wait`, or a stop or unblock, gives up; otherwise the loop retries
        // each time a get, drop or grow frees room.
        if (!m_playing.load() || m_unblockPut.load() || interrupted() || !wait)
            return false;
        m_getEvent.wait();
    }
    m_putEvent.set();
    return true;
}

bool FrameQueue::get(AVFrame *&fr, bool wait, int *serial)
{
    fr = nullptr;
    if (!m_playing.load() || m_unblockGet.load())
        return false;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_slotLock);
            const int get = m_getIndex.load();
            FrameQueueSlot &rec = *m_slots[size_t(get)];
            if (rec.valid.load(std::memory_order_acquire)) {
                fr = rec.frame;
                if (serial)
                    *serial = rec.serial;
                rec.frame = nullptr;
                rec.valid.store(false, std::memory_order_release);
                m_getIndex = advance(get);
                break;
            }
        }
        // An empty ring returns false at once unless `wait` is set, and a stop or unblock ends the
        // wait.
        if (!m_playing.load() || m_unblockGet.load() || !wait)
            return false;
        m_putEvent.wait();
    }
    m_getEvent.set();
    return true;
}

// Leaves the frame in the queue; the same frame comes back from the next `get`.
bool FrameQueue::peek(AVFrame *&fr, int *serial)
{
    std::lock_guard<std::mutex> lock(m_slotLock);
    FrameQueueSlot &rec = *m_slots[size_t(m_getIndex.load())];
    const bool valid = rec.valid.load(std::memory_order_acquire);
    fr = valid ? rec.frame : nullptr;
    if (serial)
        *serial = valid ? rec.serial : 0;
    return valid;
}

void FrameQueue::drop()
{
    {
        std::lock_guard<std::mutex> lock(m_slotLock);
        const int get = m_getIndex.load();
        FrameQueueSlot &rec = *m_slots[size_t(get)];
        if (!rec.valid.load(std::memory_order_acquire))
            return;
        // The slot is emptied without freeing the frame, which stays with whoever took it from
        // `peek`.
        rec.frame = nullptr;
        rec.valid.store(false, std::memory_order_release);
        m_getIndex = advance(get);
    }
    m_getEvent.set();
}

// Counts every valid slot rather than comparing indices, because put equals get both when the ring
// is full and when it is empty.
bool FrameQueue::isFull()
{
    std::lock_guard<std::mutex> lock(m_slotLock);
    const int len = m_count.load();
    int count = 0;
    for (int i = 0; i < len; ++i)
        if (m_slots[size_t(i)]->valid.load(std::memory_order_acquire))
            ++count;
    return count == len;
}

bool FrameQueue::grow()
{
    {
        std::lock_guard<std::mutex> lock(m_slotLock);
        // A fresh empty slot at the put position g; the frames from g on move
        // up by one, so the oldest frame is now at g+1 and the order is kept.
        const int g = m_putIndex.load();
        m_slots.insert(m_slots.begin() + g, std::make_unique<FrameQueueSlot>());
        m_count = int(m_slots.size());
        // The get index follows the frames it pointed at. On a full ring it
        // equalled g and moves to g+1; on an empty ring (get = put = g) the
        // new slot is the next one to be filled and read, so it stays.
        const int get = m_getIndex.load();
        // Example: with 3 full slots [A, B, C] and put = get = 1, the ring becomes [A, new, B, C];
        // get moves to 2 (B, the oldest) and put stays at 1, giving the order B, C, A, new.
        if (get > g || (get == g && m_slots[size_t(g + 1)]->valid.load(std::memory_order_acquire)))
            m_getIndex = advance(get);
    }
    // Wakes a put waiting for room.
    m_getEvent.set();
    return true;
}

// Frees every frame still held and rewinds both indices; no event is set, so waiting threads stay
// asleep until the next put or get.
void FrameQueue::clear()
{
    std::lock_guard<std::mutex> lock(m_slotLock);
    for (auto &rec : m_slots) {
        rec->valid.store(false, std::memory_order_release);
        if (rec->frame)
            av_frame_free(&rec->frame);
    }
    m_putIndex = 0;
    m_getIndex = 0;
}
