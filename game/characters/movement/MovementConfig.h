#pragma once
// How fast a character walks and which way it faces when it appears.

#include "game/level/grid/MoveDirection.h"

struct MovementConfig {
    float baseSpeed = 0.0f; // world units per second
    MoveDirection spawnLookDirection = MoveDirection::Left;

    template <class V> void Describe(V& v) {
        v("baseSpeed", baseSpeed);
        v("spawnLookDirection", spawnLookDirection);
    }
};
