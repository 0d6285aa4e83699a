#pragma once
// Copies what the planner needs out of a running level: obstacles, bombs with their time left, keys,
// hidden key points, enemies, and the pig's tile, key, cooldown and pace. It only reads the game.

#include "game/autoplay/PlanGrid.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine::core {
class GameObject;
}
class GridManager;
class Level;
class PigController;

class PlanGridReader final {
public:
    // The seconds a bomb has been lying.
    using BombAge = std::function<double(const engine::core::GameObject&)>;

    // The whole grid, read afresh.
    static PlanGrid Read(Level& level, const PigController& pig, const BombAge& bombAge);

    // What Read gives, reading again only the tiles the grid noted as changed since the last call and
    // those whose reading moves without a note (bombs burning down, keys, walkers, anything unlisted).
    const PlanGrid& Refresh(Level& level, const PigController& pig, const BombAge& bombAge);
    // Moves only when a Refresh finds the tiles unlike those of the one before, so that a caller tells
    // whether they changed without comparing the whole grid.
    uint64_t TilesVersion() const { return _tilesVersion; }

private:
    void ReadAll(const GridManager& gridManager);
    void ReadNoted(const GridManager& gridManager);
    void ReadUnsettled(const GridManager& gridManager, const BombAge& bombAge);
    void SetUnsettled(size_t index, bool unsettled);
    void Reread(const GridManager& gridManager, size_t index, const BombAge* bombAge, bool& unsettled);

    PlanGrid _grid;
    // The table followed: its change log's epoch and how far into it the grid is read.
    const GridManager* _gridManager = nullptr;
    uint64_t _epoch = 0;
    size_t _logRead = 0;
    // Tiles read every time, ascending (the full read's order of bombs and keys), with a flag per tile.
    std::vector<uint32_t> _unsettled;
    std::vector<uint8_t> _isUnsettled;
    uint64_t _tilesVersion = 0;
};
