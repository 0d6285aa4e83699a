#pragma once
// A path of cubic Bézier curves through control points: points 0-3 are the first curve, 3-6 the
// second and so on, each curve starting where the last one ended. Leftover points that do not make a
// whole curve are not drawn.

#include "engine/math/Vector2.h"

#include <span>
#include <vector>

class BezierPath final {
public:
    int SegmentsPerCurve = 10;

    void SetControlPoints(std::span<const engine::math::Vector2> points);
    int CurveCount() const;

    // Quick: SegmentsPerCurve even steps per curve, evaluated incrementally (forward differences).
    std::vector<engine::math::Vector2> GetDrawingPointsQuick() const;
    // Basic: SegmentsPerCurve even steps per curve, each point evaluated on its own.
    std::vector<engine::math::Vector2> GetDrawingPointsBasic() const;
    // Improved: every curve split in halves until each piece is straight to within a tenth of a unit,
    // at most SegmentsPerCurve (and never more than 10) halvings deep, so flat stretches cost few points and
    // bends get many.
    std::vector<engine::math::Vector2> GetDrawingPointsImproved() const;

    engine::math::Vector2 CalculateBezierPoint(int curveIndex, float t) const;

private:
    void Subdivide(int curveIndex, float t0, float t1, int depth,
                   std::vector<engine::math::Vector2>& out) const;

    std::vector<engine::math::Vector2> _controlPoints;
};
