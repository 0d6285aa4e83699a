#pragma once
// The screen after the pig dies, saying what got it: back to the menu, restart, or revive once more.
// The in-game interface manager wires the buttons.

#include "engine/core/WeakRef.h"
#include "game/characters/bombs/DeathSource.h"
#include "game/presentation/common/MenuWindow.h"

#include <string>

class Localizable;

namespace engine::ui {
class Button;
}

class DeathScreenUIController final : public MenuWindow {
public:
    engine::core::WeakRef<engine::ui::Button> toMainMenuButton;
    engine::core::WeakRef<engine::ui::Button> restartButton;
    engine::core::WeakRef<engine::ui::Button> reviveButton;
    // The title and the line under it, which name what ended the run.
    engine::core::WeakRef<Localizable> title;
    engine::core::WeakRef<Localizable> body;

    // "str_death_title_farmer", "str_death_text_bomb", ...: caught, bitten or blown up by one's own bomb.
    static std::string TitleKey(DeathSource source);
    static std::string TextKey(DeathSource source);
    void ShowCause(DeathSource source);
};
