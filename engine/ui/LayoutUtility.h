#pragma once
// Reads what the layout elements on one object ask for (see ILayoutElement for who wins).

#include "engine/ui/RectTransform.h"

namespace engine::ui {

class LayoutUtility final {
public:
    // Minimum, preferred: the winner's answer; no element, or none with an opinion: 0. The preferred
    // size is never below the minimum.
    static float GetMinSize(const RectTransform& rect, Axis axis);
    static float GetPreferredSize(const RectTransform& rect, Axis axis);
};

} // namespace engine::ui
