/*
 * Checks the arithmetic that turns anchors, pivot, position and size into a rectangle, and the
 * scale that maps canvas units to screen pixels. The rectangle tests inherit a canvas of 800 x 600
 * at scale 1, set fields on a RectTransform and compare the computed placement with numbers worked
 * out by hand. The scaler tests call the scale function directly and then check that a canvas
 * applies it to its size and to point conversion.
 */
#include "UIFixture.h"
#include "engine/ui/CanvasScaler.h"

#include <cmath>
#include <vector>

using namespace ui_test;

namespace {

// Compares with a tolerance of a thousandth of a unit, since the placements come out of float
// arithmetic.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected; // in canvas units, lower-left corner
};

TEST_F(UIFixture, AnchorsPivotPositionAndSizeGiveTheRectangle) {
    // sizeDelta is added to the span between the anchors. In "stretched with margins" 800 - 20
    // gives 780 wide, centred on 400, so x is 10. In "anchors a quarter apart" the anchors span
    // 200..600, and a lower-left pivot moved by 5 gives x 205 at a width of 400.
    const std::vector<RectCase> cases = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 780, 560}},
        {"upper-right, pivot in its corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {100, 50},
         {690, 540, 100, 50}},
        {"stretched across, pivot at its foot",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0},
         {0, 50},
         {0, 100},
         {0, 350, 800, 100}},
        {"pivot lower-right", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {100, 100}, {300, 300, 100, 100}},
        {"anchors a quarter apart",
         {0.25f, 0.25f},
         {0.75f, 0.75f},
         {0, 0},
         {5, 5},
         {0, 0},
         {205, 155, 400, 300}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& rect = GameObject::Create(c.name, canvasObject).AddComponent<RectTransform>();
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.anchoredPosition;
        rect.sizeDelta = c.sizeDelta;
        ExpectRect(rect.ComputePlacement().CanvasRect(), c.expected);
        // In its own space the pivot is the origin.
        const Rect local = rect.Rect();
        // For the centred case this is -0.5 * 100 = -50: the left edge lies as far below zero as
        // the pivot lies inside the rectangle.
        EXPECT_NEAR(local.x, -c.pivot.x * c.expected.width, 1e-3f);
        EXPECT_NEAR(local.y, -c.pivot.y * c.expected.height, 1e-3f);
        // Corner 0 is the lower-left one and corner 2 the one diagonally opposite.
        const auto corners = rect.WorldCorners();
        EXPECT_EQ(corners[0], Vector2(c.expected.x, c.expected.y));
        EXPECT_EQ(corners[2], Vector2(c.expected.XMax(), c.expected.YMax()));
    }
}

TEST_F(UIFixture, ChildrenFollowTheirParentsRectangleAndScale) {
    auto& panel = GameObject::Create("Panel", canvasObject);
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.SetAnchors({0, 0}, {1, 1});
    panelRect.sizeDelta = {-400, -200}; // 400 x 400, centred: 200..600, 100..500
    auto& child = GameObject::Create("Child", &panel).AddComponent<RectTransform>();
    // The left half of the panel at full height: 200..400 across and 100..500 up.
    child.SetAnchors({0, 0}, {0.5f, 1});
    child.pivot = {0, 0};
    child.sizeDelta = {0, 0};
    ExpectRect(child.ComputePlacement().CanvasRect(), {200, 100, 200, 400});

    // Scale turns about the parent's pivot (its centre, 400, 300).
    panel.GetTransform().SetLocalScale({2, 0.5f, 1});
    // Distances from (400, 300) double across and halve upwards: x 200 goes to 0 while 400 stays,
    // and y 100..500 becomes 200..400.
    ExpectRect(child.ComputePlacement().CanvasRect(), {0, 200, 400, 200});

    // A plain object in between passes its parent's rectangle through.
    panel.GetTransform().SetLocalScale({1, 1, 1});
    // The holder has no RectTransform, so the grandchild anchors to the panel's corner at (600,
    // 500) and starts 10 units before it, at (590, 490).
    auto& holder = GameObject::Create("Holder", &panel);
    auto& grandchild = GameObject::Create("Grandchild", &holder).AddComponent<RectTransform>();
    grandchild.SetAnchors({1, 1}, {1, 1});
    grandchild.pivot = {1, 1};
    grandchild.sizeDelta = {10, 10};
    ExpectRect(grandchild.ComputePlacement().CanvasRect(), {590, 490, 10, 10});
    EXPECT_EQ(grandchild.ParentRect(), &panelRect);
    EXPECT_EQ(grandchild.GetCanvas(), canvas);
}

