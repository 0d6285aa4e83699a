/*
 * Checks which keys and pad buttons an action accepts, how the bindings act once they reach the
 * input system, and how they are stored within the preferences. The assign methods return an empty
 * optional on success and a refusal otherwise, so a false result below means the key was accepted.
 * Bindings are kept as names and turned into keys when asked for, which is where unknown names
 * fall back to defaults. The last tests write and reload preferences through one memory store,
 * with a second Preferences object playing the restarted game.
 */
#include "game/progress/ControlBindings.h"

#include "ProgressFixture.h"
#include "engine/input/InputSystem.h"
#include "game/progress/Preferences.h"

#include <gtest/gtest.h>

using engine::input::GamepadButton;
using engine::input::InputEvent;
using engine::input::InputSystem;
using engine::input::KeyCode;
using Action = ControlBindings::Action;

namespace {

// The axis value a lone press of `key` gives under `controls`.
float Steer(const ControlBindings& controls, KeyCode key, const char* axis) {
    // A new input system for each call means no key stays held from an earlier one. The queued
    // event counts only after BeginFrame, so the axis is read last.
    InputSystem input(controls.ToInputBindings());
    input.Queue(InputEvent::KeyPressed(key));
    input.BeginFrame();
    return input.GetAxis(axis);
}

TEST(ControlBindingsTest, AKeyIsGivenOrRefusedWithTheReason) {
    struct Case {
        Action action;
        KeyCode key;
        bool given;
        // Empty in a refused case means that no other action holds the key: it is reserved. A
        // value names the action that has it already.
        std::optional<Action> takenBy;
    };
    const Case cases[] = {
        {Action::Up, KeyCode::I, true, std::nullopt},
        {Action::Up, KeyCode::UpArrow, true, std::nullopt}, // its own key again
        {Action::Up, KeyCode::Space, false, Action::PlaceBomb},
        {Action::PlaceBomb, KeyCode::LeftArrow, false, Action::Left},
        {Action::Pause, KeyCode::Escape, false, std::nullopt}, // the interface's own
        {Action::Left, KeyCode::Return, false, std::nullopt},
        {Action::Right, KeyCode::Tab, false, std::nullopt},
        {Action::Down, KeyCode::F11, false, std::nullopt},
    };
    for (const Case& c : cases) {
        // Every case starts from the defaults, so a key given in one row cannot be the reason for
        // a refusal in another.
        ControlBindings controls;
        const ControlBindings before = controls;
        const auto refusal = controls.AssignKey(c.action, c.key);
        EXPECT_EQ(!refusal.has_value(), c.given) << static_cast<int>(c.key);
        if (refusal) {
            // The owner is compared even when it is empty, which tells a reserved key from one in
            // use.
            EXPECT_EQ(refusal->takenBy, c.takenBy) << static_cast<int>(c.key);
            EXPECT_EQ(controls, before) << "a refusal changes nothing";
        } else {
            EXPECT_EQ(controls.Key(c.action), c.key);
        }
    }
}

TEST(ControlBindingsTest, PadButtonsForBombAndPauseOnlyAndNeverTheSame) {
    ControlBindings controls;
    // X replaces the default A, and Start is then refused because Pause holds it by default.
    EXPECT_FALSE(controls.AssignPadButton(Action::PlaceBomb, GamepadButton::X));
    EXPECT_EQ(controls.PadButton(Action::PlaceBomb), GamepadButton::X);
    const auto taken = controls.AssignPadButton(Action::PlaceBomb, GamepadButton::Start);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->takenBy, Action::Pause);
    EXPECT_TRUE(controls.AssignPadButton(Action::Pause, GamepadButton::DPadUp)) << "the d-pad steers";
    EXPECT_TRUE(controls.AssignPadButton(Action::Up, GamepadButton::Y)) << "steering is the stick's";
}

TEST(ControlBindingsTest, ARemappedKeySteersAndWasdGiveWayToChosenKeys) {
    ControlBindings controls;
    ASSERT_FALSE(controls.AssignKey(Action::Up, KeyCode::I));
    EXPECT_EQ(Steer(controls, KeyCode::I, "Vertical"), 1.0f);
    EXPECT_EQ(Steer(controls, KeyCode::UpArrow, "Vertical"), 0.0f) << "the old key is free again";
    EXPECT_EQ(Steer(controls, KeyCode::W, "Vertical"), 1.0f) << "WASD still steer";

    // D steers only while no action has claimed it. After this the axis stays at 0, and the same
    // key triggers the bomb button instead.
    ASSERT_FALSE(controls.AssignKey(Action::PlaceBomb, KeyCode::D));
    EXPECT_EQ(Steer(controls, KeyCode::D, "Horizontal"), 0.0f) << "D plants bombs now, it does not steer";
    // Steer reports an axis only, so buttons need an input system of their own.
    InputSystem input(controls.ToInputBindings());
    input.Queue(InputEvent::KeyPressed(KeyCode::D));
    input.BeginFrame();
    EXPECT_TRUE(input.GetButtonDown("PlaceBomb"));
    EXPECT_FALSE(input.GetButton("Pause"));
}

