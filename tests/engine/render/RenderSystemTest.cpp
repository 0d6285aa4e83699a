/*
 * Draws small scenes into the headless frame and checks single pixels, draw counts and the
 * device's counts of uploads and scaled copies. Most of the scenes put coloured squares or a red
 * and blue picture at known places, so a pixel's colour tells what was drawn there, which way
 * round and in what order. Tests that loop over cases reuse one engine, so they destroy or reset
 * what the last case left behind. The later tests cover overlays, screenshots and how long
 * textures and their copies are kept.
 */
#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderError.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

using namespace render_test;
using engine::core::LogCapture;
using engine::core::LogLevel;
using engine::render::ImageFile;
using engine::render::RenderContext;
using engine::render::Texture;

namespace {

// 2 x 1 world units: red on the left, blue on the right. Several texels a unit, so filtering blends
// only along the edges.
std::shared_ptr<const Sprite> Halves(Vector2 pivot = {0.5f, 0.5f}) {
    // Texels along one world unit, also passed to Sprite::Create as the scale: 16 x 8 texels at 8
    // a unit make 2 x 1 units.
    constexpr int kTexels = 8;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < kTexels; ++y) {
        for (int x = 0; x < 2 * kTexels; ++x) {
            const bool red = x < kTexels;
            rgba.insert(rgba.end(), {uint8_t(red ? 255 : 0), 0, uint8_t(red ? 0 : 255), 255});
        }
    }
    return Sprite::Create(Texture::Create(2 * kTexels, kTexels, rgba, "halves"), kTexels, pivot);
}

class RenderSystemTest : public RenderFixture {};

// One overlap of a red and a blue square. Red is always created first, so a full tie must go to
// blue.
struct SortCase {
    const char* name;
    int redOrder;
    float redY;
    int blueOrder;
    float blueY;
    Pixel winner;
};

TEST_F(RenderSystemTest, OverlapIsWonBySortingOrderThenLowerYThenCreation) {
    const SortCase cases[] = {
        {"higher order wins though created first", 1, 0.0f, 0, 0.0f, kRed},
        {"higher order wins when created last", 0, 0.0f, 1, 0.0f, kBlue},
        {"order beats y", 1, 0.3f, 0, 0.0f, kRed},
        {"equal order: lower y in front", 0, 0.0f, 0, 0.3f, kRed},
        {"equal order: lower y in front, other way", 0, 0.3f, 0, 0.0f, kBlue},
        {"all equal: created last in front", 0, 0.0f, 0, 0.0f, kBlue},
        {"negative orders sort too", -1, 0.0f, -5, 0.0f, kRed},
    };
    // With y at 0 and 0.3 the squares cover -0.5..0.5 and -0.2..0.8, so the probe at 0.15 lies in
    // both and shows whichever was drawn last.
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& red = AddSprite("red", {0, c.redY}, Color(1, 0, 0), c.redOrder);
        auto& blue = AddSprite("blue", {0, c.blueY}, Color(0, 0, 1), c.blueOrder);
        const PixelBuffer frame = Frame();
        // Inside both squares whichever y each has.
        EXPECT_EQ(At(frame, {0.0f, 0.15f}), c.winner) << Describe(At(frame, {0.0f, 0.15f}));
        // Both squares go, and a tick runs, before the next pair is added; a leftover square could
        // cover the probe and decide the next case.
        GameObject::Destroy(&red.GetGameObject());
        GameObject::Destroy(&blue.GetGameObject());
        engine.Tick(0.0);
    }
}

