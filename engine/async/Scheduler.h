#pragma once
// Where suspended coroutines wait: game seconds (follow the time scale), real seconds, the next frame,
// the next fixed step, or a condition. The frame loop drives it; everything resumes on the main thread.
//
// A wait never finishes in the frame it was started in, so `co_await WaitForSeconds(0)` is one frame.

#include "engine/async/FrameLife.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::async {

class Scheduler final {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The scheduler of the running engine; waits register here.
    static Scheduler& Current();
    static Scheduler* CurrentOrNull();
    static void SetCurrent(Scheduler* scheduler);

    void WaitGameSeconds(std::coroutine_handle<> frame, std::shared_ptr<FrameLife> life, double seconds);
    void WaitRealSeconds(std::coroutine_handle<> frame, std::shared_ptr<FrameLife> life, double seconds);
    void WaitNextFrame(std::coroutine_handle<> frame, std::shared_ptr<FrameLife> life);
    void WaitFixedStep(std::coroutine_handle<> frame, std::shared_ptr<FrameLife> life);
    void WaitUntil(std::coroutine_handle<> frame, std::shared_ptr<FrameLife> life,
                   std::function<bool()> condition);

    // Called by the frame loop with the clocks as they stand this frame.
    void BeginFrame(uint64_t frame, double gameTime, double realTime);
    void ResumeFrameWaits();
    void ResumeFixedStepWaits();

    size_t PendingCount() const;
    uint64_t Frame() const { return _frame; }
    double GameTime() const { return _gameTime; }
    double RealTime() const { return _realTime; }

private:
    struct Entry {
        std::coroutine_handle<> frame;
        std::shared_ptr<FrameLife> life;
        uint64_t startFrame = 0;
        double wakeAt = 0.0;
        uint64_t sequence = 0;
        std::function<bool()> condition;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.wakeAt != b.wakeAt ? a.wakeAt > b.wakeAt : a.sequence > b.sequence;
        }
    };
    // A binary heap kept with std::push_heap / std::pop_heap, so it can also be walked.
    using TimedQueue = std::vector<Entry>;

    Entry MakeEntry(std::coroutine_handle<> frame, std::shared_ptr<FrameLife> life);
    static void Push(TimedQueue& queue, Entry entry);
    void ResumeDue(TimedQueue& queue, double now);
    static void Resume(const Entry& entry);
    static void DestroyOwned(Entry& entry);

    TimedQueue _gameQueue;
    TimedQueue _realQueue;
    std::vector<Entry> _nextFrame;
    std::vector<Entry> _fixedStep;
    std::vector<Entry> _conditions;
    uint64_t _frame = 0;
    double _gameTime = 0.0;
    double _realTime = 0.0;
    uint64_t _sequence = 0;
};

} // namespace engine::async
