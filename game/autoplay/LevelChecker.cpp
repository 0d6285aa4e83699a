/*
 * Checks a world's level records without running the levels and returns each problem as a file, a
 * field path and a message. CheckWorld sends both rows through CheckLevel and then through
 * CheckCameras, and all three look templates up with Find, which remembers its results by name.
 * CheckLevel first writes stones, objects and enemies into a Layout of free, soft and hard tiles,
 * in that order, and only then tests keys, the pig and the enemies' walks against it. The loaders
 * at the end read a world from a file on disk or from a resource path.
 */
#include "game/autoplay/LevelChecker.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ContentPaths.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Record.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/level/contents/TutorialWorldConfig.h"
#include "game/level/contents/WorldConfig.h"
#include "game/level/templates/Templates.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

using engine::math::Vector2Int;

namespace {

std::string TileText(Vector2Int tile) {
    return "(" + std::to_string(tile.x) + ", " + std::to_string(tile.y) + ")";
}

// Appends rather than adds, for the messages made inside loops.
template <class... Parts> std::string Joined(const Parts&... parts) {
    // The parts are appended in argument order to one string, so no temporary string is made for
    // each plus sign.
    std::string text;
    (text.append(parts), ...);
    return text;
}

std::string Number(float value) {
    // A stream's default format drops trailing zeros, so 5.0f prints as 5, where std::to_string
    // would give 5.000000.
    std::ostringstream text;
    text << value;
    return text.str();
}

// The spawn manager's layout of one level: what blocks each tile once the level is spawned.
class Layout {
public:
    // Soft obstacles can be destroyed, hard ones cannot. Both block walking and the pig's spawn;
    // the difference matters for key points, which may lie under a soft obstacle.
    enum class Kind { Free, Soft, Hard };

    // The clamp keeps a negative side from becoming a huge unsigned count. Such a size gives no
    // tiles, and Inside is then false everywhere.
    explicit Layout(Vector2Int size)
        : _size(size), _tiles(static_cast<size_t>(std::max(size.x, 0) * std::max(size.y, 0)), Kind::Free) {}

    bool Inside(Vector2Int tile) const {
        return tile.x >= 0 && tile.y >= 0 && tile.x < _size.x && tile.y < _size.y;
    }
    // Tiles off the grid read as hard, so Blocked is true for them too. Callers that need to tell
    // "off the grid" from "on an obstacle" must ask Inside first.
    Kind At(Vector2Int tile) const { return Inside(tile) ? _tiles[Index(tile)] : Kind::Hard; }
    // The last write to a tile wins, so the order of the calls decides what the later checks see.
    // Writes off the grid are dropped, which the stone pattern relies on.
    void Set(Vector2Int tile, Kind kind) {
        if (Inside(tile)) {
            _tiles[Index(tile)] = kind;
        }
    }
    bool Blocked(Vector2Int tile) const { return At(tile) != Kind::Free; }

    // The tiles an enemy standing at `from` can walk to before any bomb opens a way: the path
    // finder's steps over free tiles.
    std::vector<bool> WalkableFrom(Vector2Int from) const {
        std::vector<bool> reached(_tiles.size(), false);
        if (!Inside(from)) {
            return reached;
        }
        // Taking tiles from the back makes this a depth-first search. The order does not matter,
        // since only whether a tile can be reached is asked, not how far away it is.
        std::vector<Vector2Int> frontier{from};
        // The start counts as reached without a look at its kind; CheckLevel has already freed the
        // tile of each enemy on the grid.
        reached[Index(from)] = true;
        while (!frontier.empty()) {
            const Vector2Int tile = frontier.back();
            frontier.pop_back();
            for (const Vector2Int step :
                 {Vector2Int{0, 1}, Vector2Int{0, -1}, Vector2Int{-1, 0}, Vector2Int{1, 0}}) {
                const Vector2Int next = tile + step;
                if (Inside(next) && !Blocked(next) && !reached[Index(next)]) {
                    // Marked when pushed rather than when popped, so a tile enters the frontier at
                    // most once and the loop must end.
                    reached[Index(next)] = true;
                    frontier.push_back(next);
                }
            }
        }
        return reached;
    }
    // The flags must come from WalkableFrom on this same layout, because both use the same index.
    // The Inside test comes first, so a tile off the grid is never looked up.
    bool Reached(const std::vector<bool>& reached, Vector2Int tile) const {
        return Inside(tile) && reached[Index(tile)];
    }

private:
    // Only for tiles inside, so none of the three is negative.
    size_t Index(Vector2Int tile) const {
        // Tiles are stored column by column: on a grid of 5 columns and 4 rows, tile (2, 3) is at
        // 2 * 4 + 3 = 11.
        return static_cast<size_t>(tile.x) * static_cast<size_t>(_size.y) + static_cast<size_t>(tile.y);
    }

