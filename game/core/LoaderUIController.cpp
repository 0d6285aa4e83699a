/*
 * Shows and hides two loading windows through one shared CanvasGroup. Turning on opens the window
 * and blocks touches before fading in; turning off fades first and only then releases touches and
 * closes the window. Fade carries both directions and tells the caller whether it may go on. Init
 * has to run first, as it registers the instance and prepares the windows and labels.
 */
#include "game/core/LoaderUIController.h"

#include "engine/anim/Animator.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/LoaderText.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/common/UIConfig.h"
#include "game/presentation/localisation/Localizable.h"

using engine::async::CancellationToken;
using engine::async::Task;

void LoaderUIController::Init() {
    // A second loader removes itself and leaves the registered one untouched.
    if (Instance() != nullptr && !IsRegistered()) {
        engine::core::GameObject::Destroy(&GetGameObject());
        return;
    }
    Register();
    GetGameObject().SetSurvivesSceneLoads();

    if (sceneLoader) {
        sceneLoader->Init(enableOnStart);
    }
    if (inGameLoader) {
        inGameLoader->Init(false);
    }
    for (auto* label : {sceneLoaderText.Get(), inGameText.Get()}) {
        if (label != nullptr) {
            label->Init();
        }
    }
    SetErrorMessage("");
    // enableOnStart also went to the scene window above, so the window and the group's alpha start
    // from the same choice.
    if (enableOnStart) {
        TurnOnImmediately();
    } else {
        TurnOff().Forget();
    }
}

void LoaderUIController::OnDestroy() {
    Forget();
}

// Finds the group on first use, adds one if the object has none, and keeps it for later calls.
engine::ui::CanvasGroup& LoaderUIController::Group() {
    if (!_canvasGroup) {
        _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
        if (!_canvasGroup) {
            _canvasGroup = &GetGameObject().AddComponent<engine::ui::CanvasGroup>();
        }
    }
    return *_canvasGroup;
}

// Until Group() has run, the loader counts as fully opaque, and BlocksTouches likewise answers
// true. Code waiting for the loader to vanish therefore keeps waiting.
float LoaderUIController::Alpha() const {
    return _canvasGroup ? _canvasGroup->Alpha() : 1.0f;
}

bool LoaderUIController::BlocksTouches() const {
    return _canvasGroup ? _canvasGroup->BlocksRaycasts() : true;
}

void LoaderUIController::SetActive(const engine::core::WeakRef<engine::anim::Animator>& animator,
                                   bool active) {
    if (animator) {
        animator->SetBool(ActiveParameter, active);
    }
}

void LoaderUIController::TurnOnImmediately() {
    SetActive(sceneLoaderAnimator, true);
    if (sceneLoaderText) {
        sceneLoaderText->StartAnimation();
    }
    if (sceneLoader) {
        sceneLoader->OpenInstantly();
    }
    // A fade still running would overwrite the alpha set below.
    engine::tween::TweenSystem::Current().KillAll(&Group());
    Group().SetBlocksRaycasts(true);
    Group().SetAlpha(1.0f);
}

// Gives true only if the wait was not cancelled and this object still exists, so callers must
// touch no member after a false.
Task<bool> LoaderUIController::Fade(float alpha, CancellationToken token) {
    engine::core::WeakRef<LoaderUIController> self(this);
    engine::ui::CanvasGroup& group = Group();
    // A fade of a load before this one must not fight this one.
    engine::tween::TweenSystem::Current().KillAll(&group);
    // Real time lets the fade finish while the game's time is stopped.
    engine::tween::Tween tween = engine::ui::UITweens::DOFade(group, alpha, UIConfig::I().uiFadeTime)
                                     .SetUpdate(engine::tween::TweenTime::Real);
    try {
        co_await tween.AsTask(token);
    } catch (const engine::async::OperationCanceledException&) {
        co_return false;
    }
    co_return static_cast<bool>(self);
}

Task<> LoaderUIController::TurnOn(CancellationToken token) {
    SetActive(sceneLoaderAnimator, true);
    if (sceneLoaderText) {
        sceneLoaderText->StartAnimation();
    }
    if (sceneLoader) {
        sceneLoader->OpenInstantly();
    }
    // Touches are blocked from the start of the fade, while the screen below is still visible.
    Group().SetBlocksRaycasts(true);
    co_await Fade(1.0f, token);
}

Task<> LoaderUIController::TurnOff(CancellationToken token) {
    engine::core::WeakRef<LoaderUIController> self(this);
    // After a cancelled fade the window stays open and touches stay blocked, so a newer load that
    // took over is not closed by the older one.
    if (!co_await Fade(0.0f, token) || !self) {
        co_return;
    }
    Group().SetBlocksRaycasts(false);
    SetActive(sceneLoaderAnimator, false);
    if (sceneLoaderText) {
        sceneLoaderText->StopAnimation();
    }
    if (sceneLoader) {
        sceneLoader->CloseInstantly();
    }
}

Task<> LoaderUIController::InGameTurnOn(std::optional<std::string> labelKey) {
    // The key changes before StartAnimation, which refreshes the label and takes that text as the
    // base for its dots. Without a key the label keeps its last one.
    if (labelKey && inGameText && inGameText->localizable) {
        inGameText->localizable->UpdateKey(*labelKey);
    }
    SetActive(inGameLoaderAnimator, true);
    if (inGameText) {
        inGameText->StartAnimation();
    }
    if (inGameLoader) {
        inGameLoader->OpenInstantly();
    }
    Group().SetBlocksRaycasts(true);
    co_await Fade(1.0f, {});
}

// Mirrors TurnOff for the overlay but takes no token, and it leaves the scene window as it is.
Task<> LoaderUIController::InGameTurnOff() {
    engine::core::WeakRef<LoaderUIController> self(this);
    if (!co_await Fade(0.0f, {}) || !self) {
        co_return;
    }
    Group().SetBlocksRaycasts(false);
    SetActive(inGameLoaderAnimator, false);
    if (inGameText) {
        inGameText->StopAnimation();
    }
    if (inGameLoader) {
        inGameLoader->CloseInstantly();
    }
}

// An empty string clears the line, as Init does.
void LoaderUIController::SetErrorMessage(const std::string& text) {
    if (errorMessageText) {
        errorMessageText->text = text;
    }
}
