/*
 * Maps between tiles and world positions on a sheared grid, records which objects stand on which
 * tile, and shapes the wall and the exit trigger. Init derives the geometry, finds the colliders
 * and then sizes the tables; without a wall collider it stops before the tables, and on a new grid
 * object lookups then give null. Adding or removing an object updates its tile's object list,
 * obstacle list, obstacle flag and the change log together, so a list edited directly would leave
 * the others behind. OpenNextLevelPassage arms the exit trigger, and OnTriggerEnter2D disarms it
 * before raising the event.
 */
#include "game/level/grid/GridManager.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/text/Format.h"
#include "game/level/grid/TileBlocker.h"

#include <algorithm>
#include <cmath>

using engine::core::GameObject;
using engine::core::Log;
using engine::math::Vector2;
using engine::math::Vector2Int;
using engine::math::Vector3;
using engine::physics::CircleCollider2D;
using engine::physics::EdgeCollider2D;

void GridManager::Init(const GridConfig& config) {
    _gridLeftBottomCorner = config.gridLeftBottomCorner;
    _gridLeftUpperCorner = config.gridLeftUpperCorner;
    _gridRightUpperCorner = config.gridRightUpperCorner;
    _gridSize = config.gridSize;
    _passagePositionY = config.passagePositionY;
    // The order matters: SetupColliders lays the wall from the corners stored above, and the table
    // comes last so that its presence means the set-up succeeded. Wall and trigger both start
    // disabled, until SetEdgeColliderActive and OpenNextLevelPassage enable them.
    CalculateGridProperties();
    if (!SetupColliders()) {
        return;
    }
    CreateObjectsGrid();
    SetEdgeColliderActive(false);
    if (_nextLevelTriggerCollider != nullptr) {
        _nextLevelTriggerCollider->SetEnabled(false);
    }
}

// The grid is a parallelogram, so the fourth corner is the right upper one moved down along the
// left edge. Left corners (0, 0) and (2, 8) with right upper (12, 8) give (10, 0).
Vector3 GridManager::RightBottomCorner() const {
    return _gridRightUpperCorner + (_gridLeftBottomCorner - _gridLeftUpperCorner);
}

// With 10 x 8 tiles and corners (0, 0), (2, 8) and (12, 8), a tile is 1 x 1 and each row shifts
// 0.25 to the right, which makes the tangent 0.25. Row height uses the average height of the two
// upper corners, so a small difference between them is evened out.
void GridManager::CalculateGridProperties() {
    const Vector3 lb = _gridLeftBottomCorner;
    const Vector3 lu = _gridLeftUpperCorner;
    const Vector3 ru = _gridRightUpperCorner;
    const auto width = static_cast<float>(_gridSize.x);
    const auto height = static_cast<float>(_gridSize.y);
    _tileSize = {(ru.x - lu.x) / width, ((ru.y + lu.y) / 2.0f - lb.y) / height};
    _columnOffset = (lu.x - lb.x) / height;
    _angleOfSlopeTangent = _columnOffset / _tileSize.y;
}

// A wall collider set beforehand is kept. A missing wall fails the set-up, while a missing circle
// collider only leaves the level without an exit trigger.
bool GridManager::SetupColliders() {
    if (_levelEdgeCollider == nullptr) {
        _levelEdgeCollider = GetComponent<EdgeCollider2D>();
    }
    if (_levelEdgeCollider == nullptr) {
        Log::Error("Grid Manager must have edge collider to prevent objects from moving out of grid.");
        return false;
    }
    CloseNextLevelPassage();
    _nextLevelTriggerCollider = GetComponent<CircleCollider2D>();
    if (_nextLevelTriggerCollider != nullptr) {
        _nextLevelTriggerCollider->SetIsTrigger(true);
    }
    return true;
}

void GridManager::CreateObjectsGrid() {
    _objectsGrid.clear();
    _obstacles.clear();
    _obstacleCounts.clear();
    // A grid with no columns or no rows keeps empty tables, which HasTable reports as not
    // initialised. Otherwise the three tables have the same length and share one index.
    if (_gridSize.x > 0 && _gridSize.y > 0) {
        const size_t tiles = static_cast<size_t>(_gridSize.x) * static_cast<size_t>(_gridSize.y);
        _objectsGrid.resize(tiles);
        _obstacles.resize(tiles);
        _obstacleCounts.resize(tiles, 0);
    }
    // The new epoch tells readers that their place in the former log no longer counts.
    _changes = {_nextEpoch++, {}};
}

// An 80-tile grid restarts its log at 4 * 80 + 256 = 576 entries, and the present change becomes
// the first entry of the new one. The epoch counter is shared by all grids, so two logs made by
// different grids never carry the same number.
void GridManager::NoteChanged(size_t index) {
    // Readers that fell this far behind read the whole table again anyway.
    if (_changes.tiles.size() >= 4 * _objectsGrid.size() + 256) {
        _changes = {_nextEpoch++, {}};
    }
    _changes.tiles.push_back(static_cast<uint32_t>(index));
}

