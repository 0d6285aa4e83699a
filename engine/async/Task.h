#pragma once
// Task<T>: an asynchronous operation, started at once when called (it runs until its first wait), whose
// result or failure reaches the caller that awaits it. A task that nobody awaits and that fails logs
// its failure as an error; `Forget()` says so at the call site. Everything resumes on the main thread.

#include "engine/async/FrameLife.h"
#include "engine/async/TaskState.h"

#include <cassert>
#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

namespace engine::async {

template <class T> class TaskPromise;

template <class T = void> class [[nodiscard]] Task {
public:
    using promise_type = TaskPromise<T>;
    using State = TaskState<T>;

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {
        if (_state) {
            ++_state->handles;
        }
    }
    Task(Task&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _state = std::exchange(other._state, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool Valid() const { return _state != nullptr; }
    bool IsCompleted() const { return _state && _state->done; }
    bool IsFaulted() const { return IsCompleted() && _state->error != nullptr; }
    bool IsCompletedSuccessfully() const { return IsCompleted() && _state->error == nullptr; }
    std::exception_ptr Exception() const {
        if (_state) {
            _state->observed = true;
            return _state->error;
        }
        return nullptr;
    }

    // The result of a finished task; rethrows its failure.
    decltype(auto) Result() {
        if (!IsCompleted()) {
            throw std::logic_error("Task result read before the task finished");
        }
        _state->observed = true;
        if (_state->error) {
            std::rethrow_exception(_state->error);
        }
        if constexpr (!std::is_void_v<T>) {
            return (*_state->value);
        }
    }

    // Lets the task run on with nobody awaiting it; a failure is then logged as an error.
    void Forget() { Release(); }

    // Runs the callback when the task finishes (at once if it has).
    void OnCompleted(std::function<void()> callback) { _state->OnCompleted(std::move(callback)); }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<State> state) : _state(std::move(state)) {}
        bool await_ready() const noexcept { return _state->done; }
        template <class P> void await_suspend(std::coroutine_handle<P> frame) {
            _state->SetContinuation(frame, frame.promise().Life());
        }
        T await_resume() {
            _state->observed = true;
            if (_state->error) {
                std::rethrow_exception(_state->error);
            }
            if constexpr (!std::is_void_v<T>) {
                return std::move(*_state->value);
            }
        }

    private:
        std::shared_ptr<State> _state;
    };

    Awaiter operator co_await() const {
        assert(_state && "awaiting an empty task");
        return Awaiter(_state);
    }

    static Task FromException(const std::exception_ptr& error) {
        auto state = std::make_shared<State>();
        state->error = error;
        state->done = true;
        return Task(std::move(state));
    }
    template <class U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) {
        auto state = std::make_shared<State>();
        state->value.emplace(std::move(value));
        state->done = true;
        return Task(std::move(state));
    }
    static Task CompletedTask() requires std::is_void_v<T> {
        auto state = std::make_shared<State>();
        state->value.emplace();
        state->done = true;
        return Task(std::move(state));
    }

private:
    void Release() {
        if (!_state) {
            return;
        }
        if (--_state->handles == 0 && _state->done) {
            _state->ReportIfUnobserved();
        }
        _state.reset();
    }

    std::shared_ptr<State> _state;
};

template <class T> class TaskPromiseCommon : public PromiseBase {
public:
    TaskPromiseCommon() : _state(std::make_shared<TaskState<T>>()) { Life()->ownedByAwaited = true; }
    ~TaskPromiseCommon() {
        if (!_state->done) {
            // Destroyed while suspended: whoever waits on us will never be resumed.
            _state->Abandon();
        }
    }
    TaskPromiseCommon(const TaskPromiseCommon&) = delete;
    TaskPromiseCommon& operator=(const TaskPromiseCommon&) = delete;

    Task<T> get_return_object() { return Task<T>(_state); }
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> frame) noexcept {
            std::shared_ptr<TaskState<T>> state = frame.promise()._state;
            state->done = true;
            frame.destroy();
            return state->Finish();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { _state->error = std::current_exception(); }

protected:
    std::shared_ptr<TaskState<T>> _state;
};

template <class T> class TaskPromise : public TaskPromiseCommon<T> {
public:
    template <class U> void return_value(U&& value) { this->_state->value.emplace(std::forward<U>(value)); }
};

template <> class TaskPromise<void> : public TaskPromiseCommon<void> {
public:
    void return_void() { this->_state->value.emplace(); }
};

} // namespace engine::async
