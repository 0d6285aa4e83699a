// The game's own command line records and plays back tapes: what a player, CI and
// scripts/record-tapes.sh run.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The status stays -1 when no pipe could be opened or a signal ended the command, so neither can
// pass for an expected exit code of 0, 1 or 2.
struct Result {
    int status = -1;
    std::string output;
};

// Both output streams come back as one text, so a test can compare where two messages stand in it.
// The arguments reach the shell as given, so paths in them must not need quoting.
Result RunGame(const std::string& arguments) {
    const std::string command =
        std::string(BRISTLE_BINARY_DIR) + "/app/bristle-dash --headless " + arguments + " 2>&1";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> buffer{};
    while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) {
        result.output.append(buffer.data(), read);
    }
    // pclose returns a wait status, not the exit code, and WEXITSTATUS has a meaning only after a
    // normal exit. All output is read by now, so the game cannot be stuck writing to a full pipe.
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class ReplayCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("bristle-replay-command-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string Path(const std::string& name) const { return (folder / name).string(); }
    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary that closes at the end of the statement, so the whole text is
        // in the file before a game is started to read it.
        std::ofstream(folder / name) << text;
    }

    std::filesystem::path folder;
};

} // namespace

TEST_F(ReplayCommandTest, ATapeItCannotReadEndsTheRunWithStatus2BeforeAnythingPlays) {
    // The literal is split because a hex escape takes in the hex digits that follow it: unsplit,
    // the E would join the 7f and the value would not fit a character.
    Write("garbage.tape", "\x7f"
                          "ELF garbage\n");
    Write("empty.tape", "");
    const struct {
        std::string file;
        std::string error;
    } cases[] = {
        {Path("garbage.tape"), "not a replay tape"},
        {Path("empty.tape"), "the tape is empty"},
        {Path("missing.tape"), "cannot read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Result result = RunGame("--replay " + c.file);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.output.find("bristle-dash: --replay: "), std::string::npos) << result.output;
        EXPECT_NE(result.output.find(c.error), std::string::npos) << result.output;
    }
    // The tape is unreadable here too, yet the message must be about giving --level along with
    // --replay.
    const Result together = RunGame("--replay " + Path("garbage.tape") + " --level 1-1");
    EXPECT_EQ(together.status, 2);
    EXPECT_NE(together.output.find("--replay plays what its tape holds"), std::string::npos)
        << together.output;
}

TEST_F(ReplayCommandTest, ARecordedRunPlaysBackAndAFasterDogIsNamedWhereItDiverges) {
    const std::filesystem::path content = folder / "content";
    // The test changes a level further down, so the game plays from a copy and the real content
    // stays as it was.
    std::filesystem::copy(BRISTLE_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const std::string common = " --content " + content.string() + " --level 1-2 --autoplay --run-for 6";
    const Result recorded =
        RunGame("--record " + Path("run.tape") + common + " --report " + Path("recorded.json"));
    ASSERT_EQ(recorded.status, 0) << recorded.output;

    // Cut short: the whole tape or nothing.
    std::ifstream in(Path("run.tape"));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Write("cut.tape", text.substr(0, text.size() - 20));
    const Result cut = RunGame("--replay " + Path("cut.tape"));
    EXPECT_EQ(cut.status, 2);
    EXPECT_NE(cut.output.find("cut short"), std::string::npos) << cut.output;

    const Result played = RunGame("--replay " + Path("run.tape") + " --content " + content.string() +
                                  " --report " + Path("played.json"));
    EXPECT_EQ(played.status, 0) << played.output;
    EXPECT_EQ(played.output.find("diverged"), std::string::npos) << played.output;
    EXPECT_EQ(played.output.find("play may differ"), std::string::npos) << played.output;
    const auto report = [this](const std::string& name) {
        return nlohmann::json::parse(std::ifstream(Path(name)));
    };
    for (const char* field : {"result", "hp", "timeLeft", "bombsPlanted"}) {
        EXPECT_EQ(report("played.json")[field], report("recorded.json")[field]) << field;
    }

    // One dog of the level a little faster.
    const std::filesystem::path world = content / "worlds" / "World1.json";
    nlohmann::json config = nlohmann::json::parse(std::ifstream(world));
    // Levels count from 0 here, so index 1 is the recorded level 1-2. The reference points into
    // config, which is why assigning to speed changes what dump writes.
    auto& speed = config["levelConfigs"][1]["spawnConfig"]["enemies"][0]["movementConfig"]["baseSpeed"];
    speed = speed.get<double>() + 0.25;
    std::ofstream(world) << config.dump(2);
    // Status 1 means the tape was played and the run went another way; 2 is for a run refused
    // before play.
    const Result changed = RunGame("--replay " + Path("run.tape") + " --content " + content.string());
    EXPECT_EQ(changed.status, 1) << changed.output;
    // Said before play, then the divergence names the step and the dog.
    const size_t notice = changed.output.find("play may differ");
    const size_t divergence = changed.output.find("The replay diverged at step ");
    ASSERT_NE(notice, std::string::npos) << changed.output;
    ASSERT_NE(divergence, std::string::npos) << changed.output;
    EXPECT_LT(notice, divergence);
    EXPECT_NE(changed.output.find("L2.dog1 speed: recorded "), std::string::npos) << changed.output;
}
