/*
 * Holds suspended coroutines in five lists and resumes them when their time, frame, fixed step or
 * condition comes. A wait is stamped with the current frame and a sequence number; once BeginFrame
 * has set the clocks, ResumeFrameWaits goes through next-frame waits, conditions, game time and
 * real time in that order. An entry carries a FrameLife that is consulted before its handle is
 * touched, since the frame may be gone while the entry is still queued.
 */
#include "engine/async/Scheduler.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine::async {
namespace {
Scheduler* g_current = nullptr;
// Slack in seconds, so that a wake time missed by rounding alone does not cost another frame.
constexpr double kTimeEpsilon = 1e-9;
} // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // Tasks still waiting here belong to us; routines belong to their components, gone by now.
    for (auto* list : {&_gameQueue, &_realQueue, &_nextFrame, &_fixedStep, &_conditions}) {
        auto entries = std::move(*list);
        list->clear();
        for (auto& entry : entries) {
            DestroyOwned(entry);
        }
    }
    if (g_current == this) {
        g_current = nullptr;
    }
}

Scheduler& Scheduler::Current() {
    assert(g_current != nullptr && "no engine is running");
    return *g_current;
}
Scheduler* Scheduler::CurrentOrNull() {
    return g_current;
}
void Scheduler::SetCurrent(Scheduler* scheduler) {
    g_current = scheduler;
}

// The sequence number settles equal wake times in Later: whoever waited first resumes first.
Scheduler::Entry Scheduler::MakeEntry(std::coroutine_handle<> frame, std::shared_ptr<FrameLife> life) {
    Entry entry;
    entry.frame = frame;
    entry.life = std::move(life);
    entry.startFrame = _frame;
    entry.sequence = _sequence++;
    return entry;
}

void Scheduler::WaitGameSeconds(std::coroutine_handle<> frame, std::shared_ptr<FrameLife> life,
                                double seconds) {
    Entry entry = MakeEntry(frame, std::move(life));
    // Counted from the time given to BeginFrame, not from the moment of the call: at 10.0 a wait
    // of 0.5 wakes at 10.5.
    entry.wakeAt = _gameTime + seconds;
    Push(_gameQueue, std::move(entry));
}

void Scheduler::WaitRealSeconds(std::coroutine_handle<> frame, std::shared_ptr<FrameLife> life,
                                double seconds) {
    Entry entry = MakeEntry(frame, std::move(life));
    entry.wakeAt = _realTime + seconds;
    Push(_realQueue, std::move(entry));
}

void Scheduler::WaitNextFrame(std::coroutine_handle<> frame, std::shared_ptr<FrameLife> life) {
    _nextFrame.push_back(MakeEntry(frame, std::move(life)));
}

void Scheduler::WaitFixedStep(std::coroutine_handle<> frame, std::shared_ptr<FrameLife> life) {
    _fixedStep.push_back(MakeEntry(frame, std::move(life)));
}

void Scheduler::WaitUntil(std::coroutine_handle<> frame, std::shared_ptr<FrameLife> life,
                          std::function<bool()> condition) {
    Entry entry = MakeEntry(frame, std::move(life));
    entry.condition = std::move(condition);
    _conditions.push_back(std::move(entry));
}

void Scheduler::BeginFrame(uint64_t frame, double gameTime, double realTime) {
    // Has to move on before ResumeFrameWaits, which holds back entries whose startFrame is not
    // below it.
    _frame = frame;
    _gameTime = gameTime;
    _realTime = realTime;
}

void Scheduler::Resume(const Entry& entry) {
    if (entry.life && entry.life->alive) {
        entry.frame.resume();
    }
}

void Scheduler::DestroyOwned(Entry& entry) {
    // Only frames owned by whoever awaits them are destroyed here; a routine's frame is left to
    // its owner.
    if (entry.life && entry.life->alive && entry.life->ownedByAwaited) {
        entry.frame.destroy();
    }
}

void Scheduler::Push(TimedQueue& queue, Entry entry) {
    queue.push_back(std::move(entry));
    std::push_heap(queue.begin(), queue.end(), Later{});
}

void Scheduler::ResumeDue(TimedQueue& queue, double now) {
    // Entries pushed while resuming carry this frame as their start and stay for a later frame.
    std::vector<Entry> deferred;
    while (!queue.empty() && queue.front().wakeAt <= now + kTimeEpsilon) {
        std::pop_heap(queue.begin(), queue.end(), Later{});
        Entry entry = std::move(queue.back());
        queue.pop_back();
        if (entry.startFrame >= _frame) {
            // Set aside rather than pushed back at once, or the loop would pop the same due entry
            // forever. A zero-second wait begun in frame 7 is already due in frame 7 but runs in
            // frame 8.
            deferred.push_back(std::move(entry));
            continue;
        }
        Resume(entry);
    }
    for (auto& entry : deferred) {
        Push(queue, std::move(entry));
    }
}

void Scheduler::ResumeFrameWaits() {
    {
        // Taken out first because a resumed coroutine may wait again, and appending to the vector
        // being walked could invalidate the loop.
        auto due = std::move(_nextFrame);
        _nextFrame.clear();
        for (auto& entry : due) {
            if (entry.startFrame >= _frame) {
                _nextFrame.push_back(std::move(entry));
            } else {
                Resume(entry);
            }
        }
    }
    {
        auto waiting = std::move(_conditions);
        _conditions.clear();
        for (auto& entry : waiting) {
            if (!entry.life || !entry.life->alive) {
                continue;
            }
            // The frame is compared first, so a condition is not called again here in the frame
            // its wait began.
            if (entry.startFrame < _frame && entry.condition()) {
                Resume(entry);
            } else {
                _conditions.push_back(std::move(entry));
            }
        }
    }
    ResumeDue(_gameQueue, _gameTime);
    ResumeDue(_realQueue, _realTime);
}

void Scheduler::ResumeFixedStepWaits() {
    // Waits begun by the coroutines resumed here land in the emptied list and stay for the next
    // call.
    auto due = std::move(_fixedStep);
    _fixedStep.clear();
    for (auto& entry : due) {
        Resume(entry);
    }
}

size_t Scheduler::PendingCount() const {
    size_t count = 0;
    auto alive = [](const Entry& entry) { return entry.life && entry.life->alive; };
    for (const auto* list : {&_gameQueue, &_realQueue, &_nextFrame, &_fixedStep, &_conditions}) {
        count += static_cast<size_t>(std::count_if(list->begin(), list->end(), alive));
    }
    return count;
}

} // namespace engine::async
