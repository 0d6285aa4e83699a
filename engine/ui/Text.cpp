/*
 * Lays out rich text for a box, shrinks it if best fit asks for that, and draws it from a picture
 * made on demand. Draw and FitAt go through Fitted, which fills the _drawn slot; Measure fills
 * _measured, so measuring does not evict what is on screen. Layout serves both slots and rebuilds
 * one only when its inputs change. Font must be found non-null before Layout runs, and the pixel
 * scale must be positive and finite before Fitted divides by it.
 */
#include "engine/ui/Text.h"

#include "engine/render/RenderContext.h"
#include "engine/render/RichText.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

math::Vector2 Text::AlignmentFactors(TextAlignment alignment) {
    // Relies on the enumerators running row by row from 0, three to a row: index 5 is column 2,
    // row 1, giving factors 1 and 0.5.
    const int index = static_cast<int>(alignment);
    const int column = index % 3;
    const int row = index / 3;
    return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

render::RichTextFont* Text::Font() {
    // The default is stored in the member, so the cache key and the later Render call use the same
    // font.
    if (font == nullptr) {
        font = render::RichTextFont::Default();
    }
    return font.get();
}

namespace {

Text::Fit FitOf(const render::RichTextLayout& layout, math::Vector2Int box, float fontSize) {
    Text::Fit fit;
    fit.fontSize = fontSize;
    fit.size = {layout.ContentWidth(), layout.Height()};
    fit.box = box;
    fit.lines = layout.LineCount();
    fit.tooWide = layout.ContentWidth() > box.x;
    fit.tooTall = layout.Height() > box.y;
    fit.fits = !fit.tooWide && !fit.tooTall;
    return fit;
}

} // namespace

// Returns the slot's layout while text, settings, font, box and minScale all match, otherwise
// builds it again. The key holds the unscaled settings, so a shrunken result is found again
// without repeating the search. The reference points into the slot and its contents change at the
// next rebuild.
Text::Cached& Text::Layout(std::optional<Cached>& slot, const render::RichTextLayout::Settings& settings,
                           math::Vector2Int box, float minScale) {
    render::RichTextFont* face = Font();
    if (slot && slot->text == text && slot->settings == settings && slot->font == face && slot->box == box &&
        slot->minScale == minScale) {
        return *slot;
    }
    // Starting from an empty entry also drops the old picture and its rendered flag, so Draw makes
    // a new one for the new layout.
    slot.emplace(Cached{});
    slot->text = text;
    slot->settings = settings;
    slot->font = face;
    slot->box = box;
    slot->minScale = minScale;
    const render::RichText parsed = render::RichText::Parse(text);
    auto build = [&](float scale) {
        render::RichTextLayout::Settings scaled = settings;
        scaled.sizeScale = scale;
        return render::RichTextLayout::Build(parsed, *face, scaled);
    };
    slot->layout = build(1.0f);
    slot->fit = FitOf(slot->layout, box, settings.fontSize);
    if (slot->fit.fits || !(minScale < 1.0f)) {
        return *slot;
    }
    // The largest whole pixel size that fits: a fit is (almost always) kept by every smaller size, so
    // halving the range finds it in a handful of layouts.
    const float basePixels = settings.fontSize * settings.pixelsPerUnit;
    // Candidate sizes run from the minimum up to just below the full size, which has already
    // failed. Font size 20 at 2 pixels per unit is 40 pixels, so minScale 0.5 gives 20 to 39. The
    // small subtraction stops a rounding error just above 20 from lifting the lower end to 21.
    int low = std::max(1, static_cast<int>(std::ceil(basePixels * minScale - 1e-3f)));
    int high = static_cast<int>(std::ceil(basePixels)) - 1;
    if (!(basePixels >= 1.0f) || low > high) {
        return *slot;
    }
    std::optional<render::RichTextLayout> best;
    // Taken before the search moves low, so it still names the smallest allowed size if no
    // candidate fits.
    int bestPixels = low;
    while (low <= high) {
        // If 32 is the largest size that fits in 20 to 39, the tries are 29, 34, 31, 32 and 33.
        // The best layout is then 32 pixels, reported as font size 20 * 32 / 40 = 16.
        const int middle = low + (high - low) / 2;
        render::RichTextLayout candidate = build(static_cast<float>(middle) / basePixels);
        if (FitOf(candidate, box, 0.0f).fits) {
            best = std::move(candidate);
            bestPixels = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    if (!best) {
        // Nothing fits: the smallest allowed size overflows the least.
        best = build(static_cast<float>(bestPixels) / basePixels);
    }
    slot->layout = std::move(*best);
    slot->fit = FitOf(slot->layout, box, settings.fontSize * static_cast<float>(bestPixels) / basePixels);
    return *slot;
}

Text::Cached& Text::Fitted(const UIDrawState& state) {
    const float pixelsPerUnit = state.PixelsPerUnit();
    const math::Rect box = state.ScreenRect();
    const math::Vector2 align = AlignmentFactors(alignment);
    render::RichTextLayout::Settings settings;
    const float size = ScaledSize();
    settings.fontSize = size;
    settings.pixelsPerUnit = pixelsPerUnit;
    settings.wrapWidth = wrapping ? box.width / pixelsPerUnit : 0.0f;
    settings.alignX = align.x;
    // Only the box's rounded size enters the key, not its position, so text that merely moves
    // keeps its layout and picture.
    const math::Vector2Int pixels{static_cast<int>(std::lround(box.width)),
                                  static_cast<int>(std::lround(box.height))};
    // A scale of 1 turns shrinking off. With best fit on, minFontSize 12 against size 24 allows
    // down to 0.5; a negative minimum counts as 0.
    const float minScale =
        bestFit && size > 0.0f && minFontSize < size ? std::max(0.0f, minFontSize) / size : 1.0f;
    return Layout(_drawn, settings, pixels, minScale);
}

Text::Fit Text::FitAt(const UIDrawState& state) {
    const float pixelsPerUnit = state.PixelsPerUnit();
    if (text.empty() || Font() == nullptr || !(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) {
        return {};
    }
    // Uses the slot Draw uses, so the answer describes the layout that would be drawn, and asking
    // first costs no second layout.
    return Fitted(state).fit;
}

void Text::SetSizeScale(float scale) {
    // Text can be enlarged up to double but not reduced: 0.5 becomes 1, 3 becomes 2, and NaN or
    // infinity becomes 1.
    _sizeScale = std::isfinite(scale) ? std::clamp(scale, 1.0f, 2.0f) : 1.0f;
}

float Text::MeasureScale() {
    const Canvas* canvas = GetRectTransform().GetCanvas();
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    // Measure divides by this value, so an unusable canvas scale is replaced by 1.
    return scale > 0.0f && std::isfinite(scale) ? scale : 1.0f;
}

namespace {

// Whether any of the glyphs laid out in `box` lands on the frame and inside the clip.
bool GlyphsShow(const render::RichTextLayout& layout, const math::Rect& box, math::Vector2 align,
                const UIDrawState& state, const render::RenderContext& context) {
    // Must place the text exactly as Draw does, or visibility would be judged at the wrong spot. A
    // layout 120 wide in a box 200 wide, with factor 0.5, starts 40 pixels in.
    const float left = std::round(box.x + (box.width - static_cast<float>(layout.Width())) * align.x);
    const float top = std::round(box.y + (box.height - static_cast<float>(layout.Height())) * align.y);
    const auto width = static_cast<float>(context.Width());
    const auto height = static_cast<float>(context.Height());
    for (const render::RichTextLayout::Segment& segment : layout.Segments()) {
        math::Rect glyphs{left + static_cast<float>(segment.x), top + static_cast<float>(segment.y),
                          static_cast<float>(segment.width), static_cast<float>(segment.height)};
        if (state.clip) {
            const auto inside = UIDrawState::Intersect(glyphs, *state.clip);
            if (!inside) {
                continue;
            }
            glyphs = *inside;
        }
        if (glyphs.x < width && glyphs.y < height && glyphs.x + glyphs.width > 0.0f &&
            glyphs.y + glyphs.height > 0.0f) {
            return true;
        }
    }
    return false;
}

} // namespace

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
    Cached& cached = Fitted(state);
    // The test guards only the first rendering; a picture once made is kept while hidden, until
    // Layout replaces the slot.
    if (!cached.rendered &&
        (DrawColor(state.alpha).a <= 0.0f || !GlyphsShow(cached.layout, box, align, state, context))) {
        return; // rendered once it shows: a list scrolled away or a faded-out panel holds no pictures
    }
    if (!cached.rendered) {
        // Set before the result is known, so a Render that yields no texture is not repeated every
        // frame.
        cached.rendered = true;
        cached.texture = cached.layout.Render(font, cached.offset);
    }
    if (cached.texture == nullptr) {
        return;
    }
    // Whole pixels: glyphs between pixels look blurred.
    const float left = std::round(box.x + (box.width - static_cast<float>(cached.layout.Width())) * align.x);
    const float top = std::round(box.y + (box.height - static_cast<float>(cached.layout.Height())) * align.y);
    const auto width = static_cast<float>(cached.texture->Width());
    const auto height = static_cast<float>(cached.texture->Height());
    // The picture may differ in size from the layout, so alignment uses the layout's size and the
    // offset then positions the picture within it.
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
    settings.fontSize = ScaledSize();
    settings.pixelsPerUnit = scale;
    settings.wrapWidth = wrapWidth;
    const render::RichTextLayout& layout = Layout(_measured, settings).layout;
    // Laid out in pixels at the canvas scale, then divided back into units: 90 pixels at scale 1.5
    // report 60.
    return {static_cast<float>(layout.ContentWidth()) / scale, static_cast<float>(layout.Height()) / scale};
}

float Text::PreferredWidth() {
    return Measure(0.0f).x;
}

float Text::PreferredHeight() {
    // Wrapped height depends on the width the rectangle has now, so the width must be settled
    // before this is asked. A wrap width of 0 means no wrapping.
    return Measure(wrapping ? GetRectTransform().Size().x : 0.0f).y;
}

} // namespace engine::ui
