/*
 * Drives the frame: Tick advances the clock, runs queued Starts, walks the hook lists for
 * FixedUpdate, Update and LateUpdate with the systems and the scheduler in between, and then
 * carries out the queued destruction. Components sit in a registry and in one list per frame hook,
 * and each remembers its own places, so idling or unregistering one needs no search. Unregistering
 * only nulls those places; CommitDestruction closes the gaps once the frame's passes are over.
 * Starts and destructions wait in queues of weak references, which are looked up again when their
 * turn comes.
 */
#include "engine/core/Engine.h"

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace engine::core {
namespace {
Engine* g_current = nullptr;
// OnDestroy may destroy further objects; more rounds than this means a cycle of spawning in OnDestroy.
constexpr int kMaxDestroyRounds = 64;
// How many places of a hook's list ahead of the one called the pass asks the memory for.
constexpr size_t kPrefetchAhead = 4;
} // namespace

// The engine that was current is remembered and put back by the destructor, so nested engines must
// be destroyed in the reverse order of their creation. The persistent scene and an unnamed active
// one exist from the start, which keeps both scene pointers non-null.
Engine::Engine() : _previous(g_current) {
    g_current = this;
    Time::Bind(&_time);
    async::Scheduler::SetCurrent(&_scheduler);
    _scenes.push_back(std::make_unique<Scene>("SurvivesSceneLoads", true));
    _persistentScene = _scenes.back().get();
    _scenes.push_back(std::make_unique<Scene>("", false));
    _activeScene = _scenes.back().get();
}

Engine::~Engine() {
    // Objects and then systems go while this engine is still current, so their last hooks and
    // destructors can still reach it, its time and its scheduler.
    ClearEverything();
    _systems.clear();
    g_current = _previous;
    Time::Bind(_previous != nullptr ? &_previous->_time : nullptr);
    async::Scheduler::SetCurrent(_previous != nullptr ? &_previous->_scheduler : nullptr);
}

void Engine::ClearEverything() {
    for (auto& scene : _scenes) {
        for (GameObject* root : scene->RootObjects()) {
            GameObject::Destroy(root);
        }
    }
    CommitDestruction();
}

Engine& Engine::Current() {
    assert(g_current != nullptr && "no engine is running");
    return *g_current;
}

Engine* Engine::CurrentOrNull() {
    return g_current;
}

// This and IsActive serve the header's templates, which know Component only as a forward
// declaration and cannot read its members.
bool Engine::IsGone(const Component& component) {
    return component._destroyed;
}
bool Engine::IsActive(const Component& component) {
    return component._gameObject->ActiveInHierarchy();
}

size_t Engine::ComponentCount() const {
    return static_cast<size_t>(std::count_if(_components.begin(), _components.end(), [](const Component* c) {
        return c != nullptr && !c->_destroyed;
    }));
}

// Systems are added on demand, also from another system's hook (a tween started by an animation event),
// so the list may grow while it is walked; a system added this way joins the pass under way.
namespace {
template <class Systems, class F> void ForEachSystem(Systems& systems, F call) {
    for (size_t i = 0; i < systems.size(); ++i) {
        call(*systems[i].system);
    }
}
} // namespace

// Calls one hook on the started, enabled components that are not idle. The count is taken once, so
// places appended during the pass wait for the next one, while an idle byte cleared ahead of the
// current place still takes effect in this one.
template <class F> void Engine::ForEachLive(int hook, F call) {
    // Components added during the pass have not started; they join next time. Both lists may grow
    // meanwhile (and move), so they are indexed afresh at each place.
    std::vector<Component*>& components = _hooked[hook];
    std::vector<uint8_t>& idle = _hookIdle[hook];
    const size_t count = components.size();
    constexpr uint64_t kAllIdle = 0x0101010101010101ull;
    _pass = hook;
    for (size_t i = 0; i < count; ++i) {
        if (idle[i] != 0) {
            uint64_t eight = 0;
            // Compares eight idle bytes at once, which works because each is exactly 0 or 1;
            // memcpy allows any alignment, and the bound keeps the read inside the counted places.
            // With count 20 and places 3 to 18 idle, i goes 3, 11, 19; place 19 is busy, so it is
            // visited next.
            while (i + 8 <= count && (std::memcpy(&eight, idle.data() + i, 8), eight == kAllIdle)) {
                i += 8;
            }
            while (i < count && idle[i] != 0) {
                ++i;
            }
            if (i == count) {
                break;
            }
        }
        // Components lie scattered over the heap, and reading one's flags and table is most of a
        // visit: ask for a few places ahead while this one runs.
        if (i + kPrefetchAhead < count && idle[i + kPrefetchAhead] == 0) {
            if (const Component* ahead = components[i + kPrefetchAhead]) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(&ahead->_destroyed);
            }
        }
        Component* component = components[i];
        if (component != nullptr && component->_started && component->_enableCalled &&
            !component->_destroyed) {
            // Moved only when a hook is about to be called, and before it, so LateUpdatePassed
            // sees the right place when asked from inside that hook.
            _passCursor = i;
            call(*component);
        }
    }
    _pass = -1;
    _passDone[hook] = _time.frameCount;
}

