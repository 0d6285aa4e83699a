#include "engine/ui/Text.h"

#include "engine/render/RenderContext.h"
#include "engine/render/RichText.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine::ui {

math::Vector2 Text::AlignmentFactors(TextAlignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

render::RichTextFont* Text::Font() {
    if (font == nullptr) {
        font = render::RichTextFont::Default();
    }
    return font.get();
}

Text::Cached& Text::Layout(std::optional<Cached>& slot, const render::RichTextLayout::Settings& settings) {
    render::RichTextFont* face = Font();
    if (!slot || slot->text != text || !(slot->settings == settings) || slot->font != face) {
        slot.emplace();
        slot->text = text;
        slot->settings = settings;
        slot->font = face;
        slot->layout = render::RichTextLayout::Build(render::RichText::Parse(text), *face, settings);
    }
    return *slot;
}

float Text::MeasureScale() {
    const Canvas* canvas = GetRectTransform().GetCanvas();
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    return scale > 0.0f && std::isfinite(scale) ? scale : 1.0f;
}

void Text::Draw(render::RenderContext& context, const UIDrawState& state) {
    if (text.empty() || Font() == nullptr) {
        return;
    }
    const float pixelsPerUnit = state.PixelsPerUnit();
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) {
        return;
    }
    const math::Rect box = state.ScreenRect();
    const math::Vector2 align = AlignmentFactors(alignment);
    render::RichTextLayout::Settings settings;
    settings.fontSize = fontSize;
    settings.pixelsPerUnit = pixelsPerUnit;
    settings.wrapWidth = wrapping ? box.width / pixelsPerUnit : 0.0f;
    settings.alignX = align.x;
    Cached& cached = Layout(_drawn, settings);
    if (!cached.rendered) {
        cached.rendered = true;
        cached.texture = cached.layout.Render(*Font(), cached.offset);
    }
    if (cached.texture == nullptr) {
        return;
    }
    // Whole pixels: glyphs between pixels look blurred.
    const float left = std::round(box.x + (box.width - static_cast<float>(cached.layout.Width())) * align.x);
    const float top = std::round(box.y + (box.height - static_cast<float>(cached.layout.Height())) * align.y);
    const auto width = static_cast<float>(cached.texture->Width());
    const auto height = static_cast<float>(cached.texture->Height());
    DrawClipped(context, *cached.texture, {0.0f, 0.0f, width, height},
                {left + static_cast<float>(cached.offset.x), top + static_cast<float>(cached.offset.y), width,
                 height},
                DrawColor(state.alpha), state.clip);
}

math::Vector2 Text::Measure(float wrapWidth) {
    if (Font() == nullptr) {
        return {};
    }
    const float scale = MeasureScale();
    render::RichTextLayout::Settings settings;
    settings.fontSize = fontSize;
    settings.pixelsPerUnit = scale;
    settings.wrapWidth = wrapWidth;
    const render::RichTextLayout& layout = Layout(_measured, settings).layout;
    return {static_cast<float>(layout.ContentWidth()) / scale, static_cast<float>(layout.Height()) / scale};
}

float Text::PreferredWidth() {
    return Measure(0.0f).x;
}

float Text::PreferredHeight() {
    return Measure(wrapping ? GetRectTransform().Size().x : 0.0f).y;
}

} // namespace engine::ui
