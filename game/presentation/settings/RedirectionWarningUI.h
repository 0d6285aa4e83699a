#pragma once
// Asks before the game leaves for an outside page (a store, the developers' site).

#include "engine/core/Connection.h"
#include "engine/core/WeakRef.h"
#include "game/presentation/common/MenuWindow.h"

#include <string>

namespace engine::ui {
class Button;
}

class RedirectionWarningUI final : public MenuWindow {
public:
    engine::core::WeakRef<engine::ui::Button> closeButton;
    engine::core::WeakRef<engine::ui::Button> acceptButton;

    void Init(bool startOpenedValue = false) override;
    void SetURL(std::string url) { _url = std::move(url); }
    const std::string& URL() const { return _url; }
    // Opens the address with the system, then closes the warning.
    void OpenDevelopersWebiste();

private:
    std::string _url;
    engine::core::ConnectionList _buttons;
};
