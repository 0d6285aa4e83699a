#pragma once
// Routine: a timer routine, the coroutine a component runs with StartRoutine. Its first step runs at
// once; it ends when it returns, when its owner stops it, or when the owner's object is disabled or
// destroyed. A routine stopped while it is running goes on to its next wait and ends there.

#include "engine/async/FrameLife.h"

#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine::async {

class RoutinePromise;

struct RoutineState {
    std::coroutine_handle<RoutinePromise> frame;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;

    void Stop();
};

class [[nodiscard]] Routine {
public:
    using promise_type = RoutinePromise;

    Routine() = default;
    explicit Routine(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}
    Routine(Routine&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the not yet started routine over to its owner.
    std::shared_ptr<RoutineState> Release() { return std::exchange(_state, nullptr); }

private:
    std::shared_ptr<RoutineState> _state;
};

// Wraps every wait of a routine, so that a stop asked for while it ran takes effect at the wait.
template <class Inner> class RoutineAwaiter {
public:
    RoutineAwaiter(Inner inner, RoutineState* state) : _inner(std::move(inner)), _state(state) {}
    bool await_ready() { return _inner.await_ready(); }
    bool await_suspend(std::coroutine_handle<RoutinePromise> frame);
    decltype(auto) await_resume() {
        _state->running = true;
        return _inner.await_resume();
    }

private:
    Inner _inner;
    RoutineState* _state;
};

class RoutinePromise : public PromiseBase {
public:
    RoutinePromise() : _state(std::make_shared<RoutineState>()) {
        _state->frame = std::coroutine_handle<RoutinePromise>::from_promise(*this);
    }
    ~RoutinePromise() {
        _state->finished = true;
        _state->running = false;
        _state->frame = {};
    }
    RoutinePromise(const RoutinePromise&) = delete;
    RoutinePromise& operator=(const RoutinePromise&) = delete;

    Routine get_return_object() { return Routine(_state); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    template <class A> auto await_transform(A&& awaitable) {
        if constexpr (requires { std::forward<A>(awaitable).operator co_await(); }) {
            using Inner = decltype(std::forward<A>(awaitable).operator co_await());
            return RoutineAwaiter<Inner>(std::forward<A>(awaitable).operator co_await(), _state.get());
        } else {
            return RoutineAwaiter<std::decay_t<A>>(std::forward<A>(awaitable), _state.get());
        }
    }

private:
    std::shared_ptr<RoutineState> _state;
};

template <class Inner>
bool RoutineAwaiter<Inner>::await_suspend(std::coroutine_handle<RoutinePromise> frame) {
    RoutineState* state = _state;
    state->running = false;
    if (state->stopRequested) {
        // The frame goes, this awaiter with it: touch nothing of ours afterwards.
        frame.destroy();
        return true;
    }
    using Result = decltype(_inner.await_suspend(frame));
    if constexpr (std::is_void_v<Result>) {
        _inner.await_suspend(frame);
        return true;
    } else {
        static_assert(std::is_same_v<Result, bool>, "routine waits suspend with void or bool");
        const bool suspended = _inner.await_suspend(frame);
        if (!suspended) {
            state->running = true;
        }
        return suspended;
    }
}

} // namespace engine::async
