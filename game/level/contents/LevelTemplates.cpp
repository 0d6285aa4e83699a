/*
 * Loads templates by the names in level configs; an empty name returns before any load, so it logs
 * nothing here.
 */
#include "game/level/contents/LevelTemplates.h"

#include "engine/core/Log.h"
#include "engine/scene/ObjectTemplate.h"

std::shared_ptr<const engine::scene::ObjectTemplate> LevelTemplates::Find(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    std::string error;
    auto found = engine::scene::ObjectTemplate::TryLoad(ResourcePath(name), error);
    if (found == nullptr) {
        engine::core::Log::Error(error);
    }
    return found;
}
