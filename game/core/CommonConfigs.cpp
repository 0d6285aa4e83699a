/*
 * Reads the settings key by key: plain values through ReadScalar, records through ReadLinked. A
 * missing key keeps the default that CommonConfigs declares, so an empty object is a valid asset,
 * while a value that cannot be converted stops the load.
 */
#include "game/core/CommonConfigs.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ContentPaths.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Record.h"

namespace {

using engine::assets::AssetError;

// A string is taken as the path of a separate asset and an object as the record itself. Anything
// else, null included, is an error.
template <class T>
void ReadLinked(const nlohmann::json& value, T& out, const std::string& file, const std::string& field) {
    if (value.is_string()) {
        out = engine::assets::LoadRecord<T>(value.get<std::string>());
    } else if (value.is_object()) {
        engine::assets::FromJson(value, out, file + ": " + field);
    } else {
        throw AssetError(file + ": " + field + ": expected a resource path or an object");
    }
}

template <class T>
void ReadScalar(const nlohmann::json& json, const char* key, T& out, const std::string& file) {
    if (!json.contains(key)) {
        return;
    }
    // The JSON library's own exception is turned into an AssetError, which adds the file and the
    // key.
    try {
        out = json.at(key).get<T>();
    } catch (const nlohmann::json::exception&) {
        throw AssetError(file + ": " + key + ": wrong type");
    }
}

} // namespace

CommonConfigs CommonConfigs::Load(std::string_view resourcePath) {
    const nlohmann::json json = engine::assets::JsonAsset::Load(resourcePath);
    const std::string file = engine::assets::ContentPaths::DisplayName(resourcePath, ".json");
    // The library's contains() answers false for anything but an object, so without this check a
    // list would load as plain defaults.
    if (!json.is_object()) {
        throw AssetError(file + ": expected an object");
    }
    CommonConfigs configs;
    ReadScalar(json, "enableDebug", configs.enableDebug, file);
    ReadScalar(json, "enableTestDatabase", configs.enableTestDatabase, file);
    ReadScalar(json, "disableAnalytics", configs.disableAnalytics, file);
    ReadScalar(json, "timeBetweenNotificationsInMinutes", configs.timeBetweenNotificationsInMinutes, file);
    ReadScalar(json, "releaseDatabaseUrl", configs.releaseDatabaseUrl, file);
    ReadScalar(json, "debugDatabaseUrl", configs.debugDatabaseUrl, file);
    ReadScalar(json, "analyticsUrl", configs.analyticsUrl, file);
    if (json.contains("audioConfig")) {
        ReadLinked(json.at("audioConfig"), configs.audioConfig, file, "audioConfig");
    }
    if (json.contains("triesConfig")) {
        ReadLinked(json.at("triesConfig"), configs.triesConfig, file, "triesConfig");
    }
    if (json.contains("worldConfigs")) {
        const nlohmann::json& worlds = json.at("worldConfigs");
        if (!worlds.is_array()) {
            throw AssetError(file + ": worldConfigs: expected a list");
        }
        for (size_t i = 0; i < worlds.size(); ++i) {
            // A fresh record for each entry, so that a field left out of one world does not keep
            // the value of the world before it.
            WorldConfig world;
            // The index goes into the field name, so an error in the third world is reported under
            // worldConfigs[2].
            ReadLinked(worlds[i], world, file, "worldConfigs[" + std::to_string(i) + "]");
            configs.worldConfigs.push_back(std::move(world));
        }
    }
    if (json.contains("tutorialWorldConfig")) {
        ReadLinked(json.at("tutorialWorldConfig"), configs.tutorialWorldConfig, file, "tutorialWorldConfig");
    }
    return configs;
}
