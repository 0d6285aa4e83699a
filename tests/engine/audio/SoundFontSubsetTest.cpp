/*
 * Checks that a soundfont can be cut down to the presets a MIDI piece needs without changing how
 * they sound. One half feeds small hand-built MIDI files to PresetsOf, which gives a set of
 * presets, or nothing when it cannot tell. The other half cuts an installed font with Write and
 * compares SoundingOf for the whole and the cut font. Files go into a folder of the test's own,
 * and the font half is skipped when the font is not installed.
 */
#include "engine/audio/SoundFontSubset.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <unistd.h>
#include <vector>

using engine::audio::SoundFontSubset;
using Preset = SoundFontSubset::Preset;
namespace fs = std::filesystem;

namespace {

const char* const kFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

std::string B(std::initializer_list<int> bytes) {
    std::string out;
    for (const int b : bytes) {
        out += static_cast<char>(b);
    }
    return out;
}

// A one-track standard MIDI file around `events` (delta times included).
std::string Midi(const std::string& events) {
    std::string track = events + B({0x00, 0xFF, 0x2F, 0x00});
    // The length is passed because the literal contains zero bytes, which would otherwise end the
    // string early.
    std::string file("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xE0", 14);
    file += "MTrk";
    // Writes the track length as four bytes, highest first. It includes the four bytes appended
    // above: 3 bytes of events give 7, written as 00 00 00 07.
    for (int shift = 24; shift >= 0; shift -= 8) {
        file += static_cast<char>((track.size() >> shift) & 0xFF);
    }
    return file + track;
}

// Each test's files live in a folder of its own, gone after it.
class SoundFontSubsetTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep runs in parallel apart, and a folder left under the
        // same name is cleared first.
        folder = fs::path(::testing::TempDir()) /
                 ("soundfont-subset-" + std::to_string(getpid()) + "-" + test->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload reports a failure without throwing, so a cleanup problem does
        // not fail the test.
        fs::remove_all(folder, ignored);
    }

    fs::path Temporary(const std::string& name) const { return folder / name; }
    fs::path Written(const std::string& name, const std::string& bytes) const {
        const fs::path file = Temporary(name);
        // The temporary stream is closed at the end of the statement, so the bytes are in the file
        // before its path is handed out.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    fs::path folder;
};

} // namespace

TEST_F(SoundFontSubsetTest, APieceSoundsTheProgramsItChangesToAndWhatAResetGives) {
    struct Case {
        const char* name;
        std::string events;
        std::optional<std::set<Preset>> expected;
    };
    // These two presets stay in the expected set even when a piece changes program, since they
    // apply from the start.
    const std::set<Preset> reset{{0, 0}, {128, 0}};
    const Case cases[] = {
        {"only notes", B({0x00, 0x90, 0x40, 0x64, 0x60, 0x40, 0x00, 0x00, 0x99, 0x24, 0x64}), reset},
        {"programs, running status, drums",
         // tempo meta; program 110 on channel 1, notes in running status; 105 on channel 2; kit 25 on 10
         B({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xC0, 0x6E, 0x00, 0x90, 0x40, 0x64, 0x10, 0x43,
            0x64, 0x00, 0xC1, 0x69, 0x00, 0x91, 0x30, 0x50, 0x00, 0xC9, 0x19, 0x00, 0x99, 0x24, 0x64}),
         std::set<Preset>{{0, 0}, {128, 0}, {0, 110}, {0, 105}, {128, 25}}},
        {"bank select", B({0x00, 0xB0, 0x00, 0x08, 0x00, 0xC0, 0x10}), std::nullopt},
        {"system exclusive", B({0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7}), std::nullopt},
        {"data before any status", B({0x00, 0x40, 0x64}), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SoundFontSubset::PresetsOf(Written("case.mid", Midi(c.events))), c.expected) << c.name;
    }
    std::string cut = Midi(B({0x00, 0xC0, 0x6E}));
    // The header still announces 7 bytes of track, but 4 are left.
    cut.resize(cut.size() - 3);
    EXPECT_EQ(SoundFontSubset::PresetsOf(Written("cut.mid", cut)), std::nullopt) << "a track past the end";
    EXPECT_EQ(SoundFontSubset::PresetsOf(Written("not.mid", "RIFF....WAVE")), std::nullopt);
    EXPECT_EQ(SoundFontSubset::PresetsOf(Temporary("missing.mid")), std::nullopt);
}

TEST_F(SoundFontSubsetTest, TheCutFontPlaysItsPresetsAsTheWholeFontDoesAndHoldsNothingElse) {
    if (!fs::exists(kFont)) {
        GTEST_SKIP() << "no soundfont at " << kFont;
    }
    // A piece's presets: the reset's piano and kit, a bass, a melody with stereo samples.
    const std::set<Preset> kept{{0, 0}, {128, 0}, {0, 32}, {0, 110}, {0, 48}};
    const fs::path cut = Temporary("cut.sf2");
    ASSERT_TRUE(SoundFontSubset::Write(kFont, kept, cut));
    // Shows that data was really left out; a plain copy would pass the comparisons below.
    EXPECT_LT(fs::file_size(cut), fs::file_size(kFont) / 4);
    for (const Preset& preset : kept) {
        const auto whole = SoundFontSubset::SoundingOf(kFont, preset);
        const auto part = SoundFontSubset::SoundingOf(cut, preset);
        ASSERT_TRUE(whole.has_value());
        ASSERT_TRUE(part.has_value()) << preset.bank << ":" << preset.program;
        EXPECT_FALSE(whole->samples.empty());
        EXPECT_TRUE(*part == *whole) << preset.bank << ":" << preset.program;
    }
    EXPECT_EQ(SoundFontSubset::SoundingOf(cut, {0, 1}), std::nullopt) << "a preset not asked for";
    // The whole font does have this preset, so its absence from the cut one comes from the
    // cutting.
    EXPECT_TRUE(SoundFontSubset::SoundingOf(kFont, {0, 1}).has_value());

    const fs::path none = Temporary("none.sf2");
    // One absent preset refuses the whole request, although {0, 0} is in the font.
    EXPECT_FALSE(SoundFontSubset::Write(kFont, {{0, 0}, {7, 3}}, none)) << "the font has no bank 7";
    EXPECT_FALSE(SoundFontSubset::Write(Written("not.sf2", "RIFF\x04\x00\x00\x00sfbk"), kept, none));
    EXPECT_FALSE(fs::exists(none));
    // A refused write must leave neither the target nor a partial file beside it.
    EXPECT_FALSE(fs::exists(none.string() + ".part"));
}
