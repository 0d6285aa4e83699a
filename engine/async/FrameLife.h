#pragma once
// Shared by a coroutine frame and everything that may resume it: a resumer checks `alive` first, so a
// frame that was destroyed while it waited (its routine stopped, its object gone) is never resumed.

#include <memory>

namespace engine::async {

struct FrameLife {
    bool alive = true;
    // True for tasks: a suspended task frame belongs to whatever it waits on, which destroys it when it
    // goes away without resuming it. Routine frames belong to their component instead.
    bool ownedByAwaited = false;
};

// Base of every promise type in the engine, so awaiters can reach the life token.
class PromiseBase {
public:
    PromiseBase() : _life(std::make_shared<FrameLife>()) {}
    ~PromiseBase() { _life->alive = false; }
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    const std::shared_ptr<FrameLife>& Life() const { return _life; }

private:
    std::shared_ptr<FrameLife> _life;
};

} // namespace engine::async
