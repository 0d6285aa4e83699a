/*
 * Moves the switch's look to match its toggle. Start subscribes to the toggle and applies its
 * current state; later changes arrive through OnValueChanged, and both end in SetEnabled, which
 * animates whichever of the three parts are set.
 */
#include "game/presentation/common/SlideToggle.h"

#include "engine/tween/TweenSystem.h"
#include "engine/ui/UITweens.h"
#include "game/presentation/common/UIConfig.h"

using engine::tween::TweenSystem;
using engine::tween::TweenTime;
using engine::ui::UITweens;

void SlideToggle::Start() {
    _toggle = GetComponent<engine::ui::Toggle>();
    // Without a toggle nothing is subscribed, though Enable and Disable still work.
    if (!_toggle || _subscribed) {
        return;
    }
    _valueChanged = _toggle->onValueChanged.Subscribe([this](bool value) { OnValueChanged(value); });
    _subscribed = true;
    SetEnabled(_toggle->IsOn());
}

void SlideToggle::OnValueChanged(bool value) {
    SetEnabled(value);
}

void SlideToggle::SetEnabled(bool value) {
    const float duration = UIConfig::I().uiFadeTime;
    if (disabledMask) {
        // Tweens are targeted at the graphic part of the image.
        TweenSystem::Current().CompleteAll(static_cast<engine::ui::Graphic*>(disabledMask.Get()));
        UITweens::DOFade(*disabledMask, value ? 0.0f : 1.0f, duration).SetUpdate(TweenTime::Real);
    }
    if (enabledMask) {
        TweenSystem::Current().CompleteAll(static_cast<engine::ui::Graphic*>(enabledMask.Get()));
        UITweens::DOFade(*enabledMask, value ? 1.0f : 0.0f, duration).SetUpdate(TweenTime::Real);
    }
    if (handle) {
        // Completing the old slide first puts the handle at that slide's end, so two tweens never
        // pull it towards different positions.
        TweenSystem::Current().CompleteAll(handle.Get());
        UITweens::DOAnchorPosX(*handle, value ? enabledX : disabledX, duration).SetUpdate(TweenTime::Real);
    }
}
