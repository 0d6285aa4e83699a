#pragma once
// Copies what the planner needs out of a running level: obstacles, bombs with their time left, keys,
// hidden key points, enemies, and the pig's tile, key, cooldown and pace. It only reads the game.

#include "game/autoplay/PlanGrid.h"

#include <functional>

namespace engine::core {
class GameObject;
}
class Level;
class PigController;

class PlanGridReader final {
public:
    PlanGridReader() = delete;
    // `bombAge` gives the seconds a bomb has been lying.
    static PlanGrid Read(Level& level, const PigController& pig,
                         const std::function<double(const engine::core::GameObject&)>& bombAge);
};
