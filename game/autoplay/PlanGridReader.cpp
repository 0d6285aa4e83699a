/*
 * Copies the live level into a PlanGrid while re-reading as few tiles as it can. Refresh either
 * rebuilds the whole tile table or replays what the grid's change log gained since the last call.
 * Tiles whose reading may move without a log entry wait in a sorted list and are read again on
 * each Refresh, and that pass alone collects bombs and keys. Hidden keys, enemies and the pig's
 * state come last, as hidden keys depend on tile kinds that are already current.
 */
#include "game/autoplay/PlanGridReader.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/characters/bombs/BombController.h"
#include "game/characters/enemies/Enemy.h"
#include "game/characters/enemies/PigKiller.h"
#include "game/characters/farmer/FarmerController.h"
#include "game/characters/pig/PigController.h"
#include "game/level/contents/Key.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/Obstacle.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/grid/GridManager.h"
#include "game/level/grid/PositionInGridController.h"
#include "game/level/grid/TileBlocker.h"
#include "game/level/grid/VectorUtility.h"

#include <algorithm>
#include <cmath>

using engine::math::Vector2Int;

namespace {

using engine::core::GameObject;

// The object's first obstacle that is still there among those the grid lists for the tile.
const TileBlocker* ListedBlocker(const std::vector<GridManager::ListedObstacle>& listed,
                                 const GameObject& object) {
    for (const GridManager::ListedObstacle& entry : listed) {
        if (entry.object == &object && !entry.obstacle->IsDestroyed()) {
            return entry.blocker;
        }
    }
    // Null sends ReadTile to the object's own Obstacle component and leaves the tile unsettled.
    return nullptr;
}

// Inverts PlanGrid::Index, which runs column by column: with 9 rows, index 31 is column 3, row 4.
// The height must not be zero.
Vector2Int TileOf(const PlanGrid& grid, size_t index) {
    return {static_cast<int>(index / static_cast<size_t>(grid.size.y)),
            static_cast<int>(index % static_cast<size_t>(grid.size.y))};
}

// Reads one tile's kind into the grid, and with `bombAge` its bombs and keys too. Answers whether the
// reading may move without the grid noting it: anything on the tile but live obstacles that the grid
// lists (an obstacle destroyed this frame, a bomb, a key, a walker) is asked each time.
bool ReadTile(const GridManager& gridManager, size_t index, PlanGrid& grid,
              const PlanGridReader::BombAge* bombAge) {
    const GridManager::ObjectList& objects = gridManager.ObjectsGrid()[index];
    const std::vector<GridManager::ListedObstacle>& listed = gridManager.ListedObstacles(index);
    bool unsettled = std::any_of(listed.begin(), listed.end(), [](const GridManager::ListedObstacle& entry) {
        return entry.obstacle->IsDestroyed();
    });
    PlanTile kind = PlanTile::Free;
    for (GameObject* object : objects) {
        const TileBlocker* obstacle = ListedBlocker(listed, *object);
        if (obstacle == nullptr) {
            unsettled = true;
            obstacle = object->GetComponent<Obstacle>();
        }
        if (obstacle != nullptr) {
            // A hard obstacle wins over anything else listed on the tile.
            if (kind != PlanTile::Hard) {
                // Between soft and breaking, the later object in the list decides.
                kind = !obstacle->Destroyable() ? PlanTile::Hard
                       : obstacle->Breaking()   ? PlanTile::Breaking
                                                : PlanTile::Soft;
            }
        } else if (const BombController* bomb = object->GetComponent<BombController>()) {
            // Without `bombAge` the bomb is passed over, but the tile is already marked unsettled,
            // so ReadUnsettled picks it up within the same Refresh.
            if (bombAge != nullptr && !bomb->HasExploded()) {
                // Phases of 1.5 and 0.5 with an age of 0.75 leave 1.25; an age beyond the fuse
                // leaves 0, not a negative time.
                const double fuse = static_cast<double>(bomb->firstPhaseTime + bomb->secondPhaseTime);
                grid.bombs.push_back({TileOf(grid, index), bomb->explosionRadius,
                                      static_cast<float>(std::max(0.0, fuse - (*bombAge)(*object)))});
            }
        } else if (bombAge != nullptr && object->GetComponent<Key>() != nullptr &&
                   object->ActiveInHierarchy()) {
            grid.keys.push_back(TileOf(grid, index));
        }
    }
    // Written even when no object was found, which is how a cleared tile turns free again.
    grid.tiles[index] = kind;
    return unsettled;
}

// Everything but the tiles, bombs and keys.
void ReadTheRest(Level& level, const PigController& pig, PlanGrid& grid) {
    const GridManager& gridManager = *level.GetGridManager();
    const LevelConfig& config = level.Config();
    grid.hiddenKeys.clear();
    for (const Vector2Int point : config.spawnConfig.keyConfig.points) {
        // At() answers Hard for a point off the grid, so such a point drops out here, as does one
        // whose obstacle is gone.
        if (grid.At(point) == PlanTile::Soft || grid.At(point) == PlanTile::Breaking) {
            grid.hiddenKeys.push_back(point);
        }
    }
    grid.enemies.clear();
    for (const Enemy* enemy : level.GetSpawnManager()->Enemies()) {
        if (enemy == nullptr || !enemy->GetGameObject().ActiveInHierarchy() ||
            enemy->GetPositionInGridController() == nullptr) {
            continue;
        }
        PlanEnemy seen;
        seen.tile = enemy->GetPositionInGridController()->PositionInGrid();
        seen.farmer = enemy->Config().enemyType == EnemyType::Farmer;
        const PigKiller* killer = enemy->GetGameObject().GetComponent<PigKiller>();
        // An enemy without a PigKiller counts as dangerous; only one that is present and switched
        // off makes it harmless.
        seen.harmless = killer != nullptr && !killer->Enabled();
        if (seen.farmer) {
            // The farmer's own facing: it turns while it looks around and at patrol stops, and a
            // plan drawn on the way it walked or first faced walks into its sight.
            if (const auto* farmer = enemy->GetGameObject().GetComponent<FarmerController>()) {
                seen.look = farmer->GetLookDirection();
            } else {
                seen.look = VectorUtility::ToVector2Int(enemy->Config().movementConfig.spawnLookDirection);
            }
            seen.frontSight = enemy->Config().farmerConfig.frontSightRange;
            seen.sideSight = enemy->Config().farmerConfig.sidesSightRange;
        }
        grid.enemies.push_back(seen);
    }

    grid.pig = pig.GetPosition();
    grid.hasKey = pig.PickedUpKeyNow();
    grid.bombReady = !pig.OnCooldown();
    grid.bombRadius = config.pigConfig.bombConfig.explosionRadius;
    grid.fuseSeconds =
        config.pigConfig.bombConfig.firstPhaseTime + config.pigConfig.bombConfig.secondPhaseTime;
    const engine::math::Vector2 tileSize = gridManager.TileSize();
    // A step along a column also shifts sideways by the column offset, so its length is the
    // diagonal: offset 0.6 and height 0.8 give 1.0. With tiles 0.9 wide, a speed of 3 is then 3
    // tiles per second. The 0.01 floor keeps the division from zero.
    const float column = std::hypot(gridManager.ColumnOffset(), tileSize.y);
    const float longest = std::max({tileSize.x, column, 0.01f});
    grid.tilesPerSecond = config.pigConfig.movementConfig.baseSpeed / longest;
}

} // namespace

