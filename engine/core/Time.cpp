/*
 * Answers gameplay's time queries from whichever TimeState is currently bound, converting some
 * values to float.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine::core {
namespace {
// A state to read before any engine exists, so tools and tests of plain classes need no engine.
TimeState g_fallback;
// Never null, so the accessors read through it unchecked.
TimeState* g_state = &g_fallback;
} // namespace

// The state is not copied: it must outlive the binding, and passing null returns to the fallback.
void Time::Bind(TimeState* state) {
    g_state = state != nullptr ? state : &g_fallback;
}
TimeState& Time::State() {
    return *g_state;
}

float Time::DeltaTime() {
    // In a frame of 0.05 s, fixed-step code reads 0.02 by default and the rest reads 0.05.
    return static_cast<float>(g_state->inFixedStep ? g_state->fixedDeltaTime : g_state->deltaTime);
}
float Time::UnscaledDeltaTime() {
    return static_cast<float>(g_state->unscaledDeltaTime);
}
float Time::FixedDeltaTime() {
    return static_cast<float>(g_state->fixedDeltaTime);
}
double Time::TimeSinceStart() {
    return g_state->inFixedStep ? g_state->fixedTime : g_state->time;
}
double Time::UnscaledTime() {
    return g_state->unscaledTime;
}
double Time::FixedTime() {
    return g_state->fixedTime;
}
float Time::TimeScale() {
    return static_cast<float>(g_state->timeScale);
}
void Time::SetTimeScale(float scale) {
    // Negative scales become zero, so game time can stop but not run backwards.
    g_state->timeScale = std::max(0.0f, scale);
}
uint64_t Time::FrameCount() {
    return g_state->frameCount;
}
bool Time::InFixedStep() {
    return g_state->inFixedStep;
}

} // namespace engine::core
