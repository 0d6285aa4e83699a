#pragma once
// Runs every tween of the current engine, once a frame after Update and the routines (AfterUpdate),
// on the game or the real clock as each tween asks. Created on first use.
//
// Callbacks may start, complete or kill any tween: a tween started during the pass first runs next
// frame, and killed ones are dropped after the pass.

#include "engine/core/EngineSystem.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine::tween {

class TweenState;

class TweenSystem final : public core::EngineSystem {
public:
    // The system of Engine::Current(), added to it on first use.
    static TweenSystem& Current();

    TweenSystem() = default;
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    void Add(std::shared_ptr<TweenState> tween);
    void AfterUpdate() override;

    size_t ActiveCount() const;
    bool IsTweening(const void* target) const;
    // Kill or complete every running tween whose target is `target`; returns how many.
    size_t KillAll(const void* target, bool complete = false);
    size_t CompleteAll(const void* target) { return KillAll(target, true); }

private:
    std::vector<std::shared_ptr<TweenState>> Running(const void* target) const;

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

} // namespace engine::tween
