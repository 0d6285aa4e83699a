#pragma once
// Base of everything the render system draws in the world. Renderers draw by `sortingOrder` (higher
// later, so in front); for equal order the one lower on screen (smaller world y) draws later, as a
// top-down view puts nearer things in front; ties keep creation order. Disabled renderers and those
// on inactive objects are not drawn.

#include "engine/core/Component.h"

namespace engine::render {

class Camera;
class RenderContext;

class Renderer : public core::Component {
public:
    int sortingOrder = 0;

    // Called by the render system with the camera the frame is seen through.
    virtual void Draw(RenderContext& context, const Camera& camera) = 0;
    // False when Draw would put nothing on this frame: the render system leaves such renderers out
    // before it sorts, which on a large level is most of them.
    virtual bool MayDraw(const RenderContext& /*context*/, const Camera& /*camera*/) const { return true; }
};

} // namespace engine::render
