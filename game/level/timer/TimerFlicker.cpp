/*
 * Switches the digits between their own look and the warning look when animation events fire, and
 * shows a warning mark beside that. Awake connects the events; Update polls the animator's flag
 * for the mark.
 */
#include "game/level/timer/TimerFlicker.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/comfort/ComfortPreferences.h"

void TimerFlicker::Awake() {
    auto& events = engine::anim::AnimationEvents::Of(GetGameObject());
    events.RegisterEvent(
        "FlickOn", [this] { FlickOn(); }, LifeToken());
    events.RegisterEvent(
        "FlickOff", [this] { FlickOff(); }, LifeToken());
}

void TimerFlicker::Update() {
    engine::core::GameObject* mark = warningMark.Get();
    if (mark == nullptr) {
        return;
    }
    const auto* animator = GetComponent<engine::anim::Animator>();
    // The mark needs both the running warning and the player's shape cues setting.
    const bool warning =
        animator != nullptr && animator->GetBool("flicking") && ComfortPreferences::ShapeCues();
    if (mark->ActiveSelf() != warning) {
        mark->SetActive(warning);
    }
}

void TimerFlicker::FlickOn() {
    if (auto* text = GetComponent<engine::ui::Text>()) {
        // Only the first FlickOn in a row saves the colour; a second would save the warning colour
        // as the text's own.
        if (!_lit) {
            _ownColor = text->color;
        }
        text->color = warningColor;
    }
    GetTransform().SetLocalScale({warningScale, warningScale, 1.0f});
    _lit = true;
}

void TimerFlicker::FlickOff() {
    // Before any FlickOn there is no saved colour, so the text keeps its current one.
    if (auto* text = GetComponent<engine::ui::Text>(); text != nullptr && _ownColor) {
        text->color = *_ownColor;
    }
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    _lit = false;
}
