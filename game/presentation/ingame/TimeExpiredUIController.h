#pragma once
// The screen after the level's time runs out, saying whether the exit had opened: restart, buy extra
// time, or back to the menu. The in-game
// interface manager wires the buttons.

#include "engine/core/WeakRef.h"
#include "game/presentation/common/MenuWindow.h"

class Localizable;

namespace engine::ui {
class Button;
}

class TimeExpiredUIController final : public MenuWindow {
public:
    engine::core::WeakRef<engine::ui::Button> restartButton;
    engine::core::WeakRef<engine::ui::Button> restoreTimeButton;
    engine::core::WeakRef<engine::ui::Button> toMainMenuButton;
    // The line under the title, which says how far the pig had got.
    engine::core::WeakRef<Localizable> body;

    static constexpr const char* ExitOpenKey = "str_time_expired_text_exit_open";
    static constexpr const char* ExitClosedKey = "str_time_expired_text_exit_closed";
    // Whether the pig had the key, so that the exit stood open when the time ran out.
    void ShowCause(bool exitOpen);
};
