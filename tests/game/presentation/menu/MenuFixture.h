#pragma once
// One run of the whole game on a device whose store outlives it, driven into the main menu the way a
// player gets there: start-up, the tutorial world skipped, then the menu.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/ApplicationLifecycle.h"
#include "engine/platform/ExternalPages.h"
#include "engine/platform/IKeyValueStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CommonConfigs.h"
#include "game/core/GlobalManager.h"
#include "game/level/tutorial/TutorialInGameManager.h"
#include "game/presentation/localisation/Localization.h"
#include "game/presentation/menu/MainMenuUIManager.h"
#include "game/startup/GameScenes.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

struct MenuRun {
    static constexpr engine::testing::Harness::Options Rendered{
        .headlessRender = true, .renderWidth = 1280, .renderHeight = 720};

    explicit MenuRun(engine::platform::IKeyValueStore& store, engine::testing::Harness::Options options = {},
                     const std::function<void(MenuRun&)>& configure = {})
        : harness(options) {
        if (configure) {
            configure(*this);
        }
        // A new start of the application: an earlier run's quit is behind it.
        engine::platform::ApplicationLifecycle::Current().Reset();
        engine::platform::ExternalPages::Current().record = true;
        engine::platform::ExternalPages::Current().ClearRecorded();
        GlobalManager::ResetForTests();
        GameScenes::Register(harness.Scenes().Registry(), configs, &store);
        harness.Scenes().LoadSceneAsync(GameScenes::FirstScene());
    }
    ~MenuRun() {
        GlobalManager::ResetForTests();
        Localization::DestroyInstance();
    }

    // Into the menu, skipping the tutorial world on a first run; true once the menu has started.
    bool ToMenu() {
        EXPECT_TRUE(harness.RunUntil([] { return GlobalManager::Initialized(); }, 5.0));
        harness.RunFor(1.0);
        if (harness.Scenes().ActiveSceneName() == "WorldTutorial" && TutorialInGameManager::Instance()) {
            TutorialInGameManager::Instance()->SkipTutorial();
        }
        return WaitForMenu();
    }
    bool WaitForMenu() {
        return harness.RunUntil(
            [this] {
                MainMenuUIManager* menu = Find();
                return menu != nullptr && menu->Started();
            },
            10.0);
    }
    // Leaves for the menu again (`leave` starts the scene change) and waits for the new menu: the one
    // shown now has started already and stays until the scene is swapped.
    bool BackToMenu(const std::function<void()>& leave) {
        const engine::core::WeakRef<MainMenuUIManager> before(Find());
        leave();
        if (!harness.RunUntil([&before] { return !before; }, 10.0)) {
            return false;
        }
        return WaitForMenu();
    }
    // The menu of the scene shown now (a menu of an earlier harness may still be remembered elsewhere).
    MainMenuUIManager* Find() {
        auto found = harness.GetEngine().FindObjectsOfType<MainMenuUIManager>();
        return found.empty() ? nullptr : found.front();
    }
    MainMenuUIManager& Menu() { return *Find(); }

    void Key(engine::input::KeyCode key) {
        harness.Script().PressKey(key);
        harness.RunFrames(1);
        harness.Script().ReleaseKey(key);
        harness.RunFrames(1);
    }
    // A tap in the middle of the object's rectangle.
    void Tap(engine::core::GameObject& object) {
        const auto corners = engine::ui::RectTransform::Of(object).ScreenCorners();
        const engine::math::Vector2 at{(corners[0].x + corners[2].x) / 2.0f,
                                       (corners[0].y + corners[2].y) / 2.0f};
        TapAt(at);
    }
    void TapAt(engine::math::Vector2 at) {
        harness.Script().PointerDown(at);
        harness.RunFrames(1);
        harness.Script().PointerUp(at);
        harness.RunFrames(1);
    }
    void Settle(double seconds = 1.0) { harness.RunFor(seconds); }
    std::string Scene() { return harness.Scenes().ActiveSceneName(); }

    void Screenshot(const std::string& name) {
        ASSERT_NE(harness.Render(), nullptr);
        EXPECT_TRUE(harness.Render()->SaveScreenshot(std::filesystem::path(BRISTLE_BINARY_DIR) / name));
    }

    engine::testing::Harness harness;
    CommonConfigs configs = CommonConfigs::Load();
};
