/*
 * Ends a routine's coroutine frame, at once or by request, and logs exceptions that escape it. A
 * Routine stops its state when it is destroyed or assigned over.
 */
#include "engine/async/Routine.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace engine::async {

void RoutineState::Stop() {
    if (finished) {
        return;
    }
    // A frame cannot be destroyed while its own code is executing, so this only records the
    // request.
    if (running) {
        stopRequested = true;
        return;
    }
    // Emptied before destroy(), so a Stop reached from a destructor inside the frame finds no
    // handle.
    auto handle = std::exchange(frame, {});
    if (handle) {
        handle.destroy();
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_state) {
            _state->Stop();
        }
        _state = std::exchange(other._state, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    // Never started: the frame still sits at its initial suspension.
    if (_state) {
        _state->Stop();
    }
}

void RoutinePromise::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& failure) {
        core::Log::Error(std::string("Routine failed: ") + failure.what());
    } catch (...) {
        core::Log::Error("Routine failed: unknown exception");
    }
}

} // namespace engine::async