    Vector2Int _size;
    std::vector<Kind> _tiles;
};

} // namespace

// Loads a template on its first lookup and answers later ones from _templates. Failures are stored
// as well, so a missing template named by many levels is tried once, and each caller can put the
// kept error text into its own message.
const LevelChecker::Template& LevelChecker::Find(const std::string& name) {
    if (const auto found = _templates.find(name); found != _templates.end()) {
        return found->second;
    }
    Template entry;
    try {
        const auto prefab = Templates::Load(name);
        entry.exists = true;
        for (const auto& component : prefab->Root().components) {
            const std::string type = component.settings.value("type", std::string());
            // Bush is the obstacle that also shakes; both block their tile.
            if (type == "Obstacle" || type == "Bush") {
                // A component without isDestroyable counts as hard. If the root has several
                // obstacle components, the last one decides.
                entry.blocker =
                    component.settings.value("isDestroyable", false) ? Blocker::Soft : Blocker::Hard;
            }
        }
        // Only direct children of the root are looked at; a background nested deeper would not be
        // found.
        for (const auto& child : prefab->Root().children) {
            if (child.name != "Background") {
                continue;
            }
            for (const auto& component : child.components) {
                if (component.settings.value("type", std::string()) != "SpriteRenderer") {
                    continue;
                }
                // The sprite is loaded at the component's own scale because CheckCameras sets its
                // size against grid corners in world units.
                const float pixelsPerUnit =
                    component.settings.value("pixelsPerUnit", engine::render::Sprite::kDefaultPixelsPerUnit);
                std::string error;
                const auto sprite = engine::render::SpriteLibrary::Shared().TryLoad(
                    component.settings.value("sprite", std::string()), error, pixelsPerUnit);
                // Without a sprite the size stays unset, and CheckCameras then leaves out the
                // background coverage test.
                if (sprite != nullptr) {
                    entry.backgroundSize = sprite->Size();
                }
                // Anything but a two-element array leaves the entry's default pivot in place.
                if (const auto pivot = component.settings.find("pivot");
                    pivot != component.settings.end() && pivot->is_array() && pivot->size() == 2) {
                    entry.backgroundPivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
                }
            }
        }
    } catch (const std::exception& error) {
        entry.error = error.what();
    }
    // Reached after a failure as well, so the entry is stored with whatever was read before the
    // exception.
    return _templates.emplace(name, entry).first->second;
}

std::vector<LevelFault> LevelChecker::CheckWorld(const WorldConfig& world, const std::string& file) {
    std::vector<LevelFault> faults;
    // The scene would fall back to the first world's look with only a warning.
    if (const Template& entry = Find(world.levelTemplate); !entry.exists) {
        faults.push_back({file, "levelTemplate",
                          "template '" + world.levelTemplate + "' does not exist (" + entry.error + ")"});
    }
    // Builds the field path with the index counted from 0, as in "levelConfigs[2]" for the third
    // level.
    auto checkRow = [&](const std::vector<LevelConfig>& levels, const std::string& row) {
        for (size_t i = 0; i < levels.size(); ++i) {
            std::vector<LevelFault> found = CheckLevel(levels[i], file, row + "[" + std::to_string(i) + "]");
            faults.insert(faults.end(), found.begin(), found.end());
        }
    };
    checkRow(world.levelConfigs, "levelConfigs");
    checkRow(world.challangeLevelConfigs, "challangeLevelConfigs");
    // Written as a negated comparison so that NaN is caught too; infinity needs the second test.
    // The camera checks are skipped in this case, as their view sizes and sample counts are
    // derived from this value. The level faults found so far are still returned.
    if (!(world.cameraSize > 0.0f) || !std::isfinite(world.cameraSize)) {
        faults.push_back(
            {file, "cameraSize", "the camera size must be above 0, not " + Number(world.cameraSize)});
        return faults;
    }
    // Normal and challenge levels are separate scenes, each with its own row of backgrounds.
    CheckCameras(world, world.levelConfigs, file, "levelConfigs", faults);
    CheckCameras(world, world.challangeLevelConfigs, file, "challangeLevelConfigs", faults);
    return faults;
}

