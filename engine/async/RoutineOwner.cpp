/*
 * Keeps a component's routines listed while they run, so that one call can stop them together;
 * finished ones are cleared out when the next routine starts.
 */
#include "engine/async/RoutineOwner.h"

#include <algorithm>

namespace engine::async {

RoutineHandle RoutineOwner::Start(Routine routine) {
    std::erase_if(_routines, [](const auto& state) { return state->finished; });
    std::shared_ptr<RoutineState> state = routine.Release();
    if (!state || state->finished) {
        return {};
    }
    // Listed before its first step, so a StopAll made within that step reaches it too.
    _routines.push_back(state);
    RoutineHandle handle(state);
    // Set by hand, as the initial suspension has no RoutineAwaiter to do it.
    state->running = true;
    state->frame.resume();
    return handle;
}

void RoutineOwner::StopAll() {
    // A stopped routine can start others on this owner from a destructor; take the list first.
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& state : routines) {
        state->Stop();
        if (!state->finished) {
            _routines.push_back(state);
        }
    }
}

size_t RoutineOwner::RunningCount() const {
    return static_cast<size_t>(std::count_if(_routines.begin(), _routines.end(),
                                             [](const auto& state) { return !state->finished; }));
}

} // namespace engine::async
