#pragma once
// Sizes its own rectangle to what the layout elements on the same object ask for (a label that grows
// with its text, a scroll view's content that grows with its plates). Only the size changes, through
// sizeDelta with the current anchors, so the pivot stays where it is.

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"

namespace engine::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public core::Component, public ILayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace engine::ui
