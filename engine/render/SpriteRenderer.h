#pragma once
// Draws a sprite at the object's position, turned by its z rotation and sized by the sprite and the
// object's scale (a negative scale mirrors, like a flip).

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine::render {

class SpriteRenderer final : public Renderer {
public:
    std::shared_ptr<const Sprite> sprite;
    math::Color color = math::Color::White(); // multiplies the sprite's colours; alpha fades it
    bool flipX = false;
    bool flipY = false;

    // World-space size at the object's current scale; zero without a sprite.
    math::Vector2 WorldSize() const;

    void Draw(RenderContext& context, const Camera& camera) override;
    bool MayDraw(const RenderContext& context, const Camera& camera) const override;

private:
    struct Placement {
        math::Rect dest;
        float angle;
        math::Vector2 pivot;
        bool mirrorX;
        bool mirrorY;
    };
    // Where the sprite lands on the frame; false when it lands nowhere on it.
    bool Place(const RenderContext& context, const Camera& camera, Placement& placement) const;
};

} // namespace engine::render
