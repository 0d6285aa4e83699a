#pragma once
// `co_await WaitForSeconds(s)`: s seconds of game time; follows the time scale, never ends at scale 0.

#include "engine/async/Scheduler.h"

#include <coroutine>

namespace engine::async {

class WaitForSeconds {
public:
    explicit WaitForSeconds(double seconds) : _seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> frame) {
        Scheduler::Current().WaitGameSeconds(frame, frame.promise().Life(), _seconds);
    }
    void await_resume() const noexcept {}

private:
    double _seconds;
};

} // namespace engine::async
