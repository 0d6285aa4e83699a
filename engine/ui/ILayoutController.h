#pragma once
// A component that sets rectangle sizes during the layout pass (a content-size fitter, a size limiter).
// Each axis's pass runs the controllers from the canvas down, parents before children, and on one
// object in the order the components were added: so a limiter added after a fitter limits the fitted
// size. The horizontal pass runs first, so vertical controllers see the final widths (a wrapped text's
// height depends on its width).

namespace engine::ui {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

} // namespace engine::ui
