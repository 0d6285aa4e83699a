#pragma once
// An animation controller: parameters, states and the transitions between them, read from JSON by
// resource path ("animators/Dog" is content/animators/Dog.json). Many animators share one controller;
// each keeps its own parameter values and playback.
//
//     {
//       "parameters": [
//         { "name": "moving", "type": "bool", "default": false },   // bool, int, float or trigger
//         { "name": "died", "type": "trigger" }                     // "default" optional: false / 0
//       ],
//       "defaultState": "Idle",                                    // optional: the first state
//       "pixelsPerUnit": 100,                                      // optional: for the frames' sprites
//       "states": [
//         { "name": "Idle", "length": 1.0, "loop": true, "speed": 1.0,
//           "frames": ["Dog/Idle0", "Dog/Idle1"],                  // or "sprite": "Dog/Idle"; optional
//           "events": [ { "time": 0.5, "function": "Footstep",     // seconds into the clip
//                         "intParameter": 0, "floatParameter": 0, "stringParameter": "" } ],
//           "transitions": [
//             { "to": "Walk", "conditions": [ { "parameter": "moving", "mode": "true" } ] } ] },
//         { "name": "Die", "length": 0.8,
//           "events": [ { "time": 0.8, "function": "DestroyDog" } ],
//           "transitions": [ { "to": "Idle", "exitTime": 1.0 } ] }
//       ],
//       "anyStateTransitions": [
//         { "to": "Die", "conditions": [ { "parameter": "died", "mode": "trigger" } ],
//           "canTransitionToSelf": false } ]
//     }
//
// Condition modes: "true" and "false" for bools; "greater", "less", "equals" and "notEqual" with a
// "threshold" for ints and floats; "trigger" for triggers. A transition needs at least one condition
// or an "exitTime" (in plays of the clip: 1 = the end of the first play). "length" and "name" are
// required for a state; "loop" defaults to false and "speed" to 1. A looping state needs a length
// above 0; event times lie within the clip.
//
// A controller that breaks these rules is refused whole with an AssetError naming the file and the
// field ("animators/Dog.json: states[1].transitions[0].to: no state named \"Run\"").

#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"

#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::anim {

class AnimatorController final {
public:
    // Read once per resource path and shared; throws AssetError.
    static std::shared_ptr<const AnimatorController> Load(std::string_view resourcePath);
    // `displayName` names the source in errors. Throws AssetError.
    static std::shared_ptr<const AnimatorController> Parse(const nlohmann::json& json,
                                                           std::string_view displayName);
    // Forgets loaded controllers, so edited files are read again. Animators keep the ones they hold.
    static void ClearCache();

    const std::string& Name() const { return _name; }
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorTransition>& AnyStateTransitions() const { return _anyStateTransitions; }
    size_t DefaultState() const { return _defaultState; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    std::optional<size_t> FindState(std::string_view name) const;
    std::optional<size_t> FindParameter(std::string_view name) const;

private:
    std::string _name;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _anyStateTransitions;
    size_t _defaultState = 0;
    float _pixelsPerUnit = 100.0f;
};

} // namespace engine::anim
