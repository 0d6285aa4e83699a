#pragma once
// Asks for a store rating: the question first, a thank-you once the player chose to rate. Continuing
// from the thank-you remembers that the game was rated; "not now" does not.

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "game/presentation/common/MenuWindow.h"

namespace engine::ui {
class Button;
}

class RateUsMenu final : public MenuWindow {
public:
    engine::core::Event<> RateClicked;
    engine::core::WeakRef<MenuWindow> rateMenu;
    engine::core::WeakRef<MenuWindow> thanksMenu;
    engine::core::WeakRef<engine::ui::Button> notNowButton;
    engine::core::WeakRef<engine::ui::Button> rateButton;
    engine::core::WeakRef<engine::ui::Button> continueButton;

    void Init(bool startOpenedValue = false) override;
    void OnRateClicked();
    void OnContinueClicked();

private:
    engine::core::ConnectionList _buttons;
};
