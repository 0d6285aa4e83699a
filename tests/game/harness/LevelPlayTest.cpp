// A pad plugged in mid-level plays the level: it steers, plants a bomb, pauses and resumes, and
// pulling it out pauses the level.
#include "engine/core/GameObject.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/Random.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "game/characters/pig/PigController.h"
#include "game/core/CommonConfigs.h"
#include "game/core/GlobalManager.h"
#include "game/harness/LevelRun.h"
#include "game/level/camera/CameraShake.h"
#include "game/level/flow/InGameManager.h"
#include "game/presentation/common/ToastManager.h"
#include "game/presentation/ingame/InGameUIManager.h"
#include "game/presentation/ingame/PauseMenuUIController.h"
#include "game/presentation/settings/ControlsUI.h"
#include "game/presentation/settings/SettingsUIManager.h"
#include "game/presentation/shop/ShopMenuUIController.h"
#include "game/progress/Preferences.h"
#include "game/progress/SaveManager.h"
#include "game/startup/GameScenes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using engine::input::GamepadAxis;
using engine::input::GamepadButton;
using engine::input::KeyCode;
using engine::input::VirtualGamepad;

// A whole level passed with a pad alone, from a script: the pad is plugged in by the script.
TEST(PadScript, TheFirstLevelIsPassedWithAPadAlone) {
    std::ifstream file(std::string(BRISTLE_TEST_DATA_DIR) + "/World1Level1Pad.txt");
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<LevelRun::Step> steps = LevelRun::ParseScript(text.str());
    // Guards the test's premise that the script uses a pad. A data file that cannot be opened
    // gives an empty text, and that stops the test here too.
    ASSERT_TRUE(std::any_of(steps.begin(), steps.end(), [](const LevelRun::Step& step) { return step.pad; }));
    // Three lines the parser must refuse: a word too many after attach, a button name it does not
    // know, and an axis value of 2, beyond the full deflection of 1.
    EXPECT_THROW(LevelRun::ParseScript("3 pad attach now\n"), std::invalid_argument);
    EXPECT_THROW(LevelRun::ParseScript("3 pad Turbo down\n"), std::invalid_argument);
    EXPECT_THROW(LevelRun::ParseScript("3 pad LeftX 2\n"), std::invalid_argument);

    GlobalManager::ResetForTests();
    // The script's inputs are fixed in time, so the random numbers have to be the same on each run
    // for them to fit the level.
    engine::platform::Random::Shared().SetSeed(engine::platform::Random::DefaultSeed);
    // Taken from the run inside the block, since the run's object ends with the harness, and
    // checked after the clean-up.
    nlohmann::ordered_json report;
    {
        // Configs and store are declared before the harness so that they outlive it; the
        // registered scenes are given the store's address.
        CommonConfigs configs = CommonConfigs::Load();
        engine::platform::MemoryKeyValueStore device;
        engine::testing::Harness harness;
        harness.ConnectVirtualPads();
        GameScenes::Register(harness.Scenes().Registry(), configs, &device);
        harness.Scenes().LoadSceneAsync(GameScenes::FirstScene());
        LevelRun& run = engine::core::GameObject::Create("LevelRun").AddComponent<LevelRun>();
        run.Init(1, 1, false, "", std::move(steps), &harness.Script());
        // The return value is not needed: if the 60 seconds run out, the result is still "running"
        // and the check at the end fails.
        harness.RunUntil([&run] { return run.Result() != "running"; }, 60.0);
        report = run.Report();
    }
    GlobalManager::ResetForTests();
    EXPECT_EQ(report["result"], "passed");
}

