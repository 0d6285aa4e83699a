// A pad plugged in mid-level plays the level: it steers, plants a bomb, pauses and resumes, and
// pulling it out pauses the level.
#include "engine/core/GameObject.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/Random.h"
#include "engine/testing/Harness.h"
#include "game/characters/pig/PigController.h"
#include "game/core/CommonConfigs.h"
#include "game/core/GameScenes.h"
#include "game/core/GlobalManager.h"
#include "game/harness/LevelRun.h"
#include "game/level/flow/InGameManager.h"
#include "game/presentation/ingame/InGameUIManager.h"
#include "game/presentation/ingame/PauseMenuUIController.h"

#include <gtest/gtest.h>

namespace {

using engine::input::GamepadAxis;
using engine::input::GamepadButton;
using engine::input::VirtualGamepad;

// Plays level 1-1 in the headless harness with a virtual pad that is built but not attached, so
// each test decides when it is plugged in.
class PadPlay : public ::testing::Test {
protected:
    void SetUp() override {
        // The global manager outlives a single test, so it is reset here and again in TearDown.
        GlobalManager::ResetForTests();
        engine::platform::Random::Shared().SetSeed(engine::platform::Random::DefaultSeed);
        harness = std::make_unique<engine::testing::Harness>();
        harness->ConnectVirtualPads();
        GameScenes::Register(harness->Scenes().Registry(), CommonConfigs::Load(), &device);
        harness->Scenes().LoadSceneAsync(GameScenes::FirstScene());
        run = &engine::core::GameObject::Create("LevelRun").AddComponent<LevelRun>();
        // The step list is empty, so the script does not steer and the pig's moves come from the
        // test's own input.
        run->Init(1, 1, false, "", {}, &harness->Script());
        // The manager has no instance until its scene is up, hence the null check before Started.
        // A timeout after 30 seconds is fatal in SetUp, and GoogleTest then skips the test body.
        ASSERT_TRUE(harness->RunUntil(
            [] { return InGameManager::Instance() != nullptr && InGameManager::Instance()->Started(); }, 30.0));
        harness->RunFor(0.5);
    }
    void TearDown() override {
        pad.reset();
        harness.reset();
        GlobalManager::ResetForTests();
    }

    // Reads the manager without a null check, so call it only once the level has started. A menu
    // that does not exist yet counts as not paused.
    bool Paused() const {
        const InGameUIManager* ui = InGameManager::Instance()->uiManager.Get();
        return ui->pauseMenuUI && ui->pauseMenuUI->IsOpened();
    }
    float PigX() const { return InGameManager::Instance()->Pig()->GetTransform().Position().x; }
    float PigY() const { return InGameManager::Instance()->Pig()->GetTransform().Position().y; }

    // Declared before the harness because the registered scenes hold its address: members are
    // destroyed in reverse order, so the store outlives them.
    engine::platform::MemoryKeyValueStore device;
    std::unique_ptr<engine::testing::Harness> harness;
    std::unique_ptr<VirtualGamepad> pad = std::make_unique<VirtualGamepad>();
    LevelRun* run = nullptr;
};

TEST_F(PadPlay, APadPluggedInMidLevelSteersBombsPausesAndItsLossPauses) {
    pad->Attach();
    harness->RunFrames(2);

    // The first column leads up from the start.
    const float before = PigY();
    pad->SetAxis(GamepadAxis::LeftY, 1.0f);
    harness->RunFor(1.0);
    // The stick is centred again so that the pig is not still being steered when the bomb is
    // planted.
    pad->SetAxis(GamepadAxis::LeftY, 0.0f);
    harness->RunFrames(2);
    EXPECT_GT(PigY() - before, 0.5f);

    // Press and release each get frames of their own; set and cleared within one frame, the button
    // could go unnoticed.
    pad->SetButton(GamepadButton::A, true);
    harness->RunFrames(2);
    pad->SetButton(GamepadButton::A, false);
    harness->RunFrames(2);
    EXPECT_EQ(run->Report()["bombsPlanted"], 1);

    pad->SetButton(GamepadButton::Start, true);
    harness->RunFrames(2);
    pad->SetButton(GamepadButton::Start, false);
    harness->RunFor(0.5);
    EXPECT_TRUE(Paused());
    // Taken once the menu is open. Exact equality is right below, because a paused pig must not
    // move even by a rounding error.
    const float frozen = PigX();
    pad->SetAxis(GamepadAxis::LeftX, 1.0f);
    harness->RunFor(0.5);
    EXPECT_EQ(PigX(), frozen) << "the paused level does not move";
    pad->SetAxis(GamepadAxis::LeftX, 0.0f);

    pad->SetButton(GamepadButton::B, true);
    harness->RunFrames(2);
    pad->SetButton(GamepadButton::B, false);
    harness->RunFor(0.5);
    EXPECT_FALSE(Paused());

    // The level has to be running again first; otherwise the menu would already be open and the
    // last check would prove nothing.
    pad->Detach();
    harness->RunFor(0.5);
    EXPECT_TRUE(Paused());
}

TEST_F(PadPlay, TheTouchControlsHideWhileAPadSteersAndComeBackOnATouch) {
    InGameUIManager& ui = *InGameManager::Instance()->uiManager.Get();
    ASSERT_TRUE(ui.inputGroup);
    harness->RunFrames(1);
    EXPECT_EQ(ui.inputGroup->alpha, 1.0f);
    pad->Attach();
    pad->SetButton(GamepadButton::DPadRight, true);
    harness->RunFrames(2);
    EXPECT_EQ(ui.inputGroup->alpha, 0.0f);
    // The pad's right button is still held down here, so the controls return because of the touch
    // and not because the pad went quiet.
    harness->Script().PointerDown({100.0f, 100.0f});
    harness->RunFrames(1);
    harness->Script().PointerUp({100.0f, 100.0f});
    harness->RunFrames(1);
    EXPECT_EQ(ui.inputGroup->alpha, 1.0f);
    // A keyboard arrow hides the touch controls just as the pad does.
    harness->Script().PressKey(engine::input::KeyCode::RightArrow);
    harness->RunFrames(1);
    EXPECT_EQ(ui.inputGroup->alpha, 0.0f);
}

TEST_F(PadPlay, AHitRumblesThePad) {
    pad->Attach();
    harness->RunFrames(2);
    PigController& pig = *InGameManager::Instance()->Pig();
    const int hp = pig.HP();
    // The event is raised by hand, without dealing damage. With 3 HP both raises carry 2: the
    // first is a drop and rumbles, the second repeats the last announced value and must not.
    pig.HPChanged.Raise(hp - 1);
    EXPECT_EQ(pad->RumbleCount(), 1);
    pig.HPChanged.Raise(hp - 1);
    EXPECT_EQ(pad->RumbleCount(), 1) << "no loss, no rumble";
}

} // namespace
