#pragma once
// `co_await NextFrame()`: resumes in the next frame, after the components' Update.

#include "engine/async/Scheduler.h"

#include <coroutine>

namespace engine::async {

class NextFrame {
public:
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> frame) {
        Scheduler::Current().WaitNextFrame(frame, frame.promise().Life());
    }
    void await_resume() const noexcept {}
};

} // namespace engine::async
