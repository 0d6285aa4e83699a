/*
 * Moves a character's entry from tile to tile in the grid's table and raises an event when its
 * place changes. The other calls do nothing to the table while the grid reference is null.
 */
#include "game/level/grid/PositionInGridController.h"

#include "game/level/grid/GridManager.h"

using engine::math::Vector2Int;

void PositionInGridController::Init(GridManager* gridManager) {
    _gridManager = gridManager;
    const Vector2Int before = _positionInGrid;
    ChangeCurrentPositionInGrid();
    // A changed tile has already raised the event inside the call above, so this keeps it to one
    // per Init.
    if (_positionInGrid == before) {
        // The same tile of another grid is another place.
        PositionInGridChanged.Raise();
    }
}

void PositionInGridController::ChangeCurrentPositionInGrid(std::optional<Vector2Int> tile) {
    GridManager* grid = _gridManager.Get();
    if (grid == nullptr) {
        return;
    }
    const Vector2Int next = tile.value_or(grid->GetTileFromWorldPosition(GetTransform().Position()));
    if (next == _positionInGrid) {
        return;
    }
    // Unlist reads the old tile, so it must run before the new one is stored.
    Unlist();
    _positionInGrid = next;
    grid->AddObjectToGrid(next, &GetGameObject());
    PositionInGridChanged.Raise();
}

void PositionInGridController::RemoveSelfFromGrid() {
    const bool listed = _positionInGrid != kNoTile;
    Unlist();
    if (listed) {
        PositionInGridChanged.Raise();
    }
}

void PositionInGridController::Unlist() {
    if (GridManager* grid = _gridManager.Get()) {
        grid->RemoveObjectFromGrid(_positionInGrid, &GetGameObject());
    }
    _positionInGrid = kNoTile;
}

// Leaves the table without raising the event, unlike RemoveSelfFromGrid.
void PositionInGridController::OnDestroy() {
    if (GridManager* grid = _gridManager.Get()) {
        grid->RemoveObjectFromGrid(_positionInGrid, &GetGameObject());
    }
}