TEST_F(UIFixture, OffsetsAndSizesEditKeepTheOtherEdges) {
    auto& rect = GameObject::Create("Bar", canvasObject).AddComponent<RectTransform>();
    // Anchored along the bottom edge: the width follows the canvas while the height is sizeDelta
    // alone. The bar starts as 0..800 by 10..50.
    rect.SetAnchors({0, 0}, {1, 0});
    rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = {0, 40};
    rect.anchoredPosition = {0, 30};
    rect.SetOffsetMin({20, rect.OffsetMin().y});
    ExpectRect(rect.ComputePlacement().CanvasRect(), {20, 10, 780, 40});
    // The offset counts from the right anchor, so -30 puts the edge at 770 and the left one stays
    // at 20: 750 wide.
    rect.SetOffsetMax({-30, rect.OffsetMax().y});
    ExpectRect(rect.ComputePlacement().CanvasRect(), {20, 10, 750, 40});
    // The anchors span 800, so a width of 100 needs a sizeDelta of 100 - 800 = -700. The pivot
    // stays halfway between 20 and 770, at 395.
    rect.SetSizeWithCurrentAnchors(Axis::Horizontal, 100);
    EXPECT_NEAR(rect.Size().x, 100.0f, 1e-3f);
    EXPECT_NEAR(rect.sizeDelta.x, -700.0f, 1e-3f);
    EXPECT_NEAR(rect.ComputePlacement().CanvasRect().Center().x, 395.0f, 1e-3f) << "about the pivot";
}

TEST_F(UIFixture, ScreenPointsMapToCanvasAndBack) {
    auto& rect = *Place("Box", *canvasObject, {100, 100}, {50, 50}).GetComponent<RectTransform>();
    EXPECT_TRUE(rect.ContainsScreenPoint(Screen(120, 120)));
    // The same numbers taken as raw screen pixels mean canvas y 600 - 120 = 480, well above a box
    // that ends at 150.
    EXPECT_FALSE(rect.ContainsScreenPoint({120, 120}));
    const auto screen = rect.ScreenCorners();
    EXPECT_EQ(screen[1], Vector2(100, 450)) << "upper-left corner, y from the top";
    EXPECT_EQ(canvas->CanvasToScreen(canvas->ScreenToCanvas({12, 34})), Vector2(12, 34));
}

struct ScaleCase {
    Vector2 screen;
    Vector2 reference;
    float match;
    float factor;
};

// At match 0.5 the result is the geometric mean of the two ratios. For 1920 x 540 that is sqrt(1 *
// 0.5), about 0.707, and for 3840 x 540 it is sqrt(2 * 0.5) = 1, where a plain average would give
// 1.25. A zero size on either side falls back to 1.
TEST(CanvasScalerTest, ScaleBlendsWidthAndHeightRatiosInLogSpace) {
    const std::vector<ScaleCase> cases = {
        {{1920, 1080}, {1920, 1080}, 0.0f, 1.0f}, {{960, 540}, {1920, 1080}, 0.0f, 0.5f},
        {{960, 540}, {1920, 1080}, 1.0f, 0.5f},   {{1920, 540}, {1920, 1080}, 0.0f, 1.0f},
        {{1920, 540}, {1920, 1080}, 1.0f, 0.5f},  {{1920, 540}, {1920, 1080}, 0.5f, std::sqrt(0.5f)},
        {{3840, 540}, {1920, 1080}, 0.5f, 1.0f},  // twice as wide, half as high
        {{2400, 1080}, {1920, 1080}, 1.0f, 1.0f}, // a long phone keeps the height
        {{1920, 540}, {1920, 1080}, 7.0f, 0.5f},  // match clamped
        {{1920, 540}, {1920, 1080}, -1.0f, 1.0f}, {{0, 0}, {1920, 1080}, 0.5f, 1.0f}, // no screen yet
        {{1920, 1080}, {0, 1080}, 0.5f, 1.0f},                                        // broken reference
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        EXPECT_NEAR(CanvasScaler::ScaleFactor(c.screen, c.reference, c.match), c.factor, 1e-5f);
    }
}

TEST(CanvasScalerTest, CanvasSizeIsTheScreenInReferenceUnits) {
    UIScene scene({960, 540});
    // Replaces the reference the scene had set to its own screen size. Both ratios are now 0.5, so
    // the result does not depend on the match value.
    scene.canvas->referenceResolution = {1920, 1080};
    EXPECT_FLOAT_EQ(scene.canvas->ScaleFactor(), 0.5f);
    EXPECT_EQ(scene.canvas->Size(), Vector2(1920, 1080));
    // The top of the screen is the highest canvas y, hence 1080 for pixel row 0.
    EXPECT_EQ(scene.canvas->ScreenToCanvas({0, 0}), Vector2(0, 1080));
    EXPECT_EQ(scene.canvas->ScreenToCanvas({480, 540}), Vector2(960, 0));

    scene.canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
    // The reference no longer counts in this mode: 960 / 2 by 540 / 2.
    scene.canvas->constantScaleFactor = 2.0f;
    EXPECT_EQ(scene.canvas->Size(), Vector2(480, 270));
}

} // namespace
