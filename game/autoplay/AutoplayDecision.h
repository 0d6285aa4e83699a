#pragma once
// One decision of the autoplay planner: where the pig heads next and whether it plants a bomb now.

#include "engine/math/Vector2Int.h"

#include <string_view>
#include <vector>

struct AutoplayDecision {
    // The pig's own tile to stand (centred on it), a neighbour to step to, or the pocket just past the
    // exit, which lies outside the grid.
    engine::math::Vector2Int target{};
    bool placeBomb = false;
    // Why, in a word or two: logs and tests read it.
    std::string_view intent = "wait";
    // The way the plan walks, from the pig's tile to where it is heading; empty when it stays.
    std::vector<engine::math::Vector2Int> route;
};