// Puts each test into the running first level with a pad that exists but is not plugged in. Input
// comes from the test through the harness's script, the Tap and Press helpers, or the pad itself,
// and the effect is read from the pig, the windows and the run's report.
class LevelPlay : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalManager::ResetForTests();
        engine::platform::Random::Shared().SetSeed(engine::platform::Random::DefaultSeed);
        harness = std::make_unique<engine::testing::Harness>();
        harness->ConnectVirtualPads();
        configs = CommonConfigs::Load();
        GameScenes::Register(harness->Scenes().Registry(), configs, &device);
        harness->Scenes().LoadSceneAsync(GameScenes::FirstScene());
        run = &engine::core::GameObject::Create("LevelRun").AddComponent<LevelRun>();
        // An empty step list leaves the playing to the test.
        run->Init(1, 1, false, "", {}, &harness->Script());
        // The level is reached through scene loads, so the wait is for a manager that exists and
        // has started; the helpers below dereference it without asking.
        ASSERT_TRUE(harness->RunUntil(
            [] { return InGameManager::Instance() != nullptr && InGameManager::Instance()->Started(); },
            30.0));
        harness->RunFor(0.5);
    }
    // The pad goes first, while the harness it may be plugged into still exists, and the globals
    // last. Configs and store are members and outlive all three.
    void TearDown() override {
        pad.reset();
        harness.reset();
        GlobalManager::ResetForTests();
    }

    bool Paused() const {
        const InGameUIManager* ui = InGameManager::Instance()->uiManager.Get();
        return ui->pauseMenuUI && ui->pauseMenuUI->IsOpened();
    }
    InGameUIManager& Ui() const { return *InGameManager::Instance()->uiManager.Get(); }
    bool SettingsOpen() const { return Ui().settingsUI && Ui().settingsUI->IsOpened(); }
    bool ShopOpen() const { return Ui().shopUI && Ui().shopUI->IsOpened(); }
    // A key tapped, then time for the window it opens or closes to settle.
    void Tap(KeyCode key) {
        // Down for one frame and up before the wait, so that the key counts as a single press and
        // is not held through the 0.4 seconds.
        harness->Script().PressKey(key);
        harness->RunFrames(1);
        harness->Script().ReleaseKey(key);
        harness->RunFor(0.4);
    }
    // Each tap waits in full, so the focus has moved before the next one arrives.
    void Tap(KeyCode key, int times) {
        for (int i = 0; i < times; ++i) {
            Tap(key);
        }
    }
    // The pad's counterpart of Tap, with the same one frame down and 0.4 seconds after. The pad
    // must be attached first.
    void Press(GamepadButton button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            pad->SetButton(button, true);
            harness->RunFrames(1);
            pad->SetButton(button, false);
            harness->RunFor(0.4);
        }
    }

    float PigX() const { return InGameManager::Instance()->Pig()->GetTransform().Position().x; }
    float PigY() const { return InGameManager::Instance()->Pig()->GetTransform().Position().y; }

    CommonConfigs configs;
    engine::platform::MemoryKeyValueStore device;
    std::unique_ptr<engine::testing::Harness> harness;
    std::unique_ptr<VirtualGamepad> pad = std::make_unique<VirtualGamepad>();
    // Owned by its game object, so it is valid only as long as the harness.
    LevelRun* run = nullptr;
};

TEST_F(LevelPlay, APadPluggedInMidLevelSteersBombsPausesAndItsLossPauses) {
    pad->Attach();
    harness->RunFrames(2);

    // The first column leads up from the start.
    const float before = PigY();
    pad->SetAxis(GamepadAxis::LeftY, 1.0f);
    harness->RunFor(1.0);
    // Centred before the bomb is planted, so that the pig does not walk on through the next steps.
    pad->SetAxis(GamepadAxis::LeftY, 0.0f);
    harness->RunFrames(2);
    EXPECT_GT(PigY() - before, 0.5f);

    pad->SetButton(GamepadButton::A, true);
    harness->RunFrames(2);
    pad->SetButton(GamepadButton::A, false);
    harness->RunFrames(2);
    // The button was down for two frames, yet exactly one bomb is expected: holding it must not
    // plant another.
    EXPECT_EQ(run->Report()["bombsPlanted"], 1);

    pad->SetButton(GamepadButton::Start, true);
    harness->RunFrames(2);
    pad->SetButton(GamepadButton::Start, false);
    harness->RunFor(0.5);
    EXPECT_TRUE(Paused());
    // Compared for exact equality below, since a paused level must not move the pig even slightly
    // while the stick is pushed over fully.
    const float frozen = PigX();
    pad->SetAxis(GamepadAxis::LeftX, 1.0f);
    harness->RunFor(0.5);
    EXPECT_EQ(PigX(), frozen) << "the paused level does not move";
    // Released before the menu closes, or the pig would set off as soon as play resumes.
    pad->SetAxis(GamepadAxis::LeftX, 0.0f);

    pad->SetButton(GamepadButton::B, true);
    harness->RunFrames(2);
    pad->SetButton(GamepadButton::B, false);
    harness->RunFor(0.5);
    EXPECT_FALSE(Paused());

    // The level is running again at this point, so the pause seen next can be put down to the lost
    // pad.
    pad->Detach();
    harness->RunFor(0.5);
    EXPECT_TRUE(Paused());
}

