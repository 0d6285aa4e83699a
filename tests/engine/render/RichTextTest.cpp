/*
 * Checks rich text on its way from tagged source to pixels. RichText::Parse splits the source into
 * runs with a size and a vertical offset, RichTextLayout::Build places the runs as segments on
 * lines, and Render turns the layout into a texture and an offset. The parsing tests need no font;
 * the layout tests share the default font, loaded before each test. The last test checks the
 * errors given when fonts cannot be loaded.
 */
#include "engine/render/RichText.h"

#include "engine/render/RenderError.h"
#include "engine/render/RichTextFont.h"
#include "engine/render/RichTextLayout.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::render::RenderError;
using engine::render::RichText;
using engine::render::RichTextFont;
using engine::render::RichTextLayout;
using Unit = RichText::Unit;
using Length = RichText::Length;
using Run = RichText::Run;

// What a run carries when no tag sets its size or offset: the base size applies, and the offset is
// zero.
constexpr Length kInherit{};
Length Units(float v) {
    return {Unit::Units, v};
}
Length Em(float v) {
    return {Unit::Em, v};
}
Length Percent(float v) {
    return {Unit::Percent, v};
}

// A source and the runs it must give, in order; an empty list means that no run is made at all.
struct ParseCase {
    const char* source;
    std::vector<Run> runs;
};

// Unknown or malformed opening tags stay as text, but a closing size or voffset tag with nothing
// to close vanishes, so "a</size>b</voffset>" is the single run "ab". Neighbouring text with equal
// settings is one run, tag names ignore case, and a tag left open lasts to the end.
TEST(RichTextTest, ParsesTagsNestingAndLeavesWhatItDoesNotKnowAsText) {
    const std::vector<ParseCase> cases = {
        {"plain", {{"plain", kInherit, kInherit}}},
        {"<size=20>x</size> 2 <size=20>/</size> 5",
         {{"x", Units(20), kInherit},
          {" 2 ", kInherit, kInherit},
          {"/", Units(20), kInherit},
          {" 5", kInherit, kInherit}}},
        // The closing form the time texts use.
        {"3 <size=24>min</size=24>  ",
         {{"3 ", kInherit, kInherit}, {"min", Units(24), kInherit}, {"  ", kInherit, kInherit}}},
        {"<size=50%>a<voffset=0.5em>b</voffset>c</size>d",
         {{"a", Percent(50), kInherit},
          {"b", Percent(50), Em(0.5f)},
          {"c", Percent(50), kInherit},
          {"d", kInherit, kInherit}}},
        // A closing tag ends the innermost of its kind.
        {"<size=10>a<size=30>b</size>c</size>",
         {{"a", Units(10), kInherit}, {"b", Units(30), kInherit}, {"c", Units(10), kInherit}}},
        {"<b>bold</b> <color=red>x</color>", {{"<b>bold</b> <color=red>x</color>", kInherit, kInherit}}},
        {"<size=abc>x</size>", {{"<size=abc>x", kInherit, kInherit}}},
        {"<size>x", {{"<size>x", kInherit, kInherit}}},
        {"a < b > c", {{"a < b > c", kInherit, kInherit}}},
        {"a <<size=5>b", {{"a <", kInherit, kInherit}, {"b", Units(5), kInherit}}},
        {"a</size>b</voffset>", {{"ab", kInherit, kInherit}}},
        {"<SIZE=12PX>never closed", {{"never closed", Units(12), kInherit}}},
        {"<voffset=-1em>low</voffset>", {{"low", kInherit, Em(-1)}}},
        {"<size=10></size>", {}},
        {"", {}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.source);
        const RichText parsed = RichText::Parse(c.source);
        // Stops here if the counts differ, since the loop below indexes both lists.
        ASSERT_EQ(parsed.Runs().size(), c.runs.size());
        for (size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(parsed.Runs()[i].text, c.runs[i].text) << "run " << i;
            EXPECT_EQ(parsed.Runs()[i].size, c.runs[i].size) << "run " << i;
            EXPECT_EQ(parsed.Runs()[i].voffset, c.runs[i].voffset) << "run " << i;
        }
    }
}

TEST(RichTextTest, SizesAndOffsetsResolveAgainstTheBaseSize) {
    const RichText parsed =
        RichText::Parse("a<size=50%>b</size><size=2em><voffset=0.25em>c</voffset></size><size=7>d");
    const auto& runs = parsed.Runs();
    ASSERT_EQ(runs.size(), 4u);
    // With a base of 40, 50% gives 20 and 2em gives 80. The offset of 0.25em is then taken from
    // the 80, not the base, giving 20. A plain 7 ignores the base.
    EXPECT_FLOAT_EQ(runs[0].FontSize(40), 40.0f);
    EXPECT_FLOAT_EQ(runs[1].FontSize(40), 20.0f);
    EXPECT_FLOAT_EQ(runs[2].FontSize(40), 80.0f);
    EXPECT_FLOAT_EQ(runs[2].VerticalOffset(40), 20.0f) << "em of the run's own size";
    EXPECT_FLOAT_EQ(runs[3].FontSize(40), 7.0f);
    EXPECT_FLOAT_EQ(runs[0].VerticalOffset(40), 0.0f);
    EXPECT_EQ(parsed.PlainText(), "abcd");
}

class RichTextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = RichTextFont::Default();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the font
        // without checking it.
        ASSERT_NE(font, nullptr) << "the interface fonts are part of the set-up";
    }

    // A wrap of 0 means no wrapping. alignX runs from 0 for left through 0.5 for centred to 1 for
    // right.
    RichTextLayout Lay(const std::string& text, float size, float wrap = 0.0f, float alignX = 0.0f) {
        RichTextLayout::Settings settings;
        settings.fontSize = size;
        settings.wrapWidth = wrap;
        settings.alignX = alignX;
        return RichTextLayout::Build(RichText::Parse(text), *font, settings);
    }

    std::shared_ptr<RichTextFont> font;
};

TEST_F(RichTextLayoutTest, SizeTagsChangeGlyphSizeAndVoffsetRaisesTheRun) {
    const auto plain = Lay("x 2", 20);
    const auto small = Lay("<size=10>x</size> 2", 20);
    EXPECT_LT(small.Width(), plain.Width());
    ASSERT_EQ(small.Segments().size(), 2u);
    EXPECT_EQ(small.Segments()[0].pixelSize, 10);
    EXPECT_EQ(small.Segments()[1].pixelSize, 20);

    const auto raised = Lay("a<voffset=1em>b</voffset>", 20);
    ASSERT_EQ(raised.Segments().size(), 2u);
    // y grows downwards, so the raised run has the smaller y and the difference is positive.
    EXPECT_EQ(raised.Segments()[0].y - raised.Segments()[1].y, 20) << "one em up";
}

TEST_F(RichTextLayoutTest, WrapsAtSpacesKeepsNewlinesAndNeverBreaksInsideAWord) {
    const auto one = Lay("one two three four", 20);
    EXPECT_EQ(one.LineCount(), 1u);
    // The box is half the text's own width, whatever the font, so the text has to wrap.
    const auto wrapped = Lay("one two three four", 20, static_cast<float>(one.Width()) / 2.0f);
    EXPECT_GE(wrapped.LineCount(), 2u);
    EXPECT_LE(wrapped.ContentWidth(), wrapped.Width());
    EXPECT_GT(wrapped.Height(), one.Height());
    // The newline at the end opens a third, empty line.
    EXPECT_EQ(Lay("a\nb\n", 20).LineCount(), 3u);
    // A word wider than the box stays whole on its own line and is reported wider than the box.
    const auto word = Lay("go unbreakable go", 20, 30.0f);
    EXPECT_EQ(word.LineCount(), 3u);
    EXPECT_EQ(word.Segments()[1].text, "unbreakable");
    // ContentWidth measures the text itself, while Width reports the wrap box even when a word
    // sticks out of it.
    EXPECT_GT(word.ContentWidth(), 30);
    EXPECT_EQ(word.Width(), 30);
    // Shrinking scales every glyph, tagged sizes too, but not the wrap width.
    const auto half = Lay("<size=40>a</size>b", 20);
    RichTextLayout::Settings settings;
    settings.fontSize = 20;
    // Applies after the tags: the tagged 40 becomes 20 and the base 20 becomes 10.
    settings.sizeScale = 0.5f;
    const auto shrunk = RichTextLayout::Build(RichText::Parse("<size=40>a</size>b"), *font, settings);
    EXPECT_EQ(shrunk.Segments()[0].pixelSize, half.Segments()[0].pixelSize / 2);
    EXPECT_EQ(shrunk.Segments()[1].pixelSize, 10);
}

TEST_F(RichTextLayoutTest, AlignmentMovesLinesInsideTheWrapBox) {
    const auto left = Lay("hi", 20, 200.0f, 0.0f);
    const auto right = Lay("hi", 20, 200.0f, 1.0f);
    ASSERT_EQ(left.Segments().size(), 1u);
    ASSERT_EQ(right.Segments().size(), 1u);
    EXPECT_EQ(left.Segments()[0].x, 0);
    // The right edge of the text, not its start, meets the edge of the box.
    EXPECT_EQ(right.Segments()[0].x + right.Segments()[0].width, 200);
}

