/*
 * Plays the row of stars after a pass, with the animation in charge of the timing. Init picks the
 * picture, and Play empties the row and sets the animator going. The animation's events then come
 * back through the handlers registered in FindAnimator, which show stars, start particles and fade
 * the row. Star and particle indices count from 0, and one out of range is ignored.
 */
#include "game/presentation/ingame/StarsUIAnimator.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/presentation/common/UIConfig.h"
#include "game/presentation/ingame/UIParticles.h"
#include "game/presentation/localisation/Localizable.h"

void StarsUIAnimator::Start() {
    FindAnimator();
}

// Called from both Start and Play, so that Play also works before Start has run. Once an animator
// is held, the early return keeps the events from being registered again.
void StarsUIAnimator::FindAnimator() {
    if (_animator) {
        return;
    }
    _animator = GetComponent<engine::anim::Animator>();
    auto& events = engine::anim::AnimationEvents::Of(GetGameObject());
    // The handlers capture a bare `this`, so each is registered with this component's life token.
    events.RegisterEvent(
        "PlayParticles", [this](const engine::anim::AnimationEvent& e) { PlayParticles(e.intParameter); },
        LifeToken());
    events.RegisterEvent(
        "SetFade", [this] { SetFade(); }, LifeToken());
    events.RegisterEvent(
        "ShowStar", [this](const engine::anim::AnimationEvent& e) { ShowStar(e.intParameter); }, LifeToken());
    events.RegisterEvent(
        "FadeOut", [this] { FadeOut(); }, LifeToken());
}

void StarsUIAnimator::Init(bool isChallange) {
    const auto& star = isChallange ? hardStar : easyStar;
    for (const auto& image : starImages) {
        if (engine::ui::Image* shown = image.Get()) {
            shown->sprite = star;
        }
    }
    // The particles take the same picture as the stars, so a burst matches the star it belongs to.
    for (const auto& effect : particleSystems) {
        if (UIParticles* particles = effect.Get()) {
            particles->textureSheetFrame = star;
        }
    }
}

void StarsUIAnimator::Play(int stars, int levelNumber) {
    FindAnimator();
    if (Localizable* text = levelText.Get()) {
        text->UpdateParams({levelNumber});
    }
    // A replay starts from an empty row.
    for (const auto& image : starImages) {
        if (engine::ui::Image* shown = image.Get()) {
            shown->GetGameObject().SetActive(false);
        }
    }
    // An earlier FadeOut leaves the alpha at 0 or still falling. The fade is killed before the
    // alpha is set, or it would go on to hide the new row.
    if (auto* group = GetComponent<engine::ui::CanvasGroup>()) {
        engine::tween::TweenSystem::Current().KillAll(group);
        group->SetAlpha(1.0f);
    }
    if (engine::anim::Animator* animator = _animator.Get()) {
        // The count goes in ahead of the trigger, so it is already there when the animator acts on
        // "start".
        animator->SetInteger("stars", stars);
        animator->SetTrigger("start");
    }
}

void StarsUIAnimator::PlayParticles(int index) {
    if (index < 0 || static_cast<size_t>(index) >= particleSystems.size()) {
        return;
    }
    if (UIParticles* particles = particleSystems[static_cast<size_t>(index)].Get()) {
        particles->Play();
    }
}

// Only sets a trigger; the alpha is lowered by FadeOut, which has an animation event of its own.
void StarsUIAnimator::SetFade() {
    if (engine::anim::Animator* animator = _animator.Get()) {
        animator->SetTrigger("fade");
    }
}

void StarsUIAnimator::ShowStar(int index) {
    if (index < 0 || static_cast<size_t>(index) >= starImages.size()) {
        return;
    }
    engine::ui::Image* image = starImages[static_cast<size_t>(index)].Get();
    if (image == nullptr) {
        return;
    }
    image->GetGameObject().SetActive(true);
    // Lands from twice its size.
    auto& rect = image->GetRectTransform();
    // Finishes an earlier landing before the size is read. Otherwise a star of 100 caught at 150
    // would start from 300 and settle at 150, growing with each interruption.
    engine::tween::TweenSystem::Current().CompleteAll(&rect);
    const auto size = rect.sizeDelta;
    rect.sizeDelta = size * 2.0f;
    engine::ui::UITweens::DOSizeDelta(rect, size, 0.15f).SetUpdate(engine::tween::TweenTime::Real);
}

// Needs a canvas group on this same object, and does nothing without one. The star objects stay
// active at alpha 0 until Play resets them.
void StarsUIAnimator::FadeOut() {
    if (auto* group = GetComponent<engine::ui::CanvasGroup>()) {
        engine::ui::UITweens::DOFade(*group, 0.0f, UIConfig::I().uiFadeTime)
            .SetUpdate(engine::tween::TweenTime::Real);
    }
}
