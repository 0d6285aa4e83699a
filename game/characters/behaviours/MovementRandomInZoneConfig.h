#pragma once
// A random walk: goals drawn from the reachable tiles within a band of search steps, optionally kept
// inside a zone, with an optional pause at each.

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "game/level/grid/TileRect.h"

struct MovementRandomInZoneConfig {
    engine::math::Vector2Int newPointsRadiusRange{}; // (min, max) search steps
    bool hasIdleTime = false;
    engine::math::Vector2 idleTimeInterval{}; // (min, max) seconds, both ends included
    bool restrictedZone = false;
    TileRect zone;

    template <class V> void Describe(V& v) {
        v("newPointsRadiusRange", newPointsRadiusRange);
        v("hasIdleTime", hasIdleTime);
        v("idleTimeInterval", idleTimeInterval);
        v("restrictedZone", restrictedZone);
        v("zone", zone);
    }
};
