// The bristle-dash executable run as a player or a script runs it: exit status, the one error line,
// and what it leaves in the profile.

#include "engine/platform/KeyValueStore.h"
#include "game/progress/FileTime.h"
#include "game/progress/Save.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct Ran {
    int status = -1;
    std::string errors; // stderr
};

fs::path Folder(const std::string& name) {
    const fs::path folder = fs::path(BRISTLE_BINARY_DIR) / "test_app_commandline" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Runs the game with `arguments` (already quoted for the shell), stderr captured, stdout dropped.
Ran RunGame(const std::string& arguments) {
    const std::string command = "SDL_VIDEODRIVER=dummy '" + std::string(BRISTLE_BINARY_DIR) +
                                "/app/bristle-dash' " + arguments + " 2>&1 >/dev/null";
    Ran ran;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return ran;
    }
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        ran.errors += buffer.data();
    }
    const int status = pclose(pipe);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

// Refused before anything touches the profile: no crash marker for the next start to warn of.
TEST(CommandLineRunTest, LevelsAndScriptsTheRunCannotHaveAreRefusedInOneLineWithStatusTwo) {
    const fs::path folder = Folder("refused");
    Write(folder / "nan.txt", "10 axis Horizontal nan\n");
    Write(folder / "walk.txt", "10 key Up down\n");
    fs::create_directories(folder / "scripts");
    struct Case {
        std::string arguments;
        std::string named; // the error line names it
    };
    const Case cases[] = {
        {"--input '" + (folder / "walk.txt").string() + "'", "--level"},
        {"--level 99-99", "99-99"},
        {"--level 1-11", "1-11"},
        {"--level 2-6c", "2-6c"},
        {"--level 1-1 --input '" + (folder / "scripts").string() + "'", "scripts"},
        {"--level 1-1 --input '" + (folder / "absent.txt").string() + "'", "absent.txt"},
        {"--level 1-1 --input '" + (folder / "nan.txt").string() + "'", "line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const fs::path profile = folder / "profile";
        fs::remove_all(profile);
        const Ran ran = RunGame("--headless --frames 5 --profile '" + profile.string() + "' " + c.arguments);
        EXPECT_EQ(ran.status, 2) << ran.errors;
        EXPECT_NE(ran.errors.find(c.named), std::string::npos) << ran.errors;
        EXPECT_EQ(std::count(ran.errors.begin(), ran.errors.end(), '\n'), 1) << ran.errors;
        EXPECT_FALSE(fs::exists(profile / "running.marker"));
    }
}

// A headless or sent-away run moves its own clock ahead of the real one; the profile it leaves must
// still read as saved in the past, or the next real start sees the clock set back.
TEST(CommandLineRunTest, ARunOnItsOwnClockLeavesNoExitTimeInTheFuture) {
    const fs::path profile = Folder("future") / "profile";
    const Ran ran =
        RunGame("--headless --run-for 2 --background-for 3600 --profile '" + profile.string() + "'");
    ASSERT_EQ(ran.status, 0) << ran.errors;
    const int64_t now = FileTime::FromTimePoint(std::chrono::system_clock::now());
    engine::platform::KeyValueStore store(profile / "device.db");
    const auto text = store.Get("save");
    ASSERT_TRUE(text.has_value());
    EXPECT_LE(Save::FromText(*text).exitTime, now);
}

// A run started in the menu goes through the start-up first, so the menu works and is heard: its
// music, and the world shown.
TEST(CommandLineRunTest, ARunStartedInTheMenuPlaysItsMusic) {
    const fs::path folder = Folder("menu");
    const fs::path log = folder / "audio.log";
    const Ran ran =
        RunGame("--headless --scene MainMenu --run-for 4 --profile '" + (folder / "profile").string() +
                "' --audio-log '" + log.string() + "' --report '" + (folder / "report.json").string() + "'");
    ASSERT_EQ(ran.status, 0) << ran.errors;
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(" post startMainMenu "), std::string::npos) << text;
    EXPECT_NE(text.find(" post menuLvlFarm "), std::string::npos) << text;
    std::ifstream report(folder / "report.json");
    const std::string json((std::istreambuf_iterator<char>(report)), std::istreambuf_iterator<char>());
    EXPECT_NE(json.find("\"scene\": \"MainMenu\""), std::string::npos) << json;
}

} // namespace
