#pragma once
// A behaviour attached to a GameObject. The engine calls its hooks:
//   Awake, then OnEnable, when the object first becomes active (Awake also for a disabled component);
//   Start once, before the component's first FixedUpdate or Update;
//   FixedUpdate every fixed step, Update and LateUpdate every frame, while active and enabled;
//   OnDisable when it stops being active and enabled; OnDestroy at the end of the frame it was destroyed in.
// Disabling or destroying the object stops the component's routines; disabling the component alone
// stops its updates, not its routines.

#include "engine/async/RoutineOwner.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::physics {
class Collider2D;
}

namespace engine::core {

class GameObject;
class Transform;
class Engine;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enableCalled; }
    bool IsDestroyed() const { return _destroyed; }

    // An idle component is passed over by FixedUpdate, Update and LateUpdate, at the cost of a flag
    // test, until it is set busy again; it stays enabled and started and keeps its routines. Set
    // busy during a pass, it is reached in that pass if its turn is still ahead, as if it had never
    // been idle. For the many objects of a level that have nothing to do most frames.
    void SetIdle(bool idle);
    bool Idle() const { return _idle; }

    template <class T> T* GetComponent() const;

    async::RoutineHandle StartRoutine(async::Routine routine);
    void StopRoutine(async::RoutineHandle& handle) { handle.Stop(); }
    void StopAllRoutines() { _routines.StopAll(); }
    size_t RunningRoutineCount() const { return _routines.RunningCount(); }

    const std::shared_ptr<const void>& LifeToken() const { return _life; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Trigger contacts, delivered after the physics step to components on both objects; Enter and Exit
    // also while the component is switched off (see engine/physics/PhysicsSystem.h).
    virtual void OnTriggerEnter2D(physics::Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(physics::Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(physics::Collider2D& /*other*/) {}

private:
    friend class GameObject;
    friend class Engine;

    // The frame hooks, as bits of which ones the component's class declares (see GameObject::HooksOf).
    enum Hook : uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kAllHooks = 7 };
    static constexpr int kHookCount = 3;

    void Activate();   // the object became active in the hierarchy
    void Deactivate(); // it stopped being active
    void CallEnable();
    void CallDisable();

    GameObject* _gameObject = nullptr;
    std::shared_ptr<const void> _life;
    async::RoutineOwner _routines;
    size_t _registryIndex = 0;
    size_t _hookIndex[kHookCount] = {};
    uint8_t _hooks = kAllHooks;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _destroyed = false;
    bool _idle = false;
};

} // namespace engine::core

// Components reach their object's parts through it, so everyone who includes us gets it too.
#include "engine/core/GameObject.h"
