#pragma once
// A destroyable obstacle that keys hide under; it shakes while the pig is near.

#include "game/level/contents/Obstacle.h"

class Bush final : public Obstacle {
public:
    void Init(Level* level, engine::math::Vector2Int position) override;
};
