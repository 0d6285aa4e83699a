/*
 * Turns a pointer click into onClick, dropping it when IsInteractable() is false.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& /*data*/) {
    if (IsInteractable()) {
        onClick.Raise();
    }
}

} // namespace engine::ui