void GridManager::NoteTileChanged(Vector2Int tile) {
    if (!TileOutOfGrid(tile) && HasTable()) {
        NoteChanged(IndexOf(tile));
    }
}

// The flag only says that something is listed; this asks whether it still lives. Listed pointers
// are dereferenced here, so an object has to leave its tile before its memory is released.
bool GridManager::AnyObstacleLeft(size_t index) const {
    for (const ListedObstacle& listed : _obstacles[index]) {
        if (!listed.obstacle->IsDestroyed()) {
            return true;
        }
    }
    return false;
}

// Blockers are collected when the object is added. One attached to the object later is unknown to
// TileHasObstacle until the object is added again. The cast reaches the Component side of the
// blocker, which AnyObstacleLeft asks about destruction.
void GridManager::NoteObstacles(size_t index, GameObject* object) {
    for (const TileBlocker* blocker : object->GetComponents<TileBlocker>()) {
        _obstacles[index].push_back({object, dynamic_cast<const engine::core::Component*>(blocker), blocker});
    }
    // A flag rather than a number: three blockers still give 1, so a byte cannot overflow.
    _obstacleCounts[index] = _obstacles[index].empty() ? 0 : 1;
}

void GridManager::ForgetObstacles(size_t index, GameObject* object) {
    std::erase_if(_obstacles[index],
                  [object](const ListedObstacle& listed) { return listed.object == object; });
    // Worked out afresh because other objects on the tile may still block it.
    _obstacleCounts[index] = _obstacles[index].empty() ? 0 : 1;
}

// The half row also counts towards the sideways shift. With 1 x 1 tiles, an offset of 0.25 and the
// origin at (0, 0), tile (3, 2) has its centre at (3.5 + 2.5 * 0.25, 2.5) = (4.125, 2.5).
Vector2 GridManager::GetTileCenter(Vector2Int tile) const {
    const Vector3 lb = _gridLeftBottomCorner;
    const float column = static_cast<float>(tile.x) + 0.5f;
    const float row = static_cast<float>(tile.y) + 0.5f;
    return {lb.x + column * _tileSize.x + row * _columnOffset, lb.y + row * _tileSize.y};
}

Vector2 GridManager::GetTileRightTopCorner(Vector2Int tile) const {
    return CornerPoint(tile.x + 1, tile.y + 1);
}

Vector2 GridManager::CornerPoint(int i, int j) const {
    const Vector3 lb = _gridLeftBottomCorner;
    const auto column = static_cast<float>(i);
    const auto row = static_cast<float>(j);
    return {lb.x + column * _tileSize.x + row * _columnOffset, lb.y + row * _tileSize.y};
}

Vector2Int GridManager::GetTileFromWorldPosition(Vector2 position) const {
    const Vector3 lb = _gridLeftBottomCorner;
    // The row comes first, since the shift to take out of x depends on it, fraction included.
    // Point (4.125, 2.5) gives row 2.5 and column 4.125 - 0.625 = 3.5, hence tile (3, 2).
    const float row = (position.y - lb.y) / _tileSize.y;
    const float column = (position.x - lb.x - row * _columnOffset) / _tileSize.x;
    // Floor, not a plain cast: -0.2 has to become -1, because a cast would give 0 and pull an
    // outside position into the grid.
    return {static_cast<int32_t>(std::floor(column)), static_cast<int32_t>(std::floor(row))};
}

// With 8 rows, tile (3, 2) has index 3 * 8 + 2 = 26. The tile must be inside the grid, as a
// negative coordinate would wrap to a huge index; callers check first.
size_t GridManager::IndexOf(Vector2Int tile) const {
    return static_cast<size_t>(tile.x) * static_cast<size_t>(_gridSize.y) + static_cast<size_t>(tile.y);
}

// A tile outside the grid, or a grid without its table, ignores the object silently.
void GridManager::AddObjectToGrid(Vector2Int tile, GameObject* object) {
    if (ObjectList* objects = GetObjectsFromTile(tile)) {
        objects->push_back(object);
        NoteObstacles(IndexOf(tile), object);
        NoteChanged(IndexOf(tile));
    }
}

void GridManager::RemoveObjectFromGrid(Vector2Int tile, GameObject* object) {
    if (ObjectList* objects = GetObjectsFromTile(tile)) {
        std::erase(*objects, object);
        ForgetObstacles(IndexOf(tile), object);
        NoteChanged(IndexOf(tile));
    }
}

GridManager::ObjectList* GridManager::GetObjectsFromTile(Vector2Int tile) {
    // A grid whose set-up failed has its size but no table; it answers like the outside.
    if (TileOutOfGrid(tile) || !HasTable()) {
        return nullptr;
    }
    return &_objectsGrid[IndexOf(tile)];
}

const GridManager::ObjectList* GridManager::GetObjectsFromTile(Vector2Int tile) const {
    if (TileOutOfGrid(tile) || !HasTable()) {
        return nullptr;
    }
    return &_objectsGrid[IndexOf(tile)];
}

