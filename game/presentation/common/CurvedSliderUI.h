#pragma once
// A thick line through points, of which only the first SliderValue fraction is drawn: the world map's
// progress paths. Corners get miter or bevel joins, the ends optional caps, and more than three points
// can be smoothed into Bézier curves, or two points hung as a cable.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "game/presentation/common/LineMesh.h"

#include <numbers>
#include <span>
#include <vector>

class CurvedSliderUI final : public engine::ui::Graphic {
public:
    enum class SegmentType { Start = 0, Middle = 1, End = 2, Full = 3 };
    enum class JoinType { Bevel = 0, Miter = 1 };
    enum class BezierType { None = 0, Quick = 1, Basic = 2, Improved = 3, Catenary = 4 };

    // Sharper corners than these (the angle between the two segments) would spike: they fall back to
    // a plain bevel, or a bevel that leaves the inner edges apart.
    static constexpr float MIN_MITER_JOIN = 15.0f * std::numbers::pi_v<float> / 180.0f;
    static constexpr float MIN_BEVEL_NICE_JOIN = 30.0f * std::numbers::pi_v<float> / 180.0f;
    // The line texture is three columns: the start cap, the middle (stretched) and the end cap.
    static constexpr engine::math::Vector2 UvTopLeft{0.0f, 0.0f};
    static constexpr engine::math::Vector2 UvBottomLeft{0.0f, 1.0f};
    static constexpr engine::math::Vector2 UvTopCenterLeft{0.5f, 0.0f};
    static constexpr engine::math::Vector2 UvTopCenterRight{0.5f, 0.0f};
    static constexpr engine::math::Vector2 UvBottomCenterLeft{0.5f, 1.0f};
    static constexpr engine::math::Vector2 UvBottomCenterRight{0.5f, 1.0f};
    static constexpr engine::math::Vector2 UvTopRight{1.0f, 0.0f};
    static constexpr engine::math::Vector2 UvBottomRight{1.0f, 1.0f};
    static constexpr std::size_t MaxVertices = 64000;

    CurvedSliderUI() { raycastTarget = false; } // a progress path lets taps through to what it crosses

    bool relativeSize = false; // points are fractions of the rectangle's width and height
    bool lineList = false;     // points are taken in pairs, each pair a separate segment
    bool lineCaps = false;
    int bezierSegmentsPerCurve = 10;
    JoinType LineJoins = JoinType::Bevel;
    BezierType BezierMode = BezierType::None;
    float resolution = 0.0f; // the cable's slack in units, for BezierType::Catenary

    const std::vector<engine::math::Vector2>& Points() const { return m_points; }
    void SetPoints(std::vector<engine::math::Vector2> points);
    // Separate lines, drawn when there are no Points.
    const std::vector<std::vector<engine::math::Vector2>>& Segments() const { return m_segments; }
    void SetSegments(std::vector<std::vector<engine::math::Vector2>> segments);
    float LineThickness() const { return lineThickness; }
    void SetLineThickness(float value);
    float SliderValue() const { return _sliderValue; }
    // Clamped to 0..1.
    void SetSliderValue(float value);

    // True from any change that alters the drawing until the mesh is built again.
    bool IsDirty() const { return _dirty; }
    // The line in the rectangle's own space for a rectangle of `rectSize` with its pivot at `pivot`
    // (fractions of the size). Logs and returns an empty mesh past MaxVertices.
    LineMesh PopulateMesh(engine::math::Vector2 rectSize, engine::math::Vector2 pivot);

    // Rebuilds the mesh when something changed and draws its quads as bands of the line's width.
    void Draw(engine::render::RenderContext& context, const engine::ui::UIDrawState& state) override;

private:
    // The drawn part of one line of points, in drawing order, before joins are made.
    struct Piece {
        LineMesh::Quad quad;
        SegmentType type;
    };

    void AddLine(std::vector<engine::math::Vector2> points, engine::math::Vector2 size,
                 engine::math::Vector2 offset, LineMesh& mesh) const;
    std::vector<engine::math::Vector2> Smooth(std::vector<engine::math::Vector2> points) const;
    Piece MakeSegment(engine::math::Vector2 start, engine::math::Vector2 end, SegmentType type) const;
    Piece MakeCap(engine::math::Vector2 start, engine::math::Vector2 end, SegmentType type) const;
    void Join(Piece& current, Piece& next, LineMesh& mesh) const;

    std::vector<engine::math::Vector2> m_points;
    std::vector<std::vector<engine::math::Vector2>> m_segments;
    float lineThickness = 2.0f;
    float _sliderValue = 0.0f;
    bool _dirty = true;
    LineMesh _mesh;
    engine::math::Rect _meshRect;
};
