#pragma once
// What the autoplay planner knows of a level at one moment, copied out of the live game so that the
// planner is a plain function of it (tests and the benchmark build one by hand). Tiles are the grid's
// own: (column, row), row 0 at the bottom.

#include "engine/math/Vector2Int.h"

#include <cstdint>
#include <vector>

enum class PlanTile : uint8_t {
    Free,
    Soft,     // a destroyable obstacle: a bomb clears it
    Hard,     // never goes
    Breaking, // blown up and about to go: no longer solid, still stops a blast
};

struct PlanBomb {
    engine::math::Vector2Int tile;
    int radius = 2;
    float secondsLeft = 0.0f; // until it goes off on its own

    bool operator==(const PlanBomb&) const = default;
};

struct PlanEnemy {
    engine::math::Vector2Int tile;
    bool farmer = false;
    bool harmless = false;           // a dirty farmer on its way out cannot bite
    engine::math::Vector2Int look{}; // a farmer's facing, for its sight lines
    int frontSight = 0;
    int sideSight = 0;

    bool operator==(const PlanEnemy&) const = default;
};

struct PlanGrid {
    engine::math::Vector2Int size{};
    int passageY = 0;
    std::vector<PlanTile> tiles; // [x * height + y]
    std::vector<PlanBomb> bombs;
    std::vector<PlanEnemy> enemies;
    std::vector<engine::math::Vector2Int> keys;       // keys lying in the open
    std::vector<engine::math::Vector2Int> hiddenKeys; // key points under a destroyable obstacle

    engine::math::Vector2Int pig{};
    bool hasKey = false;
    bool bombReady = true;
    int bombRadius = 2;
    float fuseSeconds = 2.0f;    // a new bomb's time to go off
    float tilesPerSecond = 2.0f; // the pig's pace over the slowest of the two axes

    bool operator==(const PlanGrid&) const = default;

    // An empty grid of `width` x `height`.
    static PlanGrid Open(int width, int height, int passageY);

    bool Inside(engine::math::Vector2Int tile) const {
        return tile.x >= 0 && tile.y >= 0 && tile.x < size.x && tile.y < size.y;
    }
    size_t Index(engine::math::Vector2Int tile) const {
        return static_cast<size_t>(tile.x) * static_cast<size_t>(size.y) + static_cast<size_t>(tile.y);
    }
    // Out of the grid counts as hard.
    PlanTile At(engine::math::Vector2Int tile) const {
        return Inside(tile) ? tiles[Index(tile)] : PlanTile::Hard;
    }
    void Set(engine::math::Vector2Int tile, PlanTile value) {
        if (Inside(tile)) {
            tiles[Index(tile)] = value;
        }
    }
    bool HasBomb(engine::math::Vector2Int tile) const;
    // The last column of the exit row.
    engine::math::Vector2Int Passage() const { return {size.x - 1, passageY}; }
};
