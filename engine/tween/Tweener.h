#pragma once
// Starts tweens. The generic core is To(getter, setter, end, duration, owner): it reads the start value
// when the tween starts (after its delay), writes interpolated values every frame and the end value
// exactly at the end. The owner's life token (Component::LifeToken(), GameObject::LifeToken()) ties
// the tween to whatever the setter writes into: once the owner is destroyed the tween dies quietly,
// without another setter call or its completion callbacks.
//
// Modules with their own targets add thin creators over To, one per property, and set the target so
// that callers can complete or kill "every tween of this element" through TweenSystem:
//
//     Tween UITweens::Fade(CanvasGroup& group, float alpha, float duration) {
//         return Tweener::To<float>([&group] { return group.Alpha(); },
//                                   [&group](float a) { group.SetAlpha(a); }, alpha, duration,
//                                   group.LifeToken())
//             .SetTarget(&group);
//     }

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/TweenSystem.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine::tween {

template <class T>
concept Tweenable = std::is_same_v<T, float> || std::is_same_v<T, math::Vector2> ||
    std::is_same_v<T, math::Vector3> || std::is_same_v<T, math::Color>;

class Tweener final {
public:
    using LifeToken = std::shared_ptr<const void>;

    // `T` comes from `endValue`, so lambdas convert without spelling out std::function.
    template <Tweenable T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration,
                    const LifeToken& owner = nullptr) {
        struct Binding {
            std::function<T()> getter;
            std::function<void(T)> setter;
            T end;
            std::optional<T> start;
        };
        auto binding = std::make_shared<Binding>(Binding{std::move(getter), std::move(setter), endValue, {}});
        return Start(
            duration, [binding] { binding->start = binding->getter ? binding->getter() : binding->end; },
            [binding](float t) {
                if (binding->setter) {
                    binding->setter(t == 1.0f ? binding->end
                                              : Lerp(binding->start.value_or(binding->end), binding->end, t));
                }
            },
            owner);
    }

    // A value from `from` to `to`, handed to `onUpdate` every frame.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate,
                       const LifeToken& owner = nullptr);

    // Transform tweens are owned by the transform's object and targeted at the transform.
    static Tween Move(core::Transform& transform, math::Vector3 endValue, float duration);
    static Tween LocalMove(core::Transform& transform, math::Vector3 endValue, float duration);
    static Tween Scale(core::Transform& transform, math::Vector3 endValue, float duration);
    static Tween Rotate(core::Transform& transform, float endDegrees, float duration);

    // Registers a tween built from its parts with the current engine's tween system.
    static Tween Start(float duration, std::function<void()> begin, std::function<void(float)> apply,
                       const LifeToken& owner);

private:
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static math::Vector2 Lerp(math::Vector2 a, math::Vector2 b, float t) {
        return math::Vector2::Lerp(a, b, t);
    }
    static math::Vector3 Lerp(math::Vector3 a, math::Vector3 b, float t) {
        return math::Vector3::Lerp(a, b, t);
    }
    static math::Color Lerp(math::Color a, math::Color b, float t) { return math::Color::Lerp(a, b, t); }
};

} // namespace engine::tween
