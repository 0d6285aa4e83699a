#pragma once
// `co_await WaitUntil(condition)`: goes on at once when the condition already holds, otherwise in the
// first frame after which it holds (checked once a frame, after Update).

#include "engine/async/Scheduler.h"

#include <coroutine>
#include <functional>
#include <utility>

namespace engine::async {

class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool await_ready() const { return _condition(); }
    template <class P> void await_suspend(std::coroutine_handle<P> frame) {
        Scheduler::Current().WaitUntil(frame, frame.promise().Life(), std::move(_condition));
    }
    void await_resume() const noexcept {}

private:
    std::function<bool()> _condition;
};

} // namespace engine::async
