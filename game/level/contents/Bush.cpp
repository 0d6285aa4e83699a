/*
 * Sets up the obstacle first, then the shaking controller when the object has one.
 */
#include "game/level/contents/Bush.h"

#include "game/characters/farmer/BushAnimatorController.h"

void Bush::Init(Level* level, engine::math::Vector2Int position) {
    Obstacle::Init(level, position);
    if (auto* shaking = GetComponent<BushAnimatorController>()) {
        shaking->Init(level);
    }
}
