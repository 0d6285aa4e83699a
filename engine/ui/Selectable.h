#pragma once
// Base of the controls (button, toggle, slider): whether it takes input, and the tint it gives its
// target graphic while pressed or disabled. It takes input when `interactable` is set, it is active and
// enabled, and every canvas group above it is interactable.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

struct ColorBlock {
    math::Color normalColor = math::Color::White();
    math::Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    math::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public core::Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    // A press and its release on the element while it is interactable (interface sounds listen).
    core::Event<> PointerPressed;
    core::Event<> PointerReleased;
    core::WeakRef<Graphic> targetGraphic; // null: the graphic on the same object
    ColorBlock colors;

    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    // The tint for the current state, given to the target graphic now.
    void RefreshTint();

private:
    bool _pressed = false;
    mutable CanvasGroup::Chain _groups;
};

} // namespace engine::ui
