#pragma once
// One test of a transition: a parameter against a mode and, for numbers, a threshold.

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace engine::anim {

enum class AnimatorConditionMode { True, False, Greater, Less, Equals, NotEqual, Trigger };

inline constexpr std::array<std::pair<AnimatorConditionMode, std::string_view>, 7>
EnumNames(AnimatorConditionMode) {
    return {{{AnimatorConditionMode::True, "true"},
             {AnimatorConditionMode::False, "false"},
             {AnimatorConditionMode::Greater, "greater"},
             {AnimatorConditionMode::Less, "less"},
             {AnimatorConditionMode::Equals, "equals"},
             {AnimatorConditionMode::NotEqual, "notEqual"},
             {AnimatorConditionMode::Trigger, "trigger"}}};
}

inline std::string_view ModeName(AnimatorConditionMode mode) {
    for (const auto& [value, name] : EnumNames(mode)) {
        if (value == mode) {
            return name;
        }
    }
    return "?";
}

struct AnimatorCondition {
    size_t parameter = 0; // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::True;
    float threshold = 0.0f;
};

} // namespace engine::anim
