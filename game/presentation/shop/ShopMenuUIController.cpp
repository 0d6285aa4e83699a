/*
 * Runs the shop window: Init prepares its parts, OpenWithReturn swaps it in for another menu, and
 * SetCommonUIVisible shows or hides the top bar, hidable objects and selected tab's content
 * together.
 */
#include "game/presentation/shop/ShopMenuUIController.h"

#include "engine/ui/Button.h"
#include "game/presentation/common/TabContainer.h"

void ShopMenuUIController::Init(MenuWindow* topBar) {
    MenuWindow::Init(false);
    _topUI = topBar;
    for (const auto& window : hidableObjects) {
        if (MenuWindow* hidable = window.Get()) {
            hidable->Init(true);
        }
    }
    if (TabContainer* tabs = tabContainer.Get()) {
        tabs->Init(0);
    }
    // Dropped outside the check, so a repeated Init leaves no old handler even if the close button
    // is gone.
    _close.Disconnect();
    if (engine::ui::Button* button = closeButton.Get()) {
        _close = button->onClick.Subscribe([this] { Close(); });
    }
}

void ShopMenuUIController::OpenWithReturn(MenuWindow* returnTo) {
    // Null is accepted: it clears the remembered menu and closes nothing.
    menuToReturn = returnTo;
    if (returnTo != nullptr) {
        returnTo->Close();
    }
    MenuWindow::Open();
}

void ShopMenuUIController::SetCommonUIVisible(bool value) {
    if (MenuWindow* top = _topUI.Get()) {
        top->SetOpened(value);
    }
    for (const auto& window : hidableObjects) {
        if (MenuWindow* hidable = window.Get()) {
            hidable->SetOpened(value);
        }
    }
    TabContainer* tabs = tabContainer.Get();
    // Without a tab container the index is -1, so the range test below also guards the use of
    // `tabs`.
    const int selected = tabs != nullptr ? tabs->SelectedTabIndex() : -1;
    if (selected >= 0 && static_cast<size_t>(selected) < tabs->tabs.size()) {
        if (Tab* tab = tabs->tabs[static_cast<size_t>(selected)].Get(); tab != nullptr && tab->content) {
            tab->content->SetOpened(value);
        }
    }
}
