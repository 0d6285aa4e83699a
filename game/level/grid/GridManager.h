#pragma once
// One level's skewed tile grid: the mapping between tiles and world positions, the occupancy table of
// what stands on which tile, and the level's two shapes, the wall around the grid and the exit trigger.
//
// Rows are horizontal but each row is shifted sideways against the one below, so columns lean by
// `AngleOfSlopeTangent`. Tiles are (column from the left, row from the bottom); out-of-grid queries never
// fail and count as blocked.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "game/level/grid/GridConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::physics {
class CircleCollider2D;
class EdgeCollider2D;
} // namespace engine::physics
class TileBlocker;

class GridManager final : public engine::core::Component {
public:
    using ObjectList = std::vector<engine::core::GameObject*>;

    // The pig entered the open exit; fires once per opening.
    engine::core::Event<> NextLevelTriggered;

    void Init(const GridConfig& config);

    float AngleOfSlopeTangent() const { return _angleOfSlopeTangent; }
    engine::math::Vector3 LeftBottomCorner() const { return _gridLeftBottomCorner; }
    engine::math::Vector3 LeftUpperCorner() const { return _gridLeftUpperCorner; }
    engine::math::Vector3 RightUpperCorner() const { return _gridRightUpperCorner; }
    engine::math::Vector3 RightBottomCorner() const;
    engine::math::Vector2Int GridSize() const { return _gridSize; }
    int PassagePositionY() const { return _passagePositionY; }
    // The occupancy table, [x * height + y].
    const std::vector<ObjectList>& ObjectsGrid() const { return _objectsGrid; }
    engine::math::Vector2 TileSize() const { return _tileSize; }
    float ColumnOffset() const { return _columnOffset; }

    engine::math::Vector2 GetTileCenter(engine::math::Vector2Int tile) const;
    engine::math::Vector2 GetTileRightTopCorner(engine::math::Vector2Int tile) const;
    // Not clamped: positions left of or below the grid give negative coordinates.
    engine::math::Vector2Int GetTileFromWorldPosition(engine::math::Vector2 position) const;
    engine::math::Vector2Int GetTileFromWorldPosition(engine::math::Vector3 position) const {
        return GetTileFromWorldPosition(position.XY());
    }

    // No duplicate check: an object added twice is listed twice.
    void AddObjectToGrid(engine::math::Vector2Int tile, engine::core::GameObject* object);
    // Every occurrence goes.
    void RemoveObjectFromGrid(engine::math::Vector2Int tile, engine::core::GameObject* object);
    // The tile's live list, in registration order; null out of grid.
    ObjectList* GetObjectsFromTile(engine::math::Vector2Int tile);
    const ObjectList* GetObjectsFromTile(engine::math::Vector2Int tile) const;
    ObjectList* GetObjectsFromWorldPosition(engine::math::Vector2 position) {
        return GetObjectsFromTile(GetTileFromWorldPosition(position));
    }

    bool TileOutOfGrid(engine::math::Vector2Int tile) const {
        return tile.x < 0 || tile.y < 0 || tile.x >= _gridSize.x || tile.y >= _gridSize.y;
    }
    // Whether a tile inside the grid holds a live obstacle, by its table index [x * height + y]: what
    // TileHasObstacle answers, without looking through the tile's objects. Needs the table
    // (IsInitialised); path finding asks it for every tile it reaches.
    bool TileIndexHasObstacle(size_t index) const {
        if (_obstacleCounts[index] == 0) {
            return false;
        }
        return AnyObstacleLeft(index);
    }
    // A tile's obstacles as the table lists them, by table index: each object's blockers in component
    // order, the objects in the order they came. An obstacle destroyed in this frame is still listed
    // until its object leaves the tile, and counts as gone at once, as GetComponent has it.
    struct ListedObstacle {
        engine::core::GameObject* object;
        const engine::core::Component* obstacle;
        const TileBlocker* blocker;
    };
    const std::vector<ListedObstacle>& ListedObstacles(size_t index) const { return _obstacles[index]; }
    // Tiles whose contents changed, by table index, in the order they changed: objects came or went, or
    // an obstacle on it was blown up. A reader keeps its place in the log; a new log (another grid, a new
    // table, or an old log dropped when it grew long) has a new epoch, and then everything may differ.
    struct ChangeLog {
        uint64_t epoch = 0;
        std::vector<uint32_t> tiles;
    };
    const ChangeLog& TileChanges() const { return _changes; }
    void NoteTileChanged(engine::math::Vector2Int tile);
    bool TileHasAnyObject(engine::math::Vector2Int tile) const;
    bool TileIsOccupied(engine::math::Vector2Int tile) const;
    bool TileHasObstacle(engine::math::Vector2Int tile) const;
    bool TileHasIndestroyableObstacle(engine::math::Vector2Int tile) const;

