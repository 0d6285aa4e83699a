/*
 * Forwards calls on a handle to the TweenState it shares with its copies and the tween system.
 * Each method checks for an empty handle first, and the setters return the handle itself so calls
 * can be chained. Ease, delay and loops are plain fields of the state, read on its next Advance.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

#include <cmath>

namespace engine::tween {

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}
bool Tween::IsComplete() const {
    return _state && _state->IsComplete();
}

void Tween::Kill(bool complete) {
    if (!_state) {
        return;
    }
    if (complete) {
        _state->Complete();
    } else {
        _state->Kill();
    }
}

void Tween::Complete() {
    if (_state) {
        _state->Complete();
    }
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (_state) {
        _state->AddCompletionCallback(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (_state) {
        _state->AddKillCallback(std::move(callback));
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (_state) {
        _state->ease = ease;
    }
    return *this;
}

Tween& Tween::SetUpdate(TweenTime time) {
    if (_state) {
        _state->time = time;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (_state) {
        // NaN and infinity count as no delay. With a NaN delay the state's position would be NaN
        // too, and neither its waiting test nor its end test would ever hold.
        _state->delay = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
    }
    return *this;
}

Tween& Tween::SetLoops(int count) {
    if (_state) {
        _state->loops = count == 0 ? 1 : count;
    }
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (_state) {
        _state->target = target;
    }
    return *this;
}

const void* Tween::Target() const {
    return _state ? _state->target : nullptr;
}

async::Task<> Tween::AsTask(const async::CancellationToken& token) const {
    if (!_state) {
        // An empty handle has nothing to wait for, so awaiting it goes straight on.
        return async::Task<>::CompletedTask();
    }
    return _state->AddWaiter(token);
}

} // namespace engine::tween