TEST_F(RichTextLayoutTest, ChineseFallsBackToTheSecondFaceAndBreaksBetweenCharacters) {
    ASSERT_EQ(font->FaceCount(), 2u);
    // "你好世界" (hello, world), then Cyrillic, which the first face draws.
    const std::string chinese = "\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c";
    const auto mixed = Lay("ab " + chinese + " \xd0\x9f\xd1\x80\xd0\xb8", 20);
    std::vector<int> faces;
    for (const auto& segment : mixed.Segments()) {
        faces.push_back(segment.face);
    }
    // Face 1 is the fallback. It must appear for the Chinese part, while the Latin start and the
    // Cyrillic end stay with face 0.
    EXPECT_NE(std::find(faces.begin(), faces.end(), 1), faces.end());
    EXPECT_EQ(faces.front(), 0);
    EXPECT_EQ(faces.back(), 0);
    // Each of these characters takes three bytes in UTF-8, so the first three bytes are one
    // character. A box two characters wide splits the four into two lines with no space to break
    // at.
    const int oneWidth = Lay(chinese.substr(0, 3), 20).Width();
    EXPECT_EQ(Lay(chinese, 20, static_cast<float>(oneWidth * 2)).LineCount(), 2u);

    engine::math::Vector2Int offset;
    auto texture = mixed.Render(font, offset);
    ASSERT_NE(texture, nullptr);
    int lit = 0;
    // Starts at 3 and steps by 4 to visit the alpha byte of each RGBA pixel.
    for (size_t i = 3; i < texture->Pixels().size(); i += 4) {
        lit += texture->Pixels()[i] > 0 ? 1 : 0;
    }
    EXPECT_GT(lit, 100);
}

// A short text centred in a wide frame keeps only its glyphs' pixels, placed where the glyphs stand.
TEST_F(RichTextLayoutTest, ATextsPictureCoversItsGlyphsNotItsFrame) {
    const auto layout = Lay("hi", 20, 600.0f, 0.5f);
    ASSERT_EQ(layout.Width(), 600);
    ASSERT_EQ(layout.Segments().size(), 1u);
    const auto& glyphs = layout.Segments()[0];
    engine::math::Vector2Int offset;
    const auto texture = layout.Render(font, offset);
    ASSERT_NE(texture, nullptr);
    // The offset carries the position that the cropped picture no longer shows, so a caller must
    // add it to put the glyphs back in the frame.
    EXPECT_EQ(offset, (engine::math::Vector2Int{glyphs.x, glyphs.y}));
    EXPECT_EQ(texture->Width(), glyphs.width);
    EXPECT_EQ(texture->Height(), glyphs.height);
    EXPECT_GT(offset.x, 250) << "centred";
}

// A text's picture is made when it is first drawn; a renderer may let it go and have it made again,
// the same, from the font.
TEST_F(RichTextLayoutTest, ATextsPictureIsMadeWhenDrawnAndMadeAgainTheSame) {
    engine::math::Vector2Int offset;
    // The layout is a temporary that is gone after this statement, so pixels made later cannot
    // depend on it.
    const auto texture =
        Lay("Bonjour <size=30>\xd0\x9f\xd1\x80\xd0\xb8</size> \xe4\xbd\xa0", 20).Render(font, offset);
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->HasPixels());
    // A copy, not a reference, because the texture's own pixels are released below. This call is
    // also what makes them for the first time.
    const std::vector<uint8_t> first = texture->Pixels();
    EXPECT_GT(std::count_if(first.begin(), first.end(), [](uint8_t byte) { return byte != 0; }), 100);
    // Releasing is meaningful only for a texture that can make its pixels again, so the test stops
    // here otherwise.
    ASSERT_TRUE(texture->Remakes());
    texture->ReleasePixels();
    EXPECT_FALSE(texture->HasPixels());
    EXPECT_EQ(texture->Pixels(), first);
}

TEST_F(RichTextLayoutTest, EmptyAndHugeTextsAreHarmless) {
    engine::math::Vector2Int offset;
    // With no glyphs there is no picture: Render gives null, which a caller must check for.
    EXPECT_EQ(Lay("", 20).Render(font, offset), nullptr);
    EXPECT_EQ(Lay("<size=10></size>", 20).Render(font, offset), nullptr);
    const auto huge = Lay("<size=100000>W</size>", 20);
    ASSERT_EQ(huge.Segments().size(), 1u);
    // An oversized tag is cut down to the font's limit, not refused.
    EXPECT_EQ(huge.Segments()[0].pixelSize, RichTextFont::kMaxPixelSize);
    // 0xff never occurs in UTF-8, and 0xc3 opens a two-byte character that the end of the text
    // cuts off. The readable part must still be drawn.
    EXPECT_NE(Lay("\xff ok \xc3", 20).Render(font, offset), nullptr);
}

TEST(RichTextFontTest, MissingFontFilesGiveAClearError) {
    try {
        RichTextFont::Load({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/no/such/cjk.ttc"});
        FAIL() << "expected an error";
    } catch (const RenderError& error) {
        // The message has to name the file that is missing, here the second of the list.
        EXPECT_NE(std::string(error.what()).find("/no/such/cjk.ttc"), std::string::npos) << error.what();
    }
    // An empty list is an error too, since there would be no face to draw with.
    EXPECT_THROW(RichTextFont::Load({}), RenderError);
}

} // namespace
