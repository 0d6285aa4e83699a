#pragma once
// A configuration asset that holds one enemy config for others to start from (EnemyConfig::FromTemplate).

#include "game/characters/enemies/EnemyConfig.h"

#include <string_view>

class ConfigTemplate final {
public:
    EnemyConfig templateConfig; // "template" in the asset

    // Reads <content>/<resourcePath>.json; throws AssetError naming the file and field.
    static ConfigTemplate Load(std::string_view resourcePath);

    template <class V> void Describe(V& v) { v("template", templateConfig); }
};
