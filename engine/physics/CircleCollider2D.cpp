/*
 * Supplies the circle that the collider base hands to the physics world, and reports a changed
 * radius through OutlineChanged.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/Log.h"

#include <cmath>

namespace engine::physics {

void CircleCollider2D::SetRadius(float radius) {
    // NaN needs the isfinite test, since comparing it with 0 is false. A radius of zero is
    // accepted.
    if (!std::isfinite(radius) || radius < 0.0f) {
        core::Log::Error("Circle collider radius must be finite and not negative; '" +
                         GetGameObject().Name() + "' keeps its old one.");
        return;
    }
    if (_radius == radius) {
        return;
    }
    _radius = radius;
    OutlineChanged();
}

Collider2D::Outline CircleCollider2D::LocalOutline() const {
    Outline outline;
    outline.isCircle = true;
    outline.center = Offset();
    outline.radius = _radius;
    return outline;
}

} // namespace engine::physics
