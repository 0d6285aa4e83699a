#pragma once
// How the camera sees a level: following the pig inside the borders, or placed once.

#include "engine/math/Vector3.h"

struct CameraConfig {
    bool followPlayer = false;
    engine::math::Vector3 borderLeftBottomCorner{};
    engine::math::Vector3 borderRightUpperCorner{};

    template <class V> void Describe(V& v) {
        v("followPlayer", followPlayer);
        v("borderLeftBottomCorner", borderLeftBottomCorner);
        v("borderRightUpperCorner", borderRightUpperCorner);
    }
};