// Works level by level in two steps: first the border or the grid is measured against the view,
// then the area the camera can show is sampled against the backgrounds of the whole row.
void LevelChecker::CheckCameras(const WorldConfig& world, const std::vector<LevelConfig>& levels,
                                const std::string& file, const std::string& row,
                                std::vector<LevelFault>& faults) {
    using engine::math::Rect;
    // The camera size is half the view's height: a size of 5 gives a view 10 high, about 23.3 wide
    // at 21:9 and 13.3 wide at 4:3.
    const float viewHeight = 2.0f * world.cameraSize;
    const float widest = viewHeight * CameraConfig::WidestAspect;
    const float narrowest = viewHeight * CameraConfig::NarrowestAspect;
    const Template& look = Find(world.levelTemplate);
    // Each level's picture is centred on its grid (Level::PlaceBackground).
    std::vector<Rect> backgrounds;
    // With no known picture size the list stays empty. The border and grid tests below still run;
    // only the sampling is left out.
    if (look.backgroundSize) {
        for (const LevelConfig& level : levels) {
            const auto centre =
                (level.gridConfig.gridLeftBottomCorner + level.gridConfig.gridRightUpperCorner) * 0.5f;
            // The pivot is a fraction of the picture: with pivot (0.5, 0.5), a 20 x 10 picture
            // centred on (0, 0) starts at (-10, -5).
            backgrounds.emplace_back(centre.x - look.backgroundSize->x * look.backgroundPivot.x,
                                     centre.y - look.backgroundSize->y * look.backgroundPivot.y,
                                     look.backgroundSize->x, look.backgroundSize->y);
        }
    }
    // A point may be covered by the picture of any level in the row, so a neighbour's background
    // can fill the space beside a level. The small margin closes hairline seams where two pictures
    // meet.
    auto covered = [&backgrounds](float x, float y) {
        return std::any_of(backgrounds.begin(), backgrounds.end(), [x, y](const Rect& r) {
            return x >= r.x - 1e-3f && x <= r.x + r.width + 1e-3f && y >= r.y - 1e-3f &&
                   y <= r.y + r.height + 1e-3f;
        });
    };
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string field = row + "[" + std::to_string(i) + "]";
        const CameraConfig& camera = levels[i].cameraConfig;
        const auto low = camera.borderLeftBottomCorner;
        const auto high = camera.borderRightUpperCorner;
        const float width = high.x - low.x;
        const float height = high.y - low.y;
        const auto middle = (low + high) * 0.5f;
        // What the camera can show: the border when it follows (if the view fits inside it), else the
        // widest view around the level's middle, where the camera is placed.
        Rect shown;
        if (camera.followPlayer) {
            // The widest screen needs the most room, so it sets the limit. With a camera size of
            // 5, a border of 20 x 12 is reported because 20 is less than 23.3, although a 4:3 view
            // would fit.
            if (width + 1e-3f < widest || height + 1e-3f < viewHeight) {
                faults.push_back({file, field + ".cameraConfig",
                                  "the camera border is " + Number(width) + " x " + Number(height) +
                                      ", smaller than the view (" + Number(widest) + " x " +
                                      Number(viewHeight) + " at 21:9, " + Number(narrowest) + " x " +
                                      Number(viewHeight) +
                                      " at 4:3): the camera would move against the pig"});
                // A border that fails has no sensible shown area, so this level is not sampled;
                // the next ones still are.
                continue;
            }
            shown = Rect(low.x, low.y, width, height);
        } else {
            const GridConfig& grid = levels[i].gridConfig;
            // The grid stores three corners, and the fourth follows from the left edge: (0, 0),
            // (0, 4) and (6, 4) give (6, 4) + (0, -4) = (6, 0).
            const auto rb =
                grid.gridRightUpperCorner + (grid.gridLeftBottomCorner - grid.gridLeftUpperCorner);
            bool inside = true;
            for (const auto corner :
                 {grid.gridLeftBottomCorner, grid.gridLeftUpperCorner, grid.gridRightUpperCorner, rb}) {
                // Here the narrowest screen is the strict case, since it shows the least width
                // around the middle. The height is the same on every screen.
                inside = inside && std::abs(corner.x - middle.x) <= narrowest * 0.5f + 1e-3f &&
                         std::abs(corner.y - middle.y) <= viewHeight * 0.5f + 1e-3f;
            }
            if (!inside) {
                faults.push_back({file, field + ".gridConfig",
                                  "the camera stays put on this level, and a 4:3 screen (" +
                                      Number(narrowest) + " x " + Number(viewHeight) +
                                      " around the border's middle) cuts its grid off"});
            }
            // For the background it is the other way round: the widest view shows the most, so
            // that one is sampled, even when the grid has just been reported.
            shown = Rect(middle.x - widest * 0.5f, middle.y - viewHeight * 0.5f, widest, viewHeight);
        }
        if (backgrounds.empty()) {
            continue;
        }
        // A tenth of a unit is well under a tile: no strip the player could see slips between samples.
        constexpr float kStep = 0.1f;
        // The bounds start inside out, so minX <= maxX holds below only if at least one uncovered
        // point was found.
        float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
        // Rounding up and then clamping puts the last sample exactly on the edge: a width of 1.25
        // gives 13 steps, and the last one is pulled back from 1.3 to 1.25.
        const int columns = static_cast<int>(std::ceil(shown.width / kStep));
        const int rows = static_cast<int>(std::ceil(shown.height / kStep));
        for (int cx = 0; cx <= columns; ++cx) {
            const float x = std::min(shown.x + static_cast<float>(cx) * kStep, shown.x + shown.width);
            for (int cy = 0; cy <= rows; ++cy) {
                const float y = std::min(shown.y + static_cast<float>(cy) * kStep, shown.y + shown.height);
                if (!covered(x, y)) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
            }
        }
        if (minX <= maxX) {
            // Chooses the border corner to name in the fault: the upper right one as soon as a gap
            // reaches right of the middle, otherwise the lower left one. The reported ranges are a
            // box around all uncovered samples, so covered points can lie inside it.
            const bool right = maxX > middle.x;
            const std::string where = !camera.followPlayer ? "cameraConfig"
                                      : right              ? "cameraConfig.borderRightUpperCorner"
                                                           : "cameraConfig.borderLeftBottomCorner";
            faults.push_back({file, Joined(field, ".", where),
                              "the camera can show x " + Number(minX) + " to " + Number(maxX) + ", y " +
                                  Number(minY) + " to " + Number(maxY) +
                                  " past the world's background (template '" + world.levelTemplate + "')"});
        }
    }
}

