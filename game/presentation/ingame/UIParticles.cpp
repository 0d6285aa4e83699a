/*
 * Play lays out a ring of image objects as children of its own object, and Update moves and fades
 * them from one shared age until the lifetime is up. The spark list doubles as the playing state:
 * while it is empty, Update does nothing. Sparks hold raw image pointers, so the objects and their
 * list entries are dropped together.
 */
#include "game/presentation/ingame/UIParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void UIParticles::Play() {
    ++_plays;
    for (const Spark& spark : _sparks) {
        engine::core::GameObject::Destroy(&spark.image->GetGameObject());
    }
    _sparks.clear();
    _age = 0.0f;
    for (int i = 0; i < count; ++i) {
        auto& object = engine::core::GameObject::Create("Spark", &GetGameObject());
        auto& rect = engine::ui::RectTransform::Of(object);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.sizeDelta = {size, size};
        auto& image = object.AddComponent<engine::ui::Image>();
        image.sprite = textureSheetFrame;
        image.raycastTarget = false;
        // The fraction of a full circle: with 12 sparks, number 3 gets 0.25 and flies at a quarter
        // turn.
        const float turn = static_cast<float>(i) / static_cast<float>(std::max(count, 1));
        // Every other spark slower, so the burst reads as two rings rather than one.
        _sparks.push_back({&image, turn * 2.0f * std::numbers::pi_v<float>, i % 2 == 0 ? 1.0f : 0.65f});
    }
}

void UIParticles::Update() {
    if (_sparks.empty()) {
        return;
    }
    _age += engine::core::Time::UnscaledDeltaTime();
    if (_age >= lifetime) {
        for (const Spark& spark : _sparks) {
            engine::core::GameObject::Destroy(&spark.image->GetGameObject());
        }
        _sparks.clear();
        return;
    }
    // A zero lifetime has already ended the burst above, so it is not divided by here. At the
    // default speed and lifetime, t = 0.5 gives a distance of 126 out of a final 168.
    const float t = _age / lifetime;
    // Eased out: fast at first, settling as it fades.
    const float distance = speed * lifetime * (1.0f - (1.0f - t) * (1.0f - t)) * 0.5f;
    for (const Spark& spark : _sparks) {
        auto& rect = engine::ui::RectTransform::Of(spark.image->GetGameObject());
        const float reach = distance * spark.speedFactor;
        rect.anchoredPosition = {std::cos(spark.angle) * reach, std::sin(spark.angle) * reach};
        spark.image->color.a = 1.0f - t;
    }
}
