#pragma once
// A call that a clip makes when its playback passes `time`: the animator hands it to the handlers that
// the object's components registered under `functionName` (see AnimationEvents).

#include <string>

namespace engine::anim {

struct AnimationEvent {
    std::string functionName;
    float time = 0.0f; // seconds into the clip
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

} // namespace engine::anim
