/*
 * Turns a tween's linear progress into eased progress. Evaluate first swaps the curve if the
 * gentle flag asks for it, then settles the two ends, then computes the curve. The flag is shared
 * by all tweens and read on each call, so changing it also affects those already running.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {
bool gentleEasing = false;
} // namespace

void SetGentleEasing(bool gentle) {
    gentleEasing = gentle;
}

bool GentleEasing() {
    return gentleEasing;
}

float Evaluate(Ease ease, float t) {
    if (gentleEasing && ease == Ease::OutBack) {
        ease = Ease::OutCubic;
    }
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        // Exactly 1, so a finished tween lands on its end value and not a rounding step short of it.
        return 1.0f;
    }
    constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;
    // The remaining fraction; the Out curves are the In curves mirrored through it. InOutQuad at t
    // = 0.75 gives 1 - 2 * 0.0625 = 0.875.
    const float u = 1.0f - t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - u * u;
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - u * u * u;
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
    case Ease::InSine:
        return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
        return std::sin(t * kHalfPi);
    case Ease::InOutSine:
        return 0.5f * (1.0f - std::cos(t * std::numbers::pi_v<float>));
    case Ease::OutBack: {
        constexpr float kOvershoot = 1.70158f;
        // Peaks near 1.1 at about t = 0.58, then falls back to 1.
        return 1.0f + (kOvershoot + 1.0f) * -u * u * u + kOvershoot * u * u;
    }
    }
    return t;
}

} // namespace engine::tween
