/*
 * Slides the content by editing its anchoredPosition.x, while edges are compared in canvas units.
 * A drag step and a set position both call Measure first and stop if it fails, then meet in
 * MoveContentTo, which clamps, converts the shift and raises onValueChanged. OnBeginDrag sets the
 * flag that OnDrag checks, and OnEndDrag clears it.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

bool ScrollRect::Measure(Bounds& bounds) const {
    const RectTransform* moved = content.Get();
    if (moved == nullptr) {
        return false;
    }
    const RectTransform* view = viewport.Get();
    if (view == nullptr) {
        view = &RectTransform::Of(GetGameObject());
    }
    const math::Rect contentRect = moved->ComputePlacement().CanvasRect();
    const math::Rect viewRect = view->ComputePlacement().CanvasRect();
    const float parentScale = moved->ParentPlacement().scale.x;
    bounds = {contentRect.x, contentRect.width, viewRect.x, viewRect.width, parentScale};
    // MoveContentTo divides by this scale, so zero or a non-finite value counts as a failed
    // measurement.
    return parentScale != 0.0f && std::isfinite(parentScale);
}

float ScrollRect::HorizontalNormalizedPosition() const {
    Bounds bounds;
    if (!Measure(bounds)) {
        return 0.0f;
    }
    const float range = bounds.contentWidth - bounds.viewWidth;
    if (range <= 0.0f) {
        return 0.0f;
    }
    return std::clamp((bounds.viewMin - bounds.contentMin) / range, 0.0f, 1.0f);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    Bounds bounds;
    if (!Measure(bounds)) {
        return;
    }
    const float t = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    // With content 500 wide, a view 200 wide and its left edge at 0, t = 0.5 puts the content's
    // left edge at -150; reading back gives 150 / 300 = 0.5.
    MoveContentTo(bounds, bounds.viewMin - t * std::max(0.0f, bounds.contentWidth - bounds.viewWidth));
}

void ScrollRect::MoveContentTo(const Bounds& bounds, float contentMin) {
    const float range = std::max(0.0f, bounds.contentWidth - bounds.viewWidth);
    const float clamped = std::clamp(contentMin, bounds.viewMin - range, bounds.viewMin);
    const float shift = clamped - bounds.contentMin;
    if (shift == 0.0f) {
        return;
    }
    // Needs bounds from a successful Measure, which has established that the content exists.
    content.Get()->anchoredPosition.x += shift / bounds.parentScale;
    onValueChanged.Raise(HorizontalNormalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& /*data*/) {
    _dragging = horizontal;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || !IsActiveAndEnabled()) {
        return;
    }
    Bounds bounds;
    if (!Measure(bounds)) {
        return;
    }
    const Canvas* canvas = RectTransform::Of(GetGameObject()).GetCanvas();
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    // The delta is in screen pixels: 30 pixels at a canvas scale of 2 move the content 15 units.
    MoveContentTo(bounds, bounds.contentMin + data.delta.x / scale);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {
    _dragging = false;
}

} // namespace engine::ui