TEST_F(RenderSystemTest, ColourTintsAndAlphaBlendsOverTheBackground) {
    // 2 x 2 texels at 2 a unit: one unit square, like the white one.
    const auto green = Sprite::Create(Texture::Solid(2, 2, 0, 255, 0), 2.0f);
    struct Case {
        const char* name;
        Color tint;
        std::shared_ptr<const Sprite> sprite;
        Pixel expected;
    } cases[] = {
        {"white sprite takes the tint", Color(1, 0, 0), Sprite::WhiteSquare(), kRed},
        {"tint multiplies the sprite's colour", Color(0.5f, 0.5f, 0.5f), green, {0, 128, 0, 255}},
        {"half alpha blends with black", Color(1, 1, 1, 0.5f), Sprite::WhiteSquare(), {128, 128, 128, 255}},
        {"zero alpha is invisible", Color(1, 1, 1, 0), Sprite::WhiteSquare(), kBlack},
    };
    // The expected values are worked out over the black background: white at alpha 0.5 gives 255 *
    // 0.5 + 0 * 0.5 = 127.5, and green times a 0.5 tint gives the same in its one lit channel. The
    // result falls between two bytes, hence Near instead of an exact match.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& renderer = AddSprite("tinted", {0, 0}, c.tint, 0, c.sprite);
        const Pixel pixel = Frame().At(100, 50);
        EXPECT_TRUE(Near(pixel, c.expected)) << Describe(pixel);
        GameObject::Destroy(&renderer.GetGameObject());
        engine.Tick(0.0);
    }
}

TEST_F(RenderSystemTest, DisabledInactiveAndDestroyedRenderersAreNotDrawn) {
    auto& parent = GameObject::Create("parent");
    auto& child = AddSprite("child", {0, 0}, Color(1, 0, 0));
    // The parent has no renderer of its own, so the draw count of one below is the child's.
    child.GetGameObject().SetParent(&parent);
    ASSERT_EQ(Frame().At(100, 50), kRed);
    EXPECT_EQ(render.LastDrawCount(), 1u);

    // Each switch is turned back on before the next is turned off, so each black pixel has a
    // single cause.
    child.SetEnabled(false);
    EXPECT_EQ(Frame().At(100, 50), kBlack);
    child.SetEnabled(true);
    child.GetGameObject().SetActive(false);
    EXPECT_EQ(Frame().At(100, 50), kBlack);
    child.GetGameObject().SetActive(true);
    // The child is still active itself; an inactive parent is enough to hide it.
    parent.SetActive(false);
    EXPECT_EQ(Frame().At(100, 50), kBlack);
    parent.SetActive(true);
    ASSERT_EQ(Frame().At(100, 50), kRed);
    // Only the parent is destroyed, and the child must go with it: the pixel turns black and the
    // draw count falls to 0.
    GameObject::Destroy(&parent);
    engine.Tick(0.0);
    EXPECT_EQ(Frame().At(100, 50), kBlack);
    EXPECT_EQ(render.LastDrawCount(), 0u);
}

TEST_F(RenderSystemTest, TransformScalesTurnsAndMirrorsAboutThePivot) {
    auto& halves = AddSprite("halves", {0, 0}, Color::White(), 0, Halves());
    // 2 x 1 units: red on x -1..0, blue on 0..1.
    PixelBuffer frame = Frame();
    // The probes keep clear of the seam at x = 0 and of the outer edges, where filtering blends
    // colours, so exact matches are possible.
    EXPECT_EQ(At(frame, {-0.5f, 0.2f}), kRed);
    EXPECT_EQ(At(frame, {0.5f, 0.2f}), kBlue);
    EXPECT_EQ(At(frame, {1.5f, 0.2f}), kBlack);

    // Now x spans -2..2, so 1.5, black a moment ago, falls in the blue half.
    halves.GetTransform().SetLocalScale({2, 1, 1});
    frame = Frame();
    EXPECT_EQ(At(frame, {-1.5f, 0.2f}), kRed);
    EXPECT_EQ(At(frame, {1.5f, 0.2f}), kBlue);

    // 90 degrees counter-clockwise: the right (blue) half turns to the top.
    halves.GetTransform().SetLocalScale({1, 1, 1});
    // The sprite now spans x -0.5..0.5 and y -1..1, so the probes move to points above and below
    // the pivot.
    halves.GetTransform().SetRotation(90.0f);
    frame = Frame();
    EXPECT_EQ(At(frame, {0.2f, 0.5f}), kBlue);
    EXPECT_EQ(At(frame, {0.2f, -0.5f}), kRed);

    halves.GetTransform().SetRotation(0.0f);
    halves.flipX = true;
    frame = Frame();
    EXPECT_EQ(At(frame, {-0.5f, 0.2f}), kBlue);
    EXPECT_EQ(At(frame, {0.5f, 0.2f}), kRed);

    // A negative scale mirrors like a flip, and the two cancel.
    halves.GetTransform().SetLocalScale({-1, 1, 1});
    frame = Frame();
    EXPECT_EQ(At(frame, {-0.5f, 0.2f}), kRed);
    // With the flip gone the negative scale mirrors alone, so blue is on the left again.
    halves.flipX = false;
    frame = Frame();
    EXPECT_EQ(At(frame, {-0.5f, 0.2f}), kBlue);
}

