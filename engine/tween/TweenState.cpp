/*
 * Runs one tween from its delay to its end. Advance adds up time, reads the start value once
 * through EnsureBegun, then applies eased fractions until Finish. A tween ends by Finish, Kill or
 * KillQuietly; each sets its flag before running outside code, so re-entrant calls find it
 * inactive and return. Callbacks run before waiters are released, so an awaiter resumes after
 * them.
 */
#include "engine/tween/TweenState.h"

#include "engine/async/OperationCanceledException.h"
#include "engine/core/Log.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

namespace engine::tween {

// An empty weak_ptr also reports expired, so _hasOwner tells a tween without an owner from one
// whose owner has died.
TweenState::TweenState(double duration_, std::function<void()> begin, std::function<void(float)> apply,
                       const std::shared_ptr<const void>& owner)
    : duration(duration_), _begin(std::move(begin)), _apply(std::move(apply)), _owner(owner),
      _hasOwner(owner != nullptr) {}

TweenState::~TweenState() {
    // The engine is going away with the tween still running. Dropping the token callbacks lets the
    // completion sources go too, so a task frame still awaiting is destroyed rather than left behind.
    for (auto& waiter : _waiters) {
        waiter.token.Unregister(waiter.registration);
    }
}

void TweenState::EnsureBegun() {
    if (!_begun) {
        // Set before the call, so a getter that completes this tween does not run a second time.
        _begun = true;
        if (_begin) {
            _begin();
        }
    }
}

void TweenState::Advance(double delta) {
    if (!IsActive()) {
        return;
    }
    if (OwnerGone()) {
        KillQuietly();
        return;
    }
    _elapsed += std::max(0.0, delta);
    const double position = _elapsed - delay;
    if (position < 0.0) {
        return;
    }
    EnsureBegun();
    // The getter may have killed or completed the tween.
    if (!IsActive()) {
        return;
    }
    // A zero duration ends at once, even with endless loops, and so never reaches the division
    // below. With duration 2 and 3 loops the end is at position 6.
    if (duration <= 0.0 || (loops >= 0 && position >= duration * std::max(1, loops))) {
        Finish();
        return;
    }
    // The remainder restarts each loop from 0: position 5 with duration 2 leaves 1, so the
    // fraction is 0.5.
    const double fraction = std::fmod(position, duration) / duration;
    if (_apply) {
        _apply(Evaluate(ease, static_cast<float>(fraction)));
    }
}

void TweenState::Complete() {
    if (!IsActive()) {
        return;
    }
    if (OwnerGone()) {
        KillQuietly();
        return;
    }
    EnsureBegun();
    if (IsActive()) {
        Finish();
    }
}

void TweenState::Finish() {
    // Marked first: the setter and the callbacks may complete or kill this tween again.
    _completed = true;
    if (_apply) {
        _apply(1.0f);
    }
    auto callbacks = std::exchange(_onComplete, {});
    for (auto& callback : callbacks) {
        // Caught one by one, so a failing callback keeps neither the later ones nor the waiters
        // from their turn.
        try {
            callback();
        } catch (const std::exception& failure) {
            core::Log::Error(std::string("Tween completion callback failed: ") + failure.what());
        }
    }
    RunKillCallbacks();
    ReleaseWaiters();
}

void TweenState::Kill() {
    if (!IsActive()) {
        return;
    }
    _killed = true;
    _onComplete.clear();
    RunKillCallbacks();
    ReleaseWaiters();
}

void TweenState::KillQuietly() {
    if (!IsActive()) {
        return;
    }
    _killed = true;
    _onComplete.clear();
    _onKill.clear();
    ReleaseWaiters();
}

void TweenState::RunKillCallbacks() {
    auto callbacks = std::exchange(_onKill, {});
    for (auto& callback : callbacks) {
        try {
            callback();
        } catch (const std::exception& failure) {
            core::Log::Error(std::string("Tween kill callback failed: ") + failure.what());
        }
    }
}

void TweenState::AddCompletionCallback(std::function<void()> callback) {
    if (IsActive() && callback) {
        _onComplete.push_back(std::move(callback));
    }
}

void TweenState::AddKillCallback(std::function<void()> callback) {
    if (IsActive() && callback) {
        _onKill.push_back(std::move(callback));
    }
}

async::Task<> TweenState::AddWaiter(const async::CancellationToken& token) {
    if (!IsActive()) {
        return async::Task<>::CompletedTask();
    }
    if (token.IsCancellationRequested()) {
        Kill();
        return async::Task<>::FromException(std::make_exception_ptr(async::OperationCanceledException()));
    }
    // The id finds the waiter again later, since its place in the vector can change.
    Waiter waiter{_nextWaiterId++, {}, token, 0};
    async::Task<> task = waiter.source.GetTask();
    if (token.CanBeCanceled()) {
        // Weak, so a registration on a long-lived token does not keep the tween alive.
        std::weak_ptr<TweenState> self = weak_from_this();
        const uint64_t id = waiter.id;
        waiter.registration = token.Register([self, id] {
            if (auto state = self.lock()) {
                state->CancelWaiter(id);
            }
        });
    }
    _waiters.push_back(std::move(waiter));
    return task;
}

void TweenState::CancelWaiter(uint64_t id) {
    for (auto it = _waiters.begin(); it != _waiters.end(); ++it) {
        if (it->id == id) {
            // Taken out of the list first: Kill gives the waiters still listed a normal result,
            // and this one must end as cancelled.
            Waiter waiter = std::move(*it);
            _waiters.erase(it);
            // Killed before the awaiter resumes, so it finds the tween already stopped.
            Kill();
            waiter.source.SetCanceled();
            return;
        }
    }
}

void TweenState::AbandonWaiters() {
    auto waiters = std::exchange(_waiters, {});
    for (auto& waiter : waiters) {
        waiter.token.Unregister(waiter.registration);
    }
}

void TweenState::ReleaseWaiters() {
    // Resuming an awaiter runs its code at once, which may start or kill tweens, this one included.
    auto waiters = std::exchange(_waiters, {});
    // All registrations go before the first awaiter resumes, so a token cancelled by that code no
    // longer calls into this tween.
    for (auto& waiter : waiters) {
        waiter.token.Unregister(waiter.registration);
    }
    for (auto& waiter : waiters) {
        waiter.source.SetResult();
    }
}

} // namespace engine::tween
