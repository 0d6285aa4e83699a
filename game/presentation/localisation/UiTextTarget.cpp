/*
 * Hands the string to the object's text component, which is looked up on each call.
 */
#include "game/presentation/localisation/UiTextTarget.h"

#include "engine/ui/Text.h"

void UiTextTarget::SetText(std::string text) {
    if (auto* label = GetComponent<engine::ui::Text>()) {
        label->text = std::move(text);
    }
}
