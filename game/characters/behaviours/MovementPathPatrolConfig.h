#pragma once
// A patrol loop, and the loop it switches to for good once the pig picks up the key in the enemy's level.

#include "game/characters/behaviours/PatrolPoint.h"

#include <vector>

struct MovementPathPatrolConfig {
    std::vector<PatrolPoint> points;
    bool changeOnKeyPicked = false;
    std::vector<PatrolPoint> keyPickedPoints;

    template <class V> void Describe(V& v) {
        v("points", points);
        v("changeOnKeyPicked", changeOnKeyPicked);
        v("keyPickedPoints", keyPickedPoints);
    }
};