TEST_F(RenderSystemTest, PivotSitsOnThePositionAndIsTheCentreOfTurning) {
    // A pivot of (0, 0) is the picture's lower-left corner, where the default (0.5, 0.5) is its
    // centre.
    auto& halves = AddSprite("halves", {0, 0}, Color::White(), 0, Halves({0.0f, 0.0f}));
    PixelBuffer frame = Frame();
    // Lower-left corner on the origin: the sprite covers x 0..2, y 0..1.
    EXPECT_EQ(At(frame, {0.5f, 0.5f}), kRed);
    EXPECT_EQ(At(frame, {1.5f, 0.5f}), kBlue);
    EXPECT_EQ(At(frame, {-0.5f, 0.5f}), kBlack);
    EXPECT_EQ(At(frame, {0.5f, -0.5f}), kBlack);

    // Turned 90 degrees about that corner it covers x -1..0, y 0..2, blue on top.
    halves.GetTransform().SetRotation(90.0f);
    frame = Frame();
    EXPECT_EQ(At(frame, {-0.5f, 0.5f}), kRed);
    EXPECT_EQ(At(frame, {-0.5f, 1.5f}), kBlue);
    EXPECT_EQ(At(frame, {0.5f, 0.5f}), kBlack);
}

TEST_F(RenderSystemTest, SpritesAreDrawnWhereTheCameraLooks) {
    AddSprite("square", {3, 2}, Color(1, 0, 0));
    camera->GetTransform().SetPosition({3, 2, -10});
    PixelBuffer frame = Frame();
    // The camera has moved, so the fixture's At no longer fits; the pixel is given directly. The
    // square sits where the camera looks and so lands on the centre of the frame.
    EXPECT_EQ(frame.At(100, 50), kRed);
    // Half the view height: each unit now takes 20 pixels.
    camera->SetOrthographicSize(2.5f);
    frame = Frame();
    // The unit square is now 20 pixels wide about column 100, covering 90 to 110. At the old size
    // it would have ended at 105, so a red 109 proves the new scale.
    EXPECT_EQ(frame.At(109, 50), kRed);
    EXPECT_EQ(frame.At(111, 50), kBlack);
    camera->SetBackgroundColor(Color(0, 0, 1));
    // The corner is far from the square and shows the new background colour.
    EXPECT_EQ(Frame().At(0, 0), kBlue);
}

TEST_F(RenderSystemTest, OnlyRenderersThatReachTheFrameAreHandedTheCamera) {
    // The view spans x -10..10: of unit squares at -12..12, those at -10..10 reach it.
    for (int x = -12; x <= 12; ++x) {
        AddSprite("square", {static_cast<float>(x), 0}, Color(0, 1, 0));
    }
    // 2 x 1 about its centre at x 10.8: it reaches the frame upright (9.8..11.8), not turned upright.
    auto& halves = AddSprite("halves", {10.8f, 0}, Color::White(), 1, Halves());
    (void)Frame();
    // Squares at -10..10 make 21, since the one at 10 spans 9.5..10.5 and the one at 11 starts at
    // 10.5. The halves sprite is the 22nd.
    EXPECT_EQ(render.LastDrawCount(), 22u);
    halves.GetTransform().SetRotation(90.0f);
    (void)Frame();
    // Turned, the sprite is one unit wide and spans 10.3..11.3, wholly past the edge at 10.
    EXPECT_EQ(render.LastDrawCount(), 21u);
    // Moving the camera brings other squares in: what was left out is asked again every frame.
    camera->GetTransform().SetPosition({2, 0, -10});
    const PixelBuffer frame = Frame();
    EXPECT_EQ(render.LastDrawCount(), 22u); // squares -8..12 and the turned one
    // Column 197 is world x 2 + 97 / 10 = 11.7. That is inside the square at 12, which starts at
    // 11.5, and past the turned sprite's end at 11.3, so it must be green.
    EXPECT_EQ(frame.At(197, 50), (Pixel{0, 255, 0, 255})) << Describe(frame.At(197, 50));
}

