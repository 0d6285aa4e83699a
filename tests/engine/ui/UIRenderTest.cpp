/*
 * Renders canvases to an offscreen device and checks the pixels that come out. A test builds its
 * objects, calls Frame to tick the engine once and read the picture back, and then probes single
 * pixels or counts lit ones in a region. Positions are given in canvas units from the lower left,
 * while pixels are half as many and count from the top, so the expected places are converted by
 * hand. The last test ticks through tweens and reads the animated values instead of pixels.
 */
#include "UIFixture.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITweens.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace ui_test;
using engine::render::PixelBuffer;
using engine::render::RenderDevice;
using engine::render::RenderSystem;
using Pixel = PixelBuffer::Pixel;

// A 200 x 100 offscreen frame showing a canvas of 400 x 200 units (two units a pixel).
class UIRenderTest : public ::testing::Test {
protected:
    // The body runs after the members are initialised, so both systems are in place before the
    // canvas is created.
    UIRenderTest() {
        canvasObject = &GameObject::Create("Canvas");
        canvasObject->AddComponent<Canvas>().referenceResolution = {400, 200};
    }

    Image& Flat(const char* name, Vector2 at, Vector2 size, Color color, GameObject* parent = nullptr) {
        return Panel(name, parent != nullptr ? *parent : *canvasObject, at, size, color);
    }

    // Changes have to be made before the call, as the tick draws them; the returned buffer shows
    // that one frame.
    PixelBuffer Frame() {
        engine.Tick(1.0 / 60.0);
        return render.ReadPixels();
    }

    // Lit pixels in a screen region: any channel above 40.
    static int Lit(const PixelBuffer& frame, int x0, int y0, int x1, int y1) {
        // The upper bounds are left out, so (99, 49, 102, 52) covers 3 x 3 = 9 pixels and
        // neighbouring regions do not overlap.
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Pixel p = frame.At(x, y);
                count += (p.r > 40 || p.g > 40 || p.b > 40) ? 1 : 0;
            }
        }
        return count;
    }

    // Stays above the systems: members are initialised in declaration order, and both references
    // below come from this engine.
    Engine engine;
    RenderSystem& render = engine.AddSystem<RenderSystem>(RenderDevice::CreateHeadless(200, 100));
    UISystem& ui = engine.AddSystem<UISystem>();
    GameObject* canvasObject = nullptr;
};

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

TEST_F(UIRenderTest, ACanvasShowsItsImageAndItsText) {
    Flat("Red", {0, 0}, {200, 200}, Color(1, 0, 0)); // the left half of the screen
    auto& label = Place("Label", *canvasObject, {200, 0}, {200, 200}).AddComponent<Text>();
    label.text = "Hi <size=40>you</size>";
    label.fontSize = 20;
    label.alignment = TextAlignment::MiddleCenter;
    label.color = Color(1, 1, 1);

    PixelBuffer frame = Frame();
    ASSERT_EQ(frame.width, 200);
    EXPECT_EQ(frame.At(50, 50), kRed);
    // 200 units are 100 pixels, columns 0 to 99, so this is the last pixel of the image and column
    // 100 is the first one outside.
    EXPECT_EQ(frame.At(99, 99), kRed);
    EXPECT_EQ(frame.At(100, 50).r, 0) << "the image ends at its rectangle";
    const int ink = Lit(frame, 100, 0, 200, 100);
    EXPECT_GT(ink, 60) << "the text draws";
    EXPECT_EQ(Lit(frame, 100, 0, 110, 100), 0) << "centred, clear of the edge";
    ASSERT_NE(label.LastLayout(), nullptr);
    // Font sizes are scaled by 100 / 200 = 0.5 before layout: 20 becomes 10, and the tagged 40
    // becomes 20.
    EXPECT_EQ(label.LastLayout()->Segments().front().pixelSize, 10) << "laid out at the canvas scale";
    EXPECT_EQ(label.LastLayout()->Segments().back().pixelSize, 20);

    label.SetEnabled(false);
    EXPECT_EQ(Lit(Frame(), 100, 0, 200, 100), 0);
}

