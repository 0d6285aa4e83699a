/*
 * Keeps a body's settings and tells the physics system when they change. Awake fetches that system
 * and registers the body; until then `_system` is null, so setters only store their value,
 * Velocity answers from the stored one and Position from the transform. Afterwards both are read
 * from the system. Setters write the field before calling the system, so the body already holds
 * its new state during that call.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"

#include <cmath>

namespace engine::physics {
namespace {

// One NaN or infinite component is enough to refuse the vector, as in (1, NaN).
bool IsFinite(math::Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

} // namespace

Rigidbody2D::~Rigidbody2D() {
    if (_system != nullptr) {
        _system->RemoveBody(*this);
    }
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
    if (_bodyType == type) {
        return;
    }
    _bodyType = type;
    if (_system != nullptr) {
        _system->BodyChanged(*this);
    }
}

math::Vector2 Rigidbody2D::Velocity() const {
    return _system != nullptr ? _system->BodyVelocity(*this) : _velocity;
}

void Rigidbody2D::SetVelocity(math::Vector2 velocity) {
    if (!IsFinite(velocity)) {
        core::Log::Error("Rigidbody velocity must be finite; '" + GetGameObject().Name() +
                         "' keeps its old one.");
        return;
    }
    _velocity = velocity;
    if (_system != nullptr) {
        _system->SetBodyVelocity(*this, velocity);
    }
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (_simulated == simulated) {
        return;
    }
    _simulated = simulated;
    if (_system != nullptr) {
        _system->BodyChanged(*this);
    }
}

bool Rigidbody2D::IsSimulating() const {
    return _simulated && IsActiveAndEnabled() && !IsDestroyed();
}

void Rigidbody2D::SetFixedRotation(bool fixedRotation) {
    if (_fixedRotation == fixedRotation) {
        return;
    }
    _fixedRotation = fixedRotation;
    if (_system != nullptr) {
        _system->BodyChanged(*this);
    }
}

void Rigidbody2D::MovePosition(math::Vector2 position) {
    if (!IsFinite(position)) {
        core::Log::Error("Rigidbody target position must be finite; '" + GetGameObject().Name() + "' stays.");
        return;
    }
    // A static body is placed through its transform with z kept: at (1, 2, 5), a target of (3, 4)
    // gives (3, 4, 5).
    if (_bodyType == BodyType2D::Static) {
        const float z = GetTransform().Position().z;
        GetTransform().SetPosition({position.x, position.y, z});
        return;
    }
    // Only recorded here, so a later call made before the target is used replaces it.
    _moveTarget = position;
    _hasMoveTarget = true;
}

math::Vector2 Rigidbody2D::Position() const {
    return _system != nullptr ? _system->BodyPosition(*this) : GetTransform().Position().XY();
}

void Rigidbody2D::Awake() {
    _system = &PhysicsSystem::Get();
    _system->AddBody(*this);
}

void Rigidbody2D::OnEnable() {
    if (_system != nullptr) {
        _system->BodyChanged(*this);
    }
}

void Rigidbody2D::OnDisable() {
    if (_system != nullptr) {
        _system->BodyChanged(*this);
    }
}

void Rigidbody2D::OnDestroy() {
    if (_system != nullptr) {
        _system->RemoveBody(*this);
    }
}

} // namespace engine::physics
