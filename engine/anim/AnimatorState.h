#pragma once
// One state of a controller: a clip of `length` seconds that plays once or loops, the pictures it shows
// and the events it fires along the way.

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorTransition.h"

#include <string>
#include <vector>

namespace engine::anim {

struct AnimatorState {
    std::string name;
    float length = 0.0f; // seconds at speed 1
    bool loop = false;
    float speed = 1.0f;
    // Sprite resource paths shown one after the other, evenly over the clip; empty leaves the sprite alone.
    std::vector<std::string> frames;
    std::vector<AnimationEvent> events; // sorted by time
    std::vector<AnimatorTransition> transitions;
};

} // namespace engine::anim
