// A world file from any text goes through the game's loader and, when it loads, the level checker and
// the template loader: a refusal is an AssetError naming the file, never a crash.
#include "engine/assets/AssetError.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Record.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/autoplay/LevelChecker.h"
#include "game/level/contents/WorldConfig.h"
#include "game/level/templates/GameComponentTypes.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameComponentTypes::EnsureRegistered();
    const std::string text(reinterpret_cast<const char*>(data), size);
    nlohmann::json json;
    try {
        json = engine::assets::JsonAsset::Parse(text, "fuzz.json");
    } catch (const engine::assets::AssetError&) {
        return 0;
    }
    try {
        WorldConfig world;
        engine::assets::FromJson(json, world, "fuzz.json");
        // Kept between inputs: it caches the shipped templates it reads.
        static LevelChecker checker;
        (void)checker.CheckWorld(world, "fuzz.json");
    } catch (const engine::assets::AssetError&) {
    }
    // The same text as an object template.
    try {
        (void)engine::scene::ObjectTemplate::Parse(json, "fuzz template",
                                                   engine::scene::ComponentRegistry::Shared());
    } catch (const std::exception&) {
    }
    return 0;
}
