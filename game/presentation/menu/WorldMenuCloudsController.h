#pragma once
// The clouds over a world map's levels that are not open yet. When the map opens, the clouds of the
// levels open before the last play have already gone; those of the levels the last play opened drift
// away while the player watches.

#include "engine/core/Component.h"
#include "game/presentation/menu/LevelCloudConfig.h"

#include <map>
#include <vector>

class WorldMenuCloudsController final : public engine::core::Component {
public:
    std::vector<LevelCloudConfig> levelCloudsConfigs; // one per level
    float cloudFadeTime = 1.0f;                       // seconds of game time
    std::map<engine::ui::RectTransform*, float> positions;

    // `openedLevelStart` is the 1-based number of the first level the last play opened, 0 for none.
    void Init(int levelsOpened, int openedLevelStart = 0);
};
