#pragma once

// Bounded hand-over ring between the player's read thread (producer) and one
// consumer (the GUI thread for pictures, the sound device's thread for audio).

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

struct AVFrame;

// Auto-reset event: a signal given while nobody waits stays pending and lets
// the next wait return at once; each wait consumes the signal.
class AutoResetEvent
{
public:
    void set();
    void wait();

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    bool m_signalled = false;
};

struct FrameQueueSlot
{
    // Written with release after frame is stored, read with acquire before
    // frame is used, so the frame is visible whenever the flag is.
    std::atomic<bool> valid{false};
    AVFrame *frame = nullptr;
    // The playback serial the frame was decoded under (see PlaybackSession).
    int serial = 0;
};

class FrameQueue
{
public:
    // `playing` is the owning session's running flag: while it is false Put
    // and Get refuse. `maxframes` is the capacity (at least 1). While
    // `*putInterrupt` is set (a seek waits for the reader), a Put waiting for
    // room gives up.
    FrameQueue(const std::atomic<bool> &playing, int maxframes, const std::atomic<bool> *putInterrupt = nullptr);
    ~FrameQueue();

    FrameQueue(const FrameQueue &) = delete;
    FrameQueue &operator=(const FrameQueue &) = delete;

    // Appends a frame stamped with `serial`; blocks while full when `wait`.
    // On false the caller still owns the frame.
    bool put(AVFrame *fr, bool wait, int serial = 0);
    // Removes the oldest frame and hands it over (with its serial when
    // `serial` is given); blocks while empty when `wait`.
    bool get(AVFrame *&fr, bool wait, int *serial = nullptr);
    // Looks at the oldest slot without removing it; never blocks.
    bool peek(AVFrame *&fr, int *serial = nullptr);
    // Removes the oldest frame without freeing it (used after Peek).
    void drop();
    bool isFull();
    // Adds one free slot at the put position of a full ring, keeping the order
    // of the frames held. Always true.
    bool grow();
    // Frees every frame held and resets both indices.
    void clear();

    void wakeUpPut() { m_getEvent.set(); }
    void wakeUpGet() { m_putEvent.set(); }

    int count() const { return m_count.load(); }
    int putIndex() const { return m_putIndex.load(); }
    int getIndex() const { return m_getIndex.load(); }
    bool unblockPut() const { return m_unblockPut.load(); }
    void setUnblockPut(bool v) { m_unblockPut.store(v); }
    bool unblockGet() const { return m_unblockGet.load(); }
    void setUnblockGet(bool v) { m_unblockGet.store(v); }

private:
    int advance(int i) const { return i + 1 >= int(m_slots.size()) ? 0 : i + 1; }

    bool interrupted() const { return m_putInterrupt && m_putInterrupt->load(); }

    const std::atomic<bool> &m_playing;
    const std::atomic<bool> *m_putInterrupt;
    AutoResetEvent m_putEvent;
    AutoResetEvent m_getEvent;
    std::atomic<int> m_putIndex{0};
    std::atomic<int> m_getIndex{0};
    // Slots live on the heap and the array is only touched under m_slotLock,
    // so Grow may re-allocate the array while the producer is inside Put.
    // The lock is held for a few instructions, never while waiting.
    std::mutex m_slotLock;
    std::vector<std::unique_ptr<FrameQueueSlot>> m_slots;
    std::atomic<bool> m_unblockGet{false};
    std::atomic<bool> m_unblockPut{false};
    std::atomic<int> m_count{0};
};
