/*
 * Keeps one image of a stack opaque and fades the others out. The "ShowWorld" animation event
 * passes its integer to Show, which remembers it and sets a target alpha for every layer.
 */
#include "game/presentation/menu/MenuBackgroundLayers.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/presentation/common/UIConfig.h"

void MenuBackgroundLayers::Awake() {
    // _shown is still 0 when the first event arrives, so the first picture appears at once; later
    // events cross-fade.
    engine::anim::AnimationEvents::Of(GetGameObject())
        .RegisterEvent(
            "ShowWorld",
            [this](const engine::anim::AnimationEvent& event) { Show(event.intParameter, _shown == 0); },
            LifeToken());
}

void MenuBackgroundLayers::Show(int number, bool instantly) {
    _shown = number;
    for (size_t i = 0; i < layers.size(); ++i) {
        engine::ui::Image* layer = layers[i].Get();
        if (layer == nullptr) {
            continue;
        }
        const float alpha = static_cast<int>(i) + 1 == number ? 1.0f : 0.0f;
        // Tweens still running on the layer are finished first, so an earlier fade cannot keep
        // writing alpha over the new value.
        engine::tween::TweenSystem::Current().CompleteAll(layer);
        if (instantly) {
            layer->color.a = alpha;
        } else {
            engine::ui::UITweens::DOFade(*layer, alpha, UIConfig::I().uiFadeTime * 2.0f)
                .SetUpdate(engine::tween::TweenTime::Real);
        }
    }
}
