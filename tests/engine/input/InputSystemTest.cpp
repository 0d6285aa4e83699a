/*
 * Checks what the static Input functions report after keys, gamepads and pointers have been driven
 * without real devices. A test queues events, through ScriptedInput or directly on the
 * InputSystem, then calls Frame, and only then reads Input, which describes the frame just run.
 * Down and up are true for a single frame, while held states last until a release, an unplugged
 * pad or lost focus ends them. Names that are not bound read as neutral, but scripts refuse them.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using engine::core::Engine;
using engine::input::GamepadAxis;
using engine::input::GamepadButton;
using engine::input::Input;
using engine::input::InputEvent;
using engine::input::InputSystem;
using engine::input::KeyCode;
using engine::input::ScriptedInput;
using engine::math::Vector2;

namespace {

class InputTest : public ::testing::Test {
protected:
    // Runs one frame at 60 frames a second; what was queued before it shows in Input afterwards.
    void Frame() { engine.Tick(1.0 / 60.0); }

    // The order of these three members counts: the system is installed into the engine, and the
    // script is built on the system.
    Engine engine;
    InputSystem& system = InputSystem::Install(engine);
    ScriptedInput script{system};
};

// Keys held together and the axis values they should give.
struct AxisCase {
    std::vector<KeyCode> held;
    float horizontal;
    float vertical;
};

} // namespace

TEST_F(InputTest, KeysDriveTheRawAxesAndOppositeKeysCancel) {
    const std::vector<AxisCase> cases = {
        {{}, 0, 0},
        {{KeyCode::RightArrow}, 1, 0},
        {{KeyCode::D}, 1, 0},
        {{KeyCode::LeftArrow}, -1, 0},
        {{KeyCode::A}, -1, 0},
        {{KeyCode::UpArrow}, 0, 1},
        {{KeyCode::W}, 0, 1},
        {{KeyCode::DownArrow}, 0, -1},
        {{KeyCode::S}, 0, -1},
        {{KeyCode::LeftArrow, KeyCode::RightArrow}, 0, 0},
        {{KeyCode::A, KeyCode::RightArrow}, 0, 0},
        {{KeyCode::W, KeyCode::DownArrow}, 0, 0},
        {{KeyCode::RightArrow, KeyCode::D}, 1, 0},
        {{KeyCode::D, KeyCode::W}, 1, 1},
        {{KeyCode::LeftArrow, KeyCode::S}, -1, -1},
        {{KeyCode::A, KeyCode::D, KeyCode::UpArrow}, 0, 1},
        {{KeyCode::Space, KeyCode::Q}, 0, 0},
    };
    for (const AxisCase& c : cases) {
        std::string label;
        for (KeyCode key : c.held) {
            label += std::to_string(static_cast<int>(key)) + " ";
            script.PressKey(key);
        }
        Frame();
        // Keys for the same direction do not add up: RightArrow with D gives 1, not 2. A with D
        // gives 0.
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal) << "keys " << label;
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical) << "keys " << label;
        // From keys the plain axis equals the raw one in the very first frame, so there is no ramp
        // towards full value.
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << "keys " << label;
        for (KeyCode key : c.held) {
            // Let go and run a frame before the next case, or a key still held would add its
            // direction there.
            script.ReleaseKey(key);
        }
        Frame();
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    }
}

TEST_F(InputTest, StickPassesTheDeadZoneAndTheDPadSteersToo) {
    // A stick position and the raw axes it should give. Raw values snap to -1, 0 or 1, so -0.9
    // reads as -1; 0.15 still counts as rest and 0.3 already as a push.
    struct StickCase {
        float x;
        float y;
        float rawH;
        float rawV;
    };
    // Stick y is up-positive, as the translator hands it over.
    for (const StickCase& c : std::vector<StickCase>{
             {0.1f, -0.15f, 0, 0}, {0.5f, 0.0f, 1, 0}, {-0.9f, 0.3f, -1, 1}, {0.0f, -1.0f, 0, -1}}) {
        // The 3 names the pad. The same number is used throughout the test so that the unplugging
        // at the end hits the pad that holds the buttons.
        system.Queue(InputEvent::AxisMoved(GamepadAxis::LeftX, c.x, 3));
        system.Queue(InputEvent::AxisMoved(GamepadAxis::LeftY, c.y, 3));
        Frame();
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.rawH) << c.x;
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.rawV) << c.y;
    }
    system.Queue(InputEvent::AxisMoved(GamepadAxis::LeftX, 1.0f, 3));
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    // The stick goes back to rest first, because it feeds the same two axes as the D-pad and would
    // hide what the buttons do.
    system.Queue(InputEvent::AxisMoved(GamepadAxis::LeftX, 0.0f, 3));
    system.Queue(InputEvent::AxisMoved(GamepadAxis::LeftY, 0.0f, 3));
    system.Queue(InputEvent::ButtonPressed(GamepadButton::DPadLeft, 3));
    system.Queue(InputEvent::ButtonPressed(GamepadButton::DPadUp, 3));
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);

    // Unplugging the pad lets go of everything it held.
    system.Queue(InputEvent::Disconnected(3));
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(system.GamepadCount(), 0u);
}

TEST_F(InputTest, ButtonGoesDownOnlyInTheFrameItWasPressed) {
    script.PressButton("PlaceBomb");
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("PlaceBomb"));
    EXPECT_TRUE(Input::GetButton("PlaceBomb"));
    // Pressing the button by name presses a key bound to it, here Space, so the key reads as down
    // too.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    Frame();
    EXPECT_FALSE(Input::GetButtonDown("PlaceBomb"));
    EXPECT_TRUE(Input::GetButton("PlaceBomb"));
    // A second press of a held key is no new press.
    script.PressKey(KeyCode::Space);
    Frame();
    EXPECT_FALSE(Input::GetButtonDown("PlaceBomb"));
    // Ends the press begun by name, although Space was pressed a second time in between: presses
    // are not counted.
    script.ReleaseButton("PlaceBomb");
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("PlaceBomb"));
    EXPECT_FALSE(Input::GetButton("PlaceBomb"));
    Frame();
    EXPECT_FALSE(Input::GetButtonUp("PlaceBomb"));

    // The pad's A is bound too; a tap inside one frame is down, up and held for that frame only.
    script.PressButton(GamepadButton::A);
    script.ReleaseButton(GamepadButton::A);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("PlaceBomb"));
    EXPECT_TRUE(Input::GetButtonUp("PlaceBomb"));
    // Still reads as held although the release came in the same frame, so code that only asks for
    // held buttons does not miss a quick tap.
    EXPECT_TRUE(Input::GetButton("PlaceBomb"));
    Frame();
    EXPECT_FALSE(Input::GetButton("PlaceBomb"));
}

// A tap quicker than a frame (a title card dismissed with any key, a bomb at a low frame rate).
TEST_F(InputTest, AKeyPressedAndReleasedWithinOneFrameCountsAsPressedForThatFrame) {
    script.PressKey(KeyCode::Return);
    script.ReleaseKey(KeyCode::Return);
    script.PressKey(KeyCode::LeftArrow);
    script.ReleaseKey(KeyCode::LeftArrow);
    Frame();
    EXPECT_TRUE(Input::AnyKey());
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    // The axes count the tapped arrow for this frame as well, then return to 0 in the next.
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    Frame();
    EXPECT_FALSE(Input::AnyKey());
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(InputTest, ScriptedStepsRunAtTheirFrame) {
    // Steps are tied to the engine's frame count, which is 1 after the first frame, so the loop
    // below counts from 1 as well.
    script.AtFrame(3, [](ScriptedInput& s) { s.PressKey(KeyCode::F1); });
    script.AtFrame(4, [](ScriptedInput& s) { s.ReleaseKey(KeyCode::F1); });
    std::vector<uint64_t> downFrames;
    std::vector<uint64_t> heldFrames;
    for (uint64_t frame = 1; frame <= 6; ++frame) {
        Frame();
        if (Input::GetKeyDown(KeyCode::F1)) {
            downFrames.push_back(frame);
        }
        if (Input::GetKey(KeyCode::F1)) {
            heldFrames.push_back(frame);
        }
    }
    EXPECT_EQ(downFrames, (std::vector<uint64_t>{3}));
    // The release takes effect within frame 4, before anything is read there, so the key is held
    // in frame 3 only.
    EXPECT_EQ(heldFrames, (std::vector<uint64_t>{3}));
    EXPECT_EQ(script.PendingSteps(), 0u);
}

TEST_F(InputTest, PointerDragReportsDeltaWhileHeld) {
    script.PointerMove({5, 5}); // hovering mouse
    Frame();
    EXPECT_EQ(Input::PointerDelta(), Vector2{});

    script.PointerDown({10, 20});
    Frame();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), (Vector2{10, 20}));
    EXPECT_EQ(Input::PointerDelta(), Vector2{}) << "landing is no drag";

    // Two moves in one frame add up: from (10, 20) by way of (14, 17) to (20, 15) is (10, -5).
    script.PointerMove({14, 17});
    script.PointerMove({20, 15});
    Frame();
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_EQ(Input::PointerDelta(), (Vector2{10, -5}));

    // A frame without a move reports no delta, even though the pointer is still held.
    Frame();
    EXPECT_EQ(Input::PointerDelta(), Vector2{});

    script.PointerUp({22, 15});
    Frame();
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_FALSE(Input::PointerHeld());
    // The release carries a position of its own, and the last bit of the way from (20, 15) to (22,
    // 15) still counts.
    EXPECT_EQ(Input::PointerDelta(), (Vector2{2, 0}));
    // The place of the press can still be read after the release.
    EXPECT_EQ(system.PointerPressPosition(), (Vector2{10, 20}));
}

TEST_F(InputTest, SecondFingerNeitherMovesNorReleasesThePrimaryPointer) {
    // The last argument tells the fingers apart; the one that lands first becomes the primary
    // pointer.
    script.PointerDown({10, 10}, 1);
    script.PointerDown({90, 90}, 2);
    Frame();
    EXPECT_EQ(system.TouchCount(), 2u);
    script.PointerMove({80, 80}, 2);
    script.PointerUp({80, 80}, 2);
    Frame();
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerUp());
    EXPECT_EQ(Input::PointerPosition(), (Vector2{10, 10}));
}

TEST_F(InputTest, LosingFocusReleasesEverythingHeld) {
    script.PressKey(KeyCode::RightArrow);
    script.PointerDown({1, 1});
    Frame();
    system.Queue(InputEvent::LostFocus());
    Frame();
    // The lost key is reported as a release, so code waiting for one is not left hanging.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::RightArrow));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_TRUE(Input::PointerUp());
}

TEST_F(InputTest, UnknownNamesReadAsNeutralAndScriptsRefuseThem) {
    Frame();
    EXPECT_FALSE(Input::GetButton("Jump"));
    EXPECT_EQ(Input::GetAxis("Sideways"), 0.0f);
    // A misspelt name in a script fails loudly here, where a read would only give a silent neutral
    // value.
    EXPECT_THROW(script.PressButton("Jump"), std::invalid_argument);
    EXPECT_THROW(script.SetAxis("Sideways", 1.0f), std::invalid_argument);
    script.SetAxis("Horizontal", -1.0f);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
}

TEST(InputWithoutSystem, ReadsNeutral) {
    // No InputSystem is installed here, so the static reads have to cope without one.
    Engine engine;
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(Input::PointerPosition(), Vector2{});
}
