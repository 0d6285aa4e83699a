// The whole game in the main loop, as the application runs it: a window that loses the focus in the
// middle of a level pauses it and goes quiet, and keeps the pause menu open when the focus comes back.
#include "engine/audio/AudioEngine.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/ApplicationLifecycle.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/runtime/EventPump.h"
#include "engine/runtime/LaunchOptions.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/SystemEvent.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/CommonConfigs.h"
#include "game/core/GlobalManager.h"
#include "game/harness/LevelRun.h"
#include "game/level/flow/InGameManager.h"
#include "game/presentation/ingame/InGameUIManager.h"
#include "game/presentation/ingame/PauseMenuUIController.h"
#include "game/startup/GameScenes.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using engine::runtime::EventPump;
using engine::runtime::SystemEvent;

// Runs each step on its frame, counted from the level's first frame of play, then quits.
class LevelScript final : public engine::core::Component {
public:
    // Keyed by frame, and ordered, so the last key also marks the frame on which the script quits.
    std::map<uint64_t, std::function<void()>> steps;

protected:
    // The object is created before the first scene has loaded and must still be there when the
    // level starts.
    void Awake() override { GetGameObject().SetSurvivesSceneLoads(); }
    void Update() override {
        InGameManager* flow = InGameManager::Instance();
        if (flow == nullptr || !flow->Started()) {
            return;
        }
        // Zero means that play has not been seen yet. The first frame with a started level sets
        // it, which makes that frame number 0 of the script.
        if (_start == 0) {
            _start = engine::core::Time::FrameCount();
        }
        const uint64_t frame = engine::core::Time::FrameCount() - _start;
        if (auto step = steps.find(frame); step != steps.end()) {
            step->second();
        }
        // Checked after the step has run, so the last step and the quit fall on the same frame:
        // with steps at 30, 32 and 62 the loop is asked to end on 62. The empty check guards
        // rbegin, which needs an element.
        if (!steps.empty() && frame >= steps.rbegin()->first) {
            engine::core::Engine::Current().RequestQuit();
        }
    }

private:
    uint64_t _start = 0;
};

// Needs a live InGameManager; LevelScript runs its steps only once one has started. A missing
// interface or pause menu counts as not paused.
bool Paused() {
    const InGameUIManager* ui = InGameManager::Instance()->uiManager.Get();
    return ui != nullptr && ui->pauseMenuUI && ui->pauseMenuUI->IsOpened();
}

TEST(FocusLossTest, ALevelLosingTheWindowsFocusPausesMutesAndStaysPausedOnReturn) {
    const std::filesystem::path profile =
        std::filesystem::path(BRISTLE_BINARY_DIR) / "test_game_harness" / "focus_loss";
    std::filesystem::remove_all(profile);
    std::filesystem::create_directories(profile);
    engine::platform::ApplicationLifecycle::Current().Reset();
    GlobalManager::ResetForTests();
    // Filled by the steps and compared after the loop is gone. A step that never ran leaves its
    // keys out, which fails the comparison as well. Declared outside the block because the steps
    // hold a reference to it.
    std::map<std::string, bool> seen;
    {
        engine::runtime::LaunchOptions options;
        options.headless = true;
        // A ceiling of 1800 frames, for a level that never starts and so never lets the script
        // quit. FramesRun below that number shows that the script ended the run.
        options.frames = 60 * 30;
        options.profile = profile.string();
        engine::runtime::MainLoop loop(options);
        loop.Open("test");
        engine::platform::MemoryKeyValueStore device;
        CommonConfigs configs = CommonConfigs::Load();
        engine::scene::SceneLoader& scenes = engine::scene::SceneLoader::Install(loop.GetEngine());
        GameScenes::Register(scenes.Registry(), configs, &device);
        scenes.LoadSceneAsync(GameScenes::FirstScene());
        engine::core::GameObject::Create("LevelRun")
            .AddComponent<LevelRun>()
            .Init(1, 1, false, "", {}, nullptr);
        auto& script = engine::core::GameObject::Create("Script").AddComponent<LevelScript>();
        script.steps[30] = [&] {
            seen["paused before"] = Paused();
            EventPump::Post(SystemEvent::FocusLost);
        };
        // Two frames after the post, to let the pump deliver the event and the game react before
        // the state is read.
        script.steps[32] = [&] {
            seen["paused away"] = Paused();
            seen["muted away"] = engine::audio::AudioEngine::Current().Muted();
            EventPump::Post(SystemEvent::FocusGained);
        };
        // Thirty frames after the focus returns, so a menu that closed by itself a little later
        // would be caught too.
        script.steps[62] = [&] {
            seen["paused back"] = Paused();
            seen["muted back"] = engine::audio::AudioEngine::Current().Muted();
        };
        EXPECT_TRUE(loop.Run());
        EXPECT_LT(loop.FramesRun(), *options.frames) << "the level never started";
        // The store and the configs are declared after the loop and so are destroyed before it;
        // shutting down here happens while they still exist.
        loop.Shutdown();
    }
    GlobalManager::ResetForTests();
    std::filesystem::remove_all(profile);
    EXPECT_EQ(seen, (std::map<std::string, bool>{{"paused before", false},
                                                 {"paused away", true},
                                                 {"muted away", true},
                                                 {"paused back", true},
                                                 {"muted back", false}}));
}

} // namespace
