#pragma once
// The tutorial's level: its enemies come only once the bomb lesson has blown up the first bush, so
// preloading leaves them out; the tutorial spawns them later through the spawn manager.

#include "game/level/contents/Level.h"

class TutorialLevel final : public Level {
public:
    void PreloadLevel() override;
};
