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
class TAutoResetEvent
{
public:
    void SetEvent();
    void WaitFor();

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    bool m_signalled = false;
};

struct TEXPlayerQueueRec
{
    // Written with release after FFrame is stored, read with acquire before
    // FFrame is used, so the frame is visible whenever the flag is.
    std::atomic<bool> FValid{false};
    AVFrame *FFrame = nullptr;
};

class TEXPlayerQueue
{
public:
    // `playing` is the owning player's Playing flag: while it is false Put and
    // Get refuse. `maxframes` is the capacity (at least 1).
    TEXPlayerQueue(const std::atomic<bool> &playing, int maxframes);
    ~TEXPlayerQueue();

    TEXPlayerQueue(const TEXPlayerQueue &) = delete;
    TEXPlayerQueue &operator=(const TEXPlayerQueue &) = delete;

    // Appends a frame; blocks while full when `wait`. On false the caller
    // still owns the frame.
    bool Put(AVFrame *fr, bool wait);
    // Removes the oldest frame and hands it over; blocks while empty when `wait`.
    bool Get(AVFrame *&fr, bool wait);
    // Looks at the oldest slot without removing it; never blocks.
    bool Peek(AVFrame *&fr);
    // Removes the oldest frame without freeing it (used after Peek).
    void Del();
    bool full();
    // Adds one free slot at the put position of a full ring, keeping the order
    // of the frames held. Always true.
    bool Grow();
    // Frees every frame held and resets both indices.
    void Clear();

    void WakeUpPut() { FGetEvent.SetEvent(); }
    void WakeUpGet() { FPutEvent.SetEvent(); }

    int Count() const { return FLen.load(); }
    int PutIndex() const { return FPutIndex.load(); }
    int GetIndex() const { return FGetIndex.load(); }
    bool UnblockPut() const { return FUnblockPut.load(); }
    void SetUnblockPut(bool v) { FUnblockPut.store(v); }
    bool UnblockGet() const { return FUnblockGet.load(); }
    void SetUnblockGet(bool v) { FUnblockGet.store(v); }

private:
    int advance(int i) const { return i + 1 >= int(FQueue.size()) ? 0 : i + 1; }

    const std::atomic<bool> &FPlayer;
    TAutoResetEvent FPutEvent;
    TAutoResetEvent FGetEvent;
    std::atomic<int> FPutIndex{0};
    std::atomic<int> FGetIndex{0};
    // Slots live on the heap and the array is only touched under m_slotLock,
    // so Grow may re-allocate the array while the producer is inside Put.
    // The lock is held for a few instructions, never while waiting.
    std::mutex m_slotLock;
    std::vector<std::unique_ptr<TEXPlayerQueueRec>> FQueue;
    std::atomic<bool> FUnblockGet{false};
    std::atomic<bool> FUnblockPut{false};
    std::atomic<int> FLen{0};
};
