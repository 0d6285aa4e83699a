#pragma once
// One run of the whole game on a fresh device that starts, as a first start does, in the tutorial
// world; the lessons are played through the real input path: pointer presses, drags and releases on
// the screen, keys, or the autoplay driver's taps and axes.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/pig/PigController.h"
#include "game/core/CommonConfigs.h"
#include "game/core/GlobalManager.h"
#include "game/level/tutorial/TutorialInGameManager.h"
#include "game/level/tutorial/TutorialInGameUIManager.h"
#include "game/presentation/common/TutorialWindow.h"
#include "game/presentation/ingame/InGameUIManager.h"
#include "game/presentation/localisation/Localization.h"
#include "game/startup/GameScenes.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

struct TutorialRun {
    explicit TutorialRun(engine::platform::IKeyValueStore& store,
                         engine::testing::Harness::Options options = {},
                         const std::function<void(engine::scene::SceneRegistry&)>& configure = {})
        : harness(options) {
        GlobalManager::ResetForTests();
        GameScenes::Register(harness.Scenes().Registry(), configs, &store);
        if (configure) {
            configure(harness.Scenes().Registry());
        }
        harness.Scenes().LoadSceneAsync(GameScenes::FirstScene());
        _log = engine::core::Log::AddListener([this](engine::core::LogLevel level, const std::string& text) {
            if (level == engine::core::LogLevel::Error) {
                errors.push_back(text);
            }
        });
    }
    ~TutorialRun() {
        engine::core::Log::RemoveListener(_log);
        GlobalManager::ResetForTests();
        Localization::DestroyInstance();
    }

    // Until the greetings are up and the loading screen has faded; false when the tutorial world did
    // not start.
    bool Start() {
        const bool started = harness.RunUntil(
            [] {
                TutorialInGameManager* flow = TutorialInGameManager::Instance();
                return flow != nullptr && flow->Started() && flow->tutorialUI &&
                       flow->tutorialUI->ActiveTutorialWindow() != nullptr;
            },
            10.0);
        harness.RunFor(1.0);
        return started;
    }

    TutorialInGameManager& Flow() { return *TutorialInGameManager::Instance(); }
    TutorialInGameUIManager& Windows() { return *Flow().tutorialUI; }
    InGameUIManager& Ui() { return *Flow().uiManager; }
    PigController& Pig() { return *Flow().Pig(); }
    TutorialWindow& Lesson(size_t i) { return *Windows().tutorials.at(i); }
    TutorialWindow* Active() { return Windows().ActiveTutorialWindow(); }
    std::string Scene() { return harness.Scenes().ActiveSceneName(); }

    static engine::math::Vector2 Centre(engine::core::GameObject& object) {
        const auto corners = engine::ui::RectTransform::Of(object).ScreenCorners();
        return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    }
    // Where a player taps to go on: inside the window's click area when it has one.
    static engine::math::Vector2 ContinuePoint(TutorialWindow& window) {
        engine::ui::RectTransform* area = window.clickAreaToContinue.Get();
        return Centre(area != nullptr ? area->GetGameObject() : window.GetGameObject());
    }

    bool WaitClickable(TutorialWindow& window) {
        return harness.RunUntil([&window] { return window.Clickable(); }, 3.0);
    }
    void Down(engine::math::Vector2 at) {
        harness.Script().PointerDown(at);
        harness.RunFrames(1);
    }
    void Move(engine::math::Vector2 at) {
        harness.Script().PointerMove(at);
        harness.RunFrames(1);
    }
    void Up(engine::math::Vector2 at) {
        harness.Script().PointerUp(at);
        harness.RunFrames(1);
    }
    void TapAt(engine::math::Vector2 at) {
        Down(at);
        Up(at);
    }
    void Tap(engine::core::GameObject& object) { TapAt(Centre(object)); }
    // Waits out the window's delay, then taps where a player would.
    void Continue(TutorialWindow& window) {
        ASSERT_TRUE(WaitClickable(window));
        TapAt(ContinuePoint(window));
    }
    void Key(engine::input::KeyCode key) {
        harness.Script().PressKey(key);
        harness.RunFrames(1);
        harness.Script().ReleaseKey(key);
        harness.RunFrames(1);
    }

    engine::testing::Harness harness;
    CommonConfigs configs = CommonConfigs::Load();
    std::vector<std::string> errors;

private:
    int _log = 0;
};
