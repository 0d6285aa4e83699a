#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && _groups.Resolve(GetGameObject()).interactable;
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    if (IsInteractable()) {
        _pressed = true;
        RefreshTint();
        PointerPressed.Raise();
    }
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    const bool wasPressed = _pressed;
    _pressed = false;
    RefreshTint();
    if (wasPressed) {
        PointerReleased.Raise();
    }
}

// Groups above may change at any time (a window fading out), so the tint follows once a frame.
void Selectable::LateUpdate() {
    RefreshTint();
}

// A group switched while its object was out of play changed nothing the kept chain heard of.
void Selectable::OnEnable() {
    _groups.Forget();
}

void Selectable::OnDisable() {
    _groups.Forget();
    _pressed = false;
    RefreshTint();
}

void Selectable::RefreshTint() {
    // Asked once: each ask of a kept reference reads its life token, a miss per control per frame.
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr) {
        targetGraphic = GetComponent<Graphic>(); // the image may be added after the control
        graphic = targetGraphic.Get();
        if (graphic == nullptr) {
            return;
        }
    }
    if (!IsInteractable()) {
        graphic->SetTint(colors.disabledColor);
    } else {
        graphic->SetTint(_pressed ? colors.pressedColor : colors.normalColor);
    }
}

} // namespace engine::ui
