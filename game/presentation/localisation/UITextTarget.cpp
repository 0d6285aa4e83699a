/*
 * Moves the given string into the object's text component, looked up again on each call.
 */
#include "game/presentation/localisation/UITextTarget.h"

#include "engine/ui/Text.h"

void UITextTarget::SetText(std::string text) {
    if (auto* label = GetComponent<engine::ui::Text>()) {
        label->text = std::move(text);
    }
}
