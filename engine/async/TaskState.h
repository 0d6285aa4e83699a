#pragma once
// The shared part of a Task: its outcome, and the one coroutine waiting for it.

#include "engine/async/FrameLife.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine::async {

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase() = default;

    bool done = false;
    bool observed = false;
    int handles = 0;
    std::exception_ptr error;

    void SetContinuation(std::coroutine_handle<> frame, std::shared_ptr<FrameLife> life);
    // Called when someone wants to know, without awaiting (composition, tweens, tools).
    void OnCompleted(std::function<void()> callback);

    // Marks the outcome final; gives back the coroutine to resume next (a no-op one when nobody waits).
    std::coroutine_handle<> Finish();
    // The operation will never finish: a task frame waiting on it is ours to destroy.
    void Abandon();
    // A failure that nobody awaited or looked at goes to the log as an error.
    void ReportIfUnobserved();

private:
    std::coroutine_handle<> _continuation;
    std::shared_ptr<FrameLife> _continuationLife;
    std::vector<std::function<void()>> _callbacks;
};

template <class T> class TaskState : public TaskStateBase {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Stored> value;
};

} // namespace engine::async