    template <class T> bool TileHasObjectWithComponent(engine::math::Vector2Int tile) const {
        if (!TileOutOfGrid(tile) && !HasTable()) {
            WarnUnexistingTile(tile);
            return false;
        }
        return GetComponentFromTile<T>(tile) != nullptr;
    }
    // The first object in list order that has a T.
    template <class T> T* GetComponentFromTile(engine::math::Vector2Int tile) const {
        const ObjectList* objects = GetObjectsFromTile(tile);
        if (objects == nullptr) {
            return nullptr;
        }
        for (engine::core::GameObject* object : *objects) {
            if (T* component = object->GetComponent<T>()) {
                return component;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetAllComponentsFromTile(engine::math::Vector2Int tile) const {
        std::vector<T*> result;
        if (const ObjectList* objects = GetObjectsFromTile(tile)) {
            for (engine::core::GameObject* object : *objects) {
                if (T* component = object->GetComponent<T>()) {
                    result.push_back(component);
                }
            }
        }
        return result;
    }

    // Removes and destroys the first obstacle on the tile, only that one.
    void RemoveObstacles(engine::math::Vector2Int tile);

    // The last column of the exit row.
    engine::math::Vector2Int GetPassageTile() const { return {_gridSize.x - 1, _passagePositionY}; }
    void OpenNextLevelPassage();
    // Only the wall closes; a trigger that has not fired stays as it is.
    void CloseNextLevelPassage();
    void SetEdgeColliderActive(bool active);

    // Set by the level's template; without one, Init looks for the wall on the own object.
    void SetLevelEdgeCollider(engine::physics::EdgeCollider2D* collider) { _levelEdgeCollider = collider; }
    engine::physics::EdgeCollider2D* LevelEdgeCollider() const { return _levelEdgeCollider; }
    engine::physics::CircleCollider2D* NextLevelTriggerCollider() const { return _nextLevelTriggerCollider; }
    bool IsInitialised() const { return HasTable(); }

    // Who may leave through the exit (the pig); the level says so, since the grid knows no characters.
    void SetExitTaker(bool (*taker)(const engine::core::GameObject& object)) { _exitTaker = taker; }
    void OnTriggerEnter2D(engine::physics::Collider2D& other) override;

private:
    void CalculateGridProperties();
    bool SetupColliders();
    void CreateObjectsGrid();
    // A point on the grid's lines: column line i, row line j.
    engine::math::Vector2 CornerPoint(int i, int j) const;
    void SetWallPoints(std::vector<engine::math::Vector2> worldPoints);
    bool HasTable() const { return !_objectsGrid.empty(); }
    bool AnyObstacleLeft(size_t index) const;
    void NoteObstacles(size_t index, engine::core::GameObject* object);
    void ForgetObstacles(size_t index, engine::core::GameObject* object);
    size_t IndexOf(engine::math::Vector2Int tile) const;
    void NoteChanged(size_t index);
    static void WarnUnexistingTile(engine::math::Vector2Int tile);

    float _angleOfSlopeTangent = 0.0f;
    // [x * height + y]; empty until Init has got that far.
    std::vector<ObjectList> _objectsGrid;
    // The obstacle components of each tile's objects, found when the objects were added. The counts
    // say which tiles have any, so most tiles cost one byte.
    std::vector<std::vector<ListedObstacle>> _obstacles;
    std::vector<uint8_t> _obstacleCounts;
    ChangeLog _changes;
    static inline uint64_t _nextEpoch = 1;
    bool (*_exitTaker)(const engine::core::GameObject& object) = nullptr;
    engine::math::Vector3 _gridLeftBottomCorner{};
    engine::math::Vector3 _gridLeftUpperCorner{};
    engine::math::Vector3 _gridRightUpperCorner{};
    engine::math::Vector2Int _gridSize{};
    int _passagePositionY = 0;
    engine::math::Vector2 _tileSize{};
    float _columnOffset = 0.0f;
    engine::physics::EdgeCollider2D* _levelEdgeCollider = nullptr;
    engine::physics::CircleCollider2D* _nextLevelTriggerCollider = nullptr;
};
