#pragma once
// Turns a quick stroke of the primary pointer into a swipe: from press to release it must cover at
// least `minDistance` screen pixels within `maxDuration` real seconds (menus swipe while the game is
// frozen). Its direction is the stroke's larger component; screen y grows downwards, so a stroke
// towards the top of the screen is Up.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/SwipeDirection.h"
#include "engine/math/Vector2.h"

#include <optional>

namespace engine::input {

class SwipeDetector : public core::Component {
public:
    float minDistance = 80.0f;
    float maxDuration = 0.6f;

    core::Event<SwipeDirection> OnSwipe;

    // The swipe a stroke of `delta` pixels makes, if it is long enough.
    static std::optional<SwipeDirection> Classify(math::Vector2 delta, float minDistance);

protected:
    void Update() override;
    void OnDisable() override { _tracking = false; }

private:
    math::Vector2 _start{};
    double _startTime = 0.0;
    bool _tracking = false;
};

} // namespace engine::input
