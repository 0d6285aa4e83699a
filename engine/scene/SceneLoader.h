#pragma once
// Loads and unloads the registered scenes. Nothing is built in the caller's frame: a load asked for in
// one frame builds its scene at the start of a later one (the next, unless activation is held back),
// before that frame's Start and Update, so the new objects take part in it at once.
//
// Single mode makes the new scene active and unloads every other loaded scene; objects that survive
// scene loads live in the engine's persistent scene and are carried over untouched. The old objects
// stop at once and are destroyed at the end of that frame. Additive leaves the active scene as it is.
//
// Errors: LoadScene throws SceneLoadError for a name that is not registered. LoadSceneAsync and
// UnloadSceneAsync never throw: they hand back an operation that fails at the start of the next frame
// (logged as an error), as does a load whose builder throws, which leaves no half-built scene behind.
// Operations run independently; those ready in the same frame run in the order they were asked for.

#include "engine/core/EngineSystem.h"
#include "engine/scene/AsyncSceneLoad.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/SceneRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::core {
class Engine;
}

namespace engine::scene {

class SceneLoader final : public core::EngineSystem {
public:
    explicit SceneLoader(core::Engine& engine);

    // The current engine's loader, or null.
    static SceneLoader* Current();
    // The engine's loader, added when it has none.
    static SceneLoader& Install(core::Engine& engine);

    SceneRegistry& Registry() { return _registry; }
    bool SceneExists(const std::string& name) const { return _registry.Contains(name); }
    const std::string& ActiveSceneName() const;

    AsyncSceneLoad LoadScene(const std::string& name);
    AsyncSceneLoad LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncSceneLoad UnloadSceneAsync(const std::string& name);
    size_t PendingCount() const { return _pending.size(); }

    void BeginFrame() override;

private:
    using State = AsyncSceneLoad::State;

    std::shared_ptr<State> Request(State::Kind kind, const std::string& name, LoadSceneMode mode);
    void Advance(State& state);
    void Activate(State& state);
    void Unload(State& state);
    void Succeed(State& state);
    void Fail(State& state, const std::string& message);
    static void RaiseCompleted(State& state);

    core::Engine& _engine;
    SceneRegistry _registry;
    std::vector<std::shared_ptr<State>> _pending;
};

} // namespace engine::scene
