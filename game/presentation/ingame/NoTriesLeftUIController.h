#pragma once
// Shown when a level cannot start or restart for want of a try: back to the menu, or into the shop.
// Opened from another screen, it remembers that screen so the way back leads there.

#include "engine/core/WeakRef.h"
#include "game/presentation/common/MenuWindow.h"

namespace engine::ui {
class Button;
}

class NoTriesLeftUIController final : public MenuWindow {
public:
    engine::core::WeakRef<engine::ui::Button> toMainMenuButton;
    engine::core::WeakRef<engine::ui::Button> restoreTryButton;
    engine::core::WeakRef<MenuWindow> menuToReturn;

    bool FromMenu() const { return static_cast<bool>(menuToReturn); }

    // Remembers `returnTo` (none included) and closes it when given. Closing this window keeps it: the
    // shop detour still needs it afterwards.
    void Open(MenuWindow* returnTo);
    using MenuWindow::Open;
};
