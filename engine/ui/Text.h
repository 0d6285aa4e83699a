#pragma once
// Rich text (see engine/render/RichText.h: <size>, <voffset>) on the rectangle: `fontSize` in canvas
// units, aligned in the rectangle, wrapped at its width when `wrapping`, lines broken only between
// words (and between CJK characters). With `bestFit` a text that does not fit is drawn at the largest
// size between `minFontSize` and `fontSize` at which it does, every tagged size shrinking with it; a
// text that fits nowhere, or any text without `bestFit`, overflows the rectangle rather than being
// cut. Laid out at the pixels it is drawn at, and kept until the text, its size, its rectangle or the
// canvas scale changes.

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
    bool bestFit = false;
    float minFontSize = 10.0f;                  // with bestFit; at or above fontSize nothing shrinks
    std::shared_ptr<render::RichTextFont> font; // null: the interface's default fonts

    Text() { raycastTarget = false; } // labels let clicks through to their buttons

    // Every text is drawn this many times its fontSize (the player's interface text size, 1 to 2); with
    // bestFit it still shrinks to fit, down to its own minFontSize.
    static void SetSizeScale(float scale);
    static float SizeScale() { return _sizeScale; }

    // 0..1 across (left to right) and down (top to bottom) for an alignment.
    static math::Vector2 AlignmentFactors(TextAlignment alignment);

    void Draw(render::RenderContext& context, const UIDrawState& state) override;

    // Unwrapped width and, wrapped at the current width, height: canvas units.
    float PreferredWidth() override;
    float PreferredHeight() override;

    // How the text lies in its rectangle when drawn with `state`: what Draw lays out.
    struct Fit {
        float fontSize = 0.0f; // the size drawn: fontSize, or smaller with bestFit
        bool fits = true;      // neither too wide nor too tall for the rectangle
        bool tooWide = false;  // a line, or a single word, is wider than the rectangle
        bool tooTall = false;  // the lines reach below it
        math::Vector2Int size; // of the laid-out text, pixels
        math::Vector2Int box;  // of the rectangle, pixels
        size_t lines = 0;
    };
    Fit FitAt(const UIDrawState& state);

    // The layout drawn last, for tests and measuring; null before the first draw.
    const render::RichTextLayout* LastLayout() const { return _drawn ? &_drawn->layout : nullptr; }

private:
    struct Cached {
        std::string text;
        render::RichTextLayout::Settings settings;
        const render::RichTextFont* font = nullptr;
        math::Vector2Int box;  // pixels; what the fit was found for
        float minScale = 1.0f; // 1: no fitting
        render::RichTextLayout layout;
        Fit fit;
        std::shared_ptr<render::Texture> texture;
        math::Vector2Int offset;
        bool rendered = false;
    };

    render::RichTextFont* Font();
    // The layout for these settings, rebuilt only when something changed. With `minScale` below 1 the
    // one at the largest size scale from 1 down to it that fits `box` (pixels).
    Cached& Layout(std::optional<Cached>& slot, const render::RichTextLayout::Settings& settings,
                   math::Vector2Int box = {}, float minScale = 1.0f);
    Cached& Fitted(const UIDrawState& state);
    float MeasureScale();
    // Content width and height in canvas units, laid out at the canvas scale.
    math::Vector2 Measure(float wrapWidth);

    float ScaledSize() const { return fontSize * _sizeScale; }

    std::optional<Cached> _drawn;
    std::optional<Cached> _measured;
    static inline float _sizeScale = 1.0f;
};

} // namespace engine::ui