TEST_F(UIRenderTest, LaterSiblingsAndHigherCanvasesDrawInFront) {
    Flat("Under", {0, 0}, {400, 200}, Color(1, 0, 0));
    Flat("Over", {0, 0}, {100, 200}, Color(0, 0, 1));
    // Top keeps the default order and Back gets -1, so Green covers the red while Hidden stays
    // beneath it. In pixels Green spans columns 150 to 199 and Hidden 100 to 199, which makes
    // column 125 the place where Hidden would show if the order were wrong.
    auto& top = GameObject::Create("Top");
    top.AddComponent<Canvas>().referenceResolution = {400, 200};
    auto& back = GameObject::Create("Back");
    auto& backCanvas = back.AddComponent<Canvas>();
    backCanvas.referenceResolution = {400, 200};
    backCanvas.sortOrder = -1;
    Flat("Green", {300, 0}, {100, 200}, Color(0, 1, 0), &top);
    Flat("Hidden", {200, 0}, {200, 200}, Color(1, 1, 1), &back);
    const PixelBuffer frame = Frame();
    EXPECT_EQ(frame.At(25, 50), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(frame.At(75, 50), kRed);
    EXPECT_EQ(frame.At(175, 50), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(frame.At(125, 50), kRed) << "the canvas sorted below is covered";
}

struct FillCase {
    FillMethod method;
    FillOrigin origin;
    float amount;
    std::vector<std::pair<Vector2, bool>> pixels; // screen pixel, red or not
};

TEST_F(UIRenderTest, FilledImagesShowTheirClampedFillFromTheirOrigin) {
    Image& bar = Flat("Bar", {0, 0}, {200, 200}, Color(1, 0, 0)); // screen 0..100 x 0..100
    bar.type = ImageType::Filled;
    // Vertical amounts run against the pixel rows: a quarter from the bottom is rows 75 to 99, so
    // row 90 is red and row 60 is not. An amount of 1.5 fills up to column 99 and must not spill
    // to 105, while a negative amount or a NaN draws nothing.
    const std::vector<FillCase> cases = {
        {FillMethod::Horizontal, FillOrigin::LeftOrBottom, 0.5f, {{{25, 50}, true}, {{75, 50}, false}}},
        {FillMethod::Horizontal, FillOrigin::RightOrTop, 0.5f, {{{25, 50}, false}, {{75, 50}, true}}},
        {FillMethod::Vertical, FillOrigin::LeftOrBottom, 0.25f, {{{50, 90}, true}, {{50, 60}, false}}},
        {FillMethod::Vertical, FillOrigin::RightOrTop, 0.25f, {{{50, 10}, true}, {{50, 40}, false}}},
        {FillMethod::Horizontal,
         FillOrigin::LeftOrBottom,
         1.5f,
         {{{5, 50}, true}, {{95, 50}, true}, {{105, 50}, false}}},
        {FillMethod::Horizontal, FillOrigin::LeftOrBottom, -1.0f, {{{5, 50}, false}}},
        {FillMethod::Horizontal, FillOrigin::LeftOrBottom, std::nanf(""), {{{5, 50}, false}}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << " origin "
                                          << static_cast<int>(c.origin) << " amount " << c.amount);
        bar.fillMethod = c.method;
        bar.fillOrigin = c.origin;
        bar.fillAmount = c.amount;
        const PixelBuffer frame = Frame();
        for (const auto& [at, red] : c.pixels) {
            const Pixel p = frame.At(static_cast<int>(at.x), static_cast<int>(at.y));
            // The colour has to be exactly red to count, so a faded or blended pixel also fails
            // where red is expected.
            EXPECT_EQ(p == kRed, red) << "pixel " << at.x << "," << at.y;
        }
    }
    bar.fillAmount = 3.0f;
    EXPECT_FLOAT_EQ(bar.ClampedFillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(bar.fillAmount, 3.0f) << "only the drawing clamps";
}

TEST_F(UIRenderTest, SpritesGroupAlphaAndMasksShapeWhatIsDrawn) {
    auto& faded = GameObject::Create("Faded", canvasObject);
    // Half of the sprite's full green is about 128; the small tolerance further down leaves room
    // for rounding.
    faded.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& image = Flat("Sprite", {0, 0}, {100, 100}, Color(1, 1, 1), &faded);
    image.sprite = engine::render::Sprite::Create(engine::render::Texture::Solid(4, 4, 0, 255, 0));
    auto& window = Place("Window", *canvasObject, {200, 0}, {100, 100});
    window.AddComponent<RectMask2D>();
    // Starting at -100 inside the window, this reaches from canvas x 100 to 500, or pixel 50 past
    // the right edge of the frame. The window leaves pixels 100 to 149, so the probes at 95 and
    // 155 lie on the image but outside the mask.
    Flat("Wide", {-100, 0}, {400, 100}, Color(1, 0, 0), &window);

    const PixelBuffer frame = Frame();
    const Pixel halfGreen = frame.At(25, 75);
    EXPECT_EQ(halfGreen.r, 0);
    EXPECT_NEAR(halfGreen.g, 128, 3);
    EXPECT_EQ(frame.At(125, 75), kRed);
    EXPECT_EQ(frame.At(95, 75), kBlack) << "cut off by the mask on the left";
    EXPECT_EQ(frame.At(155, 75), kBlack) << "and on the right";
}

// The shape of the game's line graphics: screen points joined by bands.
class Line final : public Graphic {
public:
    // In screen pixels with y from the top, unlike the rectangle of the object that carries them.
    std::vector<Vector2> points;
    // Starts at the second point and joins it to the one before, so fewer than two points draw
    // nothing. The alpha and clip of the state are passed on, as group fading and masks would
    // otherwise not reach the bands.
    void Draw(engine::render::RenderContext& context, const UIDrawState& state) override {
        for (size_t i = 1; i < points.size(); ++i) {
            DrawSegment(context, points[i - 1], points[i], 4.0f, DrawColor(state.alpha), state.clip);
        }
    }
};

TEST_F(UIRenderTest, SegmentsDrawTurnedBandsBetweenTheirPoints) {
    auto& line = Place("Line", *canvasObject, {0, 0}, {400, 200}).AddComponent<Line>();
    // The slope runs from (20, 20) to (180, 80), so its middle is (100, 50) and a quarter along is
    // (60, 35), where the probes below are centred.
    line.points = {{20, 20}, {180, 80}, {180, 95}};
    const PixelBuffer frame = Frame();
    EXPECT_EQ(Lit(frame, 99, 49, 102, 52), 9) << "the middle of the slope";
    EXPECT_GT(Lit(frame, 59, 34, 62, 37), 0) << "a quarter along";
    EXPECT_EQ(Lit(frame, 95, 15, 105, 25), 0) << "nothing off the line";
    EXPECT_GT(Lit(frame, 178, 86, 183, 90), 0) << "the upright piece";
    EXPECT_EQ(Lit(frame, 0, 0, 200, 10), 0);
}

TEST_F(UIRenderTest, TweensAnimateGroupsColoursPositionsAndFontSizes) {
    auto& object = Place("Panel", *canvasObject, {0, 0}, {10, 10});
    auto& group = object.AddComponent<CanvasGroup>();
    auto& label = object.AddComponent<Text>();
    auto& rect = *object.GetComponent<RectTransform>();
    // Each tween is tied to the component it changes: one on the group, two on the label and one
    // on the rectangle. This is what lets them be completed separately below.
    UITweens::DOFade(group, 0.0f, 1.0f);
    UITweens::DOColor(label, Color(0, 0, 1), 1.0f);
    UITweens::DOAnchorPosX(rect, 100.0f, 1.0f);
    UITweens::DOFontSize(label, 52.0f, 1.0f);
    // 30 ticks of a sixtieth make half a second, the middle of these one-second tweens. The
    // tolerances allow for small differences in timing.
    for (int i = 0; i < 30; ++i) {
        engine.Tick(1.0 / 60.0);
    }
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(rect.anchoredPosition.x, 50.0f, 5.0f);
    EXPECT_GT(label.fontSize, 36.0f);
    EXPECT_LT(label.fontSize, 52.0f);
    // Jumps the group's tween to its end and returns how many were completed, here the fade alone.
    // The alpha is then exactly 0, not merely close to it.
    EXPECT_EQ(engine::tween::TweenSystem::Current().CompleteAll(&group), 1u);
    EXPECT_EQ(group.Alpha(), 0.0f);
    // Completes both tweens of the label, its colour and its font size, in one call.
    engine::tween::TweenSystem::Current().CompleteAll(&label);
    EXPECT_EQ(label.color, Color(0, 0, 1));
    EXPECT_EQ(label.fontSize, 52.0f);

    auto& view = Place("View", *canvasObject, {0, 0}, {100, 10});
    auto& scroll = view.AddComponent<ScrollRect>();
    // The content is 300 wide in a view of 100, which leaves 200 units to scroll. A normalized
    // position of 1 therefore means an x of -200.
    scroll.content = Place("Content", view, {0, 0}, {300, 10}).GetComponent<RectTransform>();
    UITweens::DOHorizontalNormalizedPos(scroll, 1.0f, 0.5f);
    // 40 ticks are about 0.67 seconds, longer than the tween's 0.5, so it has ended and the exact
    // final value can be compared.
    for (int i = 0; i < 40; ++i) {
        engine.Tick(1.0 / 60.0);
    }
    EXPECT_FLOAT_EQ(scroll.content->anchoredPosition.x, -200.0f);
}

} // namespace
