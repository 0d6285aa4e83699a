#pragma once
// The curves a tween's progress runs through: each maps the linear fraction 0..1 of the duration to the
// fraction of the way from start to end. Every curve starts at 0 and ends at exactly 1; OutBack
// overshoots past 1 on the way.

namespace engine::tween {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack,
};

// `t` outside 0..1 is clamped.
float Evaluate(Ease ease, float t);

// For players who asked for less motion: curves that overshoot run as OutCubic instead, so nothing
// springs past where it is going.
void SetGentleEasing(bool gentle);
bool GentleEasing();

} // namespace engine::tween
