#pragma once
// Makes a clock current for one scope and puts the previous one back, even when a test fails early.

#include "engine/platform/Clock.h"

namespace engine::platform {

class ScopedClock final {
public:
    explicit ScopedClock(IClock& clock) : _previous(&Clock::Current()) { Clock::SetCurrent(&clock); }
    ~ScopedClock() { Clock::SetCurrent(_previous); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    IClock* _previous;
};

} // namespace engine::platform
