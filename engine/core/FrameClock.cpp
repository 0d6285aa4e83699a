/*
 * Adds each frame's clamped, scaled time to an accumulator and pays it out in whole fixed steps,
 * carrying the remainder into the next frame.
 */
#include "engine/core/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace engine::core {

FrameClock::Frame FrameClock::Advance(double realDelta, double timeScale) {
    Frame frame;
    frame.unscaledDelta = std::max(0.0, realDelta);
    frame.scaledDelta = std::min(frame.unscaledDelta, kMaximumDelta) * std::max(0.0, timeScale);
    _accumulator += frame.scaledDelta;
    // The epsilon keeps 50 frames of 0.02 s from losing a step to rounding.
    constexpr double kEpsilon = 1e-9;
    int steps = static_cast<int>(std::floor((_accumulator + kEpsilon) / _fixedDelta));
    // At time scale 4, a one-second frame yields 1.333 s, or 66 steps of 0.02; 16 run and the
    // accumulator restarts at zero.
    if (steps > kMaxStepsPerFrame) {
        steps = kMaxStepsPerFrame;
        _accumulator = 0.0;
    } else {
        _accumulator = std::max(0.0, _accumulator - steps * _fixedDelta);
    }
    frame.fixedSteps = steps;
    return frame;
}

} // namespace engine::core
