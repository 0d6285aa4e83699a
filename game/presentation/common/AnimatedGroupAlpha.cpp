/*
 * Ties an animator clip event to a canvas group fade, adding the group at the first event if the
 * object has none.
 */
#include "game/presentation/common/AnimatedGroupAlpha.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

void AnimatedGroupAlpha::Awake() {
    engine::anim::AnimationEvents::Of(GetGameObject())
        .RegisterEvent(
            "SetAlpha",
            [this](const engine::anim::AnimationEvent& event) {
                auto* group = GetComponent<engine::ui::CanvasGroup>();
                if (group == nullptr) {
                    group = &GetGameObject().AddComponent<engine::ui::CanvasGroup>();
                }
                // Runs before the new fade so that an earlier one on this group does not keep
                // writing the alpha alongside it.
                engine::tween::TweenSystem::Current().CompleteAll(group);
                engine::ui::UITweens::DOFade(*group, event.floatParameter, fadeTime)
                    .SetUpdate(engine::tween::TweenTime::Real);
            },
            LifeToken());
}
