/*
 * Shows the bound key or pad button of each row and lets the player replace it. A click starts a
 * capture, which suspends keyboard navigation; Update then polls the input each frame until it
 * gets a key, a cancel or a reason to stop. A new binding is tried on a copy of the controls and
 * stored only if it is not refused. Each way out of a capture goes through EndCapture, which gives
 * navigation back and redraws the rows.
 */
#include "game/presentation/settings/ControlsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputNames.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalManager.h"
#include "game/presentation/common/KeyboardNavigator.h"
#include "game/presentation/common/ToastManager.h"
#include "game/presentation/localisation/Localization.h"
#include "game/progress/Preferences.h"
#include "game/progress/SaveManager.h"

using engine::input::GamepadButton;
using engine::input::KeyCode;

namespace {
Preferences* Prefs() {
    return SaveManager::I() != nullptr ? &SaveManager::Preferences() : nullptr;
}
} // namespace

void ControlsUI::Init(bool startOpenedValue) {
    MenuWindow::Init(startOpenedValue);
    _connections.DisconnectAll();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (engine::ui::Button* button = rows[i].button.Get()) {
            _connections += button->onClick.Subscribe([this, i] { BeginCapture(i); });
        }
    }
    if (engine::ui::Button* reset = resetButton.Get()) {
        _connections += reset->onClick.Subscribe([this] {
            // A waiting row is released first. EndCapture redraws with the old bindings, so the
            // Refresh below is still needed once the defaults are stored.
            EndCapture();
            if (Preferences* prefs = Prefs()) {
                prefs->SetControls(ControlBindings());
            }
            Refresh();
        });
    }
    Refresh();
}

std::string ControlsUI::KeyLabel(KeyCode key) {
    switch (key) {
    case KeyCode::UpArrow:
        return "\u2191";
    case KeyCode::DownArrow:
        return "\u2193";
    case KeyCode::LeftArrow:
        return "\u2190";
    case KeyCode::RightArrow:
        return "\u2192";
    case KeyCode::Space:
        return Localization::HasInstance() ? Localization::Instance().Get("str_key_space") : "Space";
    default:
        break;
    }
    // Digits are worked out from their distance to Alpha0: Alpha7 is 7 places on, which gives '7'.
    // This relies on the ten codes being consecutive.
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) {
        return std::string(
            1, static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(KeyCode::Alpha0))));
    }
    return std::string(engine::input::InputNames::Key(key));
}

std::string ControlsUI::PadLabel(GamepadButton button) {
    switch (button) {
    case GamepadButton::LeftShoulder:
        return "LB";
    case GamepadButton::RightShoulder:
        return "RB";
    default:
        return std::string(engine::input::InputNames::Button(button));
    }
}

void ControlsUI::Refresh() {
    const Preferences* prefs = Prefs();
    const ControlBindings controls = prefs != nullptr ? prefs->controls : ControlBindings();
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::ui::Text* text = rows[i].keyText.Get();
        if (text == nullptr) {
            continue;
        }
        // An empty _capturing equals no index, so without a capture no row shows the prompt.
        if (_capturing == i) {
            text->text =
                Localization::HasInstance() ? Localization::Instance().Get("str_controls_press") : "...";
        } else if (rows[i].pad) {
            const auto button = controls.PadButton(rows[i].action);
            // A control may have no pad button, and its label is then blank.
            text->text = button ? PadLabel(*button) : "";
        } else {
            text->text = KeyLabel(controls.Key(rows[i].action));
        }
    }
}

// Calling this during a capture moves the wait to the new row, and the Refresh gives the earlier
// row its label back.
void ControlsUI::BeginCapture(size_t index) {
    if (index >= rows.size()) {
        return;
    }
    _capturing = index;
    // The Enter or the A that pressed the button is not the new key.
    _capturedFrom = engine::core::Time::FrameCount();
    KeyboardNavigator::SetSuspended(true);
    Refresh();
}

