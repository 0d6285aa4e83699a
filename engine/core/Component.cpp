/*
 * Turns requests to switch a component on or off into paired hook calls. The flag _enableCalled
 * records that OnEnable has been called without its OnDisable, and both CallEnable and CallDisable
 * return early on it, so a repeated request does nothing. Activate and SetEnabled both lead to
 * CallEnable, which also queues Start with the engine until it has run.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::core {

Component::Component() : _life(std::make_shared<int>(0)) {}

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

void Component::SetIdle(bool idle) {
    if (_idle == idle) {
        return;
    }
    _idle = idle;
    if (Engine* engine = Engine::CurrentOrNull()) {
        engine->SetIdle(*this, idle);
    }
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    // Before Awake, or while the object is inactive, only the flag changes; Activate reads it when
    // the object becomes active.
    if (_destroyed || !_awoken || !_gameObject->ActiveInHierarchy()) {
        return;
    }
    if (enabled) {
        CallEnable();
    } else {
        CallDisable();
    }
}

async::RoutineHandle Component::StartRoutine(async::Routine routine) {
    if (_gameObject == nullptr || !_gameObject->ActiveInHierarchy() || _destroyed) {
        Log::Warning("Routine not started: object '" +
                     (_gameObject ? _gameObject->Name() : std::string("?")) + "' is inactive.");
        return {};
    }
    return _routines.Start(std::move(routine));
}

void Component::Activate() {
    if (_destroyed) {
        return;
    }
    if (!_awoken) {
        // Set before the call, so that an Activate reached from inside Awake does not run Awake
        // twice.
        _awoken = true;
        Awake();
    }
    // Awake may have switched the object off again or disabled this component.
    if (_enabled && !_destroyed && _gameObject->ActiveInHierarchy()) {
        CallEnable();
    }
}

void Component::Deactivate() {
    if (_enableCalled) {
        CallDisable();
    }
    _routines.StopAll();
}

void Component::CallEnable() {
    if (_enableCalled) {
        return;
    }
    _enableCalled = true;
    OnEnable();
    if (!_started) {
        Engine::Current().QueueStart(*this);
    }
}

void Component::CallDisable() {
    if (!_enableCalled) {
        return;
    }
    _enableCalled = false;
    OnDisable();
}

} // namespace engine::core