bool Engine::LateUpdatePassed(const Component& component) const {
    constexpr int late = 2;
    if (_passDone[late] == _time.frameCount) {
        return true;
    }
    // During the pass only places before the one being called count as passed: with the cursor at
    // 5, place 4 gives true and place 5 gives false. The registry test comes first because the
    // stored places mean nothing for a component that is not registered. One without a LateUpdate
    // hook has no place and gives false until the pass ends.
    return _pass == late && (component._hooks & Component::kLateUpdateHook) != 0 &&
           component._registryIndex < _components.size() &&
           _components[component._registryIndex] == &component && component._hookIndex[late] < _passCursor;
}

void Engine::Tick(double realDelta) {
    const FrameClock::Frame frame = _clock.Advance(realDelta, _time.timeScale);
    // Counted up before any pass runs, since _passDone is compared with this number to tell
    // whether a pass ended in the present frame.
    ++_time.frameCount;
    _time.unscaledDeltaTime = frame.unscaledDelta;
    _time.unscaledTime += frame.unscaledDelta;
    _time.deltaTime = frame.scaledDelta;
    _time.time += frame.scaledDelta;
    _time.fixedDeltaTime = _clock.FixedDelta();
    _scheduler.BeginFrame(_time.frameCount, _time.time, _time.unscaledTime);

    ForEachSystem(_systems, [](EngineSystem& system) { system.BeginFrame(); });

    for (int step = 0; step < frame.fixedSteps; ++step) {
        // Starts run before each fixed step and once more before Update, so a component enabled in
        // one step is started before the next, and a frame with no fixed steps still starts its
        // new ones. One enabled during Update is started in the next Tick; this frame's LateUpdate
        // pass skips it as not started.
        RunPendingStarts();
        _time.inFixedStep = true;
        _time.fixedTime += _time.fixedDeltaTime;
        ForEachLive(0, [](Component& component) { component.FixedUpdate(); });
        ForEachSystem(_systems, [this](EngineSystem& system) { system.FixedStep(_time.fixedDeltaTime); });
        _scheduler.ResumeFixedStepWaits();
        _time.inFixedStep = false;
    }

    RunPendingStarts();
    ForEachLive(1, [](Component& component) { component.Update(); });
    _scheduler.ResumeFrameWaits();
    ForEachSystem(_systems, [](EngineSystem& system) { system.AfterUpdate(); });
    ForEachLive(2, [](Component& component) { component.LateUpdate(); });
    ForEachSystem(_systems, [](EngineSystem& system) { system.Render(); });
    ForEachSystem(_systems, [](EngineSystem& system) { system.EndFrame(); });
    CommitDestruction();
    FrameEnded.Raise();
}

Scene& Engine::CreateScene(std::string name) {
    _scenes.push_back(std::make_unique<Scene>(std::move(name), false));
    return *_scenes.back();
}

void Engine::SetActiveScene(Scene& scene) {
    assert(!scene.IsPersistent() && "objects are not created in the survivors' scene");
    _activeScene = &scene;
}