// The reader is local, so the grid is copied out of the reference that Refresh returns.
PlanGrid PlanGridReader::Read(Level& level, const PigController& pig, const BombAge& bombAge) {
    PlanGridReader reader;
    return reader.Refresh(level, pig, bombAge);
}

// The result refers to the reader's own grid, which the next call changes in place.
const PlanGrid& PlanGridReader::Refresh(Level& level, const PigController& pig, const BombAge& bombAge) {
    const GridManager& gridManager = *level.GetGridManager();
    const Vector2Int size = gridManager.GridSize();
    const size_t tiles =
        size.x > 0 && size.y > 0 ? static_cast<size_t>(size.x) * static_cast<size_t>(size.y) : 0;
    const GridManager::ChangeLog& changes = gridManager.TileChanges();
    // A grid whose set-up failed has no table: every tile reads as empty.
    const bool hasTable = tiles > 0 && gridManager.ObjectsGrid().size() == tiles;
    // `_logRead` is a position in the log of one manager and one epoch, so a change of either
    // rules out replaying.
    if (!hasTable || &gridManager != _gridManager || changes.epoch != _epoch || _grid.size != size ||
        _grid.passageY != gridManager.PassagePositionY()) {
        std::vector<PlanTile> before = std::move(_grid.tiles);
        _grid = PlanGrid::Open(size.x, size.y, gridManager.PassagePositionY());
        _unsettled.clear();
        _isUnsettled.assign(_grid.tiles.size(), 0);
        // Storing null while there is no table forces a full read once the table appears.
        _gridManager = hasTable ? &gridManager : nullptr;
        _epoch = changes.epoch;
        // The full read below already covers what the log holds so far, so replaying starts after
        // it.
        _logRead = changes.tiles.size();
        if (hasTable) {
            ReadAll(gridManager);
        }
        // A rebuild that ends in the same tile table leaves the version as it was.
        if (before != _grid.tiles) {
            ++_tilesVersion;
        }
    } else {
        ReadNoted(gridManager);
    }
    // Neither tile pass above adds bombs or keys; without clearing, ReadUnsettled would append
    // them again on each call.
    _grid.bombs.clear();
    _grid.keys.clear();
    if (hasTable) {
        ReadUnsettled(gridManager, bombAge);
    }
    ReadTheRest(level, pig, _grid);
    return _grid;
}

