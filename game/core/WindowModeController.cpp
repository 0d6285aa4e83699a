#include "game/core/WindowModeController.h"

#include "engine/input/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/progress/Preferences.h"
#include "game/progress/SaveManager.h"

using engine::input::Input;
using engine::input::KeyCode;

void WindowModeController::Awake() {
    _instance = this;
}

void WindowModeController::OnDestroy() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

bool WindowModeController::Fullscreen() const {
    engine::render::RenderSystem* render = engine::render::RenderSystem::Current();
    return render != nullptr && render->Device().IsFullscreen();
}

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
        _applied = true;
        if (SaveManager::Preferences().fullscreen != Fullscreen()) {
            SetFullscreen(SaveManager::Preferences().fullscreen);
        }
    }
    const bool alt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    if (Input::GetKeyDown(KeyCode::F11) || (alt && Input::GetKeyDown(KeyCode::Return))) {
        SetFullscreen(!Fullscreen());
    }
}
