/*
 * Closes the window from its button; a repeated Init replaces the connection instead of adding
 * another.
 */
#include "game/presentation/settings/PrivacyPolicyUI.h"

#include "engine/ui/Button.h"

void PrivacyPolicyUI::Init(bool startOpenedValue) {
    MenuWindow::Init(startOpenedValue);
    if (engine::ui::Button* close = closeButton.Get()) {
        _close = close->onClick.Subscribe([this] { Close(); });
    }
}
