/*
 * Picks a random reachable tile as the next goal, with an optional random pause. GetNext first
 * tries the configured band of steps and falls back to the wide search; both go through Draw,
 * which applies the zone filter and the level's random source. When neither finds a tile there is
 * no goal, and the caller has to ask again.
 */
#include "game/characters/behaviours/MovementRandomInZone.h"

#include "engine/platform/Random.h"
#include "game/characters/movement/Pathfinder.h"
#include "game/level/contents/Level.h"

namespace {

// The walk's own level draws it, so another level's dogs never shift it.
engine::platform::Random& RandomOf(Level* level) {
    return level != nullptr ? level->GetRandom() : engine::platform::Random::Shared();
}

} // namespace

using engine::math::Vector2Int;

MovementRandomInZone::MovementRandomInZone(const MovementRandomInZoneConfig& config, Level* walkLevel)
    : newPointsRadiusRange(config.newPointsRadiusRange), hasIdleTime(config.hasIdleTime),
      idleTimeInterval(config.hasIdleTime ? config.idleTimeInterval : engine::math::Vector2{}),
      restrictedZone(config.restrictedZone), zone(config.zone), level(walkLevel) {}

std::optional<PatrolPoint> MovementRandomInZone::GetNext(Vector2Int from) {
    // Outside the zone the near draw is skipped and the wide one used at once.
    bool toZone = restrictedZone && !zone.Contains(from);
    std::optional<Vector2Int> point;
    if (!toZone) {
        point = GetRandomPoint(from);
        // An empty band also falls through to the wide search. Without a restricted zone that
        // search has no filter, so it takes any reachable tile 1 to 100 steps away.
        toZone = !point.has_value();
    }
    if (toZone) {
        point = GetRandomPointToZone(from);
        if (!point) {
            return std::nullopt;
        }
    }
    PatrolPoint next;
    next.point = *point;
    // No side is preferred, as a random goal has none configured.
    next.lookDirection = MoveDirection::None;
    next.time = hasIdleTime ? RandomOf(level.Get()).Range(idleTimeInterval.x, idleTimeInterval.y) : 0.0f;
    return next;
}

std::optional<Vector2Int> MovementRandomInZone::GetRandomPoint(Vector2Int from) const {
    return Draw(from, newPointsRadiusRange.x, newPointsRadiusRange.y);
}

std::optional<Vector2Int> MovementRandomInZone::GetRandomPointToZone(Vector2Int from) const {
    return Draw(from, kToZoneMinRadius, kToZoneMaxRadius);
}

std::optional<Vector2Int> MovementRandomInZone::Draw(Vector2Int from, int minRadius, int maxRadius) const {
    const Level* walkLevel = level.Get();
    if (walkLevel == nullptr) {
        return std::nullopt;
    }
    const auto points =
        Pathfinder::GetAvailablePoints(from, *walkLevel, minRadius, maxRadius,
                                       restrictedZone ? std::optional<TileRect>(zone) : std::nullopt);
    if (points.empty()) {
        return std::nullopt;
    }
    // Relies on the whole-number Range leaving out its upper end: with 5 points the index runs
    // from 0 to 4.
    const int index = RandomOf(level.Get()).Range(0, static_cast<int>(points.size()));
    return points[static_cast<size_t>(index)];
}
