// The game's sound from end to end: a scripted level run of the real executable on SDL's "disk"
// driver, whose file holds the frames' sound one after the other (735 stereo frames of 16 bits a
// frame at 1/60 s), checked against the run's own sound log.

#include "engine/platform/KeyValueStore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// 44100 sound frames a second divided by 60 game frames. It turns a frame number from the log into
// a place in the file, so it must match the output rate and the game's step.
constexpr size_t kFramesPerGameFrame = 735;

// What one run of the game left behind: its sound, its sound log and its exit status. The status
// stays -1 until the command has been run.
struct Capture {
    std::vector<int16_t> samples; // interleaved stereo
    std::vector<std::string> log;
    int status = -1;

    // Loudness over a stretch of game frames, as the root of the mean square on a scale where full
    // level is 1. Frames count from 1, so firstFrame must be at least 1. Rms(1, 30) covers samples
    // 0 up to 30 * 735 * 2 = 44100. A stretch past the end is cut short, and an empty one gives 0,
    // the same as silence, so check the file's length first.
    double Rms(uint64_t firstFrame, uint64_t frames) const {
        const size_t begin = static_cast<size_t>(firstFrame - 1) * kFramesPerGameFrame * 2;
        const size_t end =
            std::min(samples.size(), begin + static_cast<size_t>(frames) * kFramesPerGameFrame * 2);
        double sum = 0.0;
        for (size_t i = begin; i < end; ++i) {
            const double s = samples[i] / 32768.0;
            sum += s * s;
        }
        return end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0.0;
    }
    int Peak() const {
        int peak = 0;
        for (const int16_t s : samples) {
            // Widened to int first, because 32768, the size of the lowest sample, does not fit in
            // 16 bits.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        return peak;
    }
    // The game frames in which an event was posted, in log order. An event posted twice in one
    // frame is listed twice.
    std::vector<uint64_t> FramesOf(const std::string& event) const {
        std::vector<uint64_t> frames;
        for (const std::string& line : log) {
            // The spaces on both sides make the name match whole, so a longer name that merely
            // starts with it is not counted.
            if (line.find(" post " + event + " ") != std::string::npos) {
                // The frame number stands between a prefix of six characters and the first space.
                // A change to the log's line format has to be followed here.
                frames.push_back(std::stoull(line.substr(6, line.find(' ') - 6)));
            }
        }
        return frames;
    }
};

class SoundOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so the tests of this fixture do not share files.
        folder = fs::temp_directory_path() /
                 ("bristle-sound-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run may have left, so an old recording cannot pass
        // for a new one.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Plays the scripted level once in a separate process and collects its files. The name keys
    // the profile, recording and log, so two runs in one test need different names to stay
    // independent.
    Capture Play(const std::string& name, float music, float effects, const std::string& driver = "disk") {
        const fs::path profile = folder / name;
        fs::create_directories(profile);
        {
            // The store lives in its own block, so it is closed before the game opens the same
            // profile.
            engine::platform::KeyValueStore store(profile / "device.db");
            std::ostringstream preferences;
            preferences << R"({"notificationsEnabled":true,"musicVolume":)" << music << R"(,"effectsVolume":)"
                        << effects << R"(,"language":0,"bananaSkinEnabled":false,"rated":false})";
            store.Set("preferences", preferences.str());
        }
        const fs::path raw = folder / (name + ".raw");
        const fs::path log = folder / (name + ".log");
        // The variables before the program apply to this command alone. A delay of 0 keeps the
        // disk driver from waiting between writes, so the run need not take real time. The game's
        // own output goes to a file in the test's folder.
        const std::string command = "SDL_AUDIODRIVER=" + driver + " SDL_DISKAUDIOFILE='" + raw.string() +
                                    "' SDL_DISKAUDIODELAY=0 '" + BRISTLE_BINARY_DIR "/app/bristle-dash'" +
                                    " --headless --profile '" + profile.string() + "' --level 1-1 --input '" +
                                    BRISTLE_TEST_DATA_DIR "/BombRun.txt' --run-for 6 --audio-log '" +
                                    log.string() + "' > '" + (folder / (name + ".out")).string() + "' 2>&1";
        Capture run;
        run.status = std::system(command.c_str());
        std::ifstream in(raw, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Two bytes make one sample; an odd byte at the end would be dropped.
        run.samples.resize(bytes.size() / 2);
        if (!run.samples.empty()) { // the dummy driver writes no file
            std::memcpy(run.samples.data(), bytes.data(), run.samples.size() * 2);
        }
        std::ifstream lines(log);
        for (std::string line; std::getline(lines, line);) {
            run.log.push_back(line);
        }
        return run;
    }

    fs::path folder;
};

} // namespace

TEST_F(SoundOutputTest, TheExplosionIsHeardWhereTheLogSaysAndNothingAtVolumeZero) {
    // Music is off, so what the file holds comes from effects and the explosion can be measured
    // alone.
    const Capture loud = Play("loud", 0.0f, 0.9f);
    ASSERT_EQ(loud.status, 0);
    // Six seconds of frames, every one of them in the file (the device writes whole blocks).
    ASSERT_GE(loud.samples.size(), 360 * kFramesPerGameFrame * 2);
    const std::vector<uint64_t> explosions = loud.FramesOf("bombExplode");
    ASSERT_EQ(explosions.size(), 1u) << "the script plants one bomb";
    const uint64_t boom = explosions.front();
    const std::vector<uint64_t> planted = loud.FramesOf("pigBombPlant");
    ASSERT_EQ(planted.size(), 1u);

    // Twelve frames from the logged one, a fifth of a second. Sound that came much earlier or
    // later than the log says would miss this stretch.
    const double atBoom = loud.Rms(boom, 12);
    const double beforeAnything = loud.Rms(1, 30);   // the level is still loading: no cue yet
    // Covers the frames from boom - 6 to boom - 2, leaving a frame free so that the start of the
    // explosion cannot leak into the quiet side.
    const double justBefore = loud.Rms(boom - 6, 5); // the fuse ticking
    EXPECT_GT(atBoom, 0.05);
    // About three steps of a 16-bit sample, since one step is 1 / 32768 or roughly 0.00003:
    // silence with room for rounding.
    EXPECT_LT(beforeAnything, 1e-4);
    EXPECT_GT(atBoom, 4.0 * justBefore);
    EXPECT_LT(loud.Peak(), 32700) << "nothing reaches full scale";

    const Capture silent = Play("silent", 0.0f, 0.0f);
    ASSERT_EQ(silent.status, 0);
    // Checked before the loudness: had the bomb not gone off in this run, silence would prove
    // nothing about the volume.
    ASSERT_EQ(silent.FramesOf("bombExplode"), explosions) << "the same run, only quiet";
    EXPECT_LT(silent.Rms(1, 360), 1e-4);
    EXPECT_LE(silent.Peak(), 4);
}

TEST_F(SoundOutputTest, TheSoundLogIsTheSameOnEveryRunAndEveryDevice) {
    const Capture disk = Play("disk", 0.5f, 0.9f);
    // The dummy driver leaves no recording, so this run is compared by its log alone.
    const Capture dummy = Play("dummy", 0.5f, 0.9f, "dummy");
    ASSERT_EQ(disk.status, 0);
    ASSERT_EQ(dummy.status, 0);
    // Without a lower limit, two empty logs would count as equal.
    ASSERT_GT(disk.log.size(), 50u);
    EXPECT_EQ(disk.log, dummy.log);
    // The music plays from the level's start, before any effect.
    EXPECT_GT(disk.Rms(60, 60), 0.003);
}
