#pragma once
// The demo scene's layout and tuning, read from content/demo/DemoConfig.json.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace demo {

struct DemoConfig {
    // One polyline; close it by repeating the first point.
    struct Wall {
        std::vector<engine::math::Vector2> points;
        template <class V> void Describe(V& v) { v("points", points); }
    };

    float cameraSize = 5.0f;
    engine::math::Color background{0.16f, 0.27f, 0.2f, 1.0f};
    std::string pigSprite = "demo/Pig";
    engine::math::Vector2 pigStart{};
    float pigRadius = 0.45f;
    float pigSpeed = 5.0f;
    // Headless runs have no player: the pig drives itself this way for this long.
    engine::math::Vector2 scriptedDirection{1.0f, 0.0f};
    float scriptedSeconds = 2.0f;
    std::string zoneSprite = "demo/Zone";
    engine::math::Vector2 zoneCenter{};
    float zoneRadius = 1.0f;
    engine::math::Color wallColor{0.55f, 0.36f, 0.2f, 1.0f};
    float wallThickness = 0.16f;
    std::vector<Wall> walls;

    template <class V> void Describe(V& v) {
        v("cameraSize", cameraSize);
        v("background", background);
        v("pigSprite", pigSprite);
        v("pigStart", pigStart);
        v("pigRadius", pigRadius);
        v("pigSpeed", pigSpeed);
        v("scriptedDirection", scriptedDirection);
        v("scriptedSeconds", scriptedSeconds);
        v("zoneSprite", zoneSprite);
        v("zoneCenter", zoneCenter);
        v("zoneRadius", zoneRadius);
        v("wallColor", wallColor);
        v("wallThickness", wallThickness);
        v("walls", walls);
    }
};

} // namespace demo
