#pragma once
// The running engine: scenes, the component registry, the frame loop, the scheduler and the systems.
// One engine is current at a time (the game, or one test's harness).

#include "engine/async/Scheduler.h"
#include "engine/core/Event.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Time.h"
#include "engine/core/WeakRef.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine::core {

class Component;
class EngineSystem;
class GameObject;
class Scene;

class Engine final {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // Runs one frame for `realDelta` seconds of real time.
    void Tick(double realDelta);

    Scene& CreateScene(std::string name);
    Scene& ActiveScene() const { return *_activeScene; }
    void SetActiveScene(Scene& scene);
    // Destroys the scene's objects at the end of this frame and drops the scene.
    void UnloadScene(Scene& scene);
    Scene& PersistentScene() const { return *_persistentScene; }
    std::vector<Scene*> Scenes() const;
    Scene* FindScene(const std::string& name) const;

    template <class T, class... Args> T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        _systems.push_back({std::type_index(typeid(T)), &typeid(T), std::move(system)});
        return ref;
    }
    template <class T> T* GetSystem() const {
        // Type identities are compared by address first: comparing them by name costs a string
        // comparison for every system that is not the one asked for.
        for (const auto& entry : _systems) {
            if (entry.typeInfo == &typeid(T)) {
                return static_cast<T*>(entry.system.get());
            }
        }
        for (const auto& entry : _systems) {
            if (entry.type == std::type_index(typeid(T))) {
                return static_cast<T*>(entry.system.get());
            }
        }
        return nullptr;
    }

    // Every live component of type T in every loaded scene, in creation order.
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        const std::vector<TypeMatch>& matches =
            MatchesOf(typeid(T), [](Component* component) -> void* { return dynamic_cast<T*>(component); });
        std::vector<T*> result;
        for (const TypeMatch& match : matches) {
            if (IsGone(*match.component) || (!includeInactive && !IsActive(*match.component))) {
                continue;
            }
            result.push_back(static_cast<T*>(match.cast));
        }
        return result;
    }
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    async::Scheduler& GetScheduler() { return _scheduler; }
    TimeState& GetTime() { return _time; }
    FrameClock& Clock() { return _clock; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    // Moves on whenever a component comes or goes or an object joins, leaves or moves in a hierarchy,
    // so that walks of the object tree can keep what they found until it does.
    uint64_t StructureGeneration() const { return _structureGeneration; }

    // Whether this frame's LateUpdate pass has gone past the component's place in it: its LateUpdate
    // of this frame has run, or would have, had it been busy and enabled.
    bool LateUpdatePassed(const Component& component) const;

    size_t ComponentCount() const;
    size_t PendingDestroyCount() const { return _objectsToDestroy.size() + _componentsToDestroy.size(); }

    // Raised once a frame, after destruction was committed (screenshots, the harness).
    Event<> FrameEnded;

private:
    friend class Component;
    friend class GameObject;

    void Register(Component& component);
    void QueueStart(Component& component);
    void SetIdle(Component& component, bool idle);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void RunPendingStarts();
    void CommitDestruction();
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void Unregister(Component& component);
    void NoteHierarchyChanged() { ++_structureGeneration; }
    void DropUnloadedScenes();
    void ClearEverything();
    static bool IsGone(const Component& component);
    static bool IsActive(const Component& component);
    template <class F> void ForEachLive(int hook, F call);

    struct SystemEntry {
        std::type_index type;
        const std::type_info* typeInfo;
        std::unique_ptr<EngineSystem> system;
    };

    // The registered components of one type (destroyed and inactive ones too, in creation order),
    // found once with a dynamic_cast of every component and then kept up to date: a component
    // registered later is cast once for each type kept here, and an unregistered one is dropped at the
    // next look-up by its registry slot (the component may be freed by then, so it is not read).
    // Looking a type up in the whole registry after every spawn costs a cast for every component.
    using MatchCast = void* (*)(Component*);
    struct TypeMatch {
        Component* component;
        void* cast;  // the component as the type looked for
        size_t slot; // its index in _components
    };
    struct TypeMatches {
        const std::type_info* type;
        MatchCast matchCast;
        bool stale; // a component was unregistered since the last look-up
        std::vector<TypeMatch> matches;
    };
    const std::vector<TypeMatch>& MatchesOf(const std::type_info& type, MatchCast cast) const {
        for (TypeMatches& candidate : _typeMatches) {
            if (candidate.type == &type) {
                if (candidate.stale) {
                    DropUnregistered(candidate);
                }
                return candidate.matches;
            }
        }
        TypeMatches& entry = _typeMatches.emplace_back(TypeMatches{&type, cast, false, {}});
        for (size_t slot = 0; slot < _components.size(); ++slot) {
            if (Component* component = _components[slot]) {
                if (void* match = cast(component)) {
                    entry.matches.push_back({component, match, slot});
                }
            }
        }
        return entry.matches;
    }
    void DropUnregistered(TypeMatches& entry) const {
        std::erase_if(entry.matches, [this](const TypeMatch& match) {
            return match.slot >= _components.size() || _components[match.slot] != match.component;
        });
        entry.stale = false;
    }

    // Declared first so it is destroyed last: tasks still waiting in it are freed after every object.
    async::Scheduler _scheduler;
    TimeState _time;
    FrameClock _clock;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _persistentScene = nullptr;
    Scene* _activeScene = nullptr;
    std::vector<Component*> _components;
    // The registered components that declare each frame hook, in creation order. Idle ones keep their
    // place, so that waking one mid-pass lets the pass reach it if its turn is still ahead. Whether
    // each is idle lies beside, a byte a place: a level's idle stones and bushes come in long runs
    // that a pass steps over eight at a time.
    std::vector<Component*> _hooked[3];
    std::vector<uint8_t> _hookIdle[3];
    int _pass = -1;             // the hook whose pass is under way
    size_t _passCursor = 0;     // the place it is calling
    uint64_t _passDone[3] = {}; // the frame each hook's pass last ended in
    std::vector<WeakRef<Component>> _pendingStart;
    std::vector<WeakRef<GameObject>> _objectsToDestroy;
    std::vector<WeakRef<Component>> _componentsToDestroy;
    std::vector<SystemEntry> _systems;
    bool _compactNeeded = false;
    uint64_t _structureGeneration = 1;
    mutable std::vector<TypeMatches> _typeMatches;
    int _targetFrameRate = 60;
    bool _quitRequested = false;
    Engine* _previous = nullptr;
};

} // namespace engine::core
