#pragma once
// The tries settings the authors set, and the restored state that RestoreTries hands to
// TriesManager::Init. Only the settings are content: the state is worked out at every start.

#include <cstdint>

struct TriesConfig {
    uint32_t currentTries = 0;
    uint32_t maxTries = 0; // half the maximum the timer restores to
    uint32_t triesPerFreeRestorationVideo = 0;
    uint32_t freeTryRestorsLeft = 0;
    uint32_t maxFreeTryRestors = 0;    // per local calendar day
    float timeUntilRestoration = 0.0f; // seconds
    float timeForRestoration = 0.0f;   // seconds to restore one try

    static constexpr const char* ResourcePath = "TriesConfig";

    template <class V> void Describe(V& v) {
        v("maxTries", maxTries);
        v("triesPerFreeRestorationVideo", triesPerFreeRestorationVideo);
        v("maxFreeTryRestors", maxFreeTryRestors);
        v("timeForRestoration", timeForRestoration);
    }
};
