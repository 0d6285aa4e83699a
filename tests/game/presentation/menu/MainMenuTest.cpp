#include "MenuFixture.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/core/SceneManager.h"
#include "game/level/tutorial/TutorialWindow.h"
#include "game/presentation/menu/PlayLevelUIController.h"
#include "game/presentation/menu/WorldPlateController.h"
#include "game/presentation/menu/WorldUIManager.h"
#include "game/presentation/settings/ProfileUI.h"
#include "game/presentation/settings/SettingsUIManager.h"
#include "game/progress/SaveManager.h"

#include <gtest/gtest.h>

namespace {

using engine::input::KeyCode;

bool Open(const MenuWindow* window) {
    return window != nullptr && window->IsOpened();
}

TEST(MainMenuTest, ScreenshotsOfEveryMenuScreen) {
    engine::platform::MemoryKeyValueStore device;
    MenuRun run(device, MenuRun::Rendered);
    ASSERT_TRUE(run.ToMenu());
    for (LanguageId language :
         {LanguageId::English, LanguageId::French, LanguageId::Russian, LanguageId::Chinese}) {
        Localization::Instance().SetLanguage(language);
        const std::string suffix = "_" + LanguageName(language) + ".png";
        run.Settle(0.6);
        run.Screenshot("menu_tutorial0" + suffix);
    }
    Localization::Instance().SetLanguage(LanguageId::English);
    MainMenuUIManager& menu = run.Menu();
    for (int i = 0; i < 5; ++i) {
        run.Settle(0.7);
        run.TapAt({640.0f, 360.0f});
    }
    run.Settle(1.0);
    EXPECT_TRUE(Open(menu.playLevelUI.Get()));
    for (LanguageId language :
         {LanguageId::English, LanguageId::French, LanguageId::Russian, LanguageId::Chinese}) {
        Localization::Instance().SetLanguage(language);
        const std::string suffix = "_" + LanguageName(language) + ".png";
        run.Settle(0.4);
        run.Screenshot("menu_levelwindow" + suffix);
        menu.playLevelUI->CloseInstantly();
        run.Settle(0.4);
        run.Screenshot("menu_worldmap" + suffix);
        menu.worldMenus[0]->CloseInstantly();
        run.Settle(0.4);
        run.Screenshot("menu_plate" + suffix);
        menu.settingsUI->OpenInstantly();
        run.Settle(0.4);
        run.Screenshot("menu_settings" + suffix);
        menu.settingsUI->profileUI->OpenInstantly();
        run.Settle(0.6);
        run.Screenshot("menu_profile" + suffix);
        menu.settingsUI->profileUI->CloseInstantly();
        menu.settingsUI->CloseInstantly();
        run.Settle(0.4);
        menu.worldMenus[0]->OpenInstantly();
        menu.worldMenus[0]->ClickLevel(0);
        run.Settle(0.5);
    }
}

} // namespace
