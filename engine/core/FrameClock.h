#pragma once
// Turns real frame durations into game time and fixed physics steps. A spike (a breakpoint, a slow
// load) is clamped to `maximumDelta` of game time, and catch-up never runs more than `maxStepsPerFrame`
// steps; the rest of such a backlog is dropped rather than replayed.

namespace engine::core {

class FrameClock final {
public:
    struct Frame {
        double unscaledDelta = 0.0; // real seconds since the last frame
        double scaledDelta = 0.0;   // game seconds: clamped and multiplied by the time scale
        int fixedSteps = 0;
    };

    static constexpr double kFixedDelta = 0.02;
    static constexpr double kMaximumDelta = 1.0 / 3.0;
    static constexpr int kMaxStepsPerFrame = 16;

    Frame Advance(double realDelta, double timeScale);

    // How far the frame is into the next fixed step, 0..1 (for interpolation).
    double StepFraction() const { return _accumulator / _fixedDelta; }
    double FixedDelta() const { return _fixedDelta; }
    void SetFixedDelta(double seconds) { _fixedDelta = seconds; }

private:
    double _fixedDelta = kFixedDelta;
    double _accumulator = 0.0;
};

} // namespace engine::core
