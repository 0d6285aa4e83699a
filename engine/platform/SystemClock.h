#pragma once
// The device's real clock and time zone.

#include "engine/platform/IClock.h"

namespace engine::platform {

class SystemClock final : public IClock {
public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
    std::chrono::minutes UtcOffsetAt(TimePoint moment) const override;
};

} // namespace engine::platform
