/*
 * Turns a list of control points into a polyline along its cubic curves. Three samplers share that
 * list: two take even steps in t and the third halves each curve until its pieces are nearly
 * straight. Each of them returns an empty list below four points, adds the first control point
 * once, and then lets every curve add only the points after its start, so a shared end is not
 * doubled.
 */
#include "game/presentation/common/BezierPath.h"

#include <algorithm>
#include <cmath>

using engine::math::Vector2;

namespace {

// How far off a straight chord a piece of curve may bend before Improved splits it, in units.
constexpr float FlatnessTolerance = 0.1f;
// Splits per curve never go deeper than this (2^10 pieces), whatever the authors ask for.
constexpr int MaxSubdivisionDepth = 10;

// The cross product is the area spanned by the chord and the point, so dividing by the chord's
// length leaves the height: for a (0, 0), b (4, 0) and point (1, 3) it is 12 / 4 = 3. A chord
// without length has no line, so the distance to a is used.
float DistanceToLine(Vector2 point, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length = ab.Magnitude();
    if (length < 1e-6f) {
        return Vector2::Distance(point, a);
    }
    const Vector2 ap = point - a;
    return std::fabs(ab.x * ap.y - ab.y * ap.x) / length;
}

} // namespace

void BezierPath::SetControlPoints(std::span<const Vector2> points) {
    _controlPoints.assign(points.begin(), points.end());
}

// Integer division drops leftovers: 7 points give 6 / 3 = 2 curves and 9 points still give 2. The
// samplers call it after checking for four points.
int BezierPath::CurveCount() const {
    return static_cast<int>((_controlPoints.size() - 1) / 3);
}

// The weights of the four points add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. The index
// is not checked and must be below CurveCount().
Vector2 BezierPath::CalculateBezierPoint(int curveIndex, float t) const {
    const size_t first = static_cast<size_t>(curveIndex) * 3;
    const Vector2 p0 = _controlPoints[first];
    const Vector2 p1 = _controlPoints[first + 1];
    const Vector2 p2 = _controlPoints[first + 2];
    const Vector2 p3 = _controlPoints[first + 3];
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

std::vector<Vector2> BezierPath::GetDrawingPointsBasic() const {
    std::vector<Vector2> points;
    if (_controlPoints.size() < 4) {
        return points;
    }
    const int steps = std::max(1, SegmentsPerCurve);
    points.push_back(_controlPoints.front());
    for (int curve = 0; curve < CurveCount(); ++curve) {
        // Starts at 1 because the point for t = 0 is already in the list; two curves of 10 steps
        // give 21 points.
        for (int j = 1; j <= steps; ++j) {
            points.push_back(CalculateBezierPoint(curve, static_cast<float>(j) / static_cast<float>(steps)));
        }
    }
    return points;
}

std::vector<Vector2> BezierPath::GetDrawingPointsQuick() const {
    std::vector<Vector2> points;
    if (_controlPoints.size() < 4) {
        return points;
    }
    const int steps = std::max(1, SegmentsPerCurve);
    const float h = 1.0f / static_cast<float>(steps);
    points.push_back(_controlPoints.front());
    for (int curve = 0; curve < CurveCount(); ++curve) {
        const size_t first = static_cast<size_t>(curve) * 3;
        const Vector2 p0 = _controlPoints[first];
        const Vector2 p1 = _controlPoints[first + 1];
        const Vector2 p2 = _controlPoints[first + 2];
        const Vector2 p3 = _controlPoints[first + 3];
        // Polynomial form a t^3 + b t^2 + c t + p0, stepped by forward differences.
        const Vector2 c = (p1 - p0) * 3.0f;
        const Vector2 b = (p2 - p1 * 2.0f + p0) * 3.0f;
        const Vector2 a = p3 - p0 + (p1 - p2) * 3.0f;
        Vector2 point = p0;
        // First, second and third differences of the polynomial at t = 0. For 8t^3 in 4 steps they
        // are 0.125, 0.75 and 0.75, and the loop yields 0.125, 1 and 3.375, the values at t =
        // 0.25, 0.5 and 0.75.
        Vector2 d1 = a * (h * h * h) + b * (h * h) + c * h;
        Vector2 d2 = a * (6.0f * h * h * h) + b * (2.0f * h * h);
        const Vector2 d3 = a * (6.0f * h * h * h);
        for (int j = 1; j < steps; ++j) {
            // The order matters: each sum must take the difference of the current step before that
            // difference is itself advanced.
            point += d1;
            d1 += d2;
            d2 += d3;
            points.push_back(point);
        }
        points.push_back(p3); // exact, so the next curve starts where this one ends
    }
    return points;
}

std::vector<Vector2> BezierPath::GetDrawingPointsImproved() const {
    std::vector<Vector2> points;
    if (_controlPoints.size() < 4) {
        return points;
    }
    points.push_back(_controlPoints.front());
    for (int curve = 0; curve < CurveCount(); ++curve) {
        Subdivide(curve, 0.0f, 1.0f, 0, points);
    }
    return points;
}

void BezierPath::Subdivide(int curveIndex, float t0, float t1, int depth, std::vector<Vector2>& out) const {
    const Vector2 start = CalculateBezierPoint(curveIndex, t0);
    const Vector2 end = CalculateBezierPoint(curveIndex, t1);
    const float tMid = (t0 + t1) * 0.5f;
    const Vector2 mid = CalculateBezierPoint(curveIndex, tMid);
    // Quarter points too: an S-bend can pass through the chord's middle while bending away from it.
    const bool flat =
        DistanceToLine(mid, start, end) <= FlatnessTolerance &&
        DistanceToLine(CalculateBezierPoint(curveIndex, (t0 + tMid) * 0.5f), start, end) <=
            FlatnessTolerance &&
        DistanceToLine(CalculateBezierPoint(curveIndex, (tMid + t1) * 0.5f), start, end) <= FlatnessTolerance;
    // A setting of 0 or less still allows one halving, hence up to two pieces. Only a finished
    // piece's end is added, since its start is already in the list, and the left half goes first
    // to keep the points in order.
    if (flat || depth >= std::clamp(SegmentsPerCurve, 1, MaxSubdivisionDepth)) {
        out.push_back(end);
        return;
    }
    Subdivide(curveIndex, t0, tMid, depth + 1, out);
    Subdivide(curveIndex, tMid, t1, depth + 1, out);
}
