#pragma once
// A patrol: the goals of a list in a loop, the next one once the enemy stands on the current one. The
// key list replaces the first list for good when the pig picks up the key in the enemy's level.

#include "engine/core/WeakRef.h"
#include "game/characters/behaviours/IMovementBehaviour.h"
#include "game/characters/behaviours/MovementPathPatrolConfig.h"

class Level;

class MovementPathPatrol final : public IMovementBehaviour {
public:
    // Lists too short for a loop are logged; the patrol is made all the same.
    MovementPathPatrol(MovementPathPatrolConfig config, Level* level);

    // An enemy that did not reach its goal gets the same goal again.
    std::optional<PatrolPoint> GetNext(engine::math::Vector2Int from) override;
    void OnPigKeyPick();

    int CurIndex() const { return curIndex; }
    bool KeyPicked() const { return keyPicked; }

private:
    const std::vector<PatrolPoint>& ActiveList() const;

    MovementPathPatrolConfig config;
    engine::core::WeakRef<Level> level;
    int curIndex = 0;
    bool keyPicked = false;
};