TEST_F(RenderSystemTest, OverlaysDrawAfterTheWorldInOrderAndCanBeRemoved) {
    AddSprite("square", {0, 0}, Color(1, 0, 0));
    std::vector<std::string> calls;
    // Added out of order on purpose: the calls must follow the number, -3 before 0 before 10, and
    // the two at 0 must keep the order in which they were added.
    auto late = render.AddOverlay([&](RenderContext&) { calls.push_back("late"); }, 10);
    auto fill = render.AddOverlay(
        [&](RenderContext& context) {
            calls.push_back("fill");
            // The rectangle is in pixels, not world units: it covers 95..105 by 45..55, the same
            // patch as the red square, so blue at the centre shows that overlays come after
            // sprites.
            context.FillRect({95, 45, 10, 10}, Color(0, 0, 1));
        },
        0);
    auto early = render.AddOverlay([&](RenderContext&) { calls.push_back("early"); }, -3);
    auto fill2 = render.AddOverlay([&](RenderContext&) { calls.push_back("fill2"); }, 0);
    const PixelBuffer frame = Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "fill", "fill2", "late"}));
    EXPECT_EQ(frame.At(100, 50), kBlue);

    calls.clear();
    // Removing the one overlay that painted lets the square show through again, while the other
    // three go on being called.
    fill.Disconnect();
    EXPECT_EQ(Frame().At(100, 50), kRed);
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "fill2", "late"}));
    EXPECT_EQ(render.OverlayCount(), 3u);
}

TEST_F(RenderSystemTest, AnOverlayMayRemoveItselfAndAddOthersWhileDrawing) {
    std::vector<std::string> calls;
    // Both handles are declared outside the callback, which captures them by reference and uses
    // them during Frame, so they must outlive the drawing.
    engine::core::Connection self;
    engine::core::Connection added;
    self = render.AddOverlay([&](RenderContext&) {
        calls.push_back("once");
        // By now self holds the connection, because the callback first runs in Frame, after
        // AddOverlay has returned.
        self.Disconnect();
        added = render.AddOverlay([&](RenderContext&) { calls.push_back("added"); }, -100);
    });
    auto after = render.AddOverlay([&](RenderContext&) { calls.push_back("after"); }, 1);
    Frame();
    // The new overlay sorts before the others at -100 but is not called in the frame that adds it.
    // In the next frame it comes first, and the one that removed itself is gone.
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "after"}));
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"added", "after"}));
}

