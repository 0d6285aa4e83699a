#pragma once
// A random walk over reachable tiles. Inside its zone (or with no zone) the enemy draws a goal within
// its band of search steps; outside the zone, or when the band holds nothing, any zone tile up to 100
// steps away brings it back. The search runs through tiles outside the zone, so a zone split by walls
// is still served.

#include "engine/core/WeakRef.h"
#include "engine/math/Vector2.h"
#include "game/characters/behaviours/IMovementBehaviour.h"
#include "game/characters/behaviours/MovementRandomInZoneConfig.h"

class Level;

class MovementRandomInZone final : public IMovementBehaviour {
public:
    static constexpr int kToZoneMinRadius = 1;
    static constexpr int kToZoneMaxRadius = 100;

    MovementRandomInZone(const MovementRandomInZoneConfig& config, Level* level);

    std::optional<PatrolPoint> GetNext(engine::math::Vector2Int from) override;

private:
    std::optional<engine::math::Vector2Int> GetRandomPoint(engine::math::Vector2Int from) const;
    std::optional<engine::math::Vector2Int> GetRandomPointToZone(engine::math::Vector2Int from) const;
    std::optional<engine::math::Vector2Int> Draw(engine::math::Vector2Int from, int minRadius,
                                                 int maxRadius) const;

    engine::math::Vector2Int newPointsRadiusRange;
    bool hasIdleTime = false;
    engine::math::Vector2 idleTimeInterval{};
    bool restrictedZone = false;
    TileRect zone;
    engine::core::WeakRef<Level> level;
};
