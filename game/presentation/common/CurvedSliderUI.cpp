/*
 * Builds a thick line from points, cut off at the slider's value, and draws it as straight bands.
 * The setters only store data and mark the mesh dirty; Draw rebuilds it when it is dirty or the
 * rectangle has changed. For each line the rebuild smooths the points, makes one piece per visible
 * segment plus caps, and joins neighbours by moving their shared corners. Drawing then reduces
 * each quad to a centre line and a width.
 */
#include "game/presentation/common/CurvedSliderUI.h"

#include "engine/core/Log.h"
#include "game/presentation/common/BezierPath.h"
#include "game/presentation/common/CableCurve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

using engine::math::Vector2;

namespace {

// Texture corners in the order in which MakeSegment lists its positions. The last pair of the
// start table is the first pair of the middle one, and likewise from middle to end, so the texture
// runs on across the pieces.
constexpr std::array<Vector2, 4> StartUvs = {CurvedSliderUI::UvTopLeft, CurvedSliderUI::UvBottomLeft,
                                             CurvedSliderUI::UvBottomCenterLeft,
                                             CurvedSliderUI::UvTopCenterLeft};
constexpr std::array<Vector2, 4> MiddleUvs = {
    CurvedSliderUI::UvTopCenterLeft, CurvedSliderUI::UvBottomCenterLeft, CurvedSliderUI::UvBottomCenterRight,
    CurvedSliderUI::UvTopCenterRight};
constexpr std::array<Vector2, 4> EndUvs = {CurvedSliderUI::UvTopCenterRight,
                                           CurvedSliderUI::UvBottomCenterRight, CurvedSliderUI::UvBottomRight,
                                           CurvedSliderUI::UvTopRight};
constexpr std::array<Vector2, 4> FullUvs = {CurvedSliderUI::UvTopLeft, CurvedSliderUI::UvBottomLeft,
                                            CurvedSliderUI::UvBottomRight, CurvedSliderUI::UvTopRight};

// The angle between two directions, 0..pi; pi for a straight continuation.
float AngleBetween(Vector2 a, Vector2 b) {
    const float lengths = a.Magnitude() * b.Magnitude();
    // A zero direction has no angle. Returning 0 makes Join fail its length test and leave the
    // corners untrimmed.
    if (lengths < 1e-10f) {
        return 0.0f;
    }
    // The clamp matters because rounding can push the quotient slightly past 1, where acos gives
    // NaN.
    return std::acos(std::clamp(Vector2::Dot(a, b) / lengths, -1.0f, 1.0f));
}

// Positive when b lies counter-clockwise from a, with y pointing up.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

void CurvedSliderUI::SetPoints(std::vector<Vector2> points) {
    m_points = std::move(points);
    _dirty = true;
}

// These lines show only while the single point list is empty, since PopulateMesh prefers that
// list.
void CurvedSliderUI::SetSegments(std::vector<std::vector<Vector2>> segments) {
    m_segments = std::move(segments);
    _dirty = true;
}

void CurvedSliderUI::SetLineThickness(float value) {
    lineThickness = value;
    _dirty = true;
}

void CurvedSliderUI::SetSliderValue(float value) {
    _sliderValue = std::clamp(value, 0.0f, 1.0f);
    _dirty = true;
}

LineMesh CurvedSliderUI::PopulateMesh(Vector2 rectSize, Vector2 pivot) {
    _dirty = false;
    // Absolute points are already in the rectangle's space (pivot at 0, 0); fractions count from the
    // rectangle's lower-left corner.
    const Vector2 size = relativeSize ? rectSize : Vector2::One();
    // For a 200 by 50 rectangle with its pivot in the centre the offset is (-100, -25), so the
    // fraction (1, 1) lands on (100, 25).
    const Vector2 offset = relativeSize ? Vector2{-pivot.x * size.x, -pivot.y * size.y} : Vector2::Zero();
    LineMesh mesh;
    if (!m_points.empty()) {
        AddLine(m_points, size, offset, mesh);
    } else {
        for (const std::vector<Vector2>& line : m_segments) {
            AddLine(line, size, offset, mesh);
        }
    }
    // An oversized mesh is emptied rather than cut short. The dirty flag is already down, so Draw
    // does not rebuild it, or log again, until something changes.
    if (mesh.VertexCount() > MaxVertices) {
        engine::core::Log::Error("Max Verticies size is 64000, current mesh verticies count is [" +
                                 std::to_string(mesh.VertexCount()) + "] - Cannot Draw");
        mesh.Clear();
    }
    return mesh;
}

void CurvedSliderUI::Draw(engine::render::RenderContext& context, const engine::ui::UIDrawState& state) {
    const engine::math::Rect rect = state.placement.rect;
    if (_dirty || !(rect == _meshRect)) {
        const Vector2 size{rect.width, rect.height};
        // The rectangle's origin is measured from the pivot: x = -50 at width 200 means a pivot of
        // 0.25. A rectangle without area takes the centre, which avoids dividing by zero.
        const Vector2 pivot = size.x != 0.0f && size.y != 0.0f ? Vector2{-rect.x / size.x, -rect.y / size.y}
                                                               : Vector2{0.5f, 0.5f};
        _mesh = PopulateMesh(size, pivot);
        _meshRect = rect;
    }
    const engine::math::Color drawColor = DrawColor(state.alpha);
    const float pixels = state.PixelsPerUnit();
    auto toScreen = [&state](Vector2 local) {
        const Vector2 canvas = state.placement.ToCanvas(local);
        // The screen's y counts downwards: at height 1080 and scale 2, a canvas y of 100 becomes
        // 1080 - 200 = 880.
        return Vector2{canvas.x * state.scaleFactor, state.screenHeight - canvas.y * state.scaleFactor};
    };
    // Each quad runs from the middle of its start edge (corners 0, 1) to the middle of its end edge
    // (2, 3); the bands overlap at the corners. A join quad starts and ends at its corner, so it becomes
    // a square there, turned along the bisector, which covers the outer wedge of the turn.
    for (const LineMesh::Quad& quad : _mesh.quads) {
        const Vector2 from = (quad[0].position + quad[1].position) * 0.5f;
        const Vector2 to = (quad[3].position + quad[2].position) * 0.5f;
        const float width = Vector2::Distance(quad[0].position, quad[1].position);
        // Written as a negation so that a NaN width is skipped as well as zero.
        if (!(width > 0.0f)) {
            continue;
        }
        // Any quad at most a twentieth as long as it is wide takes the square's path below, such
        // as 0.5 units at width 10.
        if (Vector2::Distance(from, to) > width * 0.05f) {
            DrawSegment(context, toScreen(from), toScreen(to), width * pixels, drawColor, state.clip);
            continue;
        }
        // Adds the across vectors of both edges, which gives the bisector at a join. At a full
        // reversal they cancel out and no square is drawn.
        const Vector2 normal = (quad[0].position - quad[1].position) + (quad[3].position - quad[2].position);
        if (normal.Magnitude() < 1e-6f) {
            continue;
        }
        const Vector2 along = Vector2{-normal.y, normal.x}.Normalized() * (width * 0.5f);
        DrawSegment(context, toScreen(from - along), toScreen(from + along), width * pixels, drawColor,
                    state.clip);
    }
}

std::vector<Vector2> CurvedSliderUI::Smooth(std::vector<Vector2> points) const {
    // The curve modes need at least four points and the catenary exactly two; with other counts
    // the points come back as they are, so three points in Basic mode stay a plain polyline.
    if (points.size() > 3 && BezierMode != BezierType::None && BezierMode != BezierType::Catenary) {
        BezierPath path;
        path.SetControlPoints(points);
        path.SegmentsPerCurve = bezierSegmentsPerCurve;
        switch (BezierMode) {
        case BezierType::Basic:
            return path.GetDrawingPointsBasic();
        case BezierType::Improved:
            return path.GetDrawingPointsImproved();
        default:
            return path.GetDrawingPointsQuick();
        }
    }
    if (points.size() == 2 && BezierMode == BezierType::Catenary) {
        CableCurve cable(points[0], points[1]);
        // In this mode the resolution is the cable's extra length, and the segment setting becomes
        // its number of pieces.
        cable.slack = resolution;
        cable.steps = bezierSegmentsPerCurve;
        return cable.Points();
    }
    return points;
}

void CurvedSliderUI::AddLine(std::vector<Vector2> points, Vector2 size, Vector2 offset,
                             LineMesh& mesh) const {
    points = Smooth(std::move(points));
    const float count = static_cast<float>(points.size());
    // The cut counts whole points after smoothing, so the line grows a segment at a time. With 5
    // points, value 0.5 gives v = 2.5 and draws the first two of four segments; value 1 gives 5
    // and draws all four. At v of 1 or less, which includes an empty list, nothing is drawn.
    const float v = _sliderValue * count;
    if (!(v > 1.0f)) {
        return;
    }
    auto place = [&](Vector2 p) { return Vector2{p.x * size.x + offset.x, p.y * size.y + offset.y}; };

    std::vector<Piece> pieces;
    // In list mode the points are separate pairs, 0-1, 2-3 and so on, each with its own caps and
    // no joins; an odd last point is left out.
    const size_t step = lineList ? 2 : 1;
    for (size_t i = 0; i + 1 < points.size() && static_cast<float>(i + 1) < v; i += step) {
        const Vector2 start = place(points[i]);
        const Vector2 end = place(points[i + 1]);
        if (lineCaps && (lineList || i == 0)) {
            pieces.push_back(MakeCap(start, end, SegmentType::Start));
        }
        pieces.push_back(MakeSegment(start, end, SegmentType::Middle));
        // The end cap belongs to the true end only: at a whole-numbered v the last drawn point is it.
        if (lineCaps && (lineList || v - 1.0f == static_cast<float>(i + 1))) {
            pieces.push_back(MakeCap(start, end, SegmentType::End));
        }
    }

    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!lineList && i + 1 < pieces.size()) {
            // Must come before the push: Join moves the end corners of this piece and the start
            // corners of the next. Each quad is therefore copied into the mesh once both of its
            // ends are settled.
            Join(pieces[i], pieces[i + 1], mesh);
        }
        mesh.quads.push_back(pieces[i].quad);
    }
}

