/*
 * Draws a string centred on the object's position, from a texture rendered at the size it has on
 * screen, so that the camera's zoom changes the pixel size instead of stretching the picture.
 */
#include "engine/render/TextRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"

#include <cmath>

namespace engine::render {

void TextRenderer::Draw(RenderContext& context, const Camera& camera) {
    if (text.empty() || color.a <= 0.0f) {
        return;
    }
    const core::Transform& transform = GetTransform();
    // Vertical scale alone sets the size; a font size of 0.5 at scale 2 and 40 pixels per unit
    // gives 40.
    const float pixels = fontSize * std::fabs(transform.LossyScale().y) * camera.PixelsPerUnit();
    if (!(pixels >= 1.0f)) {
        return; // too small to read, or not a number
    }
    // Capped before rounding, so a huge or infinite size still fits an int.
    const int pixelSize =
        static_cast<int>(std::lround(std::fmin(pixels, static_cast<float>(Font::kMaxPixelSize))));
    auto texture = context.TextTexture(text, pixelSize, font.get());
    if (texture == nullptr) {
        return;
    }
    const auto width = static_cast<float>(texture->Width());
    const auto height = static_cast<float>(texture->Height());
    const math::Vector2 centre = camera.WorldToDrawn(transform.Position());
    // Rounded to whole pixels, so unturned text keeps its texels aligned with the screen.
    const math::Rect dest(std::round(centre.x - width / 2), std::round(centre.y - height / 2), width, height);
    context.Device().DrawTexture(*texture, {0, 0, width, height}, dest, color, -transform.Rotation());
}

} // namespace engine::render
