/*
 * Drives a two-page popup: Init opens the question page and keeps the thank-you shut, choosing to
 * rate swaps the two, and "not now" or continuing closes the whole window.
 */
#include "game/presentation/settings/RateUsMenu.h"

#include "engine/ui/Button.h"
#include "game/progress/SaveManager.h"

void RateUsMenu::Init(bool startOpenedValue) {
    MenuWindow::Init(startOpenedValue);
    if (rateMenu) {
        rateMenu->Init(true);
    }
    if (thanksMenu) {
        thanksMenu->Init(false);
    }
    // Drops earlier subscriptions, so a repeated Init does not make one click act twice.
    _buttons.DisconnectAll();
    if (engine::ui::Button* button = notNowButton.Get()) {
        _buttons += button->onClick.Subscribe([this] { Close(); });
    }
    if (engine::ui::Button* button = rateButton.Get()) {
        _buttons += button->onClick.Subscribe([this] { OnRateClicked(); });
    }
    if (engine::ui::Button* button = continueButton.Get()) {
        _buttons += button->onClick.Subscribe([this] { OnContinueClicked(); });
    }
}

void RateUsMenu::OnRateClicked() {
    RateClicked.Raise();
    if (rateMenu) {
        rateMenu->Close();
    }
    if (thanksMenu) {
        thanksMenu->Open();
    }
}

void RateUsMenu::OnContinueClicked() {
    // Without a save manager the flag is skipped, but the window still closes.
    if (SaveManager* save = SaveManager::I()) {
        save->GetPreferences().SetRated(true);
    }
    Close();
}
