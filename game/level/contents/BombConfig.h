#pragma once
// The pig's bombs on a level: the template, the blast's length counted with the bomb's own tile, and
// the phase times in seconds.

#include <string>

struct BombConfig {
    std::string bombPrefab;
    int explosionRadius = 0;
    float firstPhaseTime = 0.0f;
    float secondPhaseTime = 0.0f;
    float explosionTime = 0.0f;

    template <class V> void Describe(V& v) {
        v("bombPrefab", bombPrefab);
        v("explosionRadius", explosionRadius);
        v("firstPhaseTime", firstPhaseTime);
        v("secondPhaseTime", secondPhaseTime);
        v("explosionTime", explosionTime);
    }
};
