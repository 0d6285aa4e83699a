/*
 * Ties the tab's controls to the preferences in both directions. Init subscribes handlers that
 * write each change out, and Refresh reads the stored state back into the controls through Show,
 * which raises no change event, so a refresh never writes back. Full screen goes through the
 * window controller when there is one, and that controller's change event leads back to Refresh.
 */
#include "game/presentation/settings/ComfortUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/WindowModeController.h"
#include "game/presentation/common/SlideToggle.h"
#include "game/progress/Preferences.h"
#include "game/progress/SaveManager.h"

#include <cmath>
#include <cstdio>

namespace {
Preferences* Prefs() {
    return SaveManager::I() != nullptr ? &SaveManager::Preferences() : nullptr;
}

// Quietly, with the switch's picture following.
void Show(engine::ui::Toggle* toggle, bool value) {
    // A switch already at the value is left alone, its slide picture included.
    if (toggle == nullptr || toggle->IsOn() == value) {
        return;
    }
    toggle->SetIsOnWithoutNotify(value);
    if (auto* slide = toggle->GetGameObject().GetComponent<SlideToggle>()) {
        slide->SetEnabled(value);
    }
}
} // namespace

// Steps by index and wraps round: 1.15 gives 1.3, and 1.3 gives 1.0. The 0.01 tolerance absorbs
// float error, and a size that matches no entry, such as 1.2, restarts at 1.0.
float ComfortUI::NextTextScale(float current) {
    for (size_t i = 0; i < TextScales.size(); ++i) {
        if (std::fabs(TextScales[i] - current) < 0.01f) {
            return TextScales[(i + 1) % TextScales.size()];
        }
    }
    return TextScales[0];
}

void ComfortUI::Init(bool startOpenedValue) {
    MenuWindow::Init(startOpenedValue);
    // Without this a second Init would leave two handlers on the button, and one click would step
    // the text size twice.
    _connections.DisconnectAll();
    if (engine::ui::Toggle* toggle = fullscreenToggle.Get()) {
        _connections += toggle->onValueChanged.Subscribe([](bool value) {
            if (WindowModeController* window = WindowModeController::I()) {
                window->SetFullscreen(value);
            } else if (Preferences* prefs = Prefs()) {
                prefs->SetFullscreen(value);
            }
        });
    }
    if (engine::ui::Toggle* toggle = reducedMotionToggle.Get()) {
        _connections += toggle->onValueChanged.Subscribe([](bool value) {
            if (Preferences* prefs = Prefs()) {
                prefs->SetReducedMotion(value);
            }
        });
    }
    if (engine::ui::Toggle* toggle = shapeCuesToggle.Get()) {
        _connections += toggle->onValueChanged.Subscribe([](bool value) {
            if (Preferences* prefs = Prefs()) {
                prefs->SetShapeCues(value);
            }
        });
    }
    if (engine::ui::Button* button = textSizeButton.Get()) {
        _connections += button->onClick.Subscribe([this] {
            if (Preferences* prefs = Prefs()) {
                prefs->SetTextScale(NextTextScale(prefs->textScale));
            }
            Refresh();
        });
    }
    if (WindowModeController* window = WindowModeController::I()) {
        _connections += window->FullscreenChanged.Subscribe([this](bool) { Refresh(); });
    }
    Refresh();
}

void ComfortUI::Refresh() {
    const Preferences* prefs = Prefs();
    const Preferences defaults;
    // With no save manager the tab shows default preferences instead of failing.
    const Preferences& shown = prefs != nullptr ? *prefs : defaults;
    const WindowModeController* window = WindowModeController::I();
    Show(fullscreenToggle.Get(), window != nullptr ? window->Fullscreen() : shown.fullscreen);
    Show(reducedMotionToggle.Get(), shown.reducedMotion);
    Show(shapeCuesToggle.Get(), shown.shapeCues);
    if (engine::ui::Text* text = textSizeText.Get()) {
        char percent[16];
        // Rounding keeps a product that lands just under 115 from being cut to 114.
        std::snprintf(percent, sizeof percent, "%d %%",
                      static_cast<int>(std::lround(shown.textScale * 100.0f)));
        text->text = percent;
    }
}

void ComfortUI::SetOpenedInternal(bool value, bool instantly, bool callbacks) {
    MenuWindow::SetOpenedInternal(value, instantly, callbacks);
    // Values may have changed while the tab was closed, so they are read again on opening.
    if (value) {
        Refresh();
    }
}

void ComfortUI::OnDestroy() {
    _connections.DisconnectAll();
}
