#pragma once
// The pause menu of a level. It steps aside for the settings and the shop with Hide and Show, which
// fade it without closing it, so the level stays paused underneath.

#include "engine/core/Connection.h"
#include "engine/core/WeakRef.h"
#include "game/presentation/common/MenuWindow.h"

namespace engine::ui {
class Button;
}

class PauseMenuUIController final : public MenuWindow {
public:
    engine::core::WeakRef<engine::ui::Button> closeButton;
    engine::core::WeakRef<engine::ui::Button> toMainMenuButton;
    engine::core::WeakRef<engine::ui::Button> restartButton;
    engine::core::WeakRef<engine::ui::Button> openSettingsButton;

    void Init(bool startOpenedValue = false) override;
    void Show();
    void Hide();
    // False between Hide and Show.
    bool Shown() const { return _shown; }

private:
    void FadeTo(bool shown);

    engine::core::ScopedConnection _close;
    bool _shown = true;
};