TEST_F(RenderSystemTest, ScreenshotIsAPngOfTheLastFrame) {
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "render-shot.png";
    // Clears a file left by an earlier run, which could otherwise pass for the one saved below.
    std::filesystem::remove(file);
    {
        // The capture is confined to this block, so that its count covers the refused save alone.
        LogCapture log;
        EXPECT_FALSE(render.SaveScreenshot(file)) << "nothing drawn yet";
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
    AddSprite("square", {0, 0}, Color(1, 0, 0));
    engine.Tick(0.0);
    ASSERT_TRUE(render.SaveScreenshot(file));

    std::ifstream stream(file, std::ios::binary);
    // Zeroed, so a missing or short file compares unequal. It has no terminating null, which is
    // why the string below is built with a length of 8.
    char signature[8] = {};
    stream.read(signature, 8);
    EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // No temporary file may be left beside the finished picture.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

    const auto saved = ImageFile::Load(file);
    ASSERT_EQ(saved->Width(), kWidth);
    ASSERT_EQ(saved->Height(), kHeight);
    const auto& pixels = saved->Pixels();
    // Byte offset of column 100 in row 50 at 4 bytes a pixel: (50 * 200 + 100) * 4 = 40400.
    const size_t centre = (50 * kWidth + 100) * 4;
    EXPECT_EQ((Pixel{pixels[centre], pixels[centre + 1], pixels[centre + 2], pixels[centre + 3]}), kRed);
    EXPECT_EQ((Pixel{pixels[0], pixels[1], pixels[2], pixels[3]}), kBlack);
}

TEST_F(RenderSystemTest, ScreenshotIntoAMissingFolderFailsWithAnError) {
    // Draws a frame first, so that the save fails for the missing folder and not because nothing
    // was drawn.
    engine.Tick(0.0);
    LogCapture log;
    EXPECT_FALSE(
        render.SaveScreenshot(std::filesystem::path(::testing::TempDir()) / "no-such-folder" / "shot.png"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(RenderSystemTest, UploadsOfTexturesNobodyHoldsAreFreed) {
    auto& renderer =
        AddSprite("square", {0, 0}, Color::White(), 0, Sprite::Create(Texture::Solid(8, 8, 9, 9, 9)));
    engine.Tick(0.0);
    const size_t withSprite = render.Device().UploadedTextureCount();
    renderer.sprite.reset();
    engine.Tick(0.0);
    // Compared with the earlier count, not with a fixed number, so other uploads do not matter.
    EXPECT_EQ(render.Device().UploadedTextureCount(), withSprite - 1);
}

TEST_F(RenderSystemTest, APictureDrawnAtTheSameScaleTwiceRunningIsCopiedAndLooksTheSame) {
    // Red and blue halves of 16 x 8 texels drawn 2.55 x 1.3 units big: scaled, edges blended, tinted.
    auto& halves = AddSprite("halves", {0.13f, 0.07f}, Color(1, 1, 1, 0.8f));
    // 2.55 x 1.3 units is 25.5 x 13 pixels, not a whole number across, so the edges have blended
    // pixels in which the two ways of drawing could differ.
    halves.GetTransform().SetLocalScale({1.275f, 1.3f, 1});
    struct Case {
        const char* name;
        float rotation;
        bool flipX;
    } cases[] = {{"upright", 0.0f, false}, {"mirrored", 0.0f, true}, {"turned", 30.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a new picture the second and third cases would start with a copy already
        // counted, and the check for 0 would fail.
        halves.sprite = Halves(); // a picture of its own, never drawn before
        halves.GetTransform().SetRotation(c.rotation);
        halves.flipX = c.flipX;
        // The last case's copy goes with its picture.
        const PixelBuffer scaled = Frame();
        EXPECT_EQ(render.Device().ScaledCopyCount(), 0u) << "a size drawn once is scaled as it is drawn";
        const PixelBuffer copied = Frame();
        EXPECT_EQ(render.Device().ScaledCopyCount(), 1u) << "drawn again at that size: copied";
        int differing = 0;
        int red = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // A tolerance of 3 a channel allows for rounding differences between scaling while
                // drawing and drawing from the copy.
                differing += Near(copied.At(x, y), scaled.At(x, y), 3) ? 0 : 1;
                // Red at alpha 0.8 over black is about 204 and the blue half has no red, so 100
                // separates them. It guards against two empty frames that agree: 12.75 x 13 is
                // about 165 pixels, well over the 120 asked for.
                red += copied.At(x, y).r > 100 ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(red, 120) << "about 12 x 13 pixels of red";
    }

    // A size that changes every frame (a tween) is never copied, and copies no longer drawn are let go.
    for (int frame = 0; frame < 200; ++frame) {
        // Grows by 0.1 a frame, so no size is drawn twice running, and 200 frames are long enough
        // for the last case's copy to be dropped.
        halves.GetTransform().SetLocalScale({1.0f + 0.1f * static_cast<float>(frame), 1.3f, 1});
        engine.Tick(0.0);
    }
    EXPECT_EQ(render.Device().ScaledCopyCount(), 0u);
}

// A picture that rasterises (an SVG) drawn smaller than its own size is made at the size it is drawn,
// upright, mirrored or turned, and never whole; only a size that keeps changing is scaled from the whole
// picture, which is let go again once nothing draws it whole.
TEST_F(RenderSystemTest, APictureThatRasterisesIsMadeAtTheSizeItIsDrawnAndNotWhole) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "bristle-big-halves.svg";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 20 10">
              <rect x="0" y="0" width="10" height="10" fill="#ff0000"/>
              <rect x="10" y="0" width="10" height="10" fill="#0000ff"/></svg>)";
    const std::shared_ptr<const Texture> texture = ImageFile::Load(file);
    // Deleted before anything is drawn: each later rasterising has to work from what the texture
    // kept in memory.
    std::filesystem::remove(file);
    ASSERT_TRUE(texture->Rasterises());
    // 10 x 5 units, 100 x 50 pixels: half the picture's own size.
    auto& halves = AddSprite("halves", {0, 0}, Color::White(), 0, Sprite::Create(texture, 20.0f));
    struct Case {
        const char* name;
        float rotation;
        bool flipX;
        Vector2 red;
        Vector2 blue;
    } cases[] = {{"upright", 0.0f, false, {-4.0f, 2.0f}, {4.0f, -2.0f}},
                 {"mirrored", 0.0f, true, {4.0f, 2.0f}, {-4.0f, -2.0f}},
                 {"turned a half", 180.0f, false, {4.0f, -2.0f}, {-4.0f, 2.0f}}};
    // The picture covers pixels 50..150 by 25..75. World (-4, 2) is pixel (60, 30), near a corner,
    // so a wrong size or mirroring shows; world (0, 3) is row 20, just above the top edge.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        halves.GetTransform().SetRotation(c.rotation);
        halves.flipX = c.flipX;
        const PixelBuffer frame = Frame();
        EXPECT_TRUE(Near(At(frame, c.red), kRed, 8)) << Describe(At(frame, c.red));
        EXPECT_TRUE(Near(At(frame, c.blue), kBlue, 8)) << Describe(At(frame, c.blue));
        EXPECT_EQ(At(frame, {0.0f, 3.0f}), kBlack) << "100 x 50 pixels, no more";
        EXPECT_EQ(render.Device().ScaledCopyCount(), 1u) << "copied from its first frame";
        EXPECT_FALSE(texture->HasPixels()) << "never rasterised whole";
    }

    halves.GetTransform().SetRotation(0.0f);
    halves.flipX = false;
    for (int frame = 0; frame < 5; ++frame) {
        // Runs from 0.5 to 0.7, a new size each frame. The picture is at least 5 units wide, so
        // the probe at x = -1 stays in the red half.
        halves.GetTransform().SetLocalScale({0.5f + 0.05f * static_cast<float>(frame), 1, 1});
        const PixelBuffer tweened = Frame();
        EXPECT_TRUE(Near(At(tweened, {-1.0f, 0.0f}), kRed, 8)) << Describe(At(tweened, {-1.0f, 0.0f}));
    }
    EXPECT_TRUE(texture->HasPixels()) << "a size changing every frame is scaled from the whole picture";
    // One copy is from the full-scale frames above, the other from the first size of this loop;
    // the four sizes after it add none.
    EXPECT_EQ(render.Device().ScaledCopyCount(), 2u) << "its first size only";
    // The scale now rests at 0.7, so the same size is drawn over and over. The sprite is 7 units
    // wide, which keeps the probes at x = -2 and 2 inside their halves.
    for (int frame = 0; frame < 250; ++frame) {
        engine.Tick(0.0);
    }
    EXPECT_FALSE(texture->HasPixels()) << "drawn from a copy again: the whole picture goes";
    const PixelBuffer settled = Frame();
    EXPECT_TRUE(Near(At(settled, {-2.0f, 0.0f}), kRed, 8));
    EXPECT_TRUE(Near(At(settled, {2.0f, 0.0f}), kBlue, 8));
}

// A zero width and a negative height are each paired with a valid other side, so both dimensions
// have to be checked.
TEST(RenderDeviceTest, HeadlessFrameSizeMustBePositive) {
    EXPECT_THROW(RenderDevice::CreateHeadless(0, 10), engine::render::RenderError);
    EXPECT_THROW(RenderDevice::CreateHeadless(10, -1), engine::render::RenderError);
}

} // namespace
