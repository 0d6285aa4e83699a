/*
 * Answers size questions with one scan, Winner, over the layout elements of a single object, while
 * a small lambda picks the number to read for the axis.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/ui/ILayoutElement.h"

#include <algorithm>
#include <climits>
#include <functional>

namespace engine::ui {
namespace {

float Winner(const RectTransform& rect, const std::function<float(ILayoutElement&)>& read) {
    float best = 0.0f;
    int bestPriority = INT_MIN;
    for (ILayoutElement* element : rect.GetGameObject().GetComponents<ILayoutElement>()) {
        const auto* component = dynamic_cast<const core::Component*>(element);
        if (component == nullptr || !component->IsActiveAndEnabled()) {
            continue;
        }
        const float value = read(*element);
        // NaN fails every comparison, so the negated form skips it together with negative answers;
        // value < 0 would let it through.
        if (!(value >= 0.0f)) {
            continue; // no opinion (NaN included)
        }
        const int priority = element->LayoutPriority();
        if (priority > bestPriority) {
            bestPriority = priority;
            best = value;
        } else if (priority == bestPriority) {
            // Equal priorities settle on the larger value: 40 and 60 at priority 1 give 60, but a
            // 50 at priority 2 replaces both.
            best = std::max(best, value);
        }
    }
    return best;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
    return Winner(
        rect, [axis](ILayoutElement& e) { return axis == Axis::Horizontal ? e.MinWidth() : e.MinHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
    const float preferred = Winner(rect, [axis](ILayoutElement& e) {
        return axis == Axis::Horizontal ? e.PreferredWidth() : e.PreferredHeight();
    });
    return std::max(preferred, GetMinSize(rect, axis));
}

} // namespace engine::ui
