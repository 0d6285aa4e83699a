#pragma once
// An enemy's run: the speed factor it runs at, and how fast it gets there and back.

struct RunningConfig {
    float runSpeedMultiplier = 1.0f; // 1: no run until the designers set one
    // Share of the boost (runSpeedMultiplier - 1) gained or lost per second; 0 switches at once.
    float acceleration = 0.0f;

    template <class V> void Describe(V& v) {
        v("runSpeedMultiplier", runSpeedMultiplier);
        v("acceleration", acceleration);
    }
};
