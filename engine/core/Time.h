#pragma once
// The frame's clocks, as gameplay reads them. Gameplay never reads the system clock.
// Inside FixedUpdate, DeltaTime() is the fixed step, as the physics code expects.

#include <cstdint>

namespace engine::core {

struct TimeState {
    double time = 0.0;         // game seconds since start (scaled)
    double unscaledTime = 0.0; // real seconds since start
    double deltaTime = 0.0;    // game seconds of this frame
    double unscaledDeltaTime = 0.0;
    double fixedTime = 0.0; // game seconds covered by fixed steps
    double fixedDeltaTime = 0.02;
    double timeScale = 1.0;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time final {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static double TimeSinceStart();
    static double UnscaledTime();
    static double FixedTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static uint64_t FrameCount();
    static bool InFixedStep();

    // The engine points this at its own state while it runs.
    static void Bind(TimeState* state);
    static TimeState& State();
};

} // namespace engine::core
