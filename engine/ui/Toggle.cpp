/*
 * Keeps a switch's state and its mark's enabled state in step; clicks and changes from code both
 * end in SetIsOnWithoutNotify.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::SetIsOn(bool value) {
    if (value == _isOn) {
        return;
    }
    SetIsOnWithoutNotify(value);
    onValueChanged.Raise(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (IsInteractable()) {
        SetIsOn(!_isOn);
    }
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    // Also picks up a graphic assigned after the last change.
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic.Get()) {
        mark->SetEnabled(_isOn);
    }
}

} // namespace engine::ui
