#pragma once
// A handle to a running tween. Copies share one tween; an empty handle (default) is never active and
// ignores every call. The setters return the handle, so a tween is set up where it is started:
//
//     Tween fade = Tweener::Float(1.0f, 0.0f, 0.3f, setAlpha, LifeToken()).SetUpdate(TweenTime::Real);
//
// Settings apply from the next update on; set them before the tween's first frame.

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTime.h"

#include <functional>
#include <memory>

namespace engine::tween {

class TweenState;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    // Running: neither completed nor killed.
    bool IsActive() const;
    bool IsComplete() const;
    bool Valid() const { return _state != nullptr; }

    // Stops where it is. With `complete`, the same as Complete().
    void Kill(bool complete = false);
    // Jumps to the end value at once and runs the completion callbacks, once.
    void Complete();

    // Adds a callback for the end (not for a kill); callbacks run in the order they were added.
    Tween& OnComplete(std::function<void()> callback);
    // Adds a callback for whatever ends the tween, completion (after the OnComplete callbacks) or a
    // kill, but not the death of its owner, whose state the callback would touch.
    Tween& OnKill(std::function<void()> callback);
    Tween& SetEase(Ease ease);
    Tween& SetUpdate(TweenTime time);
    // Seconds on the tween's own clock before it starts; the start value is read when it does.
    Tween& SetDelay(float seconds);
    // Plays `count` times from the start (0 counts as 1); below 0 for ever.
    Tween& SetLoops(int count);
    // Whatever the tween animates, for TweenSystem::KillAll / CompleteAll (a canvas group, a transform).
    Tween& SetTarget(const void* target);
    const void* Target() const;

    // Finishes when the tween completes, is killed or its owner dies; ask IsComplete() which one it
    // was. Cancelling `token` kills the tween (without completing it) and fails the task with
    // OperationCanceledException.
    async::Task<> AsTask(const async::CancellationToken& token = {}) const;

    bool operator==(const Tween& other) const { return _state == other._state; }

private:
    std::shared_ptr<TweenState> _state;
};

} // namespace engine::tween
