#pragma once
// A named value that scripts set and transitions test. A trigger is a bool that a transition using it
// clears again, so one SetTrigger fires one transition.

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace engine::anim {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

inline constexpr std::array<std::pair<AnimatorParameterType, std::string_view>, 4>
EnumNames(AnimatorParameterType) {
    return {{{AnimatorParameterType::Bool, "bool"},
             {AnimatorParameterType::Int, "int"},
             {AnimatorParameterType::Float, "float"},
             {AnimatorParameterType::Trigger, "trigger"}}};
}

inline std::string_view TypeName(AnimatorParameterType type) {
    for (const auto& [value, name] : EnumNames(type)) {
        if (value == type) {
            return name;
        }
    }
    return "?";
}

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    // The value a fresh animator starts with; only the member of `type` counts.
    bool defaultBool = false;
    int defaultInt = 0;
    float defaultFloat = 0.0f;
};

} // namespace engine::anim
