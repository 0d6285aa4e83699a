#pragma once
// A clock that moves only when told, in a zone of the test's choosing.

#include "engine/platform/IClock.h"

namespace engine::platform {

class ManualClock final : public IClock {
public:
    ManualClock() = default;
    explicit ManualClock(TimePoint start, std::chrono::minutes utcOffset = std::chrono::minutes{0})
        : _now(start), _utcOffset(utcOffset) {}

    TimePoint Now() const override { return _now; }
    std::chrono::minutes UtcOffsetAt(TimePoint) const override { return _utcOffset; }

    void Set(TimePoint now) { _now = now; }
    template <class Rep, class Period> void Advance(std::chrono::duration<Rep, Period> by) {
        _now += std::chrono::duration_cast<std::chrono::system_clock::duration>(by);
    }
    void SetUtcOffset(std::chrono::minutes offset) { _utcOffset = offset; }

private:
    // A fixed start, so tests that never set the time still agree with each other.
    TimePoint _now = std::chrono::sys_days{std::chrono::year{2024} / 1 / 1};
    std::chrono::minutes _utcOffset{0};
};

} // namespace engine::platform