TEST_F(LevelPlay, TheTouchControlsHideWhileAPadSteersAndComeBackOnATouch) {
    InGameUIManager& ui = *InGameManager::Instance()->uiManager.Get();
    ASSERT_TRUE(ui.inputGroup);
    harness->RunFrames(1);
    EXPECT_EQ(ui.inputGroup->Alpha(), 1.0f);
    pad->Attach();
    harness->RunFrames(2);
    pad->SetButton(GamepadButton::DPadRight, true);
    harness->RunFrames(2);
    EXPECT_EQ(ui.inputGroup->Alpha(), 0.0f);
    // The d-pad button is still held here. A touch has to bring the controls back all the same,
    // without waiting for the pad to be let go.
    harness->Script().PointerDown({100.0f, 100.0f});
    harness->RunFrames(1);
    harness->Script().PointerUp({100.0f, 100.0f});
    harness->RunFrames(1);
    EXPECT_EQ(ui.inputGroup->Alpha(), 1.0f);
    // Keys hide the touch controls just as the pad does, starting from the full alpha that the
    // touch restored.
    harness->Script().PressKey(engine::input::KeyCode::RightArrow);
    harness->RunFrames(1);
    EXPECT_EQ(ui.inputGroup->Alpha(), 0.0f);
}

TEST_F(LevelPlay, AHitRumblesThePad) {
    pad->Attach();
    harness->RunFrames(2);
    PigController& pig = *InGameManager::Instance()->Pig();
    const int hp = pig.HP();
    // The event is raised by hand, with no real hit. With 3 points at the start, the first raise
    // says 2, a loss, and rumbles; the second says 2 again, which is no loss against the value
    // before it, so the count stays at 1.
    pig.HPChanged.Raise(hp - 1);
    EXPECT_EQ(pad->RumbleCount(), 1);
    pig.HPChanged.Raise(hp - 1);
    EXPECT_EQ(pad->RumbleCount(), 1) << "no loss, no rumble";
}

