/*
 * Keeps a polyline that is checked when set and, shifted by the offset, becomes the outline the
 * physics world builds segments from.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

void EdgeCollider2D::SetPoints(std::vector<math::Vector2> points) {
    // An empty list passes, since all_of is true for it, and so clears the shape.
    const bool finite = std::all_of(points.begin(), points.end(), [](math::Vector2 point) {
        return std::isfinite(point.x) && std::isfinite(point.y);
    });
    if (!finite) {
        core::Log::Error("Edge collider points must be finite; '" + GetGameObject().Name() +
                         "' keeps its old polyline.");
        return;
    }
    _points = std::move(points);
    OutlineChanged();
}

Collider2D::Outline EdgeCollider2D::LocalOutline() const {
    Outline outline;
    outline.points.reserve(_points.size());
    // No scale here: World::Build applies it after the offset.
    for (math::Vector2 point : _points) {
        outline.points.push_back(point + Offset());
    }
    return outline;
}

} // namespace engine::physics
