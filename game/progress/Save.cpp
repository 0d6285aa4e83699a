/*
 * Builds a first save that mirrors the configured worlds and levels, and turns saves into JSON
 * text and back.
 */
#include "game/progress/Save.h"

#include "engine/assets/JsonAsset.h"
#include "engine/assets/Record.h"
#include "game/progress/FileTime.h"

Save Save::CreateNew(const std::vector<WorldConfig>& worldConfigs, uint32_t maxFreeTryRestors) {
    Save save;
    save.worldSaves.reserve(worldConfigs.size());
    for (const WorldConfig& world : worldConfigs) {
        save.worldSaves.push_back(WorldSave{std::vector<LevelSave>(world.levelConfigs.size())});
    }
    // Calling front() on an empty vector is undefined, so both lists are checked; with no worlds,
    // or none in the first one, no level is opened.
    if (!save.worldSaves.empty() && !save.worldSaves.front().levelSaves.empty()) {
        save.worldSaves.front().levelSaves.front().normalAvailable = true;
    }
    save.tries.freeRestorsLeft = maxFreeTryRestors;
    save.exitTime = FileTime::Now();
    return save;
}

std::string Save::ToText() const {
    return engine::assets::ToJson(*this).dump();
}

Save Save::FromText(std::string_view text) {
    const nlohmann::json json = engine::assets::JsonAsset::Parse(text, "save");
    Save save;
    engine::assets::FromJson(json, save, "save");
    return save;
}
