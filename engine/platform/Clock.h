#pragma once
// The process-wide clock: the system clock unless a test or tool puts another in.

#include "engine/platform/IClock.h"

namespace engine::platform {

class Clock final {
public:
    static IClock& Current();
    // The caller keeps `clock` alive while it is current; nullptr goes back to the system clock.
    static void SetCurrent(IClock* clock);
};

} // namespace engine::platform
