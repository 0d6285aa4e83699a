#pragma once
// Keeps a moving character's tile and its entry in the grid's occupancy table current. A character
// stands on one tile at a time; (-1, -1) while it is not registered.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2Int.h"

#include <optional>

class GridManager;

class PositionInGridController final : public engine::core::Component {
public:
    static constexpr engine::math::Vector2Int kNoTile{-1, -1};

    // Raised whenever PositionInGrid() or the grid it counts in changes (also when Init is called again).
    engine::core::Event<> PositionInGridChanged;

    void Init(GridManager* gridManager);

    engine::math::Vector2Int PositionInGrid() const { return _positionInGrid; }
    GridManager* GetGridManager() const { return _gridManager.Get(); }

    // Without a tile, the one under the object's world position. A tile out of grid is kept but
    // registered nowhere.
    void ChangeCurrentPositionInGrid(std::optional<engine::math::Vector2Int> tile = std::nullopt);
    void AddSelfToGrid() { ChangeCurrentPositionInGrid(); }
    // Forgets the tile too, so the next AddSelfToGrid registers again even on the same tile.
    void RemoveSelfFromGrid();

protected:
    // A destroyed character must not stay listed on its tile.
    void OnDestroy() override;

private:
    void Unlist();

    engine::math::Vector2Int _positionInGrid = kNoTile;
    // The pig outlives the levels it crosses; a destroyed level's grid turns null here.
    engine::core::WeakRef<GridManager> _gridManager;
};
