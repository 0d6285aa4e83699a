#include "engine/tween/TweenSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace engine::tween {

TweenSystem& TweenSystem::Current() {
    core::Engine& engine = core::Engine::Current();
    if (auto* system = engine.GetSystem<TweenSystem>()) {
        return *system;
    }
    return engine.AddSystem<TweenSystem>();
}

// Nothing runs after the engine: whoever still waits for a tween is let go, not resumed.
TweenSystem::~TweenSystem() {
    auto tweens = std::exchange(_tweens, {});
    for (const auto& tween : tweens) {
        tween->AbandonWaiters();
    }
}

void TweenSystem::Add(std::shared_ptr<TweenState> tween) {
    if (tween) {
        _tweens.push_back(std::move(tween));
    }
}

void TweenSystem::AfterUpdate() {
    const core::TimeState& time = core::Time::State();
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy: callbacks may add tweens, which can move the vector's storage.
        std::shared_ptr<TweenState> tween = _tweens[i];
        if (!tween->IsActive()) {
            continue;
        }
        const double delta = tween->time == TweenTime::Real ? time.unscaledDeltaTime : time.deltaTime;
        try {
            tween->Advance(delta);
        } catch (const std::exception& failure) {
            // A getter or setter that throws would throw again every frame.
            core::Log::Error(std::string("Tween stopped: ") + failure.what());
            tween->Kill();
        }
    }
    std::erase_if(_tweens, [](const std::shared_ptr<TweenState>& tween) { return !tween->IsActive(); });
}

size_t TweenSystem::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) { return tween->IsActive(); }));
}

std::vector<std::shared_ptr<TweenState>> TweenSystem::Running(const void* target) const {
    std::vector<std::shared_ptr<TweenState>> found;
    if (target == nullptr) {
        return found;
    }
    for (const auto& tween : _tweens) {
        if (tween->IsActive() && tween->target == target) {
            found.push_back(tween);
        }
    }
    return found;
}

bool TweenSystem::IsTweening(const void* target) const {
    return !Running(target).empty();
}

size_t TweenSystem::KillAll(const void* target, bool complete) {
    // A snapshot: completion callbacks may start new tweens on the same target, which stay.
    const auto found = Running(target);
    size_t stopped = 0;
    for (const auto& tween : found) {
        if (!tween->IsActive()) {
            continue;
        }
        if (complete) {
            tween->Complete();
        } else {
            tween->Kill();
        }
        ++stopped;
    }
    return stopped;
}

} // namespace engine::tween
