#pragma once
// Ctrl+C (SIGINT) and SIGTERM while the loop runs: the handler only records the signal, and the loop
// turns it into a clean quit at the next frame, so saves and screenshots still get written. A second
// signal before the loop got round to it ends the process the default way, for a loop that is stuck.

namespace engine::runtime {

class InterruptSignal final {
public:
    // Installs the handlers; the previous ones come back on destruction. One watch at a time.
    InterruptSignal();
    ~InterruptSignal();
    InterruptSignal(const InterruptSignal&) = delete;
    InterruptSignal& operator=(const InterruptSignal&) = delete;

    bool Raised() const;
    // The caller has acted on it; the next signal is heard again instead of killing the process.
    void Clear();
};

} // namespace engine::runtime
