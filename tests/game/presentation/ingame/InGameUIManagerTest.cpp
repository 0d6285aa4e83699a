/*
 * Checks how the in-game HUD rearranges itself as its screens open, close and hand over to each
 * other. The tests press buttons or call the manager, then read which windows are open, what the
 * labels say and which events the fixture wrote to its heard string. All but one build a
 * HudFixture, whose argument sets the number of tries at the start. That number decides whether a
 * restart reloads the level or leads to the no-tries window, from where the path may go on to the
 * shop and back. Fades and delayed screens need harness time to pass before they are read.
 */
#include "HudFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/ApplicationLifecycle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/ingame/DeathScreenUIController.h"
#include "game/presentation/ingame/LevelPassedUIController.h"
#include "game/presentation/ingame/NoTriesLeftUIController.h"
#include "game/presentation/ingame/PauseMenuUIController.h"
#include "game/presentation/ingame/TimeExpiredUIController.h"
#include "game/presentation/ingame/TopUIManager.h"
#include "game/presentation/shop/ShopMenuUIController.h"

#include <gtest/gtest.h>

namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;

// Runs all screens on one HUD, so each case also depends on the one before having put the panels
// and the top bar back.
TEST(InGameUIManagerTest, EachScreenRearrangesThePanelsAndTheTopBar) {
    HudFixture hud;
    InGameUIManager& ui = *hud.ui;
    struct Case {
        const char* name;
        MenuWindow* screen;
        bool topBarWhileOpen;
    };
    // The top bar shows over the pause and no-tries screens and stays away for the other three.
    // The info panels give way to all five.
    const Case cases[] = {
        {"pause", ui.pauseMenuUI.Get(), true},           {"death", ui.deathScreenUI.Get(), false},
        {"time expired", ui.timeExpiredUI.Get(), false}, {"level passed", ui.levelPassedUI.Get(), false},
        {"no tries", ui.noTriesLeftUI.Get(), true},
    };
    // The resting state of the HUD: panels shown, top bar hidden. Without this check the restore
    // checks after Close could pass or fail for the wrong reason.
    ASSERT_TRUE(HudFixture::Open(ui.infoPanelsWindow.Get()));
    ASSERT_FALSE(HudFixture::Open(ui.topUI.Get()));
    for (const Case& c : cases) {
        ASSERT_NE(c.screen, nullptr) << c.name;
        c.screen->Open();
        EXPECT_FALSE(HudFixture::Open(ui.infoPanelsWindow.Get())) << c.name;
        EXPECT_EQ(HudFixture::Open(ui.topUI.Get()), c.topBarWhileOpen) << c.name;
        c.screen->Close();
        EXPECT_TRUE(HudFixture::Open(ui.infoPanelsWindow.Get())) << c.name;
        EXPECT_FALSE(HudFixture::Open(ui.topUI.Get())) << c.name;
    }
}

// Presses each button without opening its screen first, so what is tested is the wiring from
// button to event and not the windows. The restart buttons give "reload;" because the default
// fixture starts with tries left; with none they would open the no-tries window.
TEST(InGameUIManagerTest, ButtonsBecomeTheFlowsEvents) {
    HudFixture hud;
    InGameUIManager& ui = *hud.ui;
    struct Case {
        const char* name;
        engine::ui::Button* button;
        const char* heard;
    };
    const Case cases[] = {
        {"pause to menu", ui.pauseMenuUI->toMainMenuButton.Get(), "menu;"},
        {"pause restart", ui.pauseMenuUI->restartButton.Get(), "reload;"},
        {"death to menu", ui.deathScreenUI->toMainMenuButton.Get(), "menu;"},
        {"death restart", ui.deathScreenUI->restartButton.Get(), "reload;"},
        {"revive", ui.deathScreenUI->reviveButton.Get(), "revive;"},
        {"expired to menu", ui.timeExpiredUI->toMainMenuButton.Get(), "menu;"},
        {"expired restart", ui.timeExpiredUI->restartButton.Get(), "reload;"},
        {"passed to menu", ui.levelPassedUI->toMainMenuButton.Get(), "menu;"},
        {"passed restart", ui.levelPassedUI->restartButton.Get(), "reload;"},
        {"no tries to menu", ui.noTriesLeftUI->toMainMenuButton.Get(), "menu;"},
    };
    for (const Case& c : cases) {
        // Emptied before each press, so the comparison sees the events of this button alone and
        // also catches a button that fires twice.
        hud.heard.clear();
        ASSERT_NE(c.button, nullptr) << c.name;
        c.button->Press();
        EXPECT_EQ(hud.heard, c.heard) << c.name;
    }

    // Continue is heard through the screen's own event, so it is counted here and not read from
    // the heard string.
    int continued = 0;
    ui.levelPassedUI->ContinueClicked.Subscribe([&continued] { ++continued; });
    ui.levelPassedUI->continueButton->Press();
    EXPECT_EQ(continued, 1);

    // Here the windows themselves matter: one button opens the pause menu and its close button
    // shuts it again.
    ui.openPauseMenuButton->Press();
    EXPECT_TRUE(HudFixture::Open(ui.pauseMenuUI.Get()));
    ui.pauseMenuUI->closeButton->Press();
    EXPECT_FALSE(HudFixture::Open(ui.pauseMenuUI.Get()));
}

