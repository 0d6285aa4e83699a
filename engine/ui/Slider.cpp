/*
 * Keeps one number, _value, and sends each change through Set, which clamps, refreshes the visuals
 * and then notifies. Pointer positions become a fraction of the rectangle's width and enter by
 * SetNormalizedValue. Reads clamp again and LateUpdate repeats the visuals, so limits altered
 * between calls take effect without a setter.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float Slider::Clamp(float value) const {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    if (std::isnan(value)) {
        value = low;
    }
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

float Slider::Value() const {
    return Clamp(_value);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) {
        return 0.0f;
    }
    // The ends may be reversed: with minValue 10, maxValue 0 and value 7.5 this is -2.5 / -10 =
    // 0.25.
    return std::clamp((Value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(std::isnan(value) ? 0.0f : value, 0.0f, 1.0f));
}

void Slider::Set(float value, bool notify) {
    const float previous = Value();
    _value = Clamp(value);
    UpdateVisuals();
    // Raised last, so a listener finds the new value and anchors in place. Both sides are clamped,
    // so pushing past an end already reached raises nothing.
    if (notify && _value != previous) {
        onValueChanged.Raise(_value);
    }
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    FollowPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    FollowPointer(data);
}

void Slider::FollowPointer(const PointerEventData& data) {
    if (!IsInteractable()) {
        return;
    }
    const RectTransform& rect = RectTransform::Of(GetGameObject());
    const math::Rect area = rect.Rect();
    if (area.width <= 0.0f) {
        return;
    }
    const math::Vector2 local = rect.ScreenToLocal(data.position);
    // The local point is relative to the pivot, so the left edge is subtracted: width 200 and
    // pivot 0.5 put it at -100, and a press at 50 gives 0.75.
    SetNormalizedValue((local.x - area.x) / area.width);
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin.x = t;
        handle->anchorMax.x = t;
    }
}

} // namespace engine::ui
