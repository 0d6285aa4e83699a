#pragma once
// How a canvas built for a reference resolution scales to the screen it is shown on. The settings
// live on the Canvas (scaleMode, referenceResolution, matchWidthOrHeight); this is the rule.

#include "engine/math/Vector2.h"

namespace engine::ui {

class CanvasScaler final {
public:
    // Pixels per canvas unit: the width ratio and the height ratio blended by `match` (clamped to
    // 0..1). 1 when either size is missing or not positive, so a window that is still opening draws.
    static float ScaleFactor(math::Vector2 screenSize, math::Vector2 reference, float match);
};

} // namespace engine::ui
