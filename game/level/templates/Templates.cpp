#include "game/level/templates/Templates.h"

#include "engine/core/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/level/templates/GameComponentTypes.h"

std::shared_ptr<const engine::scene::ObjectTemplate> Templates::Find(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    GameComponentTypes::EnsureRegistered();
    std::string error;
    auto found = engine::scene::ObjectTemplate::TryLoad(ResourcePath(name), error);
    if (found == nullptr) {
        engine::core::Log::Error(error);
    }
    return found;
}

std::shared_ptr<const engine::scene::ObjectTemplate> Templates::Load(const std::string& name) {
    GameComponentTypes::EnsureRegistered();
    return engine::scene::ObjectTemplate::Load(ResourcePath(name));
}
