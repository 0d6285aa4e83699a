#pragma once
// The privacy policy, as text in the game.

#include "engine/core/Connection.h"
#include "engine/core/WeakRef.h"
#include "game/presentation/common/MenuWindow.h"

namespace engine::ui {
class Button;
}

class PrivacyPolicyUI final : public MenuWindow {
public:
    engine::core::WeakRef<engine::ui::Button> closeButton;

    void Init(bool startOpenedValue = false) override;

private:
    engine::core::ScopedConnection _close;
};
