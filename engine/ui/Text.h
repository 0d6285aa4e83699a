#pragma once
// Rich text (see engine/render/RichText.h: <size>, <voffset>) on the rectangle: `fontSize` in canvas
// units, aligned in the rectangle, wrapped at its width when `wrapping`. Text that does not fit
// overflows the rectangle rather than being cut. Laid out at the pixels it is drawn at, and kept until
// the text, its size or the canvas scale changes.

#include "engine/math/Vector2Int.h"
#include "engine/render/RichTextFont.h"
#include "engine/render/RichTextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <memory>
#include <optional>
#include <string>

namespace engine::ui {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text final : public Graphic, public ILayoutElement {
public:
    std::string text;
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrapping = true;
    std::shared_ptr<render::RichTextFont> font; // null: the interface's default fonts

    Text() { raycastTarget = false; } // labels let clicks through to their buttons

    // 0..1 across (left to right) and down (top to bottom) for an alignment.
    static math::Vector2 AlignmentFactors(TextAlignment alignment);

    void Draw(render::RenderContext& context, const UIDrawState& state) override;

    // Unwrapped width and, wrapped at the current width, height: canvas units.
    float PreferredWidth() override;
    float PreferredHeight() override;

    // The layout drawn last, for tests and measuring; null before the first draw.
    const render::RichTextLayout* LastLayout() const { return _drawn ? &_drawn->layout : nullptr; }

private:
    struct Cached {
        std::string text;
        render::RichTextLayout::Settings settings;
        const render::RichTextFont* font = nullptr;
        render::RichTextLayout layout;
        std::shared_ptr<render::Texture> texture;
        math::Vector2Int offset;
        bool rendered = false;
    };

    render::RichTextFont* Font();
    // The layout for these settings, rebuilt only when something changed.
    Cached& Layout(std::optional<Cached>& slot, const render::RichTextLayout::Settings& settings);
    float MeasureScale();
    // Content width and height in canvas units, laid out at the canvas scale.
    math::Vector2 Measure(float wrapWidth);

    std::optional<Cached> _drawn;
    std::optional<Cached> _measured;
};

} // namespace engine::ui
