#pragma once
// An orthographic camera looking down the z axis at the object's x and y (its rotation is not used).
// The view is `OrthographicSize()` world units from its centre to the top edge; its width follows the
// frame's aspect. Screen points are pixels of the frame, origin top-left, y down.
//
// The frame is the render system's; with no render system (logic tests) the camera assumes
// kDefaultPixelWidth x kDefaultPixelHeight, a landscape phone.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine::render {

class Camera final : public core::Component {
public:
    static constexpr int kDefaultPixelWidth = 1920;
    static constexpr int kDefaultPixelHeight = 1080;

    // The first enabled camera on an active object, in creation order; null when there is none.
    static Camera* Main();

    float OrthographicSize() const { return _orthographicSize; }
    // Sizes that are not above zero are refused (kept as they were) with a warning.
    void SetOrthographicSize(float size);
    math::Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(math::Color color) { _backgroundColor = color; }

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }
    // Screen pixels per world unit.
    float PixelsPerUnit() const { return static_cast<float>(PixelHeight()) / (2.0f * _orthographicSize); }

    // z of the world point is ignored; the screen point lands on the z = 0 plane.
    math::Vector2 WorldToScreen(math::Vector3 world) const;
    math::Vector2 ScreenToWorld(math::Vector2 screen) const;
    // Where a world point is drawn: as WorldToScreen, but with the view's offset rounded to whole
    // pixels, so that as the camera slides the world's pictures all move by whole pixels together and
    // a frame is the last one moved. The camera itself stays where it is.
    math::Vector2 WorldToDrawn(math::Vector3 world) const;
    // The pixel the world's origin is drawn on.
    math::Vector2Int DrawnOrigin() const;
    // The visible part of the world, x and y its lower-left corner.
    math::Rect WorldRect() const;

private:
    float _orthographicSize = 5.0f;
    math::Color _backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
};

} // namespace engine::render