// The order of the steps matters. The grid size is tested before a Layout is built from it, then
// stones, objects and enemies are written in turn, and the key, pig and walk checks that follow
// only read the result. Most faults do not stop the check, so one call can report many.
std::vector<LevelFault> LevelChecker::CheckLevel(const LevelConfig& level, const std::string& file,
                                                 const std::string& field) {
    std::vector<LevelFault> faults;
    // Callers give a path relative to the level; the level's own path is put in front here.
    auto fault = [&](const std::string& where, const std::string& message) {
        faults.push_back({file, field + "." + where, message});
    };
    // A template that is named must exist; `required` ones must be named too.
    auto known = [&](const std::string& name, const std::string& where, bool required) -> const Template* {
        // An empty name returns null with or without a fault. Null therefore means "nothing to
        // place", not "already reported".
        if (name.empty()) {
            if (required) {
                fault(where, "no template given");
            }
            return nullptr;
        }
        const Template& entry = Find(name);
        if (!entry.exists) {
            fault(where, "template '" + name + "' does not exist (" + entry.error + ")");
            return nullptr;
        }
        return &entry;
    };
    // A missing template leaves its tile free, so one wrong name does not also cause faults about
    // blocked tiles.
    auto kindOf = [](const Template* entry) {
        if (entry == nullptr || entry->blocker == Blocker::None) {
            return Layout::Kind::Free;
        }
        return entry->blocker == Blocker::Soft ? Layout::Kind::Soft : Layout::Kind::Hard;
    };

    const GridConfig& gridConfig = level.gridConfig;
    const Vector2Int size = gridConfig.gridSize;
    if (size.x < 1 || size.y < 1) {
        fault("gridConfig.gridSize", "the grid needs at least one column and one row, not " + TileText(size));
    }
    if (const std::optional<engine::assets::RecordFault> tooBig = gridConfig.ReadFault()) {
        // Nothing below can walk such a grid.
        fault("gridConfig." + tooBig->field, tooBig->message);
        return faults;
    }
    // Rows count from 0, so a grid of 7 rows accepts 0 to 6.
    if (gridConfig.passagePositionY < 0 || gridConfig.passagePositionY >= size.y) {
        fault("gridConfig.passagePositionY", "the exit row " + std::to_string(gridConfig.passagePositionY) +
                                                 " is outside the grid's rows 0 to " +
                                                 std::to_string(size.y - 1));
    }
    Layout layout(size);

    const ObjectsSpawnConfig& spawn = level.spawnConfig;
    const StonesSpawnConfig& stones = spawn.stonesSpawnConfig;
    // With either count at 0 there are no stones, and the template may be left empty. One that is
    // named is still looked up and must exist.
    const bool anyStones = stones.numberOfStones.x > 0 && stones.numberOfStones.y > 0;
    const Template* stone = known(stones.stonePrefab, "spawnConfig.stonesSpawnConfig.stonePrefab", anyStones);
    if (anyStones) {
        // The configured distance is the number of tiles between two stones, hence the + 1.
        // Starting at (1, 1) with distances (1, 1), a 3 x 2 pattern stands in columns 1, 3 and 5
        // and rows 1 and 3.
        for (int i = 0; i < stones.numberOfStones.x; ++i) {
            for (int j = 0; j < stones.numberOfStones.y; ++j) {
                // Stones off the grid are allowed: they stand there and block nothing.
                layout.Set({stones.firstStonePosition.x + (stones.tilesBetweenStones.x + 1) * i,
                            stones.firstStonePosition.y + (stones.tilesBetweenStones.y + 1) * j},
                           kindOf(stone));
            }
        }
    }
    for (size_t i = 0; i < spawn.objects.size(); ++i) {
        const std::string where = "spawnConfig.objects[" + std::to_string(i) + "]";
        const SpawnConfig& object = spawn.objects[i];
        const Template* entry = known(object.prefab, where + ".prefab", true);
        if (!layout.Inside(object.position)) {
            fault(where + ".position",
                  "tile " + TileText(object.position) + " is off the grid, so the object is not created");
            continue;
        }
        // Replaces whatever a stone or an earlier object left on the tile. An object that does not
        // block therefore makes the tile free.
        layout.Set(object.position, kindOf(entry));
    }
    for (size_t i = 0; i < spawn.enemies.size(); ++i) {
        const std::string where = "spawnConfig.enemies[" + std::to_string(i) + "]";
        const EnemyConfig& enemy = spawn.enemies[i];
        // Called for its fault alone; the kind of an enemy's template is not used, because its
        // tile is set free in any case.
        known(enemy.spawnConfig.prefab, where + ".spawnConfig.prefab", true);
        if (!layout.Inside(enemy.spawnConfig.position)) {
            fault(where + ".spawnConfig.position", "tile " + TileText(enemy.spawnConfig.position) +
                                                       " is off the grid, so the enemy is not created");
            continue;
        }
        // An enemy takes the place of whatever obstacle was there.
        layout.Set(enemy.spawnConfig.position, Layout::Kind::Free);
    }

    const KeyConfig& keys = spawn.keyConfig;
    // The key's template is required only when there is a point to put a key on.
    known(keys.keyPrefab, "spawnConfig.keyConfig.keyPrefab", !keys.points.empty());
    if (keys.points.empty()) {
        fault("spawnConfig.keyConfig.points", "no key point: the exit never opens");
    }
    for (size_t i = 0; i < keys.points.size(); ++i) {
        const std::string where = "spawnConfig.keyConfig.points[" + std::to_string(i) + "]";
        const Vector2Int point = keys.points[i];
        // Tested before the kind, because At answers hard for tiles off the grid and the message
        // would then name the wrong cause. A soft obstacle over a key point is accepted.
        if (!layout.Inside(point)) {
            fault(where, "key point " + TileText(point) + " is off the grid and gets no key");
        } else if (layout.At(point) == Layout::Kind::Hard) {
            fault(where,
                  "key point " + TileText(point) + " is under an indestructible obstacle and gets no key");
        }
    }

    const PigConfig& pig = level.pigConfig;
    known(pig.spawnConfig.prefab, "pigConfig.spawnConfig.prefab", true);
    known(pig.bombConfig.bombPrefab, "pigConfig.bombConfig.bombPrefab", true);
    // Needs the finished layout: an enemy placed on the same tile has already cleared any obstacle
    // there. Soft obstacles count as blocking here, unlike for keys.
    if (!layout.Inside(pig.spawnConfig.position)) {
        fault("pigConfig.spawnConfig.position",
              "the pig spawns off the grid at " + TileText(pig.spawnConfig.position));
    } else if (layout.Blocked(pig.spawnConfig.position)) {
        fault("pigConfig.spawnConfig.position",
              "the pig spawns on an obstacle at " + TileText(pig.spawnConfig.position));
    }

    // A second pass over the enemies, because each walk must see the tiles that all enemies have
    // freed. In a single pass, an enemy whose way leads over the spawn tile of a later one could
    // be reported wrongly.
    for (size_t i = 0; i < spawn.enemies.size(); ++i) {
        const std::string where = "spawnConfig.enemies[" + std::to_string(i) + "].movementBehaviourConfig";
        const MovementBehaviourConfig& behaviour = spawn.enemies[i].movementBehaviourConfig;
        const Vector2Int from = spawn.enemies[i].spawnConfig.position;
        // An enemy off the grid has its fault already; its walks are not checked.
        const bool placed = layout.Inside(from);
        // For an enemy off the grid every flag is false; placed keeps that from being reported as
        // unreachable points.
        const std::vector<bool> walkable = layout.WalkableFrom(from);
        // A point gets at most one fault, the first that applies: off the grid, on an obstacle, or
        // out of reach. A list that is too short still has its points checked. Reach is measured
        // from the spawn alone, which is enough: steps work in both directions, so points reached
        // from there can also reach each other.
        auto checkPatrol = [&](const std::vector<PatrolPoint>& points, const std::string& list) {
            const std::string patrol = Joined(where, ".pathPatrolConfig.", list);
            if (points.size() < 2) {
                fault(patrol, "a patrol needs at least 2 points, not " + std::to_string(points.size()));
            }
            for (size_t j = 0; j < points.size(); ++j) {
                const Vector2Int point = points[j].point;
                const std::string at = Joined(patrol, "[", std::to_string(j), "].point");
                if (!layout.Inside(point)) {
                    fault(at, Joined("patrol point ", TileText(point), " is off the grid"));
                } else if (layout.Blocked(point)) {
                    fault(at, Joined("patrol point ", TileText(point), " is on an obstacle"));
                } else if (placed && !layout.Reached(walkable, point)) {
                    // The enemy would stand at its last point until a bomb opens the way.
                    fault(at,
                          Joined("patrol point ", TileText(point), " cannot be walked to from the spawn at ",
                                 TileText(from), " without blowing obstacles up"));
                }
            }
        };
        if (behaviour.type == MovementBehaviourConfig::Type::PathPatrol) {
            checkPatrol(behaviour.pathPatrolConfig.points, "points");
            // The second list is checked only when the patrol switches to it, so it may stay empty
            // otherwise.
            if (behaviour.pathPatrolConfig.changeOnKeyPicked) {
                checkPatrol(behaviour.pathPatrolConfig.keyPickedPoints, "keyPickedPoints");
            }
        }
        const MovementRandomInZoneConfig& random = behaviour.randomMovementConfig;
        if (behaviour.type == MovementBehaviourConfig::Type::Random && random.restrictedZone) {
            bool free = false;
            bool reached = false;
            // The zone's far edges are exclusive: x 2 with width 3 covers columns 2, 3 and 4. Both
            // loops end at the first tile that can be walked to, since one is enough. A zone with
            // no width or height visits no tile and is reported as holding no free one.
            for (int x = random.zone.x; x < random.zone.x + random.zone.width && !reached; ++x) {
                for (int y = random.zone.y; y < random.zone.y + random.zone.height && !reached; ++y) {
                    // Updated before reached, so free is already true when a reachable tile ends
                    // the search.
                    free = free || (layout.Inside({x, y}) && !layout.Blocked({x, y}));
                    reached = layout.Reached(walkable, {x, y});
                }
            }
            const std::string zone = Joined("the zone at ", TileText({random.zone.x, random.zone.y}), " of ",
                                            TileText({random.zone.width, random.zone.height}));
            // The two faults exclude each other: a zone without free tiles is not also called
            // unreachable.
            if (!free) {
                fault(where + ".randomMovementConfig.zone", zone + " holds no free tile");
            } else if (placed && !reached) {
                fault(where + ".randomMovementConfig.zone",
                      Joined(zone, " has no free tile that can be walked to from the spawn at ",
                             TileText(from), " without blowing obstacles up"));
            }
        }
    }

    // Equal times fail as well, so 30, 30, 60 is reported. The negated form also catches NaN, for
    // which every comparison is false.
    if (!(level.timeFor3Stars < level.timeFor2Stars && level.timeFor2Stars < level.timeFor1Star)) {
        fault("timeFor3Stars", "star times must be timeFor3Stars < timeFor2Stars < timeFor1Star, not " +
                                   Number(level.timeFor3Stars) + ", " + Number(level.timeFor2Stars) + ", " +
                                   Number(level.timeFor1Star));
    }

    const CameraConfig& camera = level.cameraConfig;
    const auto lb = gridConfig.gridLeftBottomCorner;
    const auto lu = gridConfig.gridLeftUpperCorner;
    const auto ru = gridConfig.gridRightUpperCorner;
    // The lower right corner, worked out from the other three as in CheckCameras.
    const auto rb = ru + (lb - lu);
    // Absorbs float rounding: a corner at 10.0005 still counts as inside a border that ends at 10.
    constexpr float kSlack = 1e-3f;
    bool contained = true;
    for (const auto corner : {lb, lu, ru, rb}) {
        contained = contained && corner.x >= camera.borderLeftBottomCorner.x - kSlack &&
                    corner.x <= camera.borderRightUpperCorner.x + kSlack &&
                    corner.y >= camera.borderLeftBottomCorner.y - kSlack &&
                    corner.y <= camera.borderRightUpperCorner.y + kSlack;
    }
    // Tested whether or not the camera follows the pig. One fault covers all four corners and
    // gives the border's two ends.
    if (!contained) {
        fault("cameraConfig", "the camera border from (" + Number(camera.borderLeftBottomCorner.x) + ", " +
                                  Number(camera.borderLeftBottomCorner.y) + ") to (" +
                                  Number(camera.borderRightUpperCorner.x) + ", " +
                                  Number(camera.borderRightUpperCorner.y) + ") does not contain the grid");
    }
    return faults;
}

