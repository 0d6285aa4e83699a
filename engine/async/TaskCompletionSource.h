#pragma once
// Completes a Task from the outside: platform callbacks, tweens, the worker queue. Copies share one
// operation, so a source can be captured by callbacks. When the last copy goes away without completing,
// a task frame still waiting on it is destroyed rather than resumed (nothing runs during teardown), so
// every path of a producer must complete it.

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"

#include <exception>
#include <memory>

namespace engine::async {

template <class T = void> class TaskCompletionSource {
public:
    TaskCompletionSource() : _producer(std::make_shared<Producer>()) {}

    Task<T> GetTask() const { return Task<T>(_producer->state); }
    bool IsCompleted() const { return _producer->state->done; }

    template <class U = T>
    requires(!std::is_void_v<U>) bool SetResult(U value) const {
        if (IsCompleted()) {
            return false;
        }
        _producer->state->value.emplace(std::move(value));
        Complete();
        return true;
    }
    bool SetResult() const requires std::is_void_v<T> {
        if (IsCompleted()) {
            return false;
        }
        _producer->state->value.emplace();
        Complete();
        return true;
    }
    bool SetException(const std::exception_ptr& error) const {
        if (IsCompleted()) {
            return false;
        }
        _producer->state->error = error;
        Complete();
        return true;
    }
    bool SetCanceled() const { return SetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    struct Producer {
        std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
        Producer() = default;
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer() {
            if (!state->done) {
                state->Abandon();
            }
        }
    };

    void Complete() const {
        // Keep the state alive across the resumption, which may drop the last task handle.
        auto state = _producer->state;
        state->Finish().resume();
    }

    std::shared_ptr<Producer> _producer;
};

} // namespace engine::async
