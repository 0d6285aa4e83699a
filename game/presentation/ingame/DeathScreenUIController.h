#pragma once
// The screen after the pig dies: back to the menu, restart, or revive once more. The in-game interface
// manager wires the buttons.

#include "engine/core/WeakRef.h"
#include "game/presentation/common/MenuWindow.h"

namespace engine::ui {
class Button;
}

class DeathScreenUIController final : public MenuWindow {
public:
    engine::core::WeakRef<engine::ui::Button> toMainMenuButton;
    engine::core::WeakRef<engine::ui::Button> restartButton;
    engine::core::WeakRef<engine::ui::Button> reviveButton;
};
