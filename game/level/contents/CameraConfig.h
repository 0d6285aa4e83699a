#pragma once
// How the camera sees a level: following the pig inside the borders, or placed once.

#include "engine/math/Vector3.h"

struct CameraConfig {
    // The screens the game supports, width over height: a border must hold the view on all of them.
    static constexpr float NarrowestAspect = 4.0f / 3.0f;
    static constexpr float WidestAspect = 21.0f / 9.0f;

    bool followPlayer = false;
    engine::math::Vector3 borderLeftBottomCorner{};
    engine::math::Vector3 borderRightUpperCorner{};

    template <class V> void Describe(V& v) {
        v("followPlayer", followPlayer);
        v("borderLeftBottomCorner", borderLeftBottomCorner);
        v("borderRightUpperCorner", borderRightUpperCorner);
    }
};