// Does nothing without a capture, so the closing, disabling and destroying paths can all call it.
// _capturing is cleared before Refresh so that the row shows its binding rather than the prompt.
void ControlsUI::EndCapture() {
    if (_capturing) {
        _capturing.reset();
        KeyboardNavigator::SetSuspended(false);
        Refresh();
    }
}

ToastManager* ControlsUI::Toasts() const {
    if (toastManager) {
        return toastManager.Get();
    }
    GlobalManager* global = GlobalManager::Instance();
    return global != nullptr ? global->ToastManager() : nullptr;
}

void ControlsUI::Refuse(const ControlBindings::Refusal& refusal) {
    ToastManager* toasts = Toasts();
    if (toasts == nullptr || !Localization::HasInstance()) {
        return;
    }
    const Localization& texts = Localization::Instance();
    // A binding held by another control is refused with that control's translated name; a refusal
    // without an owner gets the reserved message.
    if (refusal.takenBy) {
        const std::string owner = texts.Get(ControlBindings::ActionTextKey(*refusal.takenBy));
        toasts->PlayToast(texts.Get("str_controls_taken", {owner}), Toast::Type::Error);
    } else {
        toasts->PlayToast(texts.Get("str_controls_reserved"), Toast::Type::Error);
    }
}

// The tab can still count as open while a window around it is closed, so the parents are checked
// up to the root.
bool ControlsUI::Shown() const {
    if (!IsOpened()) {
        return false;
    }
    for (const engine::core::GameObject* above = GetGameObject().Parent(); above != nullptr;
         above = above->Parent()) {
        if (const auto* outer = above->GetComponent<MenuWindow>(); outer != nullptr && !outer->IsOpened()) {
            return false;
        }
    }
    return true;
}

void ControlsUI::Update() {
    if (!_capturing) {
        return;
    }
    // The settings closed under a waiting control: the next key is the game's again.
    if (!Shown()) {
        EndCapture();
        return;
    }
    if (engine::core::Time::FrameCount() <= _capturedFrom) {
        return;
    }
    const engine::input::InputSystem* input = engine::input::InputSystem::Current();
    Preferences* prefs = Prefs();
    if (input == nullptr || prefs == nullptr) {
        EndCapture();
        return;
    }
    const Row& row = rows[*_capturing];
    // Tested before any key is read, so Escape always cancels and cannot be assigned here. A
    // pointer press cancels too, for pad rows as well.
    if (input->GetKeyDown(KeyCode::Escape) || input->PointerDown()) {
        EndCapture();
        return;
    }
    // A copy, so a refused assignment leaves the stored bindings untouched.
    ControlBindings controls = prefs->controls;
    std::optional<ControlBindings::Refusal> refusal;
    if (row.pad) {
        const auto button = input->GamepadButtonPressedThisFrame();
        // Nothing pressed yet: the capture stays on and the next frame asks again.
        if (!button) {
            return;
        }
        refusal = controls.AssignPadButton(row.action, *button);
    } else {
        const auto key = input->KeyPressedThisFrame();
        if (!key) {
            return;
        }
        refusal = controls.AssignKey(row.action, *key);
    }
    if (refusal) {
        Refuse(*refusal);
    } else {
        prefs->SetControls(controls);
    }
    // Runs after the store, so its Refresh already shows the new binding. A refusal ends the wait
    // too, and the player must click the row again.
    EndCapture();
}

void ControlsUI::SetOpenedInternal(bool value, bool instantly, bool callbacks) {
    MenuWindow::SetOpenedInternal(value, instantly, callbacks);
    if (value) {
        Refresh();
    } else {
        EndCapture();
    }
}

// Update can no longer end the wait once the component is disabled, and navigation would stay
// suspended.
void ControlsUI::OnDisable() {
    EndCapture();
}

void ControlsUI::OnDestroy() {
    EndCapture();
    _connections.DisconnectAll();
}
