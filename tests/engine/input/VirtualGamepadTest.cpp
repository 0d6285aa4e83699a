// A pad plugged in through SDL's virtual joystick goes the whole way a real one does: SDL's game
// controller layer maps it, the translator opens it, and the frame's input reads it.
#include "engine/input/VirtualGamepad.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputTranslator.h"
#include "engine/testing/Harness.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

using engine::input::GamepadAxis;
using engine::input::GamepadButton;
using engine::input::InputDevice;
using engine::input::VirtualGamepad;

// Follows one pad through its whole life. Pad changes are made between frames and become visible
// to the input system when the next frame runs, so each step runs a frame before its checks.
TEST(VirtualGamepad, HotPlugSteersPressesRumblesAndUnplugs) {
    engine::testing::Harness harness;
    // Without this call the harness ignores pad events, as the next test shows.
    harness.ConnectVirtualPads();
    auto& input = harness.GetInput();
    int added = 0;
    int removed = 0;
    auto a = input.GamepadAdded.Subscribe([&](int) { ++added; });
    auto r = input.GamepadRemoved.Subscribe([&](int) { ++removed; });

    // Frames before anything is attached must not report a pad.
    harness.RunFrames(2);
    EXPECT_EQ(input.GamepadCount(), 0u);

    VirtualGamepad pad;
    pad.Attach();
    harness.RunFrames(1);
    EXPECT_EQ(input.GamepadCount(), 1u);
    EXPECT_EQ(added, 1);

    // A stick resting inside the dead zone is no player.
    pad.SetAxis(GamepadAxis::LeftX, 0.1f);
    harness.RunFrames(1);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
    // The last device stays Pointer, so drift in a stick cannot switch the game over to pad input.
    EXPECT_EQ(input.LastDevice(), InputDevice::Pointer);

    pad.SetAxis(GamepadAxis::LeftX, 0.9f);
    pad.SetAxis(GamepadAxis::LeftY, -0.9f);
    harness.RunFrames(1);
    // The raw axis reads a full 1 for a stick at 0.9, and the sign of each axis is kept.
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_EQ(input.GetAxisRaw("Vertical"), -1.0f);
    EXPECT_EQ(input.LastDevice(), InputDevice::Gamepad);

    pad.SetButton(GamepadButton::A, true);
    harness.RunFrames(1);
    EXPECT_TRUE(input.GetButtonDown("PlaceBomb"));
    // A second button goes down while A is still held. GetButtonDown was true for the one frame of
    // the press, and GetButton stays true for as long as the button is held.
    pad.SetButton(GamepadButton::DPadLeft, true);
    harness.RunFrames(1);
    EXPECT_FALSE(input.GetButtonDown("PlaceBomb"));
    EXPECT_TRUE(input.GetButton("PlaceBomb"));

    input.Rumble(0.5f, 0.2);
    // Rumble reaches the pad during the call, with no frame needed in between.
    EXPECT_EQ(pad.RumbleCount(), 1);
    // The tolerance leaves room for rounding of the strength on its way through SDL.
    EXPECT_NEAR(pad.LastRumble(), 0.5f, 0.01f);

    // The pad is unplugged with A held and the stick pushed. Both must read as released
    // afterwards, or the game would act on input that can no longer end.
    pad.Detach();
    harness.RunFrames(1);
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(input.GetButton("PlaceBomb"));
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
    harness.RunFrames(1);
    EXPECT_EQ(input.GamepadCount(), 0u);

    // Plugged in again, it is a new pad.
    pad.Attach();
    // The running total reaches 2 because the second attachment raises GamepadAdded again.
    harness.RunFrames(1);
    EXPECT_EQ(added, 2);
}

// Pads are process-wide in SDL, so a harness has to opt in; otherwise a pad attached elsewhere
// could steer an unrelated test.
TEST(VirtualGamepad, PadEventsStayOutOfAHarnessThatDidNotAskForThem) {
    engine::testing::Harness harness;
    VirtualGamepad pad;
    pad.Attach();
    pad.SetButton(GamepadButton::A, true);
    harness.RunFrames(2);
    EXPECT_EQ(harness.GetInput().GamepadCount(), 0u);
    EXPECT_FALSE(harness.GetInput().GetButton("PlaceBomb"));
}

// Of the six lines written, two load: the one for Linux and the one naming no platform, whose
// Windows line ending is tolerated. The comment, the blank line and the line for another platform
// are skipped without a warning.
TEST(SdlInputTranslator, MappingsFileTakesThisSystemsLinesNamesBadOnesAndAMissingFileIsNoError) {
    engine::input::SdlInputTranslator translator;
    const auto file = std::filesystem::temp_directory_path() / "bristle_mappings_test.txt";
    {
        std::ofstream out(file);
        out << "# a comment line\n"
            << "03000000aaaa0000bbbb000000000000,Test Pad,a:b0,b:b1,x:b2,y:b3,start:b7,leftx:a0,lefty:a1,"
               "platform:Linux,\n"
            << "03000000aaaa0000cccc000000000000,Elsewhere Pad,a:b0,b:b1,platform:Windows,\n"
            << "not a mapping\n"
            << "\n"
            << "03000000aaaa0000dddd000000000000,Any System Pad,a:b0,b:b1\r\n";
    }
    // The capture has to exist before the load, since it is what collects the warning.
    engine::core::LogCapture log;
    EXPECT_EQ(translator.LoadMappings(file.string()), 2);
    EXPECT_EQ(log.Count(engine::core::LogLevel::Warning), 1u);
    // Stops the test here when nothing was logged, because calling back() on an empty list is
    // undefined.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().text.find("line 4:"), std::string::npos) << log.Lines().back().text;
    std::filesystem::remove(file);
    // The file is gone by now, and loading it gives 0 mappings.
    EXPECT_EQ(translator.LoadMappings(file.string()), 0);
}

// The file the game ships: every line for this system is one SDL takes.
TEST(SdlInputTranslator, TheShippedMappingsAllLoad) {
    const std::string path = std::string(BRISTLE_CONTENT_DIR) + "/input/gamecontrollerdb.txt";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    int mine = 0;
    for (std::string line; std::getline(in, line);) {
        // Counts the lines for this system independently of the loader, to have a number to
        // compare with.
        mine += line.find("platform:Linux,") != std::string::npos ? 1 : 0;
    }
    // Guards against an empty or cut-down file, for which the comparison below would pass with
    // nothing loaded.
    ASSERT_GE(mine, 8);
    engine::input::SdlInputTranslator translator;
    engine::core::LogCapture log;
    // Equality also requires that no shipped line lacks a platform, since such a line would load
    // without being counted above.
    EXPECT_EQ(translator.LoadMappings(path), mine);
    EXPECT_EQ(log.Count(engine::core::LogLevel::Warning), 0u);
}
