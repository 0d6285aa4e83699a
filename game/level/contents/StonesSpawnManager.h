#pragma once
// Lays the level's lattice of stones, outer loop along x, inner along y, none replacing anything.

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "game/level/contents/StonesSpawnConfig.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::scene {
class ObjectTemplate;
}

class Level;

class StonesSpawnManager final {
public:
    // Creates an object from a template on a tile without replacing anything; null when it cannot.
    // The level's spawn manager lends it, so the stones need not look the spawn manager up.
    using Place = std::function<engine::core::GameObject*(
        const std::shared_ptr<const engine::scene::ObjectTemplate>&, engine::math::Vector2Int tile)>;

    explicit StonesSpawnManager(Place place) : _place(std::move(place)) {}

    // `level` null: nothing to lay stones on.
    void Spawn(const StonesSpawnConfig& config, Level* level);

    // In creation order; a stone destroyed since reads as null.
    const std::vector<engine::core::WeakRef<engine::core::GameObject>>& Stones() const { return _stones; }

private:
    std::vector<engine::core::WeakRef<engine::core::GameObject>> _stones;
    StonesSpawnConfig _config;
    Place _place;
};