TEST(ControlBindingsTest, UnknownStoredNamesFallBackToThatActionsDefaultAlone) {
    ControlBindings controls;
    // Written to the fields directly, as loaded text would be, so the checks of AssignKey do not
    // run and the getters have to cope with the names.
    controls.up = "NoSuchKey";
    controls.pause = "Escape"; // reserved, so not a choice
    controls.left = "J";
    controls.padPlaceBomb = "Guide";
    // Each name is judged alone: the unknown one gives UpArrow and the reserved one gives P, while
    // the valid J beside them is kept.
    EXPECT_EQ(controls.Key(Action::Up), KeyCode::UpArrow);
    EXPECT_EQ(controls.Key(Action::Pause), KeyCode::P);
    EXPECT_EQ(controls.Key(Action::Left), KeyCode::J);
    EXPECT_EQ(controls.PadButton(Action::PlaceBomb), GamepadButton::A);
}

class ControlPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Starting the preferences applies a language to the shared Localization, so a table must
        // be installed first; TearDown removes it so that no test sees another's.
        auto table = std::make_shared<Localization>();
        table->Import(ProgressRig::Texts);
        Localization::SetInstance(table);
    }
    void TearDown() override { Localization::DestroyInstance(); }
    engine::platform::MemoryKeyValueStore store;
};

TEST_F(ControlPreferencesTest, AnOlderTextWithoutTheNewFieldsLoadsThemAsDefaults) {
    store.Set("preferences", R"({"notificationsEnabled":false,"musicVolume":0.25,"effectsVolume":0.5,)"
                             R"("language":15,"bananaSkinEnabled":true,"rated":true})");
    Preferences preferences(&store);
    preferences.Init();
    EXPECT_FLOAT_EQ(preferences.musicVolume, 0.25f);
    EXPECT_TRUE(preferences.bananaSkinEnabled);
    // The stored text has no controls entry at all, so the whole group must equal a
    // default-constructed one.
    EXPECT_EQ(preferences.controls, ControlBindings());
    EXPECT_FALSE(preferences.fullscreen);
    EXPECT_FALSE(preferences.reducedMotion);
    EXPECT_FALSE(preferences.shapeCues);
    EXPECT_FLOAT_EQ(preferences.textScale, 1.0f);
}

TEST_F(ControlPreferencesTest, ChoicesSurviveARestartAndNonsenseSizesReadAsNormal) {
    {
        // The block ends this object's life before the next one loads, so the values below can
        // come only from the store. There is no separate save call: the setters write.
        Preferences preferences(&store);
        preferences.Init();
        ControlBindings controls;
        ASSERT_FALSE(controls.AssignKey(Action::PlaceBomb, KeyCode::B));
        preferences.SetControls(controls);
        preferences.SetReducedMotion(true);
        preferences.SetShapeCues(true);
        preferences.SetFullscreen(true);
        preferences.SetTextScale(1.3f);
    }
    Preferences again(&store);
    again.Init();
    EXPECT_EQ(again.controls.Key(Action::PlaceBomb), KeyCode::B);
    EXPECT_TRUE(again.reducedMotion);
    EXPECT_TRUE(again.shapeCues);
    EXPECT_TRUE(again.fullscreen);
    EXPECT_FLOAT_EQ(again.textScale, 1.3f);
    again.SetTextScale(1.0f);

    // Sizes out of range are not clamped to the nearest limit. 9 reads as 1.0, just as 0 and -1
    // do.
    for (const char* size : {"0", "9", "-1"}) {
        store.Set("preferences", std::string(R"({"textScale":)") + size + "}");
        Preferences odd(&store);
        odd.Init();
        EXPECT_FLOAT_EQ(odd.textScale, 1.0f) << size;
    }
    // A damaged key name costs that one control, not the player's other settings.
    store.Set("preferences", R"({"musicVolume":0.3,"controls":{"up":"Banana"}})");
    Preferences damaged(&store);
    damaged.Init();
    // The volume shows that the text as a whole was accepted; rejecting it would have brought back
    // the default of 0.9.
    EXPECT_FLOAT_EQ(damaged.musicVolume, 0.3f);
    EXPECT_EQ(damaged.controls.Key(Action::Up), KeyCode::UpArrow);
}

} // namespace