// Uses a manager on an empty object in place of the fixture, so none of its screen references are
// set. Init must log a warning for each and carry on, and later calls must cope with the same
// gaps.
TEST(InGameUIManagerTest, MissingScreensAreWarnedAboutAndTheRestStillWorks) {
    engine::testing::Harness harness;
    auto& ui = engine::core::GameObject::Create("Bare").AddComponent<InGameUIManager>();
    // Capturing has to start before Init, since the warnings looked for below are logged by that
    // call.
    LogCapture log;
    ui.Init(false);
    for (const char* warning :
         {"Pause menu UI not set.", "Death screen UI not set.", "Time expired UI not set.",
          "Level passed UI not set.", "No tries left UI not set.", "Settings UI not set.", "Shop UI not set.",
          "rateUsMenu not set."}) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, warning)) << warning;
    }
    ui.SetInfoPanelsActive(false);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "In-game TopUI not set."));
    // These two calls need screens that are not there; the test passes through them if they
    // return. Input must read as inactive afterwards.
    ui.ClickRestart(nullptr);
    ui.ShowDeathScreen(true, DeathSource::Dog);
    EXPECT_FALSE(ui.InputActive());
}

// Follows a restart with zero tries: death screen, no-tries window, then back to the death screen
// on closing. The no-tries window has to remember where it came from for the last step to work.
TEST(InGameUIManagerTest, ARestartWithoutATryGoesToTheNoTriesWindowAndBack) {
    HudFixture hud(0);
    InGameUIManager& ui = *hud.ui;
    ui.ShowDeathScreen(true, DeathSource::Dog);
    ui.deathScreenUI->restartButton->Press();
    EXPECT_EQ(hud.heard, "") << "never reloads without a try";
    EXPECT_FALSE(HudFixture::Open(ui.deathScreenUI.Get()));
    EXPECT_TRUE(HudFixture::Open(ui.noTriesLeftUI.Get()));
    // True because the restart handed the death screen over as the window to return to.
    EXPECT_TRUE(ui.noTriesLeftUI->FromMenu());
    EXPECT_TRUE(HudFixture::Open(ui.topUI.Get()));

    // Closing reopens the death screen, so the HUD must end in the death screen's layout, without
    // panels or top bar, and not in the resting one.
    ui.noTriesLeftUI->Close();
    EXPECT_TRUE(HudFixture::Open(ui.deathScreenUI.Get()));
    EXPECT_FALSE(HudFixture::Open(ui.infoPanelsWindow.Get())) << "the death screen keeps the panels away";
    EXPECT_FALSE(HudFixture::Open(ui.topUI.Get()));

    // The revive button has no such check.
    ui.deathScreenUI->reviveButton->Press();
    EXPECT_EQ(hud.heard, "revive;");
}

