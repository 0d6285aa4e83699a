#pragma once
// What overlays draw with (the interface, the debug panel): filled rectangles, textured quads with a
// tint, sprites and text, all in screen pixels (origin top-left, y down).

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextCache.h"

#include <memory>
#include <string_view>

namespace engine::render {

class RenderContext final {
public:
    explicit RenderContext(RenderDevice& device) : _device(device) {}
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    int Width() const { return _device.Width(); }
    int Height() const { return _device.Height(); }
    RenderDevice& Device() { return _device; }

    void FillRect(const math::Rect& rect, math::Color color) { _device.FillRect(rect, color); }
    // `source` in texture pixels; `angle` clockwise in degrees about the centre of `dest`.
    void DrawTexture(const Texture& texture, const math::Rect& source, const math::Rect& dest,
                     math::Color tint = math::Color::White(), float angle = 0.0f) {
        _device.DrawTexture(texture, source, dest, tint, angle);
    }
    void DrawSprite(const Sprite& sprite, const math::Rect& dest, math::Color tint = math::Color::White()) {
        _device.DrawTexture(sprite.GetTexture(), sprite.Region(), dest, tint);
    }

    // Draws UTF-8 text so that `anchor` of its box (0,0 top-left .. 1,1 bottom-right) sits on
    // `position`; `pixelSize` is the em height. Returns the box. Null font: the default font.
    math::Rect DrawText(std::string_view text, math::Vector2 position, int pixelSize, math::Color color,
                        math::Vector2 anchor = {0.0f, 0.0f}, Font* font = nullptr);
    // Width of the widest line and height of all lines, in pixels.
    math::Vector2 MeasureText(std::string_view text, int pixelSize, Font* font = nullptr);
    // The rendered text as a texture (white; tint it), for callers that place it themselves.
    std::shared_ptr<const Texture> TextTexture(std::string_view text, int pixelSize, Font* font = nullptr);

    TextCache& Texts() { return _texts; }
    void SetDefaultFont(std::shared_ptr<Font> font) { _defaultFont = std::move(font); }
    Font* DefaultFont();

private:
    RenderDevice& _device;
    TextCache _texts;
    std::shared_ptr<Font> _defaultFont;
    bool _defaultFontLoaded = false;
};

} // namespace engine::render