bool GridManager::TileHasAnyObject(Vector2Int tile) const {
    if (TileOutOfGrid(tile)) {
        return true;
    }
    const ObjectList* objects = GetObjectsFromTile(tile);
    return objects != nullptr && !objects->empty();
}

bool GridManager::TileIsOccupied(Vector2Int tile) const {
    return TileOutOfGrid(tile) || TileHasObstacle(tile);
}

bool GridManager::TileHasObstacle(Vector2Int tile) const {
    if (TileOutOfGrid(tile)) {
        return true;
    }
    // The size is set before the table exists, so a tile can be within the size and still have no
    // entry to read. It counts as free, with a warning.
    if (!HasTable()) {
        WarnUnexistingTile(tile);
        return false;
    }
    return TileIndexHasObstacle(IndexOf(tile));
}

// The first blocker in list order decides, even if a later one differs. Outside the grid the
// lookup finds nothing and the last line answers true; an empty tile inside answers false.
bool GridManager::TileHasIndestroyableObstacle(Vector2Int tile) const {
    if (const TileBlocker* blocker = GetComponentFromTile<TileBlocker>(tile)) {
        return !blocker->Destroyable();
    }
    return TileOutOfGrid(tile);
}

void GridManager::WarnUnexistingTile(Vector2Int tile) {
    Log::Warning(engine::text::Format("Unexisting tile was checked - ({0}, {1}).", {tile.x, tile.y}));
}

void GridManager::RemoveObstacles(Vector2Int tile) {
    ObjectList* objects = GetObjectsFromTile(tile);
    if (objects == nullptr) {
        return;
    }
    const auto found = std::find_if(objects->begin(), objects->end(), [](GameObject* object) {
        return object->GetComponent<TileBlocker>() != nullptr;
    });
    if (found == objects->end()) {
        return;
    }
    // The pointer is copied out first because the removal erases from the list that the iterator
    // points into. The object leaves the tables before it is destroyed, so they do not keep a
    // pointer to it.
    GameObject* obstacle = *found;
    RemoveObjectFromGrid(tile, obstacle);
    GameObject::Destroy(obstacle);
}

void GridManager::SetWallPoints(std::vector<Vector2> worldPoints) {
    // The points are given in world space; the offset takes the object's own position back out.
    _levelEdgeCollider->SetPoints(std::move(worldPoints));
    _levelEdgeCollider->SetOffset(-GetTransform().Position().XY());
}

void GridManager::CloseNextLevelPassage() {
    if (_levelEdgeCollider == nullptr) {
        return;
    }
    const Vector2 lb = _gridLeftBottomCorner.XY();
    // Repeating the first corner at the end closes the loop.
    SetWallPoints({lb, _gridLeftUpperCorner.XY(), _gridRightUpperCorner.XY(), RightBottomCorner().XY(), lb});
}

void GridManager::OpenNextLevelPassage() {
    if (_levelEdgeCollider == nullptr) {
        return;
    }
    const int width = _gridSize.x;
    const int row = _passagePositionY;
    const Vector2 lb = _gridLeftBottomCorner.XY();
    // The right side gets a pocket one tile wide, so the wall stays closed around the exit. With
    // 10 columns and passage row 4 it runs through grid points (10, 5), (11, 5), (11, 4) and (10,
    // 4).
    SetWallPoints({lb, _gridLeftUpperCorner.XY(), _gridRightUpperCorner.XY(), CornerPoint(width, row + 1),
                   CornerPoint(width + 1, row + 1), CornerPoint(width + 1, row), CornerPoint(width, row),
                   RightBottomCorner().XY(), lb});
    if (_nextLevelTriggerCollider != nullptr) {
        // The trigger sits in the pocket, at the centre of tile (width, row), one column beyond
        // the last real one. Its offset is relative to this object, as the wall's is.
        _nextLevelTriggerCollider->SetOffset(GetTileCenter({width, row}) - GetTransform().Position().XY());
        _nextLevelTriggerCollider->SetEnabled(true);
    }
}

void GridManager::SetEdgeColliderActive(bool active) {
    if (_levelEdgeCollider != nullptr) {
        _levelEdgeCollider->SetEnabled(active);
    }
}

void GridManager::OnTriggerEnter2D(engine::physics::Collider2D& other) {
    if (!IsActiveAndEnabled() || _nextLevelTriggerCollider == nullptr ||
        !_nextLevelTriggerCollider->Enabled()) {
        return;
    }
    // Other triggers of the pig that touch the wall call us too; only the exit's own contact counts.
    auto* physics = engine::physics::PhysicsSystem::Find();
    if (physics == nullptr || !physics->IsTouching(*_nextLevelTriggerCollider, other)) {
        return;
    }
    // Without a taker nobody can leave. An object that is refused keeps the trigger armed for the
    // next one.
    if (_exitTaker == nullptr || !_exitTaker(other.GetGameObject())) {
        return;
    }
    // Disabled first: a handler that reopens the exit at once must find it closed behind this pig.
    _nextLevelTriggerCollider->SetEnabled(false);
    NextLevelTriggered.Raise();
}