// The path is pause menu, no-tries window, shop, pause menu. The no-tries window is a mere stop on
// the way: the shop gets the pause menu as its return window, so closing the shop must not bring
// the no-tries window back.
TEST(InGameUIManagerTest, TheShopDetourReturnsToTheScreenTheRestartCameFrom) {
    HudFixture hud(0);
    InGameUIManager& ui = *hud.ui;
    ui.pauseMenuUI->Open();
    ui.pauseMenuUI->restartButton->Press();
    ASSERT_TRUE(HudFixture::Open(ui.noTriesLeftUI.Get()));

    // While the no-tries window is open the top bar's shop button takes the detour too.
    ui.topUI->openShopButton->Press();
    EXPECT_FALSE(HudFixture::Open(ui.noTriesLeftUI.Get()));
    EXPECT_FALSE(HudFixture::Open(ui.pauseMenuUI.Get()));
    ASSERT_TRUE(HudFixture::Open(ui.shopUI.Get()));
    EXPECT_EQ(ui.shopUI->menuToReturn.Get(), ui.pauseMenuUI.Get());
    EXPECT_TRUE(HudFixture::Open(ui.topUI.Get()));
    EXPECT_FALSE(HudFixture::Open(ui.topUI->shop.Get())) << "the shop button steps aside";
    EXPECT_FALSE(HudFixture::Open(ui.infoPanelsWindow.Get()));

    ui.shopUI->Close();
    EXPECT_TRUE(HudFixture::Open(ui.pauseMenuUI.Get()));
    EXPECT_TRUE(HudFixture::Open(ui.topUI->shop.Get()));
    EXPECT_FALSE(HudFixture::Open(ui.noTriesLeftUI.Get()));
    // Back to its plain job.
    ui.pauseMenuUI->closeButton->Press();
    ui.topUI->openShopButton->Press();
    EXPECT_TRUE(HudFixture::Open(ui.shopUI.Get()));
    EXPECT_FALSE(ui.shopUI->FromMenu());
}

// Runs the same detour twice, without and with tries gained in the shop. With no screen behind it,
// the no-tries window itself becomes the shop's return window, and the number of tries at closing
// time decides whether it comes back.
TEST(InGameUIManagerTest, AfterTheLevelStartsWithoutATryTheShopLeadsBackToTheLevelOnceATryCame) {
    for (const bool tookTries : {false, true}) {
        HudFixture hud(0);
        InGameUIManager& ui = *hud.ui;
        ui.noTriesLeftUI->Open(); // as the level flow opens it: from no screen
        ui.noTriesLeftUI->restoreTryButton->Press();
        ASSERT_TRUE(HudFixture::Open(ui.shopUI.Get()));
        EXPECT_EQ(ui.shopUI->menuToReturn.Get(), static_cast<MenuWindow*>(ui.noTriesLeftUI.Get()));
        // With 2 tries the shop closes to the level: panels shown, no top bar. Still at 0, the
        // no-tries window and its top bar return.
        if (tookTries) {
            hud.tries->SetTriesCount(2);
        }
        ui.shopUI->Close();
        EXPECT_EQ(HudFixture::Open(ui.noTriesLeftUI.Get()), !tookTries) << tookTries;
        EXPECT_EQ(HudFixture::Open(ui.infoPanelsWindow.Get()), tookTries) << tookTries;
        EXPECT_EQ(HudFixture::Open(ui.topUI.Get()), !tookTries) << tookTries;
    }
}

// Separates two states of a window: opened and shown. Behind the shop the pause menu stays opened
// but is not shown, so it can fade back in without being opened again.
TEST(InGameUIManagerTest, TheShopFromThePauseMenuFadesTheMenuWithoutClosingIt) {
    HudFixture hud;
    InGameUIManager& ui = *hud.ui;
    ui.pauseMenuUI->Open();
    ui.topUI->openShopButton->Press();
    // The alpha changes over time, so it is read after settling; the same holds after the shop
    // closes.
    hud.Settle();
    EXPECT_TRUE(ui.pauseMenuUI->IsOpened());
    EXPECT_FALSE(ui.pauseMenuUI->Shown());
    EXPECT_FLOAT_EQ(ui.pauseMenuUI->Group().Alpha(), 0.0f);
    ui.shopUI->Close();
    hud.Settle();
    EXPECT_TRUE(ui.pauseMenuUI->Shown());
    EXPECT_FLOAT_EQ(ui.pauseMenuUI->Group().Alpha(), 1.0f);
}

