#include "game/presentation/common/MenuWindow.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/presentation/common/UIConfig.h"

using engine::ui::CanvasGroup;

engine::ui::CanvasGroup& MenuWindow::Group() {
    if (!_canvasGroup) {
        CanvasGroup* group = GetComponent<CanvasGroup>();
        _canvasGroup = group != nullptr ? group : &GetGameObject().AddComponent<CanvasGroup>();
    }
    return *_canvasGroup;
}

void MenuWindow::Start() {
    // Hidden before its first frame is drawn too: else every closed window of a screen is drawn once,
    // texts and all, under whatever shows first.
    if (!_initialized && !startOpened) {
        Group().SetAlpha(0.0f);
    }
    _firstFrameEnd = engine::core::Engine::Current().FrameEnded.Subscribe([this] {
        _firstFrameEnd.Disconnect();
        if (!_initialized) {
            Init(startOpened);
        }
    });
}

void MenuWindow::Init(bool startOpenedValue) {
    CanvasGroup& group = Group();
    engine::tween::TweenSystem::Current().CompleteAll(&group);
    group.SetAlpha(startOpenedValue ? 1.0f : 0.0f);
    group.SetBlocksRaycasts(startOpenedValue);
    _isOpened = startOpenedValue;
    _initialized = true;
}

void MenuWindow::SetOpenedInternal(bool value, bool instantly, bool callbacks) {
    if (value == _isOpened) {
        return;
    }
    CanvasGroup& group = Group();
    // A window reopened while it still fades out starts from where the old fade would have ended.
    engine::tween::TweenSystem::Current().CompleteAll(&group);
    group.SetInteractable(value);
    group.SetBlocksRaycasts(value);
    _isOpened = value;
    const float alpha = value ? 1.0f : 0.0f;
    if (instantly) {
        group.SetAlpha(alpha);
    } else {
        engine::ui::UITweens::DOFade(group, alpha, UIConfig::I().uiFadeTime)
            .SetEase(engine::tween::Ease::Linear)
            .SetUpdate(engine::tween::TweenTime::Real);
    }
    if (callbacks) {
        if (value) {
            Opened.Raise();
        } else {
            Closed.Raise();
        }
        WasSetOpened.Raise(value);
    }
}
