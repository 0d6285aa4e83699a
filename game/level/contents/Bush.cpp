#include "game/level/contents/Bush.h"

void Bush::Init(Level* level, engine::math::Vector2Int position) {
    Obstacle::Init(level, position);
    // The farmer's bush animator, which shakes the bush as he passes, is told its level here once the
    // farmer joins.
}
