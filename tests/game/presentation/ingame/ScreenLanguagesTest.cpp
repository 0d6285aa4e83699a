// The level screens drawn in the languages whose texts run longest or look most different, saved as
// screenshots (build/release/screens/*.png) for people to look at, and checked as drawn: every text on
// screen lies inside its box at the pixels of a real frame.

#include "HudFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITreeWalker.h"
#include "game/level/timer/TimerUI.h"
#include "game/presentation/ingame/DeathScreenUIController.h"
#include "game/presentation/ingame/LevelPassedUIController.h"
#include "game/presentation/ingame/NoTriesLeftUIController.h"
#include "game/presentation/ingame/PauseMenuUIController.h"
#include "game/presentation/ingame/TimeExpiredUIController.h"
#include "game/presentation/ingame/TopUIManager.h"
#include "game/presentation/shop/ShopMenuUIController.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Turns on real frames without a window. The pixel size matters, since the fit of each text is
// measured at the scale it is drawn with.
constexpr engine::testing::Harness::Options Rendered{
    .headlessRender = true, .renderWidth = 1280, .renderHeight = 720};

// One picture to take. The name goes into the file name and into the failure trace, so it must be
// unique and valid in a path.
struct Screen {
    const char* name;
    std::function<void(HudFixture&)> open;
};

// Each entry starts from a fresh HUD, so it needs to do no more than open its own screen. The
// first opens nothing and shows the plain HUD; no_tries gets the pause menu as its return window.
const Screen kScreens[] = {
    {"hud", [](HudFixture&) {}},
    {"pause", [](HudFixture& hud) { hud.ui->pauseMenuUI->Open(); }},
    {"no_tries", [](HudFixture& hud) { hud.ui->noTriesLeftUI->Open(hud.ui->pauseMenuUI.Get()); }},
    {"shop",
     [](HudFixture& hud) {
         // The pause menu comes first because it brings up the top bar, which holds the shop
         // button.
         hud.ui->pauseMenuUI->Open();
         hud.ui->topUI->openShopButton->Press();
     }},
    {"level_passed",
     [](HudFixture& hud) {
         hud.ui->levelPassedUI->Open();
         hud.ui->levelPassedUI->SetStars(2, false);
         hud.ui->levelPassedUI->SetContinueButtonActive(true);
     }},
    {"death", [](HudFixture& hud) { hud.ui->deathScreenUI->Open(); }},
    {"time_expired", [](HudFixture& hud) { hud.ui->timeExpiredUI->Open(); }},
};

class ScreenLanguagesTest : public ::testing::TestWithParam<LanguageId> {};

// Runs once per language and goes through all the screens in it, leaving one screenshot for each
// pair, such as death_ plus the language name.
TEST_P(ScreenLanguagesTest, TheLevelScreensDrawEveryTextInsideItsBox) {
    const std::filesystem::path folder = std::filesystem::path(BRISTLE_BINARY_DIR) / "screens";
    std::filesystem::create_directories(folder);
    const LanguageId language = GetParam();
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        // Built anew for each screen, as the open functions never close what they opened.
        HudFixture hud(3, Rendered);
        Localization::Instance().SetLanguage(language);
        // Gives the counters fixed values, so the pictures of different languages can be compared.
        // 15 tries put two digits in the tries label.
        hud.tries->SetTriesCount(15);
        hud.ui->SetMaxHP(3);
        hud.ui->SetHP(2);
        hud.ui->levelTimer->SetTimeInSeconds(38);
        screen.open(hud);
        hud.harness.RunFor(0.5); // past the fades
        // Stops here if there is no renderer, as the next line dereferences it.
        ASSERT_NE(hud.harness.Render(), nullptr);
        EXPECT_TRUE(hud.harness.Render()->SaveScreenshot(
            folder / (std::string(screen.name) + "_" + LanguageName(language) + ".png")));
        // Walks all canvases, not just the screen opened, so the HUD and top bar texts are checked
        // too.
        for (engine::ui::Canvas* canvas : engine::ui::UISystem::CanvasesInDrawOrder()) {
            engine::ui::UITreeWalker::Walk(
                *canvas, [](engine::core::GameObject& object, const engine::ui::UITreeWalker::Node& node) {
                    auto* text = object.GetComponent<engine::ui::Text>();
                    // Leaves out what a player would not read: disabled or empty texts and those
                    // drawn below half alpha, such as a menu faded out behind another.
                    if (text == nullptr || !text->Enabled() || node.draw.alpha < 0.5f || text->text.empty()) {
                        return;
                    }
                    // Measured with the node's own draw state, so the box and the text are
                    // compared at the size they have in the frame. A text that overflows is
                    // reported with both sizes, and the walk goes on to the next.
                    const engine::ui::Text::Fit fit = text->FitAt(node.draw);
                    EXPECT_TRUE(fit.fits) << object.Name() << " \"" << text->text << "\" " << fit.size.x
                                          << "x" << fit.size.y << " in " << fit.box.x << "x" << fit.box.y;
                });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenLanguagesTest,
                         ::testing::Values(LanguageId::English, LanguageId::French, LanguageId::Russian,
                                           LanguageId::Chinese, LanguageId::German, LanguageId::Ukrainian),
                         [](const ::testing::TestParamInfo<LanguageId>& param) {
                             // The name becomes part of the test name, where gtest accepts
                             // letters, digits and underscores and wants no duplicates.
                             return LanguageName(param.param);
                         });

} // namespace
