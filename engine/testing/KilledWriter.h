#pragma once
// Crash-safety checks: a child process writes over and over and is killed with SIGKILL in the middle of
// a write, so the test can reopen what it wrote and find the old or the new state, never a torn one.

#include <functional>

namespace engine::testing {

class KilledWriter final {
public:
    KilledWriter() = delete;
    // Forks a child that calls `write(1)`, `write(2)`, ... for ever, and kills it once `finished`
    // calls have returned, while the next one is under way. True when the child died by the signal.
    static bool Run(const std::function<void(int generation)>& write, int finished);
};

} // namespace engine::testing
