#pragma once
// Finds the authoring faults of a world's levels before anyone plays them: templates that do not
// exist, objects and enemies placed off the grid, key points that can never give a key (or none at
// all), an exit row outside the grid, a pig spawning on an obstacle, patrols too short or through
// obstacles, patrol points and random zones an enemy cannot walk to from its spawn before bombs open
// the way, random zones without a free tile, star times out of order, camera borders that cut
// the grid off, borders of following cameras smaller than the view on some supported screen (4:3 to
// 21:9: the camera would move against the pig), levels placed once whose grid a 4:3 screen cuts off,
// and anything the camera can show past the world's background pictures. The grid is laid out as the spawn
// manager lays it: the stone lattice first, then the objects and enemies, each taking a stone's place.

#include "engine/math/Vector2.h"
#include "game/autoplay/LevelFault.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct LevelConfig;
struct TutorialWorldConfig;
struct WorldConfig;

class LevelChecker final {
public:
    // Every fault of every normal and challenge level; `file` names the world in the faults.
    std::vector<LevelFault> CheckWorld(const WorldConfig& world, const std::string& file);
    // `field` is the level's own path in the file ("levelConfigs[0]").
    std::vector<LevelFault> CheckLevel(const LevelConfig& level, const std::string& file,
                                       const std::string& field);

    // A world file through the game's record loader: a resource path under the content folder
    // ("worlds/World1") or a file anywhere. Throws engine::assets::AssetError.
    static WorldConfig LoadWorld(const std::filesystem::path& file);
    // The tutorial world's file (number 0) as the tutorial reads it.
    static TutorialWorldConfig LoadTutorialWorld(const std::filesystem::path& file);
    // The world files the game ships: content/worlds/*.json, by name.
    static std::vector<std::filesystem::path> ShippedWorlds();

private:
    enum class Blocker { None, Soft, Hard };
    struct Template {
        bool exists = false;
        std::string error;
        Blocker blocker = Blocker::None;
        // The "Background" child's picture, in world units, and the share of it left of and below its
        // position; none when the template has no background.
        std::optional<engine::math::Vector2> backgroundSize;
        engine::math::Vector2 backgroundPivot{0.5f, 0.5f};
    };
    const Template& Find(const std::string& name);
    void CheckCameras(const WorldConfig& world, const std::vector<LevelConfig>& levels,
                      const std::string& file, const std::string& row, std::vector<LevelFault>& faults);

    std::map<std::string, Template> _templates;
};
