/*
 * Turns anchors, pivot and scale into a placement in canvas units, and maps points between a
 * rectangle's own space, the canvas and the screen. ComputePlacement asks ParentPlacement, which
 * asks the nearest ancestor's ComputePlacement, until a canvas supplies the root or the ancestors
 * run out. Nothing is cached here, so a changed anchor shows in the next query and the cost grows
 * with depth.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine::ui {
namespace {

float Along(math::Vector2 v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

math::Vector2 Times(math::Vector2 a, math::Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

// A zero scale has no inverse; returning 0 keeps infinities and NaN out of the local point.
float Divide(float value, float by) {
    return by != 0.0f ? value / by : 0.0f;
}

} // namespace

math::Rect RectTransform::Placement::CanvasRect() const {
    const math::Vector2 a = ToCanvas({rect.x, rect.y});
    const math::Vector2 b = ToCanvas({rect.XMax(), rect.YMax()});
    // A negative scale mirrors the rectangle; the canvas rect stays a plain one.
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.x, b.x) - x, std::max(a.y, b.y) - y};
}

math::Vector2 RectTransform::Placement::ToCanvas(math::Vector2 local) const {
    return origin + Times(scale, local);
}

math::Vector2 RectTransform::Placement::ToLocal(math::Vector2 canvas) const {
    const math::Vector2 offset = canvas - origin;
    return {Divide(offset.x, scale.x), Divide(offset.y, scale.y)};
}

RectTransform& RectTransform::Of(core::GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    return object.AddComponent<RectTransform>();
}

math::Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition - Times(sizeDelta, pivot);
}

void RectTransform::SetOffsetMin(math::Vector2 value) {
    // Only the lower-left edge may move, so the size shrinks by the offset and the position takes
    // up 1 - pivot of it. With pivot 0.5, size 100 and position 0, raising the minimum from -50 to
    // -30 gives size 80 and position 10, and the maximum stays at 50.
    const math::Vector2 offset = value - OffsetMin();
    sizeDelta -= offset;
    anchoredPosition += Times(offset, math::Vector2::One() - pivot);
}

math::Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition + Times(sizeDelta, math::Vector2::One() - pivot);
}

void RectTransform::SetOffsetMax(math::Vector2 value) {
    const math::Vector2 offset = value - OffsetMax();
    sizeDelta += offset;
    anchoredPosition += Times(offset, pivot);
}

math::Vector2 RectTransform::Size() const {
    const math::Rect rect = Rect();
    return {rect.width, rect.height};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const math::Rect parent = ParentPlacement().rect;
    const math::Vector2 parentSize{parent.width, parent.height};
    // The anchors already supply this much of the size. In a parent 400 wide, anchors at 0.25 and
    // 0.75 span 200, so asking for 150 stores a sizeDelta.x of -50.
    const float span = Along(parentSize, axis) * Along(anchorMax - anchorMin, axis);
    if (axis == Axis::Horizontal) {
        sizeDelta.x = size - span;
    } else {
        sizeDelta.y = size - span;
    }
}

std::array<math::Vector2, 4> RectTransform::WorldCorners() const {
    const Placement placement = ComputePlacement();
    const math::Rect& r = placement.rect;
    return {placement.ToCanvas({r.x, r.y}), placement.ToCanvas({r.x, r.YMax()}),
            placement.ToCanvas({r.XMax(), r.YMax()}), placement.ToCanvas({r.XMax(), r.y})};
}

std::array<math::Vector2, 4> RectTransform::ScreenCorners() const {
    std::array<math::Vector2, 4> corners = WorldCorners();
    if (const Canvas* canvas = GetCanvas()) {
        for (auto& corner : corners) {
            corner = canvas->CanvasToScreen(corner);
        }
    }
    return corners;
}

bool RectTransform::ContainsScreenPoint(math::Vector2 screenPoint) const {
    return Rect().Contains(ScreenToLocal(screenPoint));
}

math::Vector2 RectTransform::ScreenToLocal(math::Vector2 screenPoint) const {
    const Canvas* canvas = GetCanvas();
    const math::Vector2 canvasPoint = canvas != nullptr ? canvas->ScreenToCanvas(screenPoint) : screenPoint;
    return ComputePlacement().ToLocal(canvasPoint);
}

RectTransform::Placement RectTransform::ComputePlacement() const {
    // A canvas on the same object overrides this rectangle's own anchors and size, and ends the
    // recursion up the tree.
    if (const auto* canvas = GetGameObject().GetComponent<Canvas>()) {
        return canvas->RootPlacement();
    }
    return PlaceIn(ParentPlacement());
}

RectTransform::Placement RectTransform::PlaceIn(const Placement& parent) const {
    const math::Rect& p = parent.rect;
    const math::Vector2 low{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    const math::Vector2 high{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    const math::Vector2 span = high - low;
    const math::Vector2 size = span + sizeDelta;
    // The anchor point lies at the pivot's fraction of the anchors' span. In a parent running from
    // -200 to 200, with anchors 0 and 1, pivot 0.5 and sizeDelta.x -20, the size is 380, the pivot
    // lands at 0 and the rect runs from -190 to 190.
    const math::Vector2 pivotInParent = low + Times(span, pivot) + anchoredPosition;
    const math::Vector3 localScale = GetTransform().LocalScale();

    Placement placement;
    placement.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    placement.scale = Times(parent.scale, {localScale.x, localScale.y});
    // Mapped with the parent's scale alone: the object's own scale acts on points measured from
    // the pivot, so it must not shift the pivot itself.
    placement.origin = parent.ToCanvas(pivotInParent);
    return placement;
}

RectTransform::Placement RectTransform::ParentPlacement() const {
    for (const core::GameObject* object = GetGameObject().Parent(); object != nullptr;
         object = object->Parent()) {
        // Asked before the canvas, yet an object with both still yields the canvas's root
        // placement, because ComputePlacement looks for one first. Objects with neither are passed
        // over.
        if (const auto* rect = object->GetComponent<RectTransform>()) {
            return rect->ComputePlacement();
        }
        if (const auto* canvas = object->GetComponent<Canvas>()) {
            return canvas->RootPlacement();
        }
    }
    return {};
}

RectTransform* RectTransform::ParentRect() const {
    for (const core::GameObject* object = GetGameObject().Parent(); object != nullptr;
         object = object->Parent()) {
        if (auto* rect = object->GetComponent<RectTransform>()) {
            return rect;
        }
        // The search ends where ParentPlacement's does, so a rectangle above the canvas, which has
        // no part in placing this one, is not returned.
        if (object->GetComponent<Canvas>() != nullptr) {
            return nullptr;
        }
    }
    return nullptr;
}

Canvas* RectTransform::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>();
}

} // namespace engine::ui
