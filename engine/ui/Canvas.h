#pragma once
// The root of an interface drawn over the whole screen. Its canvas units are screen pixels divided by
// a scale factor, so that screens built for `referenceResolution` fit any screen: with
// ScaleWithScreenSize the factor is CanvasScaler's blend of the width and height ratios by
// `matchWidthOrHeight` (0 = keep the width, 1 = keep the height). Canvases draw by sort order, higher
// in front; a canvas below another canvas still covers the whole screen and sorts on its own.

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>

namespace engine::ui {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas final : public core::Component {
public:
    static constexpr math::Vector2 kDefaultReferenceResolution{1920.0f, 1080.0f};

    int sortOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    math::Vector2 referenceResolution = kDefaultReferenceResolution;
    float matchWidthOrHeight = 0.0f;  // clamped to 0..1 when used
    float constantScaleFactor = 1.0f; // pixels per unit with ConstantPixelSize

    Canvas();

    // The screen in pixels: the UI system's, or the reference resolution when there is none.
    math::Vector2 ScreenSize() const;
    float ScaleFactor() const;
    // The canvas in canvas units.
    math::Vector2 Size() const;

    // Screen pixels have their origin at the top-left and y down (as the render device and pointer
    // input count); canvas units start at the lower-left with y up.
    math::Vector2 ScreenToCanvas(math::Vector2 screenPoint) const;
    math::Vector2 CanvasToScreen(math::Vector2 canvasPoint) const;

    RectTransform::Placement RootPlacement() const;

    // Order of creation, so that canvases of equal sort order keep a stable order.
    uint64_t CreationIndex() const { return _creationIndex; }

private:
    uint64_t _creationIndex;
};

} // namespace engine::ui
