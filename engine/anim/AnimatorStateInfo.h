#pragma once
// What an animator is playing, as GetCurrentStateInfo reports it.

#include <string>
#include <string_view>

namespace engine::anim {

struct AnimatorStateInfo {
    std::string name;         // empty without a controller
    float length = 0.0f;      // seconds one play of the state takes at its own speed (clip length / speed)
    float normalizedTime = 0; // plays so far: 0.5 half way through the first, 2.25 a quarter into the third
    float speed = 1.0f;       // the state's own speed, without the animator's
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

} // namespace engine::anim