// SetMaxHP stores the new maximum without redrawing; SetHP draws both numbers. After 5 and 2 the
// label reads 2 / 5, setting the maximum to 6 leaves it so, and the next SetHP(1) gives 1 / 6.
// Code that changes the maximum must therefore call SetHP afterwards to show it.
TEST(InGameUIManagerTest, HitPointsShowTheMaximumOfTheLastSetHP) {
    HudFixture hud;
    InGameUIManager& ui = *hud.ui;
    ui.SetMaxHP(5);
    ui.SetHP(2);
    EXPECT_EQ(ui.hpAmountText->text, "<size=20>x</size> 2 <size=20>/</size> 5");
    ui.SetMaxHP(6);
    EXPECT_EQ(ui.hpAmountText->text, "<size=20>x</size> 2 <size=20>/</size> 5");
    ui.SetHP(1);
    EXPECT_EQ(ui.hpAmountText->text, "<size=20>x</size> 1 <size=20>/</size> 6");
}

TEST(InGameUIManagerTest, KeyPanelInputAndBombCooldownFollowTheirSwitches) {
    HudFixture hud;
    InGameUIManager& ui = *hud.ui;
    EXPECT_FALSE(ui.keyPanel->ActiveSelf());
    ui.ShowKeyPanel(true);
    EXPECT_TRUE(ui.keyPanel->ActiveSelf());
    ui.SetInputActive(false);
    EXPECT_FALSE(ui.input->ActiveSelf());
    ui.SetInputActive(true);
    EXPECT_TRUE(ui.input->ActiveSelf());
    // A cooldown fades the bomb picture out to alpha 0 and its end brings it back to 1, both over
    // time.
    ui.SetBombButtonCooldown(true);
    hud.Settle();
    EXPECT_FLOAT_EQ(ui.placeBombImage->color.a, 0.0f);
    ui.SetBombButtonCooldown(false);
    hud.Settle();
    EXPECT_FLOAT_EQ(ui.placeBombImage->color.a, 1.0f);
}

// Returning to the foreground acts like a press of the pause button and raises the same event, but
// not while one of the no-pause windows is up. The pause menu counts as one of them, which is why
// it is closed before the second half.
TEST(InGameUIManagerTest, ComingBackFromTheBackgroundPausesUnlessAScreenIsUp) {
    HudFixture hud;
    InGameUIManager& ui = *hud.ui;
    int pauses = 0;
    ui.PauseButtonClicked.Subscribe([&pauses] { ++pauses; });
    auto& lifecycle = engine::platform::ApplicationLifecycle::Current();
    // The lifecycle object is reached through a static call, so it is reset here and at the end to
    // keep state from passing between tests.
    lifecycle.Reset();
    lifecycle.NotifyBackground();
    lifecycle.NotifyForeground();
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(ui.NoPauseScreenOpened());

    ui.pauseMenuUI->Close();
    ui.deathScreenUI->Open();
    lifecycle.NotifyBackground();
    lifecycle.NotifyForeground();
    EXPECT_EQ(pauses, 1) << "the death screen is one of the no-pause windows";
    EXPECT_FALSE(HudFixture::Open(ui.pauseMenuUI.Get()));
    lifecycle.Reset();
}

// Input and panels go at once, while the screen itself waits for the star animation of 3 stars.
TEST(InGameUIManagerTest, TheComingSoonScreenWaitsForTheStarsOfTheLastLevel) {
    HudFixture hud;
    InGameUIManager& ui = *hud.ui;
    // The task is not awaited; it moves on as the harness runs frames.
    ui.ShowComingSoonScreen(true, 3).Forget();
    EXPECT_FALSE(ui.InputActive());
    EXPECT_FALSE(HudFixture::Open(ui.infoPanelsWindow.Get()));
    // The two runs bracket the opening: still closed after 3.2 seconds, open after 3.3. A change
    // to the star timing would move this window.
    hud.harness.RunFor(3.2);
    EXPECT_FALSE(HudFixture::Open(ui.comingSoonScreen.Get()));
    hud.harness.RunFor(0.1);
    EXPECT_TRUE(HudFixture::Open(ui.comingSoonScreen.Get()));
}

} // namespace
