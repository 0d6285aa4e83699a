/*
 * Hands out the goals of the active list in turn, moving the index on only when the caller stands
 * on the current goal. The key pick switches the list and starts it from its first point.
 */
#include "game/characters/behaviours/MovementPathPatrol.h"

#include "engine/core/Log.h"
#include "game/level/contents/Level.h"

#include <utility>

using engine::core::Log;

MovementPathPatrol::MovementPathPatrol(MovementPathPatrolConfig patrolConfig, Level* patrolLevel)
    : config(std::move(patrolConfig)), level(patrolLevel) {
    if (config.points.size() < 2) {
        Log::Error("Path patrol config contains less than 2 points.");
    }
    if (config.changeOnKeyPicked && config.keyPickedPoints.size() < 2) {
        Log::Error("Path patrol config contains less than 2 key picked points.");
    }
}

const std::vector<PatrolPoint>& MovementPathPatrol::ActiveList() const {
    return keyPicked ? config.keyPickedPoints : config.points;
}

std::optional<PatrolPoint> MovementPathPatrol::GetNext(engine::math::Vector2Int from) {
    const std::vector<PatrolPoint>& list = ActiveList();
    // An empty list is a designer's fault; standing still beats reading past the end.
    if (list.empty()) {
        return std::nullopt;
    }
    const auto count = static_cast<int>(list.size());
    if (curIndex >= count) {
        curIndex = 0;
    }
    // With three points and index 2, standing on the last one gives (2 + 1) % 3 = 0, the first
    // again. A single point wraps onto itself.
    if (from == list[static_cast<size_t>(curIndex)].point) {
        curIndex = (curIndex + 1) % count;
    }
    return list[static_cast<size_t>(curIndex)];
}

void MovementPathPatrol::OnPigKeyPick() {
    keyPicked = true;
    // The old index belongs to the other list, whose length and points may differ.
    curIndex = 0;
}
