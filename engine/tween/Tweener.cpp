/*
 * Builds tweens from a begin step, an apply step and an owner. Start wraps them in a TweenState,
 * hands it to the current engine's TweenSystem and returns a handle; no value is written until the
 * system advances the tween or a caller completes it. The transform creators go through To and
 * differ in the property they read and write.
 */
#include "engine/tween/Tweener.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace engine::tween {

Tween Tweener::Start(float duration, std::function<void()> begin, std::function<void(float)> apply,
                     const LifeToken& owner) {
    // A broken duration from content would otherwise never end (NaN) or end at once without saying so.
    const double seconds = std::isfinite(duration) ? std::max(0.0, static_cast<double>(duration)) : 0.0;
    auto state = std::make_shared<TweenState>(seconds, std::move(begin), std::move(apply), owner);
    TweenSystem::Current().Add(state);
    return Tween(std::move(state));
}

Tween Tweener::Float(float from, float to, float duration, std::function<void(float)> onUpdate,
                     const LifeToken& owner) {
    // No begin step, as both ends are already known.
    return Start(
        duration, nullptr,
        [from, to, onUpdate = std::move(onUpdate)](float t) {
            if (onUpdate) {
                // Lerp can miss the end by rounding: from 1e8 to 1 it gives 0 at t = 1, because 1
                // - 1e8 rounds to -1e8 in float.
                onUpdate(t == 1.0f ? to : Lerp(from, to, t));
            }
        },
        owner);
}

Tween Tweener::Move(core::Transform& transform, math::Vector3 endValue, float duration) {
    // The lambdas hold a plain pointer, and the state tests the object's life token before it
    // calls either of them.
    core::Transform* target = &transform;
    return To<math::Vector3>([target] { return target->Position(); },
                             [target](math::Vector3 value) { target->SetPosition(value); }, endValue,
                             duration, transform.GetGameObject().LifeToken())
        .SetTarget(target);
}

Tween Tweener::LocalMove(core::Transform& transform, math::Vector3 endValue, float duration) {
    core::Transform* target = &transform;
    return To<math::Vector3>([target] { return target->LocalPosition(); },
                             [target](math::Vector3 value) { target->SetLocalPosition(value); }, endValue,
                             duration, transform.GetGameObject().LifeToken())
        .SetTarget(target);
}

Tween Tweener::Scale(core::Transform& transform, math::Vector3 endValue, float duration) {
    // The same target as for moves and rotations, so KillAll on the transform stops them together.
    core::Transform* target = &transform;
    return To<math::Vector3>([target] { return target->LocalScale(); },
                             [target](math::Vector3 value) { target->SetLocalScale(value); }, endValue,
                             duration, transform.GetGameObject().LifeToken())
        .SetTarget(target);
}

Tween Tweener::Rotate(core::Transform& transform, float endDegrees, float duration) {
    core::Transform* target = &transform;
    // Degrees are blended as plain numbers, not along the shorter arc: 350 to 10 passes 180 at
    // fraction 0.5.
    return To<float>([target] { return target->LocalRotation(); },
                     [target](float value) { target->SetLocalRotation(value); }, endDegrees, duration,
                     transform.GetGameObject().LifeToken())
        .SetTarget(target);
}

} // namespace engine::tween
