#pragma once
// The main menu until the world map arrives: every configured level as a button, normal and challenge
// rows per world; a level opens when the save says it is available and a try is left.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/level/contents/WorldConfig.h"

#include <vector>

class LevelListMenu final : public engine::core::Component {
public:
    void Init(const std::vector<WorldConfig>& worldConfigs);
    // Starts a 1-based level of a 1-based world; false when no try is left. Closed levels have no
    // button that calls it.
    bool StartLevel(int world, int level, bool challenge);

private:
    engine::async::Task<> Build();

    std::vector<WorldConfig> _worlds;
};
