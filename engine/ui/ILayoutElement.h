#pragma once
// A component that tells the layout pass how big its rectangle would like to be (a text, an image).
// The Calculate calls come first in each axis's pass, children before parents, so a parent's answer may
// use its children's; the sizes are read afterwards by the layout controllers. Sizes are canvas units;
// a negative answer means "no opinion". When several elements on one object answer, the highest
// LayoutPriority wins, and among equals the largest value.

namespace engine::ui {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    // An element whose Calculate calls do work says so: the pass runs every frame and calls only those
    // (texts and images answer from what they hold).
    virtual bool CalculatesLayoutInput() const { return false; }
    virtual float MinWidth() { return 0.0f; }
    virtual float PreferredWidth() { return -1.0f; }
    virtual float MinHeight() { return 0.0f; }
    virtual float PreferredHeight() { return -1.0f; }
    virtual int LayoutPriority() { return 0; }
};

} // namespace engine::ui
