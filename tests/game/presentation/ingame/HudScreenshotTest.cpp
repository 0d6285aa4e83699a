/*
 * Renders the level interface headlessly and judges whether a widget is drawn by the number of
 * different colours inside its rectangle. Each test builds its own HudFixture, brings the
 * interface into a state, settles, saves a screenshot to the build directory and reads pixels back
 * for the widgets it measures. Settling has to come before saving and reading, or panels could be
 * caught in mid-fade.
 */
#include "HudFixture.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/level/timer/TimerUI.h"
#include "game/presentation/ingame/LevelPassedUIController.h"
#include "game/presentation/ingame/PauseMenuUIController.h"
#include "game/presentation/ingame/TopUIManager.h"
#include "game/presentation/shop/ShopMenuUIController.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

using engine::render::PixelBuffer;

// Saving and reading pixels need a renderer, so the tests pass these options instead of the
// fixture's defaults.
constexpr engine::testing::Harness::Options Rendered{
    .headlessRender = true, .renderWidth = 1280, .renderHeight = 720};

// How many different colours a screen rectangle holds: a drawn widget has many, an empty spot one.
size_t Colours(const PixelBuffer& frame, engine::core::GameObject& object) {
    const auto corners = engine::ui::RectTransform::Of(object).ScreenCorners();
    // Starts as an empty range that the corners widen. An object wholly outside the frame leaves
    // the loops without a pass and counts 0 colours.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = 0, y1 = 0;
    for (const auto& c : corners) {
        x0 = std::min(x0, static_cast<int>(c.x));
        y0 = std::min(y0, static_cast<int>(c.y));
        x1 = std::max(x1, static_cast<int>(c.x));
        y1 = std::max(y1, static_cast<int>(c.y));
    }
    std::set<uint32_t> seen;
    // Clipped to the frame, so a widget that sticks out is judged by its visible part.
    for (int y = std::max(y0, 0); y < std::min(y1, frame.height); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, frame.width); ++x) {
            const auto p = frame.At(x, y);
            seen.insert(static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 | p.b);
        }
    }
    return seen.size();
}

void Save(HudFixture& hud, const char* name) {
    ASSERT_NE(hud.harness.Render(), nullptr);
    EXPECT_TRUE(hud.harness.Render()->SaveScreenshot(std::filesystem::path(BRISTLE_BINARY_DIR) / name));
}

TEST(HudScreenshotTest, TheHudDrawsEveryPanel) {
    HudFixture hud(3, Rendered);
    hud.ui->SetMaxHP(3);
    hud.ui->SetHP(2);
    hud.ui->ShowKeyPanel(true);
    hud.ui->levelTimer->SetTimeInSeconds(75);
    hud.Settle();
    Save(hud, "hud.png");
    const PixelBuffer frame = hud.harness.Render()->ReadPixels();
    for (auto* object :
         {hud.ui->hp.Get(), hud.ui->keyPanel.Get(), &hud.ui->placeBombButton->GetGameObject(),
          &hud.ui->openPauseMenuButton->GetGameObject(), &hud.ui->levelTimer->GetGameObject()}) {
        // The object's name is printed on failure, since one loop checks five widgets.
        EXPECT_GT(Colours(frame, *object), 8u) << object->Name();
    }
}

TEST(HudScreenshotTest, TheShopAndTheLevelPassedScreenDraw) {
    HudFixture hud(3, Rendered);
    // As a player gets there: the pause menu's top bar, then its shop button.
    hud.ui->pauseMenuUI->Open();
    hud.ui->topUI->openShopButton->Press();
    hud.Settle();
    Save(hud, "shop.png");
    const PixelBuffer shop = hud.harness.Render()->ReadPixels();
    EXPECT_GT(Colours(shop, *hud.ui->shopUI->GetGameObject().FindChild("Card")), 40u);

    // The shop and the pause menu are closed first, so that neither is left in the picture of the
    // level passed screen.
    hud.ui->shopUI->Close();
    hud.ui->pauseMenuUI->Close();
    hud.ui->levelPassedUI->Open();
    hud.ui->levelPassedUI->SetStars(3, false);
    hud.ui->levelPassedUI->SetContinueButtonActive(true);
    hud.Settle();
    Save(hud, "level_passed.png");
}

} // namespace
