/*
 * Keeps the desktop window and the stored preferences in step, in both directions. Once the
 * preferences are ready, Update applies the kept placement and full-screen choice a single time,
 * and from then on samples the window through FollowWindow. A placement that holds still is
 * written by KeepWindow, which the quit event also calls. The order matters: sampling before the
 * stored values are applied could overwrite them with the launch window.
 */
#include "game/core/WindowModeController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/ApplicationLifecycle.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/progress/Preferences.h"
#include "game/progress/SaveManager.h"

using engine::input::Input;
using engine::input::KeyCode;

void WindowModeController::Awake() {
    _instance = this;
    // A quit in the middle of a drag keeps where the window went.
    _quitting =
        engine::platform::ApplicationLifecycle::Current().Quitting.Subscribe([this] { KeepWindow(); });
}

void WindowModeController::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying another one leaves it usable.
    if (_instance == this) {
        _instance = nullptr;
    }
}

bool WindowModeController::Fullscreen() const {
    engine::render::RenderSystem* render = engine::render::RenderSystem::Current();
    return render != nullptr && render->Device().IsFullscreen();
}

// Asks the device only when the state differs, and stops if it refuses, so a failed switch is
// neither stored nor announced. When the window is already in the wanted state, the preference is
// still brought up to date and the event still raised.
void WindowModeController::SetFullscreen(bool value) {
    engine::render::RenderSystem* render = engine::render::RenderSystem::Current();
    if (render != nullptr && render->Device().IsFullscreen() != value &&
        !render->Device().SetFullscreen(value)) {
        return;
    }
    if (SaveManager::I() != nullptr && SaveManager::Preferences().Initialized() &&
        SaveManager::Preferences().fullscreen != value) {
        SaveManager::Preferences().SetFullscreen(value);
    }
    FullscreenChanged.Raise(value);
}

void WindowModeController::Update() {
    // The stored choice is known once the save manager has read the preferences.
    if (!_applied && SaveManager::I() != nullptr && SaveManager::Preferences().Initialized()) {
        // Set before the work, so a full-screen switch the device refuses is not tried again each
        // frame.
        _applied = true;
        const WindowPlacement& kept = SaveManager::Preferences().window;
        engine::render::RenderSystem* render = engine::render::RenderSystem::Current();
        // Placed before full screen, which gives it back on leaving.
        if (!_keepLaunchSize && kept.Kept() && render != nullptr) {
            render->Device().PlaceWindow({kept.x, kept.y, kept.width, kept.height});
        }
        if (SaveManager::Preferences().fullscreen != Fullscreen()) {
            SetFullscreen(SaveManager::Preferences().fullscreen);
        }
    }
    if (_applied) {
        FollowWindow();
    }
    const bool alt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    if (Input::GetKeyDown(KeyCode::F11) || (alt && Input::GetKeyDown(KeyCode::Return))) {
        SetFullscreen(!Fullscreen());
    }
}

void WindowModeController::FollowWindow() {
    engine::render::RenderSystem* render = engine::render::RenderSystem::Current();
    if (_keepLaunchSize || render == nullptr) {
        return;
    }
    const auto placement = render->Device().WindowPlacement();
    if (!placement) {
        return; // full screen, maximised or away: the last window seen is still the one to keep
    }
    const WindowPlacement now{placement->x, placement->y, placement->width, placement->height};
    // A new placement restarts the wait. With frames of 0.25 s, a window that stops moving is kept
    // on the second unchanged frame, when 0.5 s is reached.
    if (_seen != now) {
        _seen = now;
        _steadyFor = 0.0f;
        return;
    }
    // Unscaled time lets the wait run out even while the game's time scale is zero.
    _steadyFor += engine::core::Time::UnscaledDeltaTime();
    if (_steadyFor >= kSettleSeconds) {
        KeepWindow();
    }
}

// Called each frame once the window has settled, so the comparison with the stored placement is
// what prevents repeated writes. At quit _seen may be empty, when no placement was ever sampled,
// and nothing is stored.
void WindowModeController::KeepWindow() {
    if (!_seen || _keepLaunchSize || SaveManager::I() == nullptr ||
        !SaveManager::Preferences().Initialized() || SaveManager::Preferences().window == *_seen) {
        return;
    }
    SaveManager::Preferences().SetWindow(*_seen);
}
