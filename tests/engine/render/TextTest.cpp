/*
 * Draws text into a 200 x 100 frame and judges it by counting lit pixels, since exact glyph shapes
 * are not fixed here. DrawOnce shows text through an overlay for one frame, keeps the picture in
 * the fixture and returns the reported box; Count then sorts the ink into inside and outside that
 * box. Other tests cover measuring, the fallback font, text placed in the world, the text cache
 * and font files that cannot be opened.
 */
#include "RenderFixture.h"
#include "engine/render/Font.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderError.h"
#include "engine/render/TextRenderer.h"

#include <gtest/gtest.h>
#include <string>

using namespace render_test;
using engine::math::Rect;
using engine::render::Font;
using engine::render::RenderContext;
using engine::render::RenderError;
using engine::render::TextRenderer;

namespace {

struct Ink {
    int pixels = 0;
    int outside = 0; // lit pixels outside the region looked at
    // Covers ink both inside and outside the region, and stays true for a blank frame, so it means
    // something only beside a count of pixels.
    bool onlyRed = true;
};

// Relies on a pure black background: a pixel with any colour at all counts as ink, even the faint
// edge of a glyph.
Ink Count(const PixelBuffer& frame, const Rect& region) {
    Ink ink;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const Pixel p = frame.At(x, y);
            if (p.r == 0 && p.g == 0 && p.b == 0) {
                continue;
            }
            const bool inside = region.Contains({static_cast<float>(x), static_cast<float>(y)});
            // The conditional yields one of the two fields itself, not a copy, so the increment
            // lands in `ink`.
            ++(inside ? ink.pixels : ink.outside);
            ink.onlyRed = ink.onlyRed && p.g == 0 && p.b == 0;
        }
    }
    return ink;
}

class TextTest : public RenderFixture {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test's body, so the tests can use the
    // default font without checking it.
    void SetUp() override {
        ASSERT_NE(Font::Default(), nullptr) << "the default fonts are part of the set-up";
    }

    // Draws `text` in an overlay for one frame and returns the box it reported.
    Rect DrawOnce(const std::string& text, engine::math::Vector2 at, int size, Color color,
                  engine::math::Vector2 anchor = {0, 0}) {
        // Filled in by the overlay while Frame() draws, so it holds nothing useful before that.
        Rect box;
        auto overlay = render.AddOverlay(
            [&](RenderContext& context) { box = context.DrawText(text, at, size, color, anchor); });
        frame = Frame();
        // The overlay refers to this call's locals, so it must be gone before they are.
        overlay.Disconnect();
        return box;
    }

    // The last picture taken, left here by DrawOnce for the tests to count in.
    PixelBuffer frame;
};

TEST_F(TextTest, TextDrawsInkInsideItsBoxInItsColour) {
    const Rect box = DrawOnce("Hello", {10, 10}, 20, Color(1, 0, 0));
    EXPECT_EQ(box.x, 10.0f);
    EXPECT_EQ(box.y, 10.0f);
    const Ink ink = Count(frame, box);
    EXPECT_GT(ink.pixels, 40);
    EXPECT_EQ(ink.outside, 0);
    EXPECT_TRUE(ink.onlyRed);
}

TEST_F(TextTest, AnchorPlacesTheBoxAroundThePosition) {
    const Rect box = DrawOnce("Hello", {100, 50}, 16, Color::White(), {0.5f, 0.5f});
    EXPECT_NEAR(box.x + box.width / 2, 100.0f, 1.0f);
    EXPECT_NEAR(box.y + box.height / 2, 50.0f, 1.0f);
    EXPECT_GT(Count(frame, box).pixels, 20);
}

TEST_F(TextTest, ChineseAndCyrillicDrawThroughTheDefaultFont) {
    for (const char* text :
         {"\xe4\xbd\xa0\xe5\xa5\xbd", "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82"}) {
        SCOPED_TRACE(text);
        const Rect box = DrawOnce(text, {10, 10}, 24, Color::White());
        EXPECT_GT(Count(frame, box).pixels, 40);
    }
    // The default font itself lacks these characters and its fallback has them, so the ink above
    // shows that drawing does turn to the fallback.
    EXPECT_FALSE(Font::Default()->HasGlyphsFor("\xe4\xbd\xa0"));
    EXPECT_TRUE(Font::Default()->Fallback()->HasGlyphsFor("\xe4\xbd\xa0"));
}