void Engine::UnloadScene(Scene& scene) {
    if (scene.IsPersistent() || scene._unloading) {
        return;
    }
    scene._unloading = true;
    for (GameObject* root : scene.RootObjects()) {
        GameObject::Destroy(root);
    }
    // The active scene moves on at once, to the first other usable scene or a new unnamed one, so
    // ActiveScene does not keep returning a scene that is on its way out.
    if (_activeScene == &scene) {
        auto other = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& candidate) {
            return candidate.get() != &scene && !candidate->IsPersistent() && !candidate->_unloading;
        });
        if (other != _scenes.end()) {
            _activeScene = other->get();
        } else {
            _scenes.push_back(std::make_unique<Scene>("", false));
            _activeScene = _scenes.back().get();
        }
    }
}

std::vector<Scene*> Engine::Scenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes) {
        if (!scene->IsPersistent() && !scene->_unloading) {
            scenes.push_back(scene.get());
        }
    }
    return scenes;
}

// Unlike Scenes, this can also return the persistent scene. When several scenes share a name, the
// earliest created wins.
Scene* Engine::FindScene(const std::string& name) const {
    for (const auto& scene : _scenes) {
        if (scene->Name() == name && !scene->_unloading) {
            return scene.get();
        }
    }
    return nullptr;
}

void Engine::Register(Component& component) {
    // The places are stored in the component for SetIdle and Unregister to index with. Both go by
    // _hooks as well, so those bits must be settled before registration and stay unchanged until
    // the component is unregistered.
    component._registryIndex = _components.size();
    _components.push_back(&component);
    for (int hook = 0; hook < Component::kHookCount; ++hook) {
        if ((component._hooks & (1 << hook)) != 0) {
            component._hookIndex[hook] = _hooked[hook].size();
            _hooked[hook].push_back(&component);
            _hookIdle[hook].push_back(component._idle ? 1 : 0);
        }
    }
    // Appending to each kept type list keeps it in creation order, so a later look-up need not
    // cast the whole registry again.
    for (TypeMatches& entry : _typeMatches) {
        if (void* match = entry.matchCast(&component)) {
            entry.matches.push_back({&component, match, component._registryIndex});
        }
    }
    ++_structureGeneration;
    component._gameObject->StampUp(_structureGeneration);
}

void Engine::SetIdle(Component& component, bool idle) {
    // The address is compared as well as the range, because a component that is not registered may
    // hold an index, such as the initial 0, that belongs to another one.
    if (component._registryIndex >= _components.size() ||
        _components[component._registryIndex] != &component) {
        return; // not registered yet, or gone: Register reads the flag
    }
    for (int hook = 0; hook < Component::kHookCount; ++hook) {
        if ((component._hooks & (1 << hook)) != 0) {
            _hookIdle[hook][component._hookIndex[hook]] = idle ? 1 : 0;
        }
    }
}

void Engine::QueueStart(Component& component) {
    _pendingStart.emplace_back(&component);
}

void Engine::QueueDestroy(GameObject& object) {
    _objectsToDestroy.emplace_back(&object);
}

void Engine::QueueDestroy(Component& component) {
    _componentsToDestroy.emplace_back(&component);
}

void Engine::RunPendingStarts() {
    // Start may create components, which queue behind; index, since the vector can grow.
    for (size_t i = 0; i < _pendingStart.size(); ++i) {
        Component* component = _pendingStart[i].Get();
        // A component switched off before its turn is dropped here, and its next CallEnable queues
        // it again. One switched off and on again may be queued twice; _started, set before Start
        // is called, makes the second entry do nothing.
        if (component != nullptr && !component->_started && component->_enableCalled &&
            !component->_destroyed) {
            component->_started = true;
            component->Start();
        }
    }
    _pendingStart.clear();
}

