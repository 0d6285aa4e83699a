/*
 * Records how an operation ended and passes control to whoever waits for it. Finish runs the
 * callbacks, then returns the waiting coroutine for the caller to resume; Abandon destroys that
 * coroutine instead, if it is a task frame. A failure that nobody takes goes to the log once.
 */
#include "engine/async/TaskState.h"

#include "engine/async/OperationCanceledException.h"
#include "engine/core/Log.h"

#include <cassert>
#include <utility>

namespace engine::async {

void TaskStateBase::SetContinuation(std::coroutine_handle<> frame, std::shared_ptr<FrameLife> life) {
    assert(!_continuation && "a task is awaited by one caller at a time");
    _continuation = frame;
    _continuationLife = std::move(life);
}

void TaskStateBase::OnCompleted(std::function<void()> callback) {
    if (done) {
        callback();
        return;
    }
    _callbacks.push_back(std::move(callback));
}

std::coroutine_handle<> TaskStateBase::Finish() {
    done = true;
    // Taken out before the calls; done is already set, so a callback added meanwhile runs at once
    // instead of joining this list.
    auto callbacks = std::exchange(_callbacks, {});
    for (auto& callback : callbacks) {
        callback();
    }
    auto continuation = std::exchange(_continuation, {});
    auto life = std::exchange(_continuationLife, {});
    if (continuation && life && life->alive) {
        return continuation;
    }
    // With no waiter and no Task handle left the error would go unnoticed; while a handle lives,
    // its release does the reporting.
    if (handles == 0) {
        ReportIfUnobserved();
    }
    return std::noop_coroutine();
}

void TaskStateBase::Abandon() {
    auto continuation = std::exchange(_continuation, {});
    auto life = std::exchange(_continuationLife, {});
    _callbacks.clear();
    if (continuation && life && life->alive && life->ownedByAwaited) {
        continuation.destroy();
    }
}

void TaskStateBase::ReportIfUnobserved() {
    if (!error || observed) {
        return;
    }
    observed = true;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        // Cancelling is how callers stop work they no longer want; nothing failed.
    } catch (const std::exception& failure) {
        core::Log::Error(std::string("Unobserved task failure: ") + failure.what());
    } catch (...) {
        core::Log::Error("Unobserved task failure: unknown exception");
    }
}

} // namespace engine::async
