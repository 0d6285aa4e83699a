/*
 * Feeds pointer presses, moves and releases through the UI's event system and checks how `Slider`
 * and `ScrollRect` turn them into values and positions. Two scene structs build a small canvas
 * each and record notifications or clicks, so the tests see both the resulting state and what was
 * reported. The scroll scene puts a button on the moving content, which makes dragging and tapping
 * compete for the same press. Values set directly from code are covered as well, including ones
 * out of range.
 */
#include "UIFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

#include <cmath>
#include <vector>

using namespace ui_test;

namespace {

// A slider 200 units long from x = 100, with a fill and a handle.
struct SliderScene : UIScene {
    SliderScene() {
        Image& track = Panel("Slider", *canvasObject, {100, 100}, {200, 20});
        slider = &track.GetGameObject().AddComponent<Slider>();
        slider->minValue = 0;
        slider->maxValue = 10;
        // The fill starts with no size of its own; the slider stretches it by setting its anchors,
        // so `anchorMax.x` follows the value's fraction.
        auto& fill = Place("Fill", track.GetGameObject(), {0, 0}, {0, 0});
        slider->fillRect = fill.GetComponent<RectTransform>();
        // The callback holds `this`, so a scene must stay where it was built.
        slider->onValueChanged.Subscribe([this](float v) { values.push_back(v); });
    }

    // Turns a fraction of the track into a screen point at the track's middle height: 0.25 gives x
    // = 150. Fractions below 0 or above 1 give points beyond its ends.
    Vector2 At(float fraction) const { return Screen(100 + 200 * fraction, 110); }

    Slider* slider = nullptr;
    std::vector<float> values;
};

TEST(SliderTest, PressingAndDraggingSetTheValueAlongTheTrack) {
    SliderScene scene;
    auto& events = scene.ui.Events();
    events.PointerDown(0, scene.At(0.25f));
    EXPECT_FLOAT_EQ(scene.slider->Value(), 2.5f);
    events.PointerMove(0, scene.At(0.75f));
    EXPECT_FLOAT_EQ(scene.slider->Value(), 7.5f);
    EXPECT_FLOAT_EQ(scene.slider->fillRect->anchorMax.x, 0.75f);
    // The slider keeps following the pointer that pressed it, even outside its own area, and the
    // value stops at the maximum.
    events.PointerMove(0, scene.At(1.6f)); // past the end, off the slider
    EXPECT_FLOAT_EQ(scene.slider->Value(), 10.0f);
    events.PointerMove(0, scene.At(-0.5f));
    events.PointerUp(0, scene.At(-0.5f));
    EXPECT_FLOAT_EQ(scene.slider->Value(), 0.0f);
    // The release happens at the same spot as the last move and adds no fifth entry.
    EXPECT_EQ(scene.values, (std::vector<float>{2.5f, 7.5f, 10.0f, 0.0f}));
}

TEST(SliderTest, ValuesAreClampedRoundedAndReportedOnlyWhenTheyChange) {
    SliderScene scene;
    Slider& slider = *scene.slider;
    slider.SetValue(42);
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    slider.SetValue(10);
    // NaN can't be clamped by comparison, so it needs a defined result: the value falls to the
    // minimum, 0.
    slider.SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
    slider.SetValueWithoutNotify(5);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.5f);
    // The repeated 10 and the silent 5 are missing: a notification needs a changed value and a
    // setter that notifies.
    EXPECT_EQ(scene.values, (std::vector<float>{10.0f, 0.0f}));

    slider.wholeNumbers = true;
    // 0.275 of the range is 2.75, which rounds to 3.
    scene.ui.Events().PointerDown(0, scene.At(0.275f));
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    scene.ui.Events().PointerUp(0, scene.At(0.275f));

    slider.interactable = false;
    scene.ui.Events().PointerDown(0, scene.At(0.9f));
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f) << "a disabled slider ignores the pointer";
}

