#pragma once
#include "server/core/Clock.h"

#include <atomic>

namespace servertest {

// A clock the test moves; it starts at the real time so that stored stamps look ordinary.
class ManualClock final : public server::Clock {
public:
    ManualClock() : _millis(server::SystemClock().NowMillis()) {}
    int64_t NowMillis() const override { return _millis.load(); }
    void AdvanceSeconds(int64_t seconds) { _millis += seconds * 1000; }

private:
    std::atomic<int64_t> _millis;
};

} // namespace servertest
