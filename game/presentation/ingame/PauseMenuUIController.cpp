/*
 * Fades the pause menu out and back through its canvas group while the window itself stays open.
 * Show and Hide share FadeTo, which records the new state at once and lets the alpha follow.
 */
#include "game/presentation/ingame/PauseMenuUIController.h"

#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/presentation/common/UIConfig.h"

void PauseMenuUIController::Init(bool startOpenedValue) {
    MenuWindow::Init(startOpenedValue);
    _shown = true;
    _close.Disconnect();
    if (engine::ui::Button* button = closeButton.Get()) {
        _close = button->onClick.Subscribe([this] { Close(); });
    }
}

void PauseMenuUIController::Show() {
    FadeTo(true);
}

void PauseMenuUIController::Hide() {
    FadeTo(false);
}

void PauseMenuUIController::FadeTo(bool shown) {
    _shown = shown;
    engine::ui::CanvasGroup& group = Group();
    // A fade still running is brought to its end first, so that a quick Hide and Show never pull
    // the same alpha two ways.
    engine::tween::TweenSystem::Current().CompleteAll(&group);
    // Hidden, its buttons must not take the taps meant for the window in front.
    group.SetBlocksRaycasts(shown && IsOpened());
    // Real time, because the level is paused underneath while this fades.
    engine::ui::UITweens::DOFade(group, shown ? 1.0f : 0.0f, UIConfig::I().uiFadeTime)
        .SetEase(engine::tween::Ease::Linear)
        .SetUpdate(engine::tween::TweenTime::Real);
}