TEST_F(LevelPlay, TheKeyboardAloneGoesThroughPauseSettingsControlsAndShop) {
    Tap(KeyCode::Escape);
    ASSERT_TRUE(Paused());
    Tap(KeyCode::DownArrow, 3); // continue, menu, restart, settings
    Tap(KeyCode::Return);
    ASSERT_TRUE(SettingsOpen());

    Tap(KeyCode::UpArrow, 2); // from the first setting up past the comfort tab to the controls tab
    Tap(KeyCode::Return);
    // The controls page belongs to the derived type, so the pointer held by the interface has to
    // be cast to reach it.
    auto* settings = dynamic_cast<SettingsUIManager*>(Ui().settingsUI.Get());
    ASSERT_NE(settings, nullptr);
    ControlsUI& controls = *settings->controlsUI;
    ASSERT_TRUE(controls.IsOpened());
    Tap(KeyCode::DownArrow, 2); // from its tab past the comfort tab to the first key cap: up
    Tap(KeyCode::Return);
    ASSERT_TRUE(controls.Capturing());
    // While a cap is capturing, the next key becomes its binding instead of acting on the menu,
    // and it is stored by name.
    Tap(KeyCode::I);
    EXPECT_FALSE(controls.Capturing());
    EXPECT_EQ(SaveManager::Preferences().controls.up, "I");

    // Space plants bombs: refused, said so, and nothing changes.
    Tap(KeyCode::Return);
    // The Return before this starts a new capture on the same cap, where the focus stayed after
    // the first one.
    Tap(KeyCode::Space);
    EXPECT_EQ(SaveManager::Preferences().controls.up, "I");
    ToastManager* toasts = GlobalManager::Instance()->ToastManager();
    ASSERT_NE(toasts, nullptr);
    // The message may be on screen already or still waiting in the queue; either shows that the
    // player is told.
    EXPECT_TRUE(toasts->Playing() || toasts->QueuedCount() > 0);

    // One Escape closes just the topmost window, so the pause menu beneath the settings has to
    // remain.
    Tap(KeyCode::Escape);
    EXPECT_FALSE(SettingsOpen());
    EXPECT_TRUE(Paused());
    Tap(KeyCode::Tab); // from settings, where the focus stayed, to the shop
    Tap(KeyCode::Return);
    EXPECT_TRUE(ShopOpen());
    Tap(KeyCode::Escape);
    EXPECT_FALSE(ShopOpen());
    Tap(KeyCode::Escape);
    EXPECT_FALSE(Paused());

    // The new key steers the pig up the first column.
    const float before = PigY();
    // Held for a second and not tapped, as the pig walks while the key is down.
    harness->Script().PressKey(KeyCode::I);
    harness->RunFor(1.0);
    harness->Script().ReleaseKey(KeyCode::I);
    EXPECT_GT(PigY() - before, 0.5f);
}

TEST_F(LevelPlay, ThePadAloneGoesThroughPauseSettingsAndShop) {
    pad->Attach();
    harness->RunFrames(2);
    Press(GamepadButton::Start);
    ASSERT_TRUE(Paused());
    // Three steps down from the first entry reach the settings, the same path the keyboard takes.
    Press(GamepadButton::DPadDown, 3);
    Press(GamepadButton::A);
    ASSERT_TRUE(SettingsOpen());
    // B goes back one window at a time: here from the settings to the pause menu, later from the
    // shop to the pause menu, and at last from the pause menu to the level.
    Press(GamepadButton::B);
    EXPECT_FALSE(SettingsOpen());
    Press(GamepadButton::DPadDown); // from settings, where the focus stayed, to the shop
    Press(GamepadButton::A);
    EXPECT_TRUE(ShopOpen());
    Press(GamepadButton::B);
    EXPECT_FALSE(ShopOpen());
    Press(GamepadButton::B);
    EXPECT_FALSE(Paused());
}

TEST_F(LevelPlay, LessMotionLeavesTheCameraStillAndTheDefaultShakesIt) {
    auto* shake = harness->GetEngine().FindObjectOfType<CameraShake>();
    ASSERT_NE(shake, nullptr);
    // Starts one strong, long shake and returns the largest offset from the camera's position just
    // before it, over 20 frames. The offset is the sum of both axes: 0.03 to the right and 0.02
    // down give 0.05.
    auto moved = [&] {
        const auto rest = shake->GetTransform().LocalPosition();
        shake->Shake(CameraShake::ShakePower::High, CameraShake::ShakeDuration::Long);
        float most = 0.0f;
        for (int frame = 0; frame < 20; ++frame) {
            harness->RunFrames(1);
            const auto now = shake->GetTransform().LocalPosition();
            most = std::max(most, std::fabs(now.x - rest.x) + std::fabs(now.y - rest.y));
        }
        // Lets the shake run out, so that the next call takes its rest position from a still
        // camera.
        harness->RunFor(1.5);
        return most;
    };
    EXPECT_GT(moved(), 0.01f);
    SaveManager::Preferences().SetReducedMotion(true);
    // Exactly zero: with reduced motion the camera must not move at all, not merely move less.
    EXPECT_EQ(moved(), 0.0f);
    SaveManager::Preferences().SetReducedMotion(false);
}

} // namespace
