#pragma once
// A rectangle of the interface. Anchors place its corners at fractions of the parent's rectangle
// (min = lower-left, max = upper-right); sizeDelta is what it adds to the anchors' span; the pivot
// (a fraction of itself) sits anchoredPosition away from the point the anchors give it. The parent is
// the nearest ancestor with a RectTransform, else the Canvas above. The object's Transform adds its
// scale (x, y) about the pivot; its position and rotation play no part in the interface.
//
// Canvas units: (0, 0) is the canvas's lower-left corner and y grows upwards, as anchors do.

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <array>

namespace engine::ui {

class Canvas;

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform final : public core::Component {
public:
    math::Vector2 anchorMin{0.5f, 0.5f};
    math::Vector2 anchorMax{0.5f, 0.5f};
    math::Vector2 pivot{0.5f, 0.5f};
    math::Vector2 anchoredPosition;
    math::Vector2 sizeDelta{100.0f, 100.0f};

    // A rectangle as it ends up: `rect` in its own space (the pivot at 0, 0) and how that space maps
    // to canvas units: canvas = origin + scale * local.
    struct Placement {
        math::Rect rect;
        math::Vector2 origin;
        math::Vector2 scale{1.0f, 1.0f};

        math::Rect CanvasRect() const;
        math::Vector2 ToCanvas(math::Vector2 local) const;
        math::Vector2 ToLocal(math::Vector2 canvas) const;
        bool operator==(const Placement&) const = default;
    };

    // The object's rectangle, added when it has none (widgets call this, so any object can hold one).
    static RectTransform& Of(core::GameObject& object);

    // Both anchors at once; anchors apart stretch the rectangle with its parent.
    void SetAnchors(math::Vector2 min, math::Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    // Fills the parent, each edge `inset` inside it (x for the sides, y for top and bottom).
    void StretchToParent(math::Vector2 inset = {}) {
        SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        anchoredPosition = {};
        sizeDelta = {-2.0f * inset.x, -2.0f * inset.y};
    }

    // The lower-left and upper-right edges' offsets from their anchors.
    math::Vector2 OffsetMin() const;
    void SetOffsetMin(math::Vector2 value);
    math::Vector2 OffsetMax() const;
    void SetOffsetMax(math::Vector2 value);

    // In the rectangle's own space: x, y is the lower-left corner relative to the pivot.
    math::Rect Rect() const { return ComputePlacement().rect; }
    math::Vector2 Size() const;
    // Sets the width or height as it is now, whatever the parent's size, by changing sizeDelta.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Corners in canvas units and in screen pixels (origin top-left, y down, as the render device
    // counts): lower-left, upper-left, upper-right, lower-right of the rectangle.
    std::array<math::Vector2, 4> WorldCorners() const;
    std::array<math::Vector2, 4> ScreenCorners() const;
    bool ContainsScreenPoint(math::Vector2 screenPoint) const;
    // A screen point in the rectangle's own space.
    math::Vector2 ScreenToLocal(math::Vector2 screenPoint) const;

    Placement ComputePlacement() const;
    // This rectangle inside a parent placed at `parent`; the walks that place a whole tree use it.
    Placement PlaceIn(const Placement& parent) const;
    // The parent's placement: the nearest ancestor rectangle, the canvas, or an empty rect at 0, 0.
    Placement ParentPlacement() const;

    // The nearest ancestor rectangle, if any.
    RectTransform* ParentRect() const;
    // The canvas on this object or the nearest above it.
    Canvas* GetCanvas() const;
};

} // namespace engine::ui
