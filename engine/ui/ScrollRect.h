#pragma once
// A horizontal scroll view: dragging moves `content` sideways inside the viewport (the scroll view's
// own rectangle unless one is set), clamped so that the content always covers the viewport. The
// normalised position is 0 with the content's left edge at the viewport's, 1 with its right edge at the
// viewport's. Content narrower than the viewport stays at its left edge. Add a RectMask2D on the
// viewport to cut off what lies outside it.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class ScrollRect final : public core::Component, public IDragHandler {
public:
    core::WeakRef<RectTransform> content;
    core::WeakRef<RectTransform> viewport;
    bool horizontal = true;
    // Raised with the new normalised position whenever the content moves.
    core::Event<float> onValueChanged;

    float HorizontalNormalizedPosition() const;
    // Clamped to 0..1.
    void SetHorizontalNormalizedPosition(float value);
    bool IsDragging() const { return _dragging; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    struct Bounds {
        float contentMin = 0.0f;
        float contentWidth = 0.0f;
        float viewMin = 0.0f;
        float viewWidth = 0.0f;
        float parentScale = 1.0f; // canvas units per unit of the content's parent space
    };

    bool Measure(Bounds& bounds) const;
    // Moves the content so that its left edge lies at `contentMin` (canvas units), clamped.
    void MoveContentTo(const Bounds& bounds, float contentMin);

    bool _dragging = false;
};

} // namespace engine::ui
