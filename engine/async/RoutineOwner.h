#pragma once
// The routines of one component. Stopping them all is what disabling or destroying the object does.

#include "engine/async/Routine.h"

#include <memory>
#include <vector>

namespace engine::async {

// A weak handle to a started routine; harmless once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    bool IsRunning() const {
        auto state = _state.lock();
        return state && !state->finished;
    }
    void Stop() {
        if (auto state = _state.lock()) {
            state->Stop();
        }
        _state.reset();
    }
    explicit operator bool() const { return IsRunning(); }

private:
    std::weak_ptr<RoutineState> _state;
};

class RoutineOwner {
public:
    RoutineOwner() = default;
    ~RoutineOwner() { StopAll(); }
    RoutineOwner(const RoutineOwner&) = delete;
    RoutineOwner& operator=(const RoutineOwner&) = delete;

    // Runs the routine's first step now.
    RoutineHandle Start(Routine routine);
    void StopAll();
    size_t RunningCount() const;

private:
    std::vector<std::shared_ptr<RoutineState>> _routines;
};

} // namespace engine::async