void PlanGridReader::ReadAll(const GridManager& gridManager) {
    for (size_t index = 0; index < _grid.tiles.size(); ++index) {
        // Open already left empty tiles free, and their flags are zero.
        if (!gridManager.ObjectsGrid()[index].empty()) {
            SetUnsettled(index, ReadTile(gridManager, index, _grid, nullptr));
        }
    }
}

void PlanGridReader::ReadNoted(const GridManager& gridManager) {
    const std::vector<uint32_t>& noted = gridManager.TileChanges().tiles;
    for (; _logRead < noted.size(); ++_logRead) {
        const size_t index = noted[_logRead];
        bool unsettled = false;
        // No bomb age is passed, or a noted tile's bombs would be listed here and again by
        // ReadUnsettled.
        Reread(gridManager, index, nullptr, unsettled);
        SetUnsettled(index, unsettled);
    }
    // An obstacle destroyed this frame is gone at once but leaves its tile only at the end of the frame.
    const engine::core::Engine* engine = engine::core::Engine::CurrentOrNull();
    // With nothing waiting to be destroyed, the scan over the whole grid is skipped.
    if (engine == nullptr || engine->PendingDestroyCount() == 0) {
        return;
    }
    for (size_t index = 0; index < _grid.tiles.size(); ++index) {
        if (_isUnsettled[index] == 0) {
            const std::vector<GridManager::ListedObstacle>& listed = gridManager.ListedObstacles(index);
            if (std::any_of(listed.begin(), listed.end(), [](const GridManager::ListedObstacle& entry) {
                    return entry.obstacle->IsDestroyed();
                })) {
                // Marking is enough, since ReadUnsettled runs next and reads the tile's kind.
                SetUnsettled(index, true);
            }
        }
    }
}

void PlanGridReader::ReadUnsettled(const GridManager& gridManager, const BombAge& bombAge) {
    bool settled = false;
    for (const uint32_t index : _unsettled) {
        bool unsettled = false;
        Reread(gridManager, index, &bombAge, unsettled);
        if (!unsettled) {
            // Only the flag is cleared here: SetUnsettled would erase from the list this loop is
            // walking. The sweep after the loop removes the flagged-off entries together.
            _isUnsettled[index] = 0;
            settled = true;
        }
    }
    if (settled) {
        std::erase_if(_unsettled, [this](uint32_t index) { return _isUnsettled[index] == 0; });
    }
}

// Keeps the flags and the sorted list in step, so bombs and keys come out in tile order however
// the tiles became unsettled.
void PlanGridReader::SetUnsettled(size_t index, bool unsettled) {
    // This check prevents duplicates on insert and guarantees that the erase below finds its
    // entry.
    if ((_isUnsettled[index] != 0) == unsettled) {
        return;
    }
    _isUnsettled[index] = unsettled ? 1 : 0;
    // For the list 4, 9, adding 7 lands on 9 and inserts before it; removing 7 later lands on 7
    // itself.
    const auto at = std::lower_bound(_unsettled.begin(), _unsettled.end(), static_cast<uint32_t>(index));
    if (unsettled) {
        _unsettled.insert(at, static_cast<uint32_t>(index));
    } else {
        _unsettled.erase(at);
    }
}

// Raises the version only when the tile's kind changes, for example from soft to breaking; a bomb
// or key coming or going does not count. The caller stores `unsettled`, because the two callers
// update the list differently.
void PlanGridReader::Reread(const GridManager& gridManager, size_t index, const BombAge* bombAge,
                            bool& unsettled) {
    const PlanTile before = _grid.tiles[index];
    unsettled = ReadTile(gridManager, index, _grid, bombAge);
    if (_grid.tiles[index] != before) {
        ++_tilesVersion;
    }
}
