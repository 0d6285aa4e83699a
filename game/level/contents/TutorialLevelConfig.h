#pragma once
// The tutorial's one level: a level like any other, plus how far the pig walks before the steering
// lesson makes way for the next.

#include "game/level/contents/LevelConfig.h"

struct TutorialLevelConfig : LevelConfig {
    float distanceForNextTutorial = 10.0f; // world units of path walked

    template <class V> void Describe(V& v) {
        LevelConfig::Describe(v);
        v("distanceForNextTutorial", distanceForNextTutorial);
    }
};
