/*
 * Hands out the installed clock, or, while the pointer is null, a SystemClock built on the first
 * call.
 */
#include "engine/platform/Clock.h"

#include "engine/platform/SystemClock.h"

namespace engine::platform {
namespace {

IClock* g_current = nullptr;

} // namespace

IClock& Clock::Current() {
    static SystemClock system;
    return g_current != nullptr ? *g_current : system;
}

void Clock::SetCurrent(IClock* clock) {
    g_current = clock;
}

} // namespace engine::platform
