/*
 * Checks how a text chooses its font size for a box: as set when best fit is off, otherwise shrunk
 * towards a minimum until it fits. Label places a text on the scene's canvas, and FitOf builds the
 * draw state by hand and asks for the fit without rendering a frame. The tests then look at the
 * fit's size, line count and flags, and finally at the layout it leaves behind.
 */
#include "UIFixture.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <string>

using namespace ui_test;

namespace {

class TextFitTest : public ::testing::Test {
protected:
    Text& Label(const std::string& content, Vector2 size, float fontSize) {
        auto& text = Place("Label", *scene.canvasObject, {0, 0}, size).AddComponent<Text>();
        text.text = content;
        text.fontSize = fontSize;
        text.alignment = TextAlignment::MiddleCenter;
        return text;
    }
    // Placement and scale are read at each call, so changes to the text or its box count at once.
    // The height of 600 has to match the scene's default screen.
    Text::Fit FitOf(Text& text) {
        UIDrawState state;
        state.placement = text.GetRectTransform().ComputePlacement();
        state.scaleFactor = scene.canvas->ScaleFactor();
        state.screenHeight = 600;
        return text.FitAt(state);
    }

    UIScene scene;
};

TEST_F(TextFitTest, ALongWordShrinksUntilItFitsAndIsNeverBrokenBetweenLetters) {
    // "Recommencer" on a restart button: one word, wider than the box at the set size.
    Text& text = Label("Recommencer", {150, 60}, 40);
    const Text::Fit overflowing = FitOf(text);
    EXPECT_FALSE(overflowing.fits);
    EXPECT_TRUE(overflowing.tooWide);
    EXPECT_EQ(overflowing.lines, 1u) << "the word stays whole";
    EXPECT_FLOAT_EQ(overflowing.fontSize, 40);

    text.bestFit = true;
    text.minFontSize = 10;
    const Text::Fit fitted = FitOf(text);
    EXPECT_TRUE(fitted.fits);
    EXPECT_EQ(fitted.lines, 1u);
    EXPECT_LT(fitted.fontSize, 40);
    EXPECT_LE(fitted.size.x, 150);
    // The largest size that fits: one pixel more would not.
    text.minFontSize = text.fontSize = fitted.fontSize + 1;
    EXPECT_FALSE(FitOf(text).fits);
}

TEST_F(TextFitTest, ShrinkingStopsAtTheMinimumAndLeavesFittingTextsAlone) {
    // fits and shrinks are independent: the long German word goes down to its minimum of 30 and
    // still overflows, so it shrinks without fitting.
    const struct {
        const char* text;
        Vector2 box;
        float minSize;
        bool fits;
        bool shrinks;
    } cases[] = {
        {"Go", {200, 60}, 10, true, false},                         // fits as set
        {"one two three four five six", {220, 60}, 10, true, true}, // wraps, then too tall: shrinks
        {"Wiederbelebungsversuch", {60, 60}, 30, false, true},      // the minimum is not enough
        // Chinese wraps between characters, two to a line here.
        {"\xe5\x85\x8d\xe8\xb4\xb9\xe6\xac\xa1\xe6\x95\xb0\xe5\x85\x8d\xe8\xb4\xb9",
         {90, 200},
         10,
         true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Text& text = Label(c.text, c.box, 40);
        text.bestFit = true;
        text.minFontSize = c.minSize;
        const Text::Fit fit = FitOf(text);
        EXPECT_EQ(fit.fits, c.fits);
        EXPECT_EQ(fit.fontSize < 40, c.shrinks) << fit.fontSize;
        EXPECT_GE(fit.fontSize, c.minSize);
        // Each case makes its own label, and the last one is destroyed so that they do not pile up
        // on the canvas.
        GameObject::Destroy(&text.GetGameObject());
    }
}

TEST_F(TextFitTest, TaggedSizesShrinkWithTheTextAndTheDrawnLayoutIsTheFittedOne) {
    Text& text = Label("<size=20>x</size> 15 <size=20>/</size> 30", {90, 60}, 52);
    text.wrapping = false;
    text.bestFit = true;
    text.minFontSize = 20;
    const Text::Fit fit = FitOf(text);
    ASSERT_TRUE(fit.fits);
    ASSERT_LT(fit.fontSize, 52);
    // Read after FitOf, which is what produces the layout. It may be null, so the test stops
    // before using it.
    const auto* layout = text.LastLayout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->LineCount(), 1u);
    EXPECT_LT(layout->Segments().front().pixelSize, 20) << "the small x shrinks in proportion";
    // Segment 1 is the untagged " 15 " and shows the fitted size rounded to whole pixels, 30.6
    // becoming 31. This holds without a factor because the canvas scale is 1.
    EXPECT_EQ(layout->Segments()[1].pixelSize, static_cast<int>(fit.fontSize + 0.5f));
}

} // namespace
