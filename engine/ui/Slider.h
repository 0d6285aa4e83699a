#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider's rectangle, left
// (min) to right (max). The fill rectangle's right anchor and the handle's anchors follow the value.
// onValueChanged is raised when the value changes, by hand or by code.

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Slider final : public Selectable, public IDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    core::Event<float> onValueChanged;
    core::WeakRef<RectTransform> fillRect;
    core::WeakRef<RectTransform> handleRect;

    float Value() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0..1 between the two ends.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void LateUpdate() override;

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void FollowPointer(const PointerEventData& data);
    void UpdateVisuals();

    float _value = 0.0f;
};

} // namespace engine::ui
