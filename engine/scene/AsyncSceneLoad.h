#pragma once
// A scene load or unload under way. Copies share one operation.
//
// A load reports `progress` 0 when asked for, 0.9 from the next frame on while its activation is held
// back (allowSceneActivation false), and 1 once the scene is built and `isDone`. A failed operation
// (unknown scene, failing builder) is done too, with Failed() and Error() set; awaiting it throws
// SceneLoadError. Completed is raised once, at the start of the frame the operation ends in, so
// subscribe in the frame it was asked for.
//
// `co_await` works in a Routine and in a Task; it resumes in the frame the operation ended, after Update.

#include "engine/async/Scheduler.h"
#include "engine/core/Event.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/SceneLoadError.h"

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>

namespace engine::core {
class Scene;
}

namespace engine::scene {

class AsyncSceneLoad final {
public:
    struct State {
        enum class Kind { Load, Unload };
        Kind kind = Kind::Load;
        std::string sceneName;
        LoadSceneMode mode = LoadSceneMode::Single;
        uint64_t requestedFrame = 0;
        float progress = 0.0f;
        bool allowSceneActivation = true;
        bool done = false;
        std::string error;
        core::Scene* scene = nullptr;
        core::Event<> completed;
    };

    explicit AsyncSceneLoad(std::shared_ptr<State> state) : _state(std::move(state)) {}

    float progress() const { return _state->progress; }
    bool isDone() const { return _state->done; }
    bool allowSceneActivation() const { return _state->allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _state->allowSceneActivation = allow; }

    bool Failed() const { return _state->done && !_state->error.empty(); }
    const std::string& Error() const { return _state->error; }
    const std::string& SceneName() const { return _state->sceneName; }
    // The scene built by a finished load; null before, after a failure, and for an unload.
    core::Scene* LoadedScene() const { return _state->scene; }
    core::Event<>& Completed() const { return _state->completed; }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<State> state) : _state(std::move(state)) {}
        bool await_ready() const noexcept { return _state->done; }
        template <class P> void await_suspend(std::coroutine_handle<P> frame) {
            async::Scheduler::Current().WaitUntil(frame, frame.promise().Life(),
                                                  [state = _state] { return state->done; });
        }
        void await_resume() const {
            if (!_state->error.empty()) {
                throw SceneLoadError(_state->error);
            }
        }

    private:
        std::shared_ptr<State> _state;
    };
    Awaiter operator co_await() const { return Awaiter(_state); }

private:
    std::shared_ptr<State> _state;
};

} // namespace engine::scene
