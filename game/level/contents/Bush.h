#pragma once
// A destroyable obstacle that keys hide under. Its shaking when the farmer walks by joins with the
// farmer's bush animator.

#include "game/level/contents/Obstacle.h"

class Bush final : public Obstacle {
public:
    void Init(Level* level, engine::math::Vector2Int position) override;
};
