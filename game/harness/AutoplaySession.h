#pragma once
// One autoplayed level in a fresh headless engine: the game starts as usual, the level opens in its
// world scene, and the autoplay driver plays it with scripted input until it is passed, the pig dies
// or the time runs out. Fixed frames, a memory device store and the game random seeded afresh.

#include "engine/platform/Random.h"
#include "game/autoplay/AutoplayOutcome.h"

#include <cstdint>

struct CommonConfigs;

class AutoplaySession final {
public:
    AutoplaySession() = delete;
    // Level `level` (1-based) of world `world` of `configs`; the run is cut after `limitSeconds` of
    // frames, start-up included. Another `seed` plays the same level with other dog walks and sprite
    // picks: the game's own runs use the default one.
    static AutoplayOutcome Play(const CommonConfigs& configs, int world, int level, bool challenge,
                                double limitSeconds, uint32_t seed = engine::platform::Random::DefaultSeed);
};
