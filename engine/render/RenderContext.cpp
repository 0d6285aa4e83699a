/*
 * Turns text into a cached texture and draws it through the device as one tinted quad. Measuring
 * asks the font directly, past the cache. Both fall back to a default font fetched on first need.
 */
#include "engine/render/RenderContext.h"

#include <cmath>

namespace engine::render {

Font* RenderContext::DefaultFont() {
    if (_defaultFont == nullptr && !_defaultFontLoaded) {
        // Set before the load, so a failed one is not tried again on every call; SetDefaultFont
        // can still supply a font later.
        _defaultFontLoaded = true;
        _defaultFont = Font::Default();
    }
    return _defaultFont.get();
}

std::shared_ptr<const Texture> RenderContext::TextTexture(std::string_view text, int pixelSize, Font* font) {
    if (font == nullptr) {
        font = DefaultFont();
    }
    if (font == nullptr || text.empty()) {
        return nullptr;
    }
    return _texts.Get(*font, text, pixelSize);
}

math::Vector2 RenderContext::MeasureText(std::string_view text, int pixelSize, Font* font) {
    if (font == nullptr) {
        font = DefaultFont();
    }
    if (font == nullptr) {
        return {};
    }
    const math::Vector2Int size = font->Measure(text, pixelSize);
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

math::Rect RenderContext::DrawText(std::string_view text, math::Vector2 position, int pixelSize,
                                   math::Color color, math::Vector2 anchor, Font* font) {
    auto texture = TextTexture(text, pixelSize, font);
    if (texture == nullptr) {
        // Nothing to draw: an empty box at the unrounded position, anchor ignored.
        return {position.x, position.y, 0.0f, 0.0f};
    }
    const auto width = static_cast<float>(texture->Width());
    const auto height = static_cast<float>(texture->Height());
    // Whole pixels: filtered glyphs between pixels look blurred.
    const math::Rect box(std::round(position.x - anchor.x * width),
                         std::round(position.y - anchor.y * height), width, height);
    // Source and box share one size, so glyphs are not scaled. Centred at x 100, a 33-wide text
    // starts at round(83.5) = 84.
    _device.DrawTexture(*texture, {0, 0, width, height}, box, color);
    return box;
}

} // namespace engine::render
