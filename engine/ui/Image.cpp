/*
 * Draws in two cuts: the fill first trims the screen rectangle and the sprite region by the same
 * fraction, so the picture is revealed rather than squeezed, and the helpers in Graphic then trim
 * the result to the mask.
 */
#include "engine/ui/Image.h"

#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float Image::ClampedFillAmount() const {
    // NaN from a division by a zero maximum draws as empty rather than as garbage.
    return std::isnan(fillAmount) ? 0.0f : std::clamp(fillAmount, 0.0f, 1.0f);
}

void Image::Draw(render::RenderContext& context, const UIDrawState& state) {
    math::Rect dest = state.ScreenRect();
    // Without a sprite this stays a placeholder, as the flat colour path never reads it.
    math::Rect source = sprite != nullptr ? sprite->Region() : math::Rect{};
    if (type == ImageType::Filled) {
        const float fill = ClampedFillAmount();
        if (fill <= 0.0f) {
            return;
        }
        const bool fromFar = fillOrigin == FillOrigin::RightOrTop;
        if (fillMethod == FillMethod::Horizontal) {
            const float cut = 1.0f - fill;
            if (fromFar) {
                // The shift needs the full width, so it comes before the scaling below. At fill
                // 0.25 from the right, a dest 200 wide moves by 150 and keeps 50.
                dest.x += dest.width * cut;
                source.x += source.width * cut;
            }
            dest.width *= fill;
            source.width *= fill;
        } else {
            // Screen and texture rows both run downwards, so the bottom is the far end of both.
            const float cut = 1.0f - fill;
            if (!fromFar) {
                dest.y += dest.height * cut;
                source.y += source.height * cut;
            }
            dest.height *= fill;
            source.height *= fill;
        }
    }
    const math::Color drawColor = DrawColor(state.alpha);
    if (sprite == nullptr) {
        FillClipped(context, dest, drawColor, state.clip);
    } else {
        DrawClipped(context, sprite->GetTexture(), source, dest, drawColor, state.clip);
    }
}

float Image::PreferredWidth() {
    // Without a sprite the answer is 0, which is a real size and not the negative "no opinion".
    return sprite != nullptr ? sprite->Region().width : 0.0f;
}

float Image::PreferredHeight() {
    return sprite != nullptr ? sprite->Region().height : 0.0f;
}

} // namespace engine::ui