void Engine::CommitDestruction() {
    // Each round takes the queues away first, so whatever OnDestroy queues lands in fresh ones and
    // is handled in the same or the next round. Anything left after the last round stays queued
    // for the next commit.
    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        if (_objectsToDestroy.empty() && _componentsToDestroy.empty()) {
            break;
        }
        auto objects = std::exchange(_objectsToDestroy, {});
        for (auto& object : objects) {
            if (GameObject* target = object.Get()) {
                DestroyObjectNow(*target);
            }
        }
        auto components = std::exchange(_componentsToDestroy, {});
        for (auto& component : components) {
            if (Component* target = component.Get()) {
                DestroyComponentNow(*target);
            }
        }
    }
    DropUnloadedScenes();
    if (_compactNeeded) {
        // The kept matches name slots: drop the freed ones while the slots still say so, then follow
        // the survivors to their new places.
        for (TypeMatches& entry : _typeMatches) {
            DropUnregistered(entry);
        }
        // With the registry holding A, null, C, the component C moves from slot 2 to slot 1, and
        // its own index and the slots in the type lists must follow.
        std::erase(_components, nullptr);
        for (size_t i = 0; i < _components.size(); ++i) {
            _components[i]->_registryIndex = i;
        }
        for (TypeMatches& entry : _typeMatches) {
            for (TypeMatch& match : entry.matches) {
                match.slot = match.component->_registryIndex;
            }
        }
        for (int hook = 0; hook < Component::kHookCount; ++hook) {
            std::vector<Component*>& components = _hooked[hook];
            std::vector<uint8_t>& idle = _hookIdle[hook];
            // Closes the gaps in place: kept never runs ahead of i, so no unread entry is
            // overwritten. The idle byte travels with its component, or a busy one could inherit
            // an idle neighbour's flag and be passed over.
            size_t kept = 0;
            for (size_t i = 0; i < components.size(); ++i) {
                if (components[i] != nullptr) {
                    components[kept] = components[i];
                    idle[kept] = idle[i];
                    components[kept]->_hookIndex[hook] = kept;
                    ++kept;
                }
            }
            components.resize(kept);
            idle.resize(kept);
        }
        _compactNeeded = false;
    }
}

void Engine::DestroyObjectNow(GameObject& object) {
    // Pre-order: the object's hooks run before its children's, disable before destroy.
    std::vector<GameObject*> subtree{&object};
    // The list grows while it is walked, giving level order: for A with children B and C, and D
    // under B, it becomes A, B, C, D.
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (auto& child : subtree[i]->_children) {
            subtree.push_back(child.get());
        }
    }
    // Separate sweeps, so the whole subtree is disabled before the first OnDestroy, and every
    // OnDestroy has run before any component is unregistered or freed. A component that never
    // awoke gets no OnDestroy.
    for (GameObject* node : subtree) {
        for (auto& component : node->_components) {
            component->CallDisable();
        }
    }
    for (GameObject* node : subtree) {
        for (auto& component : node->_components) {
            component->_routines.StopAll();
            if (component->_awoken) {
                component->OnDestroy();
            }
        }
    }
    for (GameObject* node : subtree) {
        for (auto& component : node->_components) {
            Unregister(*component);
        }
    }
    std::unique_ptr<GameObject> owned = object.DetachFromOwner();
    owned.reset();
}

void Engine::DestroyComponentNow(Component& component) {
    component.CallDisable();
    component._routines.StopAll();
    if (component._awoken) {
        component.OnDestroy();
    }
    Unregister(component);
    // Fetched before the erase, after which the component must not be read.
    GameObject& object = *component._gameObject;
    auto& owned = object._components;
    auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != owned.end()) {
        owned.erase(it);
        object.ForgetTypeMatches();
    }
}

void Engine::Unregister(Component& component) {
    if (component._registryIndex < _components.size() &&
        _components[component._registryIndex] == &component) {
        // Nulled rather than erased, so the places of the others stay valid until
        // CommitDestruction compacts the lists. The test above makes a second call for the same
        // component do nothing.
        _components[component._registryIndex] = nullptr;
        for (int hook = 0; hook < Component::kHookCount; ++hook) {
            if ((component._hooks & (1 << hook)) != 0) {
                _hooked[hook][component._hookIndex[hook]] = nullptr;
            }
        }
        _compactNeeded = true;
        for (TypeMatches& entry : _typeMatches) {
            entry.stale = true;
        }
        ++_structureGeneration;
        // Components leave before their objects do, so the ancestors are still there.
        component._gameObject->StampUp(_structureGeneration);
    }
}

void Engine::DropUnloadedScenes() {
    // A scene goes only once its last root has left, so this runs after the destruction rounds;
    // one that still has roots, or is active, waits for a later commit.
    std::erase_if(_scenes, [this](const auto& scene) {
        return scene->_unloading && scene->_roots.empty() && scene.get() != _activeScene;
    });
}

} // namespace engine::core
