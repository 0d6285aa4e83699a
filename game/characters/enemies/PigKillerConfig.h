#pragma once
// An enemy's bite: the reach of its trigger, the hit points a hit takes and the pause between hits.

struct PigKillerConfig {
    float colliderRadius = 0.0f; // world units
    int damage = 0;
    float hitCooldown = 0.0f; // seconds

    template <class V> void Describe(V& v) {
        v("colliderRadius", colliderRadius);
        v("damage", damage);
        v("hitCooldown", hitCooldown);
    }
};
