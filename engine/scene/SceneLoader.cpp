/*
 * Queues scene loads and unloads as shared State records and carries them out in BeginFrame.
 * Request stores a record in _pending and also hands it back inside an AsyncSceneLoad, so caller
 * and loader see the same progress, error and done flag. Advance sends a due record to Unload or,
 * once activation is allowed, to Activate; either way it ends in Succeed or Fail, which mark it
 * done and raise Completed.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>

namespace engine::scene {
namespace {
// The progress a load shows while it waits for allowSceneActivation; 1 is kept for success.
constexpr float kLoadedProgress = 0.9f;

// Compares addresses without reading through `scene`, so it can be asked about a scene that may
// already be gone.
bool IsLoaded(const core::Engine& engine, const core::Scene* scene) {
    const auto scenes = engine.Scenes();
    return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}
} // namespace

SceneLoader::SceneLoader(core::Engine& engine) : _engine(engine) {}

SceneLoader* SceneLoader::Current() {
    core::Engine* engine = core::Engine::CurrentOrNull();
    return engine != nullptr ? engine->GetSystem<SceneLoader>() : nullptr;
}

SceneLoader& SceneLoader::Install(core::Engine& engine) {
    if (auto* existing = engine.GetSystem<SceneLoader>()) {
        return *existing;
    }
    return engine.AddSystem<SceneLoader>(engine);
}

const std::string& SceneLoader::ActiveSceneName() const {
    return _engine.ActiveScene().Name();
}

AsyncSceneLoad SceneLoader::LoadScene(const std::string& name) {
    if (!SceneExists(name)) {
        throw SceneLoadError("Scene \"" + name + "\" is not registered");
    }
    return LoadSceneAsync(name, LoadSceneMode::Single);
}

AsyncSceneLoad SceneLoader::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return AsyncSceneLoad(Request(State::Kind::Load, name, mode));
}

AsyncSceneLoad SceneLoader::UnloadSceneAsync(const std::string& name) {
    return AsyncSceneLoad(Request(State::Kind::Unload, name, LoadSceneMode::Single));
}

std::shared_ptr<SceneLoader::State> SceneLoader::Request(State::Kind kind, const std::string& name,
                                                         LoadSceneMode mode) {
    auto state = std::make_shared<State>();
    state->kind = kind;
    state->sceneName = name;
    state->mode = mode;
    // BeginFrame needs a strictly greater frame count: a request made in frame 7 is passed over
    // while the count is 7 and is due from 8 on.
    state->requestedFrame = _engine.GetTime().frameCount;
    _pending.push_back(state);
    return state;
}

void SceneLoader::BeginFrame() {
    const uint64_t frame = _engine.GetTime().frameCount;
    // Builders and Completed handlers may ask for more; those wait for a later frame.
    for (size_t i = 0; i < _pending.size(); ++i) {
        // Handlers and builders can append to _pending and make it reallocate, hence the index
        // loop and this copy, which keeps the State alive during Advance.
        std::shared_ptr<State> state = _pending[i];
        if (state->requestedFrame < frame && !state->done) {
            Advance(*state);
        }
    }
    std::erase_if(_pending, [](const auto& state) { return state->done; });
}

void SceneLoader::Advance(State& state) {
    if (state.kind == State::Kind::Unload) {
        Unload(state);
        return;
    }
    // Looked up again on every pass, because the name may have been unregistered since the request
    // or while activation was held back.
    if (!SceneExists(state.sceneName)) {
        Fail(state, "Scene \"" + state.sceneName + "\" is not registered");
        return;
    }
    state.progress = std::max(state.progress, kLoadedProgress);
    if (state.allowSceneActivation) {
        Activate(state);
    }
}

void SceneLoader::Activate(State& state) {
    // A copy: the builder may register or replace scenes.
    const SceneRegistry::Builder builder = *_registry.Find(state.sceneName);
    core::Scene* previous = &_engine.ActiveScene();
    core::Scene& scene = _engine.CreateScene(state.sceneName);
    _engine.SetActiveScene(scene);

    std::string failure;
    try {
        builder(scene);
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown exception";
    }
    if (!failure.empty()) {
        // The builder may have unloaded the previous scene itself, so it becomes active again only
        // if the engine still lists it. This happens before the failed scene, active until now, is
        // unloaded.
        if (IsLoaded(_engine, previous)) {
            _engine.SetActiveScene(*previous);
        }
        _engine.UnloadScene(scene);
        Fail(state, "Scene \"" + state.sceneName + "\" could not be built: " + failure);
        return;
    }

    // The old scenes go only after the build has succeeded, so a failed load leaves them in place.
    if (state.mode == LoadSceneMode::Single) {
        for (core::Scene* other : _engine.Scenes()) {
            if (other != &scene) {
                _engine.UnloadScene(*other);
            }
        }
    } else if (IsLoaded(_engine, previous)) {
        _engine.SetActiveScene(*previous);
    }
    state.scene = &scene;
    Succeed(state);
}

void SceneLoader::Unload(State& state) {
    core::Scene* scene = _engine.FindScene(state.sceneName);
    // The persistent scene cannot be unloaded by name; asking for it fails as if it were not
    // loaded.
    if (scene == nullptr || scene->IsPersistent()) {
        Fail(state, "Scene \"" + state.sceneName + "\" is not loaded");
        return;
    }
    _engine.UnloadScene(*scene);
    Succeed(state);
}

void SceneLoader::Succeed(State& state) {
    state.progress = 1.0f;
    state.done = true;
    RaiseCompleted(state);
}

// Leaves progress where it was, so a load whose builder threw stays at 0.9. Wait for `done`, not
// for a progress of 1.
void SceneLoader::Fail(State& state, const std::string& message) {
    state.error = message;
    state.done = true;
    core::Log::Error(message);
    RaiseCompleted(state);
}

void SceneLoader::RaiseCompleted(State& state) {
    // A throwing listener must not stop the other operations of the frame.
    try {
        state.completed.Raise();
    } catch (const std::exception& error) {
        core::Log::Error(std::string("A scene load's Completed handler failed: ") + error.what());
    } catch (...) {
        core::Log::Error("A scene load's Completed handler failed");
    }
}

} // namespace engine::scene
