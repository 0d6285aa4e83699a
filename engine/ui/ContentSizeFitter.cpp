/*
 * Each axis reads the size that LayoutUtility reports for the object's own rectangle and writes it
 * back to that rectangle, so the layout elements' inputs for an axis must be worked out before its
 * setter runs.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

void Fit(core::GameObject& object, FitMode mode, Axis axis) {
    // An unconstrained axis leaves before anything is measured or written.
    if (mode == FitMode::Unconstrained) {
        return;
    }
    RectTransform& rect = RectTransform::Of(object);
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis, size);
}

} // namespace

void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(GetGameObject(), horizontalFit, Axis::Horizontal);
}

void ContentSizeFitter::SetLayoutVertical() {
    Fit(GetGameObject(), verticalFit, Axis::Vertical);
}

} // namespace engine::ui
