// bristle-levelcheck: checks every world the game ships (or the world files given) for authoring
// faults, and with --solve lets the autoplay planner play each level headless and tells how it went.
// The exit status is 1 when any level has a fault or is not passed, 2 for a bad command line.

#include "engine/assets/ContentPaths.h"
#include "engine/core/Log.h"
#include "game/autoplay/LevelChecker.h"
#include "game/core/CommonConfigs.h"
#include "game/harness/AutoplaySession.h"
#include "game/level/contents/WorldConfig.h"
#include "game/level/tutorial/TutorialWorldConfig.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kProgram = "bristle-levelcheck";
constexpr int kBadCommandLine = 2;
// Start-up and the loading screen come before play; the level's own time decides the rest.
constexpr double kStartUpSeconds = 15.0;

void Usage(std::ostream& out) {
    out << "usage: " << kProgram
        << " [--solve] [--content DIR] [--verbose] [--only W-L[c]] [WORLD.json ...]\n"
        << "  Checks the levels of every world in content/worlds/ (or of the files given) for authoring "
           "faults.\n"
        << "  --solve        also play every level with the autoplay planner, headless: result, stars, time\n"
        << "  --only W-L     solve just that level (W-Lc: its challenge level)\n"
        << "  --content DIR  read content from DIR\n"
        << "  --verbose      print the game's whole log (the planner's decisions among it), not only errors\n"
        << "Exit status: 0 when every level is sound (and passed), 1 otherwise, 2 for a bad command line.\n";
}

struct World {
    std::filesystem::path file;
    std::string name;
    WorldConfig config;
};

} // namespace

int main(int argc, char** argv) {
    bool solve = false;
    bool verbose = false;
    std::string only; // "W-L" or "W-Lc": solve just that level
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--solve") {
            solve = true;
        } else if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
            solve = true;
        } else if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--content" || arg.starts_with("--content=")) {
            std::string dir = arg.size() > 9 ? arg.substr(10) : (i + 1 < argc ? argv[++i] : "");
            if (dir.empty()) {
                std::cerr << kProgram << ": --content needs a folder\n";
                return kBadCommandLine;
            }
            engine::assets::ContentPaths::SetRoot(dir);
        } else if (arg == "--help" || arg == "-h") {
            Usage(std::cout);
            return 0;
        } else if (arg.starts_with("--")) {
            std::cerr << kProgram << ": unknown option '" << arg << "'\n";
            Usage(std::cerr);
            return kBadCommandLine;
        } else {
            files.emplace_back(arg);
        }
    }
    // The game logs as it plays; only its errors are worth a line here unless asked for more.
    engine::core::Log::SetPrintLevel(verbose ? engine::core::LogLevel::Info : engine::core::LogLevel::Error);

    const bool shipped = files.empty();
    if (shipped) {
        files = LevelChecker::ShippedWorlds();
        if (files.empty()) {
            std::cerr << kProgram << ": no world files in "
                      << (engine::assets::ContentPaths::Root() / "worlds") << '\n';
            return 1;
        }
    }

    bool failed = false;
    std::vector<World> worlds;
    LevelChecker checker;
    size_t levels = 0;
    size_t faults = 0;
    for (const std::filesystem::path& file : files) {
        World world{file, file.filename().string(), {}};
        try {
            world.config = LevelChecker::LoadWorld(file);
        } catch (const std::exception& error) {
            std::cout << world.name << ": does not load: " << error.what() << '\n';
            failed = true;
            continue;
        }
        levels += world.config.levelConfigs.size() + world.config.challangeLevelConfigs.size();
        for (const LevelFault& fault : checker.CheckWorld(world.config, world.name)) {
            std::cout << fault.Text() << '\n';
            ++faults;
        }
        worlds.push_back(std::move(world));
    }
    std::cout << levels << " levels checked, " << faults << " faults\n";
    failed = failed || faults > 0;

    if (solve) {
        CommonConfigs configs;
        try {
            configs = CommonConfigs::Load();
        } catch (const std::exception& error) {
            std::cerr << kProgram << ": " << error.what() << '\n';
            return 1;
        }
        if (!shipped) {
            configs.worldConfigs.clear();
            for (const World& world : worlds) {
                if (world.config.number == TutorialWorldConfig::Number) {
                    configs.tutorialWorldConfig = LevelChecker::LoadTutorialWorld(world.file);
                } else {
                    configs.worldConfigs.push_back(world.config);
                }
            }
        }
        const auto started = std::chrono::steady_clock::now();
        int played = 0;
        int passed = 0;
        for (const World& world : worlds) {
            auto solveRow = [&](const std::vector<LevelConfig>& row, bool challenge) {
                for (size_t i = 0; i < row.size(); ++i) {
                    const std::string name = std::to_string(world.config.number) + "-" +
                                             std::to_string(i + 1) + (challenge ? "c" : "");
                    if (!only.empty() && only != name) {
                        continue;
                    }
                    std::cout << world.name << " " << name << ": " << std::flush;
                    ++played;
                    const AutoplayOutcome outcome = AutoplaySession::Play(
                        configs, world.config.number, static_cast<int>(i + 1), challenge,
                        static_cast<double>(row[i].timeFor1Star) + kStartUpSeconds);
                    char line[160];
                    std::snprintf(line, sizeof line,
                                  "%s, %d star%s, %.1f s needed, %.1f s left, hp %d, %d bomb%s",
                                  outcome.result.c_str(), outcome.stars, outcome.stars == 1 ? "" : "s",
                                  outcome.gameSeconds, static_cast<double>(outcome.timeLeft), outcome.hp,
                                  outcome.bombsPlanted, outcome.bombsPlanted == 1 ? "" : "s");
                    std::cout << line
                              << (outcome.deathSource.empty() ? ""
                                                              : " (killed by " + outcome.deathSource + ")")
                              << '\n';
                    if (outcome.Passed()) {
                        ++passed;
                    } else {
                        failed = true;
                    }
                }
            };
            solveRow(world.config.levelConfigs, false);
            solveRow(world.config.challangeLevelConfigs, true);
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        char summary[120];
        std::snprintf(summary, sizeof summary, "%d of %d levels passed by autoplay in %.1f s\n", passed,
                      played, seconds);
        std::cout << summary;
    }
    return failed ? 1 : 0;
}
