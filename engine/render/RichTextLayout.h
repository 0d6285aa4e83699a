#pragma once
// Parsed rich text laid out in pixels: runs split into words (and single CJK characters, which break
// anywhere), greedy line filling up to a wrap width, lines aligned left, centred or right in the box,
// glyphs of one line on a shared baseline. Lines break only between words (and between CJK
// characters): a word wider than the box stays whole on a line of its own and sticks out of it, since a
// word cut between letters reads as two wrong words. Shrinking the text is the cure (ui::Text does).

#include "engine/math/Vector2Int.h"
#include "engine/render/RichText.h"
#include "engine/render/RichTextFont.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::render {

class RichTextLayout final {
public:
    struct Settings {
        float fontSize = 14.0f;     // base size in units
        float pixelsPerUnit = 1.0f; // the canvas scale: text is laid out at the pixels it is drawn at
        float wrapWidth = 0.0f;     // in units; 0 or less: lines break at '\n' only
        float alignX = 0.0f;        // 0 left, 0.5 centre, 1 right
        float sizeScale = 1.0f;     // every glyph size and raise, not the wrap width: shrinking to fit
        bool operator==(const Settings&) const = default;
    };

    struct Segment {
        std::string text;
        int face = 0;
        int pixelSize = 0;
        int x = 0; // of the glyph box's top-left, in pixels from the layout box's top-left
        int y = 0;
        int width = 0;
        int height = 0;
    };

    static RichTextLayout Build(const RichText& text, RichTextFont& font, const Settings& settings);

    // The layout box: the wrap width when wrapping, else the widest line; the lines' total height.
    int Width() const { return _width; }
    int Height() const { return _height; }
    // The widest line, whatever the wrap width: wider than the wrap width when a word is.
    int ContentWidth() const { return _contentWidth; }
    size_t LineCount() const { return _lineCount; }
    const std::vector<Segment>& Segments() const { return _segments; }

    // White glyphs on transparent (tint when drawing), covering the glyphs' boxes, inside the layout's
    // box or raised or lowered out of it; `offset` receives where the texture's top-left lies from the
    // box's. Null when there is nothing to draw. Its pixels are made when first drawn and can be let go
    // and made again, the same, from `font`: a text not drawn for a while holds none.
    std::shared_ptr<Texture> Render(const std::shared_ptr<RichTextFont>& font,
                                    math::Vector2Int& offset) const;

private:
    std::vector<Segment> _segments;
    int _width = 0;
    int _height = 0;
    int _contentWidth = 0;
    size_t _lineCount = 0;
};

} // namespace engine::render
