// The window opens again where the player left it, at the size and in the mode they left it in; a size
// asked for on the command line holds for its run alone.
#include "engine/platform/ApplicationLifecycle.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"
#include "game/core/CommonConfigs.h"
#include "game/core/GlobalManager.h"
#include "game/core/WindowModeController.h"
#include "game/progress/Preferences.h"
#include "game/progress/SaveManager.h"
#include "game/startup/GameScenes.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using Placement = engine::render::RenderDevice::Placement;

// One start of the game on a device whose store outlives it. Offscreen, the device keeps the
// placements it is given, which stands in for the player moving the window.
struct GameRun {
    explicit GameRun(engine::platform::IKeyValueStore& store)
        : harness({.headlessRender = true, .renderWidth = 320, .renderHeight = 180}) {
        engine::platform::ApplicationLifecycle::Current().Reset();
        GlobalManager::ResetForTests();
        GameScenes::Register(harness.Scenes().Registry(), configs, &store);
        harness.Scenes().LoadSceneAsync(GameScenes::FirstScene());
        EXPECT_TRUE(harness.RunUntil([] { return GlobalManager::Initialized(); }, 5.0));
        harness.RunFor(0.2);
    }
    ~GameRun() { GlobalManager::ResetForTests(); }

    engine::render::RenderDevice& Device() { return harness.Render()->Device(); }
    const WindowPlacement& Kept() { return SaveManager::Preferences().window; }

    engine::testing::Harness harness;
    CommonConfigs configs = CommonConfigs::Load();
};

TEST(WindowModeTest, TheWindowComesBackWhereAndHowItWasLeft) {
    engine::platform::MemoryKeyValueStore device;
    {
        GameRun run(device);
        EXPECT_EQ(run.Device().WindowPlacement(), std::nullopt) << "a first start opens at the default";
        EXPECT_FALSE(run.Kept().Kept());
        // A drag: each place is kept only once the window stays there.
        run.Device().PlaceWindow({100, 50, 900, 600});
        run.harness.RunFor(WindowModeController::kSettleSeconds / 2.0);
        run.Device().PlaceWindow({120, 60, 1000, 640});
        run.harness.RunFor(WindowModeController::kSettleSeconds / 2.0);
        EXPECT_FALSE(run.Kept().Kept());
        run.harness.RunFor(WindowModeController::kSettleSeconds * 2.0);
        EXPECT_EQ(run.Kept(), (WindowPlacement{120, 60, 1000, 640}));
        WindowModeController::I()->SetFullscreen(true);
        run.harness.RunFor(0.1);
    }
    {
        GameRun run(device);
        EXPECT_EQ(run.Device().WindowPlacement(), (Placement{120, 60, 1000, 640}));
        EXPECT_TRUE(run.Device().IsFullscreen());
        // Moved and quit at once: where it went is still kept.
        run.Device().PlaceWindow({0, 0, 800, 600});
        run.harness.RunFrames(2);
        engine::platform::ApplicationLifecycle::Current().NotifyQuit();
    }
    GameRun again(device);
    EXPECT_EQ(again.Device().WindowPlacement(), (Placement{0, 0, 800, 600}));
}

TEST(WindowModeTest, ASizeFromTheCommandLineIsNeitherReplacedNorKept) {
    engine::platform::MemoryKeyValueStore device;
    {
        GameRun run(device);
        run.Device().PlaceWindow({10, 20, 1024, 768});
        run.harness.RunFor(WindowModeController::kSettleSeconds * 2.0);
        ASSERT_EQ(run.Kept(), (WindowPlacement{10, 20, 1024, 768}));
    }
    WindowModeController::KeepLaunchSize(true);
    {
        GameRun run(device);
        EXPECT_EQ(run.Device().WindowPlacement(), std::nullopt);
        run.Device().PlaceWindow({0, 0, 640, 480});
        run.harness.RunFor(WindowModeController::kSettleSeconds * 2.0);
    }
    WindowModeController::KeepLaunchSize(false);
    GameRun again(device);
    EXPECT_EQ(again.Device().WindowPlacement(), (Placement{10, 20, 1024, 768}));
}

} // namespace
