#pragma once
// `co_await WaitForSecondsRealtime(s)`: s seconds of real time, whatever the time scale (interface fades).

#include "engine/async/Scheduler.h"

#include <coroutine>

namespace engine::async {

class WaitForSecondsRealtime {
public:
    explicit WaitForSecondsRealtime(double seconds) : _seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> frame) {
        Scheduler::Current().WaitRealSeconds(frame, frame.promise().Life(), _seconds);
    }
    void await_resume() const noexcept {}

private:
    double _seconds;
};

} // namespace engine::async