CurvedSliderUI::Piece CurvedSliderUI::MakeSegment(Vector2 start, Vector2 end, SegmentType type) const {
    // Half the thickness to the left of travel. From (0, 0) to (10, 0) at thickness 4 it is (0,
    // 2), giving the corners (0, -2), (0, 2), (10, 2) and (10, -2).
    const Vector2 offset = Vector2{start.y - end.y, end.x - start.x}.Normalized() * (lineThickness / 2.0f);
    const std::array<Vector2, 4> corners = {start - offset, start + offset, end + offset, end - offset};
    const std::array<Vector2, 4>* uvs = &MiddleUvs;
    switch (type) {
    case SegmentType::Start:
        uvs = &StartUvs;
        break;
    case SegmentType::End:
        uvs = &EndUvs;
        break;
    case SegmentType::Full:
        uvs = &FullUvs;
        break;
    case SegmentType::Middle:
        break;
    }
    Piece piece{{}, type};
    for (size_t k = 0; k < 4; ++k) {
        piece.quad[k] = LineVertex{corners[k], (*uvs)[k]};
    }
    return piece;
}

CurvedSliderUI::Piece CurvedSliderUI::MakeCap(Vector2 start, Vector2 end, SegmentType type) const {
    // A cap reaches half the thickness beyond the line's end, in the direction of its own segment,
    // so Join finds the two in line and leaves them alone.
    const Vector2 reach = (end - start).Normalized() * (lineThickness / 2.0f);
    return type == SegmentType::Start ? MakeSegment(start - reach, start, SegmentType::Start)
                                      : MakeSegment(end, end + reach, SegmentType::End);
}

