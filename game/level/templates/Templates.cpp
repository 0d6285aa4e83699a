/*
 * Finds or loads templates by name, registering the component types first because templates refer
 * to them.
 */
#include "game/level/templates/Templates.h"

#include "engine/scene/ObjectTemplate.h"
#include "game/level/contents/LevelTemplates.h"
#include "game/level/templates/GameComponentTypes.h"

std::shared_ptr<const engine::scene::ObjectTemplate> Templates::Find(const std::string& name) {
    // An empty name means no template, so it returns before any registration or lookup.
    if (name.empty()) {
        return nullptr;
    }
    GameComponentTypes::EnsureRegistered();
    return LevelTemplates::Find(name);
}

std::shared_ptr<const engine::scene::ObjectTemplate> Templates::Load(const std::string& name) {
    GameComponentTypes::EnsureRegistered();
    return engine::scene::ObjectTemplate::Load(LevelTemplates::ResourcePath(name));
}
