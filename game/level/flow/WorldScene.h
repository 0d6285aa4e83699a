#pragma once
// Builds a world scene from the world's record: the flow manager with its timer and camera, every level
// placed from the "Level" template at its own place in the world, and the in-game interface.

#include "game/presentation/ingame/InGameUIBuilder.h"

#include <string>

struct WorldConfig;
class InGameManager;

class WorldScene final {
public:
    WorldScene() = delete;

    // The normal levels, or with `challenge` the challenge levels, of `world`.
    static InGameManager& Build(const WorldConfig& world, bool challenge);
    // The same around a flow manager already made (a subclass's), with `extraScreens` laid into the
    // interface over the HUD and under the shop and the settings.
    static void Fill(InGameManager& manager, const WorldConfig& world, bool challenge,
                     const InGameUIBuilder::Screens& extraScreens = {});
};
