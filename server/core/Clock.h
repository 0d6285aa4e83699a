#pragma once
// Wall-clock time for token lifetimes and record stamps; tests substitute a manual clock.
#include <chrono>
#include <cstdint>

namespace server {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since 1970-01-01 UTC.
    virtual int64_t NowMillis() const = 0;
    int64_t NowSeconds() const { return NowMillis() / 1000; }
};

class SystemClock final : public Clock {
public:
    int64_t NowMillis() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
};

} // namespace server
