/*
 * Runs the UI gallery scene in a headless harness that renders 1280 by 720 pixels, and checks both
 * the picture and the objects behind it. The fixture loads the scene before each test. The drawing
 * tests find widgets by path, turn their rectangles into pixel boxes and count the pixels that
 * match or differ from a colour. The others follow windows and toasts on a paused clock, and check
 * that the toasts disappear when another scene is loaded.
 */
#include "game/presentation/gallery/UIGallery.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/common/ToastManager.h"
#include "game/presentation/localisation/Localization.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::core::GameObject;
using engine::render::PixelBuffer;
using engine::testing::Harness;
using Pixel = PixelBuffer::Pixel;

// A screen rectangle in whole pixels, top-left origin.
struct Box {
    int x0 = 0;
    int y0 = 0;
    // The counting loops stop before x1 and y1, so these edges are exclusive and Width needs no
    // extra 1.
    int x1 = 0;
    int y1 = 0;
    int Width() const { return x1 - x0; }
};

// Sum of the three channel differences, with alpha left out. It is 0 for equal colours and 765
// between black and white; the thresholds of 30 and 90 below are on this scale.
int Difference(Pixel a, Pixel b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class UIGalleryTest : public ::testing::Test {
protected:
    UIGalleryTest() {
        harness.Scenes().Registry().Register(std::string(UIGallery::SceneName), UIGallery::Build);
        // Somewhere to go for the test that leaves the gallery.
        harness.Scenes().Registry().Register("Empty", [](engine::core::Scene&) {});
        harness.Scenes().LoadScene(std::string(UIGallery::SceneName));
        harness.RunFrames(1);
    }
    // A destructor's body runs before the members are destroyed, so the localisation is dropped
    // while the harness still exists.
    ~UIGalleryTest() override { Localization::DestroyInstance(); }

    // The object at a path of names from the gallery's root ("Languages/Chinese/Text").
    GameObject& Find(const std::string& path) {
        GameObject* object = harness.GetEngine().ActiveScene().FindRoot("UIGallery");
        size_t start = 0;
        // Takes one name per pass and stops early at a name that is not found. For "A/B", of size
        // 3, start is 0 for A and 2 for B, then 4 ends the loop.
        while (object != nullptr && start <= path.size()) {
            // Without a further slash find returns npos, the largest size_t, and min turns that
            // into the end of the path.
            const size_t end = std::min(path.find('/', start), path.size());
            object = object->FindChild(path.substr(start, end - start));
            start = end + 1;
        }
        if (object == nullptr) {
            throw std::runtime_error("no object at " + path);
        }
        return *object;
    }

    static Box ScreenBox(GameObject& object) {
        const auto corners = engine::ui::RectTransform::Of(object).ScreenCorners();
        // Starts inside out, so the first corner sets all four edges. Corners are cut to whole
        // pixels, and nothing is clipped to the frame here or in the counters below.
        Box box{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
        for (const auto& corner : corners) {
            box.x0 = std::min(box.x0, static_cast<int>(corner.x));
            box.y0 = std::min(box.y0, static_cast<int>(corner.y));
            box.x1 = std::max(box.x1, static_cast<int>(corner.x));
            box.y1 = std::max(box.y1, static_cast<int>(corner.y));
        }
        return box;
    }

    // Pixels of `box` that stand out from `background`.
    static int Marked(const PixelBuffer& frame, Box box, Pixel background) {
        int count = 0;
        for (int y = box.y0; y < box.y1; ++y) {
            for (int x = box.x0; x < box.x1; ++x) {
                count += Difference(frame.At(x, y), background) > 90 ? 1 : 0;
            }
        }
        return count;
    }

    // Pixels of `box` close to `colour`.
    static int Matching(const PixelBuffer& frame, Box box, Pixel colour) {
        int count = 0;
        for (int y = box.y0; y < box.y1; ++y) {
            for (int x = box.x0; x < box.x1; ++x) {
                count += Difference(frame.At(x, y), colour) < 30 ? 1 : 0;
            }
        }
        return count;
    }

    static Pixel Centre(const PixelBuffer& frame, Box box) {
        return frame.At((box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2);
    }

    Harness harness{Harness::Options{.headlessRender = true, .renderWidth = 1280, .renderHeight = 720}};
};

TEST_F(UIGalleryTest, OneScreenshotShowsEveryWidgetAndEveryLanguage) {
    harness.RunFor(1.0);
    ASSERT_NE(harness.Render(), nullptr);
    const std::filesystem::path file = std::filesystem::path(BRISTLE_BINARY_DIR) / "ui_gallery.png";
    ASSERT_TRUE(harness.Render()->SaveScreenshot(file));
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    const PixelBuffer frame = harness.Render()->ReadPixels();
    ASSERT_EQ(frame.width, 1280);
    ASSERT_EQ(frame.height, 720);

    std::set<uint32_t> colours;
    // Every second pixel in both directions is enough to tell a drawn interface from a flat one,
    // at a quarter of the work.
    for (int y = 0; y < frame.height; y += 2) {
        for (int x = 0; x < frame.width; x += 2) {
            const Pixel p = frame.At(x, y);
            // Packs the channels into one number so that a set can hold it: 250, 141, 85 becomes
            // 0xFA8D55.
            colours.insert(static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 | p.b);
        }
    }
    EXPECT_GT(colours.size(), 300u) << "a drawn interface, not a blank or flat frame";

    // Every column of the table has its row, and each row's line has glyphs on it.
    const auto& columns = Localization::Instance().LangSets();
    ASSERT_TRUE(columns.has_value());
    EXPECT_EQ(columns->size(), 8u);
    for (const LangSet& column : *columns) {
        const std::string language = LanguageName(column.Language());
        GameObject& row = Find("Languages/" + language);
        const Box line = ScreenBox(Find("Languages/" + language + "/Text"));
        // The reference colour comes from just inside the row's top right corner, three pixels
        // from each edge, so each line is compared with its own row's background.
        const Pixel background = frame.At(ScreenBox(row).x1 - 3, ScreenBox(row).y0 + 3);
        EXPECT_GT(Marked(frame, line, background), 200) << language;
        const auto* text = Find("Languages/" + language + "/Text").GetComponent<engine::ui::Text>();
        // With position 0 rfind can match only at the very start, so this asks that the text does
        // not begin with the missing-key message.
        EXPECT_EQ(text->text.rfind("NO KEY FOUND", 0), std::string::npos) << language;
    }
    EXPECT_GT(
        Marked(frame, ScreenBox(Find("Languages/RichText")), Centre(frame, ScreenBox(Find("Languages")))),
        200);
}

TEST_F(UIGalleryTest, TheProgressPathAndTheFillsStopHalfway) {
    harness.RunFor(1.0);
    const PixelBuffer frame = harness.Render()->ReadPixels();
    const Box path = ScreenBox(Find("Controls/PathProgress"));
    const Pixel accent{250, 141, 85, 255};
    // The boxes cover the outer two fifths on each side and leave out the middle fifth, so the
    // exact end of the half-drawn path does not matter. For a width of 500 they are 0 to 200 and
    // 300 to 500.
    const Box left{path.x0, path.y0, path.x0 + path.Width() * 2 / 5, path.y1};
    const Box right{path.x0 + path.Width() * 3 / 5, path.y0, path.x1, path.y1};
    EXPECT_GT(Matching(frame, left, accent), 300);
    EXPECT_EQ(Matching(frame, right, accent), 0) << "the drawn path ends near its middle";
    EXPECT_GT(Matching(frame, right, {69, 80, 102, 255}), 300) << "the dimmed track goes on";

    const Box bar = ScreenBox(Find("Controls/Bar"));
    const Pixel pink{245, 158, 181, 255};
    // A quarter of the way along lies in the filled half, three quarters in the empty one.
    EXPECT_LT(Difference(frame.At(bar.x0 + bar.Width() / 4, (bar.y0 + bar.y1) / 2), pink), 30);
    EXPECT_GT(Difference(frame.At(bar.x0 + bar.Width() * 3 / 4, (bar.y0 + bar.y1) / 2), pink), 90);
}

// The gallery moves in real time, as the real screens do in a paused game.
TEST_F(UIGalleryTest, WindowsAndToastsKeepPlayingWhileTheGameIsPaused) {
    engine::core::Time::SetTimeScale(0.0f);
    auto& first = *Find("Windows/Window1").GetComponent<MenuWindow>();
    auto* toasts = harness.GetEngine().PersistentScene().FindRoot("GalleryToasts");
    ASSERT_NE(toasts, nullptr);
    auto& manager = *toasts->GetComponentInChildren<ToastManager>();

    harness.RunFor(1.0);
    EXPECT_TRUE(first.IsOpened());
    EXPECT_TRUE(manager.Playing());
    EXPECT_EQ(manager.mask->anchoredPosition.y, manager.yPositions.y) << "slid in";
    EXPECT_EQ(manager.text->text, Localization::Instance().Get("str_toast_added_tries"));

    harness.RunFor(1.0); // 2 s: the first window has closed
    EXPECT_FALSE(first.IsOpened());
    EXPECT_FLOAT_EQ(first.Group().Alpha(), 0.0f);
    harness.RunFor(1.5); // 3.5 s: it is back
    EXPECT_TRUE(first.IsOpened());
    EXPECT_FLOAT_EQ(first.Group().Alpha(), 1.0f);
    harness.RunFor(1.5); // 5 s: the next one's turn
    EXPECT_FALSE(Find("Windows/Window2").GetComponent<MenuWindow>()->IsOpened());

    // The first toast has gone and the second, an error one, follows after a pause.
    EXPECT_TRUE(harness.RunUntil(
        [&] {
            // Playing would be true for any toast, so the text is compared too to be sure it is
            // the second one.
            return manager.Playing() &&
                   manager.text->text == Localization::Instance().Get("str_toast_check_connection");
        },
        3.0));
    // The fixture's destructor resets only the localisation, so the test takes back its own pause.
    engine::core::Time::SetTimeScale(1.0f);
}

TEST_F(UIGalleryTest, LeavingTheGalleryTakesItsToastsAlong) {
    // Confirms that the toasts are there to begin with; otherwise their absence at the end would
    // prove nothing.
    ASSERT_NE(harness.GetEngine().PersistentScene().FindRoot("GalleryToasts"), nullptr);
    harness.Scenes().LoadScene("Empty");
    harness.RunFrames(2);
    EXPECT_EQ(harness.GetEngine().PersistentScene().FindRoot("GalleryToasts"), nullptr);
}

} // namespace
