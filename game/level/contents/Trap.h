#pragma once
// Beside an obstacle: blowing the obstacle up sets off a bomb on its tile, a second explosion.

#include "engine/core/Component.h"
#include "engine/core/Connection.h"

class Obstacle;

class Trap final : public engine::core::Component {
public:
    Obstacle* GetObstacle() const { return _obstacle; }

protected:
    void Start() override;

private:
    void OnObstacleDestroyed();

    Obstacle* _obstacle = nullptr;
    engine::core::ScopedConnection _destroyed;
};
