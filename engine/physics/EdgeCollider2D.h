#pragma once
// An open polyline collider (a closed outline repeats its first point at the end): the wall around a
// level grid. Its segments are solid from both sides, so the winding of the points does not matter.
// Fewer than two points make no shape.

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine::physics {

class EdgeCollider2D final : public Collider2D {
public:
    // Points in the object's local space; the offset is added to each.
    const std::vector<math::Vector2>& Points() const { return _points; }
    // Non-finite points are refused, keeping the old polyline.
    void SetPoints(std::vector<math::Vector2> points);

protected:
    Outline LocalOutline() const override;

private:
    std::vector<math::Vector2> _points;
};

} // namespace engine::physics
