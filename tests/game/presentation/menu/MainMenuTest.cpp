/*
 * Drives the whole game into its menu, rendered at 1280 by 720 without a display, and saves a
 * picture of its screens in four languages. Both tests start with an empty store in memory, enter
 * the menu through MenuRun, tap through the tutorial, and then mostly open and close windows by
 * direct calls. Settle lets the game run between a change and its picture, so that the screen can
 * catch up. The pictures are not compared with anything; the checks cover the start of the menu, a
 * few open windows and the saving itself.
 */
#include "MenuFixture.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/core/SceneManager.h"
#include "game/presentation/common/TutorialWindow.h"
#include "game/presentation/menu/PlayLevelUIController.h"
#include "game/presentation/menu/WorldPlateController.h"
#include "game/presentation/menu/WorldUIManager.h"
#include "game/presentation/settings/DevelopersUIController.h"
#include "game/presentation/settings/PrivacyPolicyUI.h"
#include "game/presentation/settings/ProfileUI.h"
#include "game/presentation/settings/RateUsMenu.h"
#include "game/presentation/settings/RedirectionWarningUI.h"
#include "game/presentation/settings/SettingsUIManager.h"
#include "game/progress/SaveManager.h"

#include <gtest/gtest.h>

namespace {

using engine::input::KeyCode;

// A window that does not exist counts as closed, so callers can pass a reference without checking
// it first.
bool Open(const MenuWindow* window) {
    return window != nullptr && window->IsOpened();
}

TEST(MainMenuTest, ScreenshotsOfEveryMenuScreen) {
    engine::platform::MemoryKeyValueStore device;
    MenuRun run(device, MenuRun::Rendered);
    ASSERT_TRUE(run.ToMenu());
    for (LanguageId language :
         {LanguageId::English, LanguageId::French, LanguageId::Russian, LanguageId::Chinese}) {
        // SetLanguage raises the change event, which a plain assignment does not, so texts already
        // on screen can follow.
        Localization::Instance().SetLanguage(language);
        const std::string suffix = "_" + LanguageName(language) + ".png";
        run.Settle(0.6);
        run.Screenshot("menu_tutorial0" + suffix);
    }
    Localization::Instance().SetLanguage(LanguageId::English);
    MainMenuUIManager& menu = run.Menu();
    // Taps the middle of the 1280 by 720 screen, with a pause before each tap for the next step to
    // appear. The level window must be open afterwards, which is what the loop below starts from.
    for (int i = 0; i < 5; ++i) {
        run.Settle(0.7);
        run.TapAt({640.0f, 360.0f});
    }
    run.Settle(1.0);
    EXPECT_TRUE(Open(menu.playLevelUI.Get()));
    // Each pass expects the level window open over the map of the first world and has to leave it
    // that way for the next language.
    for (LanguageId language :
         {LanguageId::English, LanguageId::French, LanguageId::Russian, LanguageId::Chinese}) {
        Localization::Instance().SetLanguage(language);
        const std::string suffix = "_" + LanguageName(language) + ".png";
        run.Settle(0.4);
        run.Screenshot("menu_levelwindow" + suffix);
        // Closing goes from the top down: the level window uncovers the map, and closing the map
        // uncovers the plate.
        menu.playLevelUI->CloseInstantly();
        run.Settle(0.4);
        run.Screenshot("menu_worldmap" + suffix);
        menu.worldMenus[0]->CloseInstantly();
        run.Settle(0.4);
        run.Screenshot("menu_plate" + suffix);
        menu.settingsUI->OpenInstantly();
        run.Settle(0.4);
        run.Screenshot("menu_settings" + suffix);
        SettingsUIManager& settings = *menu.settingsUI;
        // Each window inside the settings is closed before the next one opens, so that none covers
        // another in its picture.
        settings.profileUI->OpenInstantly();
        run.Settle(0.6);
        run.Screenshot("menu_profile" + suffix);
        settings.profileUI->CloseInstantly();
        run.Settle(0.4);
        settings.languageMenu->OpenInstantly();
        run.Settle(0.6);
        run.Screenshot("menu_language" + suffix);
        settings.languageMenu->CloseInstantly();
        run.Settle(0.4);
        settings.developersUI->OpenInstantly();
        run.Settle(0.6);
        run.Screenshot("menu_developers" + suffix);
        // The press brings up the redirection warning on top of the developers window, so both
        // have to be closed afterwards.
        settings.developersUI->visitWebsiteButton->Press();
        run.Settle(0.8);
        run.Screenshot("menu_redirection" + suffix);
        settings.developersUI->redirectionWarning->CloseInstantly();
        settings.developersUI->CloseInstantly();
        run.Settle(0.6);
        settings.privacyPolicyUI->OpenInstantly();
        run.Settle(0.6);
        run.Screenshot("menu_privacy" + suffix);
        settings.privacyPolicyUI->CloseInstantly();
        run.Settle(0.4);
        // Pretends to be an Android device with this package, so that rating leads to the market
        // warning. The pretence ends as soon as the picture is taken, or the remaining screens and
        // languages would run under it too.
        engine::platform::ExternalPages::Current().Pretend(engine::platform::PlatformKind::Android,
                                                           "com.android.vending");
        settings.Rate(false);
        run.Settle(0.6);
        run.Screenshot("menu_storewarning" + suffix);
        settings.marketRedirectionWarning->CloseInstantly();
        engine::platform::ExternalPages::Current().Pretend(engine::platform::PlatformKind::Desktop, "");
        settings.CloseInstantly();
        run.Settle(0.4);
        menu.rateUsMenu->OpenInstantly();
        run.Settle(0.6);
        run.Screenshot("menu_rateus" + suffix);
        menu.rateUsMenu->OnRateClicked();
        run.Settle(0.6);
        run.Screenshot("menu_ratethanks" + suffix);
        menu.rateUsMenu->CloseInstantly();
        // The window was left in its state after rating, so it is initialised again for the next
        // language.
        menu.rateUsMenu->Init(false);
        run.Settle(0.4);
        // Restores the state the next pass begins with: the map open and the window of its first
        // level on top.
        menu.worldMenus[0]->OpenInstantly();
        menu.worldMenus[0]->ClickLevel(0);
        run.Settle(0.5);
    }
}

TEST(MainMenuTest, ScreenshotsOfTheVillageWorldsPlateAndLevelMap) {
    engine::platform::MemoryKeyValueStore device;
    MenuRun run(device, MenuRun::Rendered);
    ASSERT_TRUE(run.ToMenu());
    MainMenuUIManager& menu = run.Menu();
    // The second world is used by index further down, so a menu with fewer worlds ends the test
    // here.
    ASSERT_GE(menu.worldMenus.size(), 2u);
    for (int i = 0; i < 5; ++i) {
        run.Settle(0.7);
        run.TapAt({640.0f, 360.0f});
    }
    run.Settle(1.0);
    // With the level window and the map closed the plates are uncovered, and the right arrow can
    // move on to the second world.
    menu.playLevelUI->CloseInstantly();
    menu.worldMenus[0]->CloseInstantly();
    run.Settle(0.4);
    run.Key(KeyCode::RightArrow);
    run.Settle(1.0);
    for (LanguageId language :
         {LanguageId::English, LanguageId::French, LanguageId::Russian, LanguageId::Chinese}) {
        Localization::Instance().SetLanguage(language);
        const std::string suffix = "_" + LanguageName(language) + ".png";
        run.Settle(0.4);
        run.Screenshot("menu_village_plate" + suffix);
        menu.worldMenus[1]->OpenInstantly();
        run.Settle(0.4);
        EXPECT_TRUE(Open(menu.worldMenus[1].Get()));
        run.Screenshot("menu_village_map" + suffix);
        // Closed again so that the next language finds the plate uncovered.
        menu.worldMenus[1]->CloseInstantly();
    }
    Localization::Instance().SetLanguage(LanguageId::English);
}

} // namespace
