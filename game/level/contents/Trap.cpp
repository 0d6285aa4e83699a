#include "game/level/contents/Trap.h"

#include "game/level/contents/Obstacle.h"

void Trap::Start() {
    _obstacle = GetComponent<Obstacle>();
    if (_obstacle != nullptr) {
        _destroyed = _obstacle->Destroyed.Subscribe([this] { OnObstacleDestroyed(); });
    }
}

void Trap::OnObstacleDestroyed() {
    // The bomb on the obstacle's tile comes from the level's bomb spawner, which arrives with the bombs.
}
