/*
 * Places each level's clouds at their end positions, at once for levels opened earlier and with a
 * tween for newly opened ones.
 */
#include "game/presentation/menu/WorldMenuCloudsController.h"

#include "engine/tween/Tween.h"
#include "engine/ui/UITweens.h"

#include <algorithm>

void WorldMenuCloudsController::Init(int levelsOpened, int openedLevelStart) {
    const int configs = static_cast<int>(levelCloudsConfigs.size());
    // With five levels open and openedLevelStart 4, levels 1 to 3 jump and 4 and 5 drift; with 0,
    // all five jump. The cap keeps the index inside the configs.
    const int moved = std::min(openedLevelStart > 0 ? openedLevelStart - 1 : levelsOpened, configs);
    for (int i = 0; i < moved; ++i) {
        for (const auto& [cloud, x] : levelCloudsConfigs[static_cast<size_t>(i)].Clouds()) {
            if (cloud != nullptr) {
                cloud->anchoredPosition.x = x;
            }
        }
    }
    if (openedLevelStart <= 0) {
        return;
    }
    for (int i = openedLevelStart - 1; i < std::min(levelsOpened, configs); ++i) {
        for (const auto& [cloud, x] : levelCloudsConfigs[static_cast<size_t>(i)].Clouds()) {
            if (cloud != nullptr) {
                // Keyed by cloud, so a cloud listed for several levels gets one tween, to the last
                // level's x.
                positions[cloud] = x;
            }
        }
    }
    for (const auto& [cloud, x] : positions) {
        engine::ui::UITweens::DOAnchorPosX(*cloud, x, cloudFadeTime);
    }
}
