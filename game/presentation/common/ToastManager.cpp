#include "game/presentation/common/ToastManager.h"

#include "engine/async/WaitForSecondsRealtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UITweens.h"
#include "game/presentation/common/UIConfig.h"
#include "game/presentation/localisation/Localization.h"

#include <utility>

using engine::async::Routine;
using engine::async::WaitForSecondsRealtime;

void ToastManager::Init(bool startOpenedValue) {
    MenuWindow::Init(startOpenedValue);
    GetGameObject().SetSurvivesSceneLoads();
}

void ToastManager::PlayLocalizedToast(std::string localizableKey, Toast::Type type) {
    _toastsToPlay.push_back(Toast{std::move(localizableKey), true, type});
}

void ToastManager::PlayToast(std::string message, Toast::Type type) {
    _toastsToPlay.push_back(Toast{std::move(message), false, type});
}

void ToastManager::Update() {
    if (_playing || _toastsToPlay.empty()) {
        return;
    }
    Toast next = std::move(_toastsToPlay.front());
    _toastsToPlay.pop_front();
    // Set here, not in the routine, so nothing else can start in between.
    _playing = true;
    StartRoutine(Play(std::move(next)));
}

Routine ToastManager::Play(Toast toast) {
    _playing = true;
    const UIConfig& config = UIConfig::I();
    const std::string shown = toast.localized ? Localization::Instance().Get(toast.text, {}) : toast.text;
    engine::core::Log::Info(shown);
    if (text) {
        text->text = shown;
    }
    Open();
    NotificationShown.Raise(toast);
    if (engine::tween::Tween slide = SlideMask(yPositions.y); slide.Valid()) {
        co_await slide.AsTask();
    } else {
        co_await WaitForSecondsRealtime(config.uiFadeTime);
    }
    co_await WaitForSecondsRealtime(config.toastTime);
    Close();
    if (engine::tween::Tween slide = SlideMask(yPositions.x); slide.Valid()) {
        co_await slide.AsTask();
    } else {
        co_await WaitForSecondsRealtime(config.uiFadeTime);
    }
    _playing = false;
}

// Without a mask there is no slide, but the toast still takes its time, so the queue keeps its pace.
engine::tween::Tween ToastManager::SlideMask(float y) {
    if (!mask) {
        return {};
    }
    engine::tween::TweenSystem::Current().CompleteAll(mask.Get());
    return engine::ui::UITweens::DOAnchorPosY(*mask, y, UIConfig::I().uiFadeTime)
        .SetUpdate(engine::tween::TweenTime::Real);
}

// A disabled object stops the toast's routine; the queue must not wait for it for ever.
void ToastManager::OnDisable() {
    MenuWindow::OnDisable();
    _playing = false;
}