namespace {

// Shared by both kinds of world. A path that names a regular file is read and parsed here;
// anything else goes to the game's loader as a resource path.
template <class Record> Record LoadWorldFile(const std::filesystem::path& file) {
    Record world;
    std::error_code error;
    // The overload with an error code does not throw, so a path that cannot be looked up simply
    // counts as a resource path.
    if (!std::filesystem::is_regular_file(file, error)) {
        // A resource path: the game's own loader.
        return engine::assets::LoadRecord<Record>(file.generic_string());
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened leaves the stream in a failed state, which must be caught
    // before the empty text reaches the parser.
    if (!in) {
        throw engine::assets::AssetError(file.string() + ": cannot be read");
    }
    const nlohmann::json json = engine::assets::JsonAsset::Parse(text.str(), file.string());
    engine::assets::FromJson(json, world, file.string());
    return world;
}

} // namespace

WorldConfig LevelChecker::LoadWorld(const std::filesystem::path& file) {
    return LoadWorldFile<WorldConfig>(file);
}

TutorialWorldConfig LevelChecker::LoadTutorialWorld(const std::filesystem::path& file) {
    return LoadWorldFile<TutorialWorldConfig>(file);
}

std::vector<std::filesystem::path> LevelChecker::ShippedWorlds() {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path folder = engine::assets::ContentPaths::Root() / "worlds";
    std::error_code error;
    // With the error code, a missing folder gives an empty list instead of an exception.
    // Subfolders are not searched.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified, so sorting keeps the list the same from run to run. The
    // order is by text: "10.json" comes before "2.json".
    std::sort(files.begin(), files.end());
    return files;
}
