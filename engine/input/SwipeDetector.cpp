/*
 * Update notes where and when the pointer went down and, on release, raises OnSwipe if the stroke
 * was quick enough and Classify finds a direction.
 */
#include "engine/input/SwipeDetector.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <cmath>

namespace engine::input {

std::optional<SwipeDirection> SwipeDetector::Classify(math::Vector2 delta, float minDistance) {
    // A stroke of zero length has no direction, even when minDistance is 0.
    if (delta.Magnitude() < minDistance || delta.SqrMagnitude() == 0.0f) {
        return std::nullopt;
    }
    // A tie counts as vertical: (90, 90) is Down.
    if (std::fabs(delta.x) > std::fabs(delta.y)) {
        return delta.x > 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
    }
    return delta.y < 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
}

void SwipeDetector::Update() {
    if (Input::PointerDown()) {
        _start = Input::PointerPosition();
        _startTime = core::Time::UnscaledTime();
        _tracking = true;
    }
    if (!Input::PointerUp() || !_tracking) {
        return;
    }
    _tracking = false;
    if (core::Time::UnscaledTime() - _startTime > static_cast<double>(maxDuration)) {
        return;
    }
    if (const auto direction = Classify(Input::PointerPosition() - _start, minDistance)) {
        OnSwipe.Raise(*direction);
    }
}

} // namespace engine::input
