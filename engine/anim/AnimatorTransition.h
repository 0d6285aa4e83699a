#pragma once
// A way out of a state (or out of any state): taken, at once and without blending, in the first frame in
// which every condition holds and the exit time, if any, has been reached.

#include "engine/anim/AnimatorCondition.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine::anim {

struct AnimatorTransition {
    size_t to = 0; // index into the controller's states
    std::vector<AnimatorCondition> conditions;
    // In plays of the state's clip: 1 = the end of the first play, 0.5 = half way through it.
    std::optional<float> exitTime;
    // Only for "any state" transitions: whether one may restart the state it leads to.
    bool canTransitionToSelf = false;
};

} // namespace engine::anim
