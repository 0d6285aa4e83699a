#pragma once
// `co_await NextFixedStep()`: resumes after the next physics step (none run while time scale is 0).

#include "engine/async/Scheduler.h"

#include <coroutine>

namespace engine::async {

class NextFixedStep {
public:
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> frame) {
        Scheduler::Current().WaitFixedStep(frame, frame.promise().Life());
    }
    void await_resume() const noexcept {}
};

} // namespace engine::async
