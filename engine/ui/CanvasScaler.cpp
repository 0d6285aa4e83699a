#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFactor(math::Vector2 screenSize, math::Vector2 reference, float match) {
    if (!(screenSize.x > 0.0f && screenSize.y > 0.0f && reference.x > 0.0f && reference.y > 0.0f)) {
        return 1.0f;
    }
    // In log space, so that a screen twice as wide and half as high balances out at match 0.5.
    const float logWidth = std::log2(screenSize.x / reference.x);
    const float logHeight = std::log2(screenSize.y / reference.y);
    const float t = std::isnan(match) ? 0.0f : std::clamp(match, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

} // namespace engine::ui