// A viewport 400 wide at the origin showing content 1000 wide, with a button on the content.
struct ScrollScene : UIScene {
    ScrollScene() {
        Image& view = Panel("View", *canvasObject, {0, 0}, {400, 100});
        scroll = &view.GetGameObject().AddComponent<ScrollRect>();
        auto& moved = Place("Content", view.GetGameObject(), {0, 0}, {1000, 100});
        content = moved.GetComponent<RectTransform>();
        scroll->content = content;
        // The plate is a child of the content, so it moves along when the content scrolls.
        // Unscrolled, it covers x from 150 to 250.
        button = &Panel("Plate", moved, {150, 0}, {100, 100}).GetGameObject().AddComponent<Button>();
        button->onClick.Subscribe([this] { ++clicks; });
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST(ScrollRectTest, NormalisedPositionMapsTheContentsTravelInsideTheViewport) {
    ScrollScene scene;
    ScrollRect& scroll = *scene.scroll;
    EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 0.0f);
    scroll.SetHorizontalNormalizedPosition(0.5f);
    // The content can travel 1000 - 400 = 600 units. Scrolling forward moves it left, so half way
    // is -300.
    EXPECT_FLOAT_EQ(scene.content->anchoredPosition.x, -300.0f);
    EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 0.5f);
    scroll.SetHorizontalNormalizedPosition(7.0f);
    EXPECT_FLOAT_EQ(scene.content->anchoredPosition.x, -600.0f);
    EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 1.0f);

    // Content narrower than the viewport stays at its left edge.
    scene.content->sizeDelta.x = 300;
    // At 300 wide the content has no travel left, so any requested position leaves it at 0 and
    // reads back as 0.
    scroll.SetHorizontalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(scene.content->anchoredPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 0.0f);
}

TEST(ScrollRectTest, DraggingScrollsClampedAndTakesTheClickFromTheButtonBelow) {
    ScrollScene scene;
    auto& events = scene.ui.Events();
    std::vector<float> positions;
    scene.scroll->onValueChanged.Subscribe([&positions](float t) { positions.push_back(t); });

    events.PointerDown(0, scene.Screen(200, 50)); // on the plate
    // The move is long enough to become a drag. The scroll rect then takes over the press, and the
    // button gets no click on release.
    events.PointerMove(0, scene.Screen(100, 50));
    EXPECT_TRUE(scene.scroll->IsDragging());
    events.PointerUp(0, scene.Screen(100, 50));
    EXPECT_FLOAT_EQ(scene.content->anchoredPosition.x, -100.0f);
    EXPECT_EQ(scene.clicks, 0) << "a drag is no tap";
    EXPECT_FALSE(scene.scroll->IsDragging());
    // One move gives one notification; the release doesn't repeat it.
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_NEAR(positions[0], 100.0f / 600.0f, 1e-5f);

    events.PointerDown(0, scene.Screen(250, 50));
    // The content stands at -100 and the pointer moves 140 to the right, which would put it at 40.
    // It stops at its left limit, 0.
    events.PointerMove(0, scene.Screen(390, 50)); // further right than the content can go
    events.PointerUp(0, scene.Screen(390, 50));
    EXPECT_FLOAT_EQ(scene.content->anchoredPosition.x, 0.0f);

    // Moves under the drag threshold still tap.
    events.PointerDown(0, scene.Screen(200, 50));
    // Four pixels are too few to start a drag, so the press stays with the button and the content
    // doesn't move.
    events.PointerMove(0, scene.Screen(204, 50));
    events.PointerUp(0, scene.Screen(204, 50));
    EXPECT_EQ(scene.clicks, 1);
    EXPECT_FLOAT_EQ(scene.content->anchoredPosition.x, 0.0f);
}

TEST(ScrollRectTest, DragsFollowTheCanvasScale) {
    ScrollScene scene;
    scene.ui.SetScreenSize({400, 300}); // half the reference: a pixel is two units
    auto& events = scene.ui.Events();
    const Vector2 start = scene.canvas->CanvasToScreen({200, 50});
    events.PointerDown(0, start);
    // The pointer moves 50 pixels, and at two units per pixel the content must move 100 to stay
    // under it.
    events.PointerMove(0, start + Vector2(-50, 0));
    events.PointerUp(0, start + Vector2(-50, 0));
    EXPECT_FLOAT_EQ(scene.content->anchoredPosition.x, -100.0f);
}

} // namespace
