/*
 * Holds an outside address until the player accepts, then hands it to the platform's page opener;
 * the close button only shuts the window.
 */
#include "game/presentation/settings/RedirectionWarningUI.h"

#include "engine/platform/ExternalPages.h"
#include "engine/ui/Button.h"

void RedirectionWarningUI::Init(bool startOpenedValue) {
    MenuWindow::Init(startOpenedValue);
    // Keeps a repeated Init from subscribing the buttons twice.
    _buttons.DisconnectAll();
    if (engine::ui::Button* close = closeButton.Get()) {
        _buttons += close->onClick.Subscribe([this] { Close(); });
    }
    if (engine::ui::Button* accept = acceptButton.Get()) {
        _buttons += accept->onClick.Subscribe([this] { OpenDevelopersWebiste(); });
    }
}

void RedirectionWarningUI::OpenDevelopersWebiste() {
    engine::platform::ExternalPages::Current().Open(_url);
    Close();
}
