/*
 * Checks the text form of a ReplayTape by writing a tape, parsing it back, damaging the text and
 * storing it in a file. SmallTape builds the sample that the tests share, and its exact numbers
 * matter, because the damaged cases search its text for pieces such as "steps 51" and "end 144".
 * ExpectFails then demands a ReplayError whose message contains the expected words.
 */
#include "game/replay/ReplayTape.h"

#include "game/replay/ReplayError.h"

#include <gtest/gtest.h>
#include <string>

using engine::input::InputEvent;

namespace {

ReplayTape SmallTape() {
    ReplayTape tape;
    tape.gameVersion = "1.2.3";
    tape.contentHash = "abc123";
    tape.level = "2-4c";
    tape.seed = 77;
    tape.frameWidth = 1280;
    tape.frameHeight = 720;
    // Each entry holds from its frame until the next entry, so frames 1 to 29 last 1/60 s and
    // frame 30 onwards the odd length.
    tape.lengths = {{1, 1.0 / 60.0}, {30, 0.0171234567891234}};
    tape.inputs = {{3, InputEvent::KeyPressed(engine::input::KeyCode::LeftArrow)},
                   {3, InputEvent::AxisMoved(engine::input::GamepadAxis::LeftY, -0.123456789f, -1)},
                   {9, InputEvent::ButtonReleased(engine::input::GamepadButton::A, 2)},
                   {12, InputEvent::PointerMovedTo({640.25f, 100.5f}, 3)},
                   {40, InputEvent::LostFocus()}};
    for (int step = 0; step < 120; ++step) {
        // The cast keeps the low 16 bits, so the hashes wrap: step 65 gives 64805, while step 66
        // gives 65802 - 65536 = 266.
        tape.stepHashes.push_back(static_cast<uint16_t>(step * 997));
    }
    // A change with neither key nor value is a removal, as the round-trip test confirms through
    // Removes().
    tape.checkpoints = {{60, 50, 0xfeedbeef12345678ull, {{"pig", "x", "1.5"}, {"L1.dog1", "tx", "3"}}},
                        {100, 100, 42, {{"L1.dog1", "", ""}}},
                        {144, 120, 7, {}}};
    tape.frames = 144;
    return tape;
}

// Catches ReplayError alone; another exception type escapes and fails the calling test.
void ExpectFails(const std::string& text, const std::string& part) {
    try {
        ReplayTape::Parse(text);
        ADD_FAILURE() << "parsed: " << text;
    } catch (const ReplayError& error) {
        EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
    }
}

} // namespace

TEST(ReplayTape, TextGivesBackTheSameTape) {
    const ReplayTape tape = SmallTape();
    const std::string text = tape.ToText();
    const ReplayTape back = ReplayTape::Parse(text);
    EXPECT_EQ(back.ToText(), text);
    EXPECT_EQ(back.level, "2-4c");
    EXPECT_EQ(back.seed, 77u);
    ASSERT_EQ(back.inputs.size(), 5u);
    // Compared exactly, not with a tolerance, so the text must carry enough digits to restore the
    // same float.
    EXPECT_EQ(back.inputs[1].event.value, -0.123456789f);
    EXPECT_EQ(back.inputs[1].event.gamepad, -1);
    EXPECT_EQ(back.inputs[3].event.position.x, 640.25f);
    EXPECT_EQ(back.stepHashes, tape.stepHashes);
    EXPECT_EQ(back.checkpoints[0].hash, 0xfeedbeef12345678ull);
    EXPECT_TRUE(back.checkpoints[1].changes[0].Removes());
    // Frame lengths come back to the last bit: a window's frames are played back as they ran.
    EXPECT_EQ(back.FrameSeconds(29), 1.0 / 60.0);
    EXPECT_EQ(back.FrameSeconds(30), 0.0171234567891234);
    EXPECT_EQ(back.FrameSeconds(144), 0.0171234567891234);
}

TEST(ReplayTape, RefusesWhatIsNotAWholeTape) {
    const std::string text = SmallTape().ToText();
    // Each case breaks one rule of the format. The edits find their target by its text, so a
    // changed format or sample makes find return npos and replace throw before a case runs.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "empty"},
        {"\x89PNG\r\n\x1a\n garbage", "not a replay tape"},
        {text.substr(0, text.size() / 2), "cut short"}, // inside a line
        {text.substr(0, text.rfind("end")), "cut short"},
        {"bristle-replay 9\n", "format 9"},
        {text + "length 200 0.1\n", "nothing may follow 'end'"},
        {std::string(text).replace(text.find("steps 51"), 8, "steps 52"), "go on from step 51"},
        {std::string(text).replace(text.find("input 9 bu"), 10, "input 9 zz"), "unknown input 'zz'"},
        {std::string(text).replace(text.find("input 9"), 7, "input 2"), "goes back to frame 2"},
        {std::string(text).replace(text.find("end 144"), 7, "end 100"), "after its end"},
        {std::string(text).replace(text.find("kd 39"), 5, "kd 9999"), "no key has the code 9999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        ExpectFails(c.text, c.error);
    }
}

TEST(ReplayTape, LoadNamesTheFileAndSaveReplacesItWhole) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "bristle-replay-tape-test.tape";
    EXPECT_THROW(ReplayTape::Load(file.string() + ".missing"), ReplayError);
    SmallTape().Save(file);
    // The second save meets an existing file, which it has to replace.
    SmallTape().Save(file);
    EXPECT_EQ(ReplayTape::Load(file).ToText(), SmallTape().ToText());
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    std::filesystem::remove(file);
}
