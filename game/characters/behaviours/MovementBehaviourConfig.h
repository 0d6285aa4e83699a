#pragma once
// How an enemy walks while it chases nothing: not at all, at random, or along a patrol.

#include "game/characters/behaviours/MovementPathPatrolConfig.h"
#include "game/characters/behaviours/MovementRandomInZoneConfig.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

struct MovementBehaviourConfig {
    // Stored in level configs by number, so the numbers never change.
    enum class Type : int32_t { None = 0, Random = 1, PathPatrol = 2 };

    Type type = Type::None;
    MovementRandomInZoneConfig randomMovementConfig;
    MovementPathPatrolConfig pathPatrolConfig;

    template <class V> void Describe(V& v) {
        v("type", type);
        v("randomMovementConfig", randomMovementConfig);
        v("pathPatrolConfig", pathPatrolConfig);
    }
};

inline constexpr std::array<std::pair<MovementBehaviourConfig::Type, std::string_view>, 3>
EnumNames(MovementBehaviourConfig::Type) {
    return {{{MovementBehaviourConfig::Type::None, "None"},
             {MovementBehaviourConfig::Type::Random, "Random"},
             {MovementBehaviourConfig::Type::PathPatrol, "PathPatrol"}}};
}
