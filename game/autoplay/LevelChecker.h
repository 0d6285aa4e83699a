#pragma once
// Finds the authoring faults of a world's levels before anyone plays them: templates that do not
// exist, objects and enemies placed off the grid, key points that can never give a key (or none at
// all), an exit row outside the grid, a pig spawning on an obstacle, patrols too short or through
// obstacles, random zones without a free tile, star times out of order and camera borders that cut
// the grid off. The grid is laid out as the spawn manager lays it: the stone lattice first, then the
// objects and enemies, each taking a stone's place.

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
    };
    const Template& Find(const std::string& name);

    std::map<std::string, Template> _templates;
};
