/*
 * Loads an enemy config template through the engine's record loader.
 */
#include "game/characters/enemies/ConfigTemplate.h"

#include "engine/assets/Record.h"

ConfigTemplate ConfigTemplate::Load(std::string_view resourcePath) {
    return engine::assets::LoadRecord<ConfigTemplate>(resourcePath);
}
