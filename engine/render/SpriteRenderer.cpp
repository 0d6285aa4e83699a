#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"

#include <cmath>

namespace engine::render {

math::Vector2 SpriteRenderer::WorldSize() const {
    if (sprite == nullptr) {
        return {};
    }
    const math::Vector3 scale = GetTransform().LossyScale();
    const math::Vector2 size = sprite->Size();
    return {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
}

void SpriteRenderer::Draw(RenderContext& context, const Camera& camera) {
    if (sprite == nullptr || color.a <= 0.0f) {
        return;
    }
    const core::Transform& transform = GetTransform();
    const math::Vector3 scale = transform.LossyScale();
    const float pixelsPerUnit = camera.PixelsPerUnit();
    const math::Vector2 size = WorldSize() * pixelsPerUnit;
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    const math::Vector2 centre = camera.WorldToScreen(transform.Position());
    // Cheap cull: the sprite's diagonal bounds every way it can be turned about its pivot.
    const float reach = size.x + size.y;
    if (centre.x + reach < 0.0f || centre.y + reach < 0.0f ||
        centre.x - reach > static_cast<float>(context.Width()) ||
        centre.y - reach > static_cast<float>(context.Height())) {
        return;
    }
    const bool mirrorX = flipX != (scale.x < 0.0f);
    const bool mirrorY = flipY != (scale.y < 0.0f);
    const math::Vector2 pivot = sprite->Pivot();
    // The pivot counts from the bottom of the sprite, the screen from the top; mirroring moves it.
    const float pivotX = (mirrorX ? 1.0f - pivot.x : pivot.x) * size.x;
    const float pivotY = (mirrorY ? pivot.y : 1.0f - pivot.y) * size.y;
    const math::Rect dest(centre.x - pivotX, centre.y - pivotY, size.x, size.y);
    // World rotation is counter-clockwise with y up, which on a y-down screen is clockwise negative.
    context.Device().DrawTexture(sprite->GetTexture(), sprite->Region(), dest, color, -transform.Rotation(),
                                 {pivotX, pivotY}, mirrorX, mirrorY);
}

} // namespace engine::render
