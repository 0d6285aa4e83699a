#pragma once
// The shop window, in the menu and in every level. It can be opened from another window (the
// no-tries-left window); the scene's handlers then decide what reopens when it closes, so the shop
// only remembers where it came from.

#include "engine/core/Connection.h"
#include "engine/core/WeakRef.h"
#include "game/presentation/common/MenuWindow.h"

#include <vector>

namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui
class TabContainer;

class ShopMenuUIController final : public MenuWindow {
public:
    engine::core::WeakRef<engine::ui::Image> background;
    engine::core::WeakRef<engine::ui::Button> closeButton;
    // Hidden together with the top bar.
    std::vector<engine::core::WeakRef<MenuWindow>> hidableObjects;
    engine::core::WeakRef<TabContainer> tabContainer;
    engine::core::WeakRef<MenuWindow> menuToReturn;

    bool FromMenu() const { return static_cast<bool>(menuToReturn); }

    using MenuWindow::Init;
    // `topBar` is the scene's top bar, hidden and shown with the common interface.
    void Init(MenuWindow* topBar);
    void Open() { OpenWithReturn(nullptr); }
    // Closes `returnTo` first, with its events, and remembers it until the next opening.
    void OpenWithReturn(MenuWindow* returnTo);
    void HideCommonUI() { SetCommonUIVisible(false); }
    void ShowCommonUI() { SetCommonUIVisible(true); }
    void SetCommonUIVisible(bool value);

    MenuWindow* TopUI() const { return _topUI.Get(); }

private:
    engine::core::WeakRef<MenuWindow> _topUI;
    engine::core::ScopedConnection _close;
};
