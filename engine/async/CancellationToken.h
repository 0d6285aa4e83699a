#pragma once
// Lets a caller ask an operation to stop early (a fade that a new screen replaces). Operations check
// it or register a callback; cancelling is a request, not a kill.

#include "engine/async/OperationCanceledException.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::async {

class CancellationToken {
public:
    struct State {
        bool cancelled = false;
        uint64_t nextId = 1;
        std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
    };

    // A token that is never cancelled.
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<State> state) : _state(std::move(state)) {}

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return _state && _state->cancelled; }
    bool CanBeCanceled() const { return _state != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) {
            throw OperationCanceledException();
        }
    }

    // Runs at once if already cancelled. The returned id removes it again.
    uint64_t Register(std::function<void()> callback) const {
        if (!_state) {
            return 0;
        }
        if (_state->cancelled) {
            callback();
            return 0;
        }
        const uint64_t id = _state->nextId++;
        _state->callbacks.emplace_back(id, std::move(callback));
        return id;
    }
    void Unregister(uint64_t id) const {
        if (_state) {
            std::erase_if(_state->callbacks, [id](const auto& entry) { return entry.first == id; });
        }
    }

private:
    std::shared_ptr<State> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<CancellationToken::State>()) {}

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->cancelled; }

    // Callbacks run once, in registration order.
    void Cancel() const {
        if (_state->cancelled) {
            return;
        }
        _state->cancelled = true;
        auto callbacks = std::exchange(_state->callbacks, {});
        for (auto& [id, callback] : callbacks) {
            callback();
        }
    }

private:
    std::shared_ptr<CancellationToken::State> _state;
};

} // namespace engine::async
