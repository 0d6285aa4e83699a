/*
 * Holds a collider's settings and passes its life cycle on to the physics system. Awake registers
 * it, enabling and disabling are forwarded, and OnDestroy removes it. Setters store the new value
 * first and then report it, so the system finds the current one.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <string>

namespace engine::physics {

Collider2D::~Collider2D() {
    // Only a collider that never got OnDestroy (an engine torn down abnormally) is still registered.
    if (_system != nullptr) {
        // The derived part is already destroyed here, so the removal must not call LocalOutline.
        _system->RemoveCollider(*this, false);
    }
}

void Collider2D::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) {
        return;
    }
    _isTrigger = isTrigger;
    // Trigger and layer changes take the same route as a changed shape.
    OutlineChanged();
}

void Collider2D::SetOffset(math::Vector2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        core::Log::Error("Collider offset must be finite; '" + GetGameObject().Name() +
                         "' keeps its old one.");
        return;
    }
    _offset = offset;
    OutlineChanged();
}

void Collider2D::SetLayer(int layer) {
    if (layer < 0 || layer >= PhysicsSystem::kLayerCount) {
        core::Log::Error("Collision layer " + std::to_string(layer) + " is outside 0..31; '" +
                         GetGameObject().Name() + "' stays on layer " + std::to_string(_layer) + ".");
        return;
    }
    if (_layer == layer) {
        return;
    }
    _layer = layer;
    OutlineChanged();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // Looked up on each call, so the answer follows changes of parent.
    return GetGameObject().GetComponentInParent<Rigidbody2D>();
}

void Collider2D::OutlineChanged() {
    // Before Awake there is no system to tell; the values set until then are simply kept.
    if (_system != nullptr) {
        _system->ColliderChanged(*this);
    }
}

void Collider2D::Awake() {
    _system = &PhysicsSystem::Get();
    _system->AddCollider(*this);
}

void Collider2D::OnEnable() {
    if (_system != nullptr) {
        _system->ColliderEnabled(*this);
    }
}

void Collider2D::OnDisable() {
    if (_system != nullptr) {
        _system->ColliderDisabled(*this);
    }
}

void Collider2D::OnDestroy() {
    if (_system != nullptr) {
        _system->RemoveCollider(*this, true);
    }
}

} // namespace engine::physics
