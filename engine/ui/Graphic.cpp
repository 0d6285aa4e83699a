/*
 * Carries a graphic from canvas units to pixels and draws it within the mask. UIDrawState converts
 * the rectangle and DrawColor gives the final colour; a subclass's Draw then hands both to one of
 * the static helpers. DrawClipped and FillClipped cut the rectangle through Visible first, while
 * DrawSegment only tests whether its band could touch the clip.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Cuts `dest` to the clip; false when nothing of it is left to draw.
bool Visible(math::Rect& dest, math::Color color, const std::optional<math::Rect>& clip) {
    if (dest.width <= 0.0f || dest.height <= 0.0f || color.a <= 0.0f) {
        return false;
    }
    if (clip) {
        const auto visible = UIDrawState::Intersect(dest, *clip);
        if (!visible) {
            return false;
        }
        dest = *visible;
    }
    return true;
}

} // namespace

std::optional<math::Rect> UIDrawState::Intersect(const math::Rect& a, const math::Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    const float xMax = std::min(a.XMax(), b.XMax());
    const float yMax = std::min(a.YMax(), b.YMax());
    // Rectangles that merely share an edge count as apart, so a returned overlap has a width and
    // height above zero.
    if (xMax <= x || yMax <= y) {
        return std::nullopt;
    }
    return math::Rect(x, y, xMax - x, yMax - y);
}

math::Rect UIDrawState::ToScreen(const math::Rect& canvasRect) const {
    // The canvas top edge becomes the screen y: with a height of 1080, a factor of 2 and YMax 100,
    // y is 1080 - 200 = 880.
    return {canvasRect.x * scaleFactor, screenHeight - canvasRect.YMax() * scaleFactor,
            canvasRect.width * scaleFactor, canvasRect.height * scaleFactor};
}

float UIDrawState::PixelsPerUnit() const {
    return scaleFactor * std::abs(placement.scale.y);
}

math::Color Graphic::DrawColor(float groupAlpha) const {
    // Only alpha is clamped; the colour channels keep whatever the product gives.
    return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b,
            std::clamp(color.a * _tint.a * groupAlpha, 0.0f, 1.0f)};
}

void Graphic::DrawClipped(render::RenderContext& context, const render::Texture& texture, math::Rect source,
                          math::Rect dest, math::Color color, const std::optional<math::Rect>& clip) {
    // Visible cuts dest in place, so the uncut rectangle is kept for the ratios. It also turns
    // away empty sizes, which keeps the divisions below off zero.
    const math::Rect whole = dest;
    if (!Visible(dest, color, clip)) {
        return;
    }
    // The source shrinks by the same fractions as the destination.
    const float sx = source.width / whole.width;
    const float sy = source.height / whole.height;
    // With a source 50 wide on a dest 100 wide, sx is 0.5; a clip that takes 40 pixels off the
    // left moves the source by 20 and leaves it 30 wide.
    source = {source.x + (dest.x - whole.x) * sx, source.y + (dest.y - whole.y) * sy, dest.width * sx,
              dest.height * sy};
    context.DrawTexture(texture, source, dest, color);
}

void Graphic::FillClipped(render::RenderContext& context, math::Rect dest, math::Color color,
                          const std::optional<math::Rect>& clip) {
    if (Visible(dest, color, clip)) {
        context.FillRect(dest, color);
    }
}

void Graphic::DrawSegment(render::RenderContext& context, math::Vector2 from, math::Vector2 to,
                          float thickness, math::Color color, const std::optional<math::Rect>& clip) {
    const math::Vector2 along = to - from;
    const float length = along.Magnitude();
    // Written as negated comparisons so that a NaN length or thickness is turned away too.
    if (!(length > 0.0f) || !(thickness > 0.0f) || color.a <= 0.0f) {
        return;
    }
    const math::Vector2 centre = (from + to) * 0.5f;
    if (clip) {
        // Half the length plus half the thickness is at least the band's half diagonal, so this
        // square holds the band at every angle. It may let through a band that just misses the
        // clip, but drops none that touches it.
        const float reach = (length + thickness) * 0.5f;
        if (!UIDrawState::Intersect({centre.x - reach, centre.y - reach, reach * 2.0f, reach * 2.0f},
                                    *clip)) {
            return;
        }
    }
    // Screen y runs down, so atan2 of the screen vector is already the clockwise turn the device wants.
    constexpr float kDegreesPerRadian = 57.29577951f;
    const float angle = std::atan2(along.y, along.x) * kDegreesPerRadian;
    const auto& square = render::Sprite::WhiteSquare();
    context.DrawTexture(square->GetTexture(), square->Region(),
                        {centre.x - length * 0.5f, centre.y - thickness * 0.5f, length, thickness}, color,
                        angle);
}

} // namespace engine::ui
