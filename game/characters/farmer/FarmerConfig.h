#pragma once
// The farmer's sight lines, its look-around pace, its stun and its time in the restroom.

#include "engine/math/Vector2.h"

struct FarmerConfig {
    int frontSightRange = 5;                             // tiles
    int sidesSightRange = 2;                             // tiles
    float timeBetweenRotations = 0.3f;                   // seconds
    float explodedTime = 1.0f;                           // seconds
    engine::math::Vector2 farmerRespawnTime{5.0f, 7.5f}; // (min, max) seconds, both ends included

    template <class V> void Describe(V& v) {
        v("frontSightRange", frontSightRange);
        v("sidesSightRange", sidesSightRange);
        v("timeBetweenRotations", timeBetweenRotations);
        v("explodedTime", explodedTime);
        v("farmerRespawnTime", farmerRespawnTime);
    }
};
