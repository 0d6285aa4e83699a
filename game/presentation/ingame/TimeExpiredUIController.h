#pragma once
// The screen after the level's time runs out: restart, buy extra time, or back to the menu. The in-game
// interface manager wires the buttons.

#include "engine/core/WeakRef.h"
#include "game/presentation/common/MenuWindow.h"

namespace engine::ui {
class Button;
}

class TimeExpiredUIController final : public MenuWindow {
public:
    engine::core::WeakRef<engine::ui::Button> restartButton;
    engine::core::WeakRef<engine::ui::Button> restoreTimeButton;
    engine::core::WeakRef<engine::ui::Button> toMainMenuButton;
};
