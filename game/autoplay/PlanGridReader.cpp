#include "game/autoplay/PlanGridReader.h"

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

// The object's first obstacle that is still there, as GetComponent has it; the grid's own list answers
// for the stones without asking each object, and anything it does not list is asked.
const TileBlocker* LiveBlocker(const std::vector<GridManager::ListedObstacle>& listed,
                               const engine::core::GameObject& object) {
    for (const GridManager::ListedObstacle& entry : listed) {
        if (entry.object == &object && !entry.obstacle->IsDestroyed()) {
            return entry.blocker;
        }
    }
    return object.GetComponent<Obstacle>();
}

} // namespace

PlanGrid PlanGridReader::Read(Level& level, const PigController& pig,
                              const std::function<double(const engine::core::GameObject&)>& bombAge) {
    const GridManager& gridManager = *level.GetGridManager();
    const LevelConfig& config = level.Config();
    const Vector2Int size = gridManager.GridSize();
    PlanGrid grid = PlanGrid::Open(size.x, size.y, gridManager.PassagePositionY());

    // A grid whose set-up failed has no table: every tile reads as empty.
    const std::vector<GridManager::ObjectList>& table = gridManager.ObjectsGrid();
    for (int x = 0; x < size.x && !table.empty(); ++x) {
        for (int y = 0; y < size.y; ++y) {
            const Vector2Int tile{x, y};
            const size_t index = grid.Index(tile);
            const GridManager::ObjectList& objects = table[index];
            if (objects.empty()) {
                continue;
            }
            const std::vector<GridManager::ListedObstacle>& listed = gridManager.ListedObstacles(index);
            for (engine::core::GameObject* object : objects) {
                if (const TileBlocker* obstacle = LiveBlocker(listed, *object)) {
                    const PlanTile kind = !obstacle->Destroyable() ? PlanTile::Hard
                                          : obstacle->Breaking()   ? PlanTile::Breaking
                                                                   : PlanTile::Soft;
                    // A hard obstacle wins over anything else listed on the tile.
                    if (grid.tiles[index] != PlanTile::Hard) {
                        grid.tiles[index] = kind;
                    }
                } else if (const BombController* bomb = object->GetComponent<BombController>()) {
                    if (!bomb->HasExploded()) {
                        const double fuse = static_cast<double>(bomb->firstPhaseTime + bomb->secondPhaseTime);
                        grid.bombs.push_back({tile, bomb->explosionRadius,
                                              static_cast<float>(std::max(0.0, fuse - bombAge(*object)))});
                    }
                } else if (object->GetComponent<Key>() != nullptr && object->ActiveInHierarchy()) {
                    grid.keys.push_back(tile);
                }
            }
        }
    }
    for (const Vector2Int point : config.spawnConfig.keyConfig.points) {
        if (grid.At(point) == PlanTile::Soft || grid.At(point) == PlanTile::Breaking) {
            grid.hiddenKeys.push_back(point);
        }
    }
    for (const Enemy* enemy : level.GetSpawnManager()->Enemies()) {
        if (enemy == nullptr || !enemy->GetGameObject().ActiveInHierarchy() ||
            enemy->GetPositionInGridController() == nullptr) {
            continue;
        }
        PlanEnemy seen;
        seen.tile = enemy->GetPositionInGridController()->PositionInGrid();
        seen.farmer = enemy->Config().enemyType == EnemyType::Farmer;
        const PigKiller* killer = enemy->GetGameObject().GetComponent<PigKiller>();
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
    const float column = std::hypot(gridManager.ColumnOffset(), tileSize.y);
    const float longest = std::max({tileSize.x, column, 0.01f});
    grid.tilesPerSecond = config.pigConfig.movementConfig.baseSpeed / longest;
    return grid;
}