// Corners are numbered start-right, start-left, end-left, end-right (left of the direction of travel),
// so the corner between two pieces is current's 2 and 3 against next's 1 and 0.
void CurvedSliderUI::Join(Piece& current, Piece& next, LineMesh& mesh) const {
    // Both vectors lead away from the corner along the left edges, which is why going straight on
    // measures pi. The current piece's start may already have been moved by the join before it, so
    // its length here is the trimmed one.
    const Vector2 back = current.quad[1].position - current.quad[2].position;
    const Vector2 ahead = next.quad[2].position - next.quad[1].position;
    const float angle = AngleBetween(back, ahead);
    // Straight on (a cap and its segment, or collinear points): the edges already meet.
    if (angle > std::numbers::pi_v<float> - 1e-3f) {
        return;
    }
    // Negative: a left turn, whose inner side is the left edge.
    const float sign = Cross(back.Normalized(), ahead.Normalized()) < 0.0f ? -1.0f : 1.0f;
    // How far the edges' crossing lies from the corner points. At thickness 4 and a right angle it
    // is 4 / (2 * 1) = 2: going from (0, 0) to (10, 0) and on to (10, 10) is a left turn, the sign
    // is -1, and the crossings are (8, 2) on the left and (12, -2) on the right.
    const float miterDistance = lineThickness / (2.0f * std::tan(angle / 2.0f));
    const Vector2 along = back.Normalized() * (miterDistance * sign);
    const Vector2 miterLeft = current.quad[2].position - along;
    const Vector2 miterRight = current.quad[3].position + along;
    const bool shortEnough =
        miterDistance < back.Magnitude() / 2.0f && miterDistance < ahead.Magnitude() / 2.0f;

    // The distance grows without bound as the turn sharpens, so a miter also has to stay below
    // half of both edges. A corner that fails only the angle test can still be trimmed as a bevel.
    if (LineJoins == JoinType::Miter && shortEnough && angle > MIN_MITER_JOIN) {
        current.quad[2].position = miterLeft;
        current.quad[3].position = miterRight;
        next.quad[0].position = miterRight;
        next.quad[1].position = miterLeft;
        return;
    }
    // Bevel: the inner edges meet at their crossing, and a quad fills the outer wedge.
    if (shortEnough && angle > MIN_BEVEL_NICE_JOIN) {
        // Only the inner corner moves; the outer ones stay apart, and the gap between them is what
        // the quad covers.
        if (sign < 0.0f) {
            current.quad[2].position = miterLeft;
            next.quad[1].position = miterLeft;
        } else {
            current.quad[3].position = miterRight;
            next.quad[0].position = miterRight;
        }
    }
    // Added even when nothing was trimmed, and ahead of the current piece, which AddLine pushes
    // after this call. In the right-angle example its corners are (8, 2), (10, -2), (12, 0) and
    // (8, 2) again, a triangle over the wedge.
    mesh.quads.push_back({current.quad[2], current.quad[3], next.quad[0], next.quad[1]});
}
