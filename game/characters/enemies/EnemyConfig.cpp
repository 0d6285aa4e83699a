#include "game/characters/enemies/EnemyConfig.h"

#include "game/characters/enemies/ConfigTemplate.h"

EnemyConfig EnemyConfig::FromTemplate(const ConfigTemplate& configTemplate) {
    // Every field is a value (numbers, text, lists of values), so the copy is already a deep one.
    return configTemplate.templateConfig;
}
