#pragma once
// The shared state behind Tween handles: timing, the value binding and who waits for the end. The
// tween system and every handle hold it; it lives until both have let go.
//
// A tween bound to an owner's life token dies quietly once the owner is gone: no setter call, no
// completion or kill callback; awaiting tasks finish as for a kill.

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::tween {

class TweenState final : public std::enable_shared_from_this<TweenState> {
public:
    // `begin` reads the start value, once, when the delay is over (or at Complete); `apply` gets the
    // eased fraction, exactly 1.0f at the end.
    TweenState(double duration, std::function<void()> begin, std::function<void(float)> apply,
               const std::shared_ptr<const void>& owner);
    ~TweenState();
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    bool IsActive() const { return !_completed && !_killed; }
    bool IsComplete() const { return _completed; }

    double duration;
    double delay = 0.0;
    Ease ease = Ease::Linear;
    TweenTime time = TweenTime::Game;
    int loops = 1; // below 0: for ever
    const void* target = nullptr;

    // `delta` is seconds of this tween's clock.
    void Advance(double delta);
    void Complete();
    void Kill();

    void AddCompletionCallback(std::function<void()> callback);
    void AddKillCallback(std::function<void()> callback);
    async::Task<> AddWaiter(const async::CancellationToken& token);
    // For the engine's teardown: drops the waiters without resuming them, which ends their waiting
    // frames (a waiting frame holds this tween, so neither would ever be freed otherwise).
    void AbandonWaiters();

private:
    struct Waiter {
        uint64_t id;
        async::TaskCompletionSource<> source;
        async::CancellationToken token;
        uint64_t registration;
    };

    bool OwnerGone() const { return _hasOwner && _owner.expired(); }
    void EnsureBegun();
    void Finish();
    // Without the kill callbacks: they belong to an owner that is gone.
    void KillQuietly();
    void RunKillCallbacks();
    void ReleaseWaiters();
    void CancelWaiter(uint64_t id);

    std::function<void()> _begin;
    std::function<void(float)> _apply;
    std::weak_ptr<const void> _owner;
    bool _hasOwner;
    double _elapsed = 0.0; // delay included
    bool _begun = false;
    bool _completed = false;
    bool _killed = false;
    std::vector<std::function<void()>> _onComplete;
    std::vector<std::function<void()>> _onKill;
    std::vector<Waiter> _waiters;
    uint64_t _nextWaiterId = 1;
};

} // namespace engine::tween