TEST_F(TextTest, MeasureGrowsWithTextLinesAndSize) {
    RenderContext& context = render.Context();
    const auto hello = context.MeasureText("Hello", 20);
    EXPECT_GT(hello.x, 20.0f);
    EXPECT_GT(context.MeasureText("Hello, world", 20).x, hello.x);
    // Twice the size should be about twice as wide; 1.8 leaves room for glyph widths that do not
    // scale exactly.
    EXPECT_GT(context.MeasureText("Hello", 40).x, hello.x * 1.8f);
    const auto twoLines = context.MeasureText("Hello\nHello", 20);
    EXPECT_FLOAT_EQ(twoLines.x, hello.x);
    EXPECT_GT(twoLines.y, hello.y * 1.8f);
    EXPECT_EQ(context.MeasureText("", 20).x, 0.0f);
}

TEST_F(TextTest, EmptyBlankAndMalformedTextAreHarmless) {
    // The malformed string has to stay last: the count after the loop looks at the frame it left
    // behind.
    for (const std::string& text : {std::string(), std::string("   \n "), std::string("\xff\xfe ok \xc3")}) {
        DrawOnce(text, {10, 10}, 20, Color::White());
        render.Context().MeasureText(text, 20);
    }
    EXPECT_GT(Count(frame, {0, 0, 200, 100}).pixels, 0) << "the valid part of malformed text still draws";
    // Sizes outside what a font can open are clamped, not failed.
    DrawOnce("big", {0, 0}, 100000, Color::White());
    DrawOnce("small", {0, 0}, -3, Color::White());
}

TEST_F(TextTest, TextRendererDrawsCentredOnItsObjectInTheWorld) {
    auto& label = GameObject::Create("Label");
    label.GetTransform().SetPosition({-5, 2});
    auto& text = label.AddComponent<TextRenderer>();
    text.text = "Hi";
    // At 10 pixels a unit. The region counted below is 30 x 30 pixels centred on the label, so
    // text hung from a corner instead would risk spilling out of it.
    text.fontSize = 2.0f; // 20 pixels
    text.color = Color(1, 0, 0);
    frame = Frame();
    // World (-5, 2) is pixel (50, 30).
    const Ink ink = Count(frame, {35, 15, 30, 30});
    EXPECT_GT(ink.pixels, 30);
    EXPECT_EQ(ink.outside, 0);
    EXPECT_TRUE(ink.onlyRed);

    text.SetEnabled(false);
    EXPECT_EQ(Count(Frame(), {0, 0, 200, 100}).pixels, 0);
}

TEST_F(TextTest, RepeatedTextIsRenderedOnceAndForgottenWhenUnused) {
    auto& cache = render.Context().Texts();
    for (int i = 0; i < 3; ++i) {
        DrawOnce("steady", {0, 0}, 20, Color::White());
    }
    EXPECT_EQ(cache.Size(), 1u);
    // The bound is included, so this runs kKeepFrames + 1 frames without the text, one more than
    // the cache keeps it.
    for (uint64_t i = 0; i <= engine::render::TextCache::kKeepFrames; ++i) {
        engine.Tick(0.0);
    }
    EXPECT_EQ(cache.Size(), 0u);
}

TEST(FontTest, FilesThatAreNotFontsGiveClearErrors) {
    EXPECT_THROW(Font::Load("/no/such/font.ttf"), RenderError);
    try {
        // A file that exists but is no font, so this error comes from opening its contents and not
        // from a missing path.
        Font::Load(std::string(BRISTLE_TEST_DATA_DIR) + "/sprites/Halves.svg");
        FAIL() << "expected an error";
    } catch (const RenderError& error) {
        EXPECT_NE(std::string(error.what()).find("Halves.svg"), std::string::npos) << error.what();
    }
}

} // namespace
