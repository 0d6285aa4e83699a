// bristle-levelcheck: checks every world the game ships (or the world files given) for authoring
// faults, and with --solve lets the autoplay planner play each level headless and tells how it went;
// --stats adds what made each level hard and checks that every row's difficulty rises.
// The exit status is 1 when any level has a fault or is not passed, 2 for a bad command line.

#include "engine/assets/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "game/autoplay/DifficultyCurve.h"
#include "game/autoplay/LevelChecker.h"
#include "game/core/CommonConfigs.h"
#include "game/harness/AutoplaySession.h"
#include "game/level/contents/TutorialWorldConfig.h"
#include "game/level/contents/WorldConfig.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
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
// One run is one draw of the dogs' walks: the difficulty is the mean of a few, so that a level's
// score does not jump with a neighbour's bushes.
constexpr uint32_t kStatsRuns = 3;

// The stream is a parameter because help that was asked for goes to standard output, while help
// after a wrong option goes to standard error.
void Usage(std::ostream& out) {
    out << "usage: " << kProgram
        << " [--solve] [--stats] [--content DIR] [--verbose] [--only W-L[c]] [WORLD.json ...]\n"
        << "  Checks the levels of every world in content/worlds/ (or of the files given) for authoring "
           "faults.\n"
        << "  --solve        also play every level with the autoplay planner, headless: result, stars, time\n"
        << "  --stats        solve, and print per level the dodges, enemies, grid size and difficulty "
           "score;\n"
        << "                 each row's score must rise (breathers aside), challenge levels above normal\n"
        << "  --only W-L     solve just that level (W-Lc: its challenge level)\n"
        << "  --content DIR  read content from DIR\n"
        << "  --verbose      print the game's whole log (the planner's decisions among it), not only errors\n"
        << "Exit status: 0 when every level is sound (and passed), 1 otherwise, 2 for a bad command line.\n";
}

// A world that loaded, with its path kept beside the config because the tutorial world is read a
// second time from its file, as another type.
struct World {
    std::filesystem::path file;
    std::string name;
    WorldConfig config;
};

} // namespace

// The run goes in three steps: read the options, check every world for faults, then play the
// levels if asked. Most failures are noted in a flag and the work goes on, so one run reports as
// much as it can. --only narrows the playing, not the checking.
int main(int argc, char** argv) {
    bool solve = false;
    bool stats = false;
    bool verbose = false;
    std::string only; // "W-L" or "W-Lc": solve just that level
    std::vector<std::filesystem::path> files;
    // Options that take a value move i past it, so the value is not read again as a world file.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--solve") {
            solve = true;
        } else if (arg == "--stats") {
            // The difficulty is measured from played levels, so --stats turns solving on by
            // itself.
            solve = true;
            stats = true;
        } else if (arg == "--only" && i + 1 < argc) {
            // The condition needs a following argument; a trailing --only falls through to the
            // unknown option branch and ends with status 2.
            only = argv[++i];
            solve = true;
        } else if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--content" || arg.starts_with("--content=")) {
            // "--content" has 9 characters, so a longer argument is the form with "=":
            // "--content=data" gives "data" from position 10, and "--content=" gives an empty
            // text. The bare form takes the next argument, or an empty text if there is none.
            std::string dir = arg.size() > 9 ? arg.substr(10) : (i + 1 < argc ? argv[++i] : "");
            if (dir.empty()) {
                std::cerr << kProgram << ": --content needs a folder\n";
                return kBadCommandLine;
            }
            // The root is set while the options are read, before the shipped worlds are looked up
            // under it.
            engine::assets::ContentPaths::SetRoot(dir);
        } else if (arg == "--help" || arg == "-h") {
            Usage(std::cout);
            return 0;
        } else if (arg.starts_with("--")) {
            std::cerr << kProgram << ": unknown option '" << arg << "'\n";
            Usage(std::cerr);
            return kBadCommandLine;
        } else {
            // Whatever does not start with two dashes counts as a world file, so files and options
            // may be mixed in any order.
            files.emplace_back(arg);
        }
    }
    // The game logs as it plays; only its errors are worth a line here unless asked for more.
    engine::core::Log::SetPrintLevel(verbose ? engine::core::LogLevel::Info : engine::core::LogLevel::Error);

    // This must be noted before the list is filled below, because later it decides whether the
    // given files replace the shipped worlds in the game's configuration.
    const bool shipped = files.empty();
    if (shipped) {
        files = LevelChecker::ShippedWorlds();
        if (files.empty()) {
            std::cerr << kProgram << ": no world files in "
                      << (engine::assets::ContentPaths::Root() / "worlds") << '\n';
            return 1;
        }
    }

    // Collects load errors, authoring faults, levels not passed and breaks in the difficulty
    // curve; it is never set back to false, so one failure is enough for exit status 1.
    bool failed = false;
    std::vector<World> worlds;
    LevelChecker checker;
    size_t levels = 0;
    size_t faults = 0;
    for (const std::filesystem::path& file : files) {
        World world{file, file.filename().string(), {}};
        // A file that does not load is reported and left out of both the level count and the
        // playing, and the remaining files are still checked.
        try {
            world.config = LevelChecker::LoadWorld(file);
        } catch (const std::exception& error) {
            std::cout << world.name << ": does not load: " << error.what() << '\n';
            failed = true;
            continue;
        }
        // Normal and challenge levels both count, so a world with three of each adds 6.
        levels += world.config.levelConfigs.size() + world.config.challangeLevelConfigs.size();
        for (const LevelFault& fault : checker.CheckWorld(world.config, world.name)) {
            std::cout << fault.Text() << '\n';
            ++faults;
        }
        // A world with faults is still kept for playing; the move comes last because the checks
        // above read the world.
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
            // The game finds a world by its number: each file given takes its number's place, and the
            // shipped worlds keep the others (world 2 alone must not be played as world 1).
            for (const World& world : worlds) {
                // The tutorial world has its own slot and config type, so it is loaded again from
                // its file and kept out of the numbered list. It stays in worlds and is played
                // like the others.
                if (world.config.number == TutorialWorldConfig::Number) {
                    configs.tutorialWorldConfig = LevelChecker::LoadTutorialWorld(world.file);
                    continue;
                }
                // World numbers start at 1 and the list at 0, so world 3 goes to index 2. The
                // lower bound of 1 keeps a number of 0 or less from wrapping to a huge unsigned
                // index.
                const size_t index = static_cast<size_t>(std::max(1, world.config.number) - 1);
                // A number beyond the list makes it longer: world 5 over three loaded worlds grows
                // it to five, and place 4 gets a default config.
                if (configs.worldConfigs.size() <= index) {
                    configs.worldConfigs.resize(index + 1);
                }
                configs.worldConfigs[index] = world.config;
            }
        }
        const auto started = std::chrono::steady_clock::now();
        int played = 0;
        int passed = 0;
        size_t curveFaults = 0;
        for (const World& world : worlds) {
            // The rows are collected afresh for each world, since the curve is checked within one
            // world.
            std::vector<LevelDifficulty> normal;
            std::vector<LevelDifficulty> challenges;
            // Plays one row of the current world and prints a line per level. It works through
            // references to the counters, the failed flag and the two difficulty lists, so it must
            // be called inside this loop.
            auto solveRow = [&](const std::vector<LevelConfig>& row, bool challenge) {
                for (size_t i = 0; i < row.size(); ++i) {
                    // The name has the form --only expects and is compared as a whole: the second
                    // level of world 1 is "1-2", its challenge level "1-2c".
                    const std::string name = std::to_string(world.config.number) + "-" +
                                             std::to_string(i + 1) + (challenge ? "c" : "");
                    if (!only.empty() && only != name) {
                        continue;
                    }
                    // The flush shows which level is being played, as the result comes only after
                    // the whole run.
                    std::cout << world.name << " " << name << ": " << std::flush;
                    ++played;
                    // The time allowed is the level's one-star time plus the start-up allowance:
                    // 60 seconds become 75. This first run decides whether the level counts as
                    // passed.
                    const AutoplayOutcome outcome = AutoplaySession::Play(
                        configs, world.config.number, static_cast<int>(i + 1), challenge,
                        static_cast<double>(row[i].timeFor1Star) + kStartUpSeconds);
                    // The buffer serves both messages below; snprintf gets its size, so a longer
                    // text is cut off and not written past the end.
                    char line[256];
                    std::snprintf(line, sizeof line,
                                  "%s, %d star%s, %.1f s needed, %.1f s left, hp %d, %d bomb%s",
                                  outcome.result.c_str(), outcome.stars, outcome.stars == 1 ? "" : "s",
                                  outcome.gameSeconds, static_cast<double>(outcome.timeLeft), outcome.hp,
                                  outcome.bombsPlanted, outcome.bombsPlanted == 1 ? "" : "s");
                    std::cout << line;
                    if (stats) {
                        const LevelConfig& config = row[i];
                        LevelDifficulty difficulty;
                        difficulty.name = name;
                        difficulty.breather = config.breather;
                        difficulty.maxHp = config.pigConfig.maxHealthPoints;
                        difficulty.enemies = static_cast<int>(config.spawnConfig.enemies.size());
                        difficulty.tiles = config.gridConfig.gridSize.x * config.gridConfig.gridSize.y;
                        int lost = 0;
                        // Run 0 reuses the outcome already printed, so three runs cost two more
                        // plays. The others use the default seed plus 1 and plus 2, which makes
                        // the figures repeatable.
                        for (uint32_t run = 0; run < kStatsRuns; ++run) {
                            const AutoplayOutcome other =
                                run == 0
                                    ? outcome
                                    : AutoplaySession::Play(
                                          configs, world.config.number, static_cast<int>(i + 1), challenge,
                                          static_cast<double>(config.timeFor1Star) + kStartUpSeconds,
                                          engine::platform::Random::DefaultSeed + run);
                            // Each run adds its third of the mean: 30, 33 and 36 seconds add 10,
                            // 11 and 12 to give 33.
                            difficulty.seconds += other.gameSeconds / kStatsRuns;
                            // Health below zero counts as 0, so a heavy last hit does not pull the
                            // mean down. The cast avoids integer division, where 2 / 3 would be 0.
                            difficulty.hpLeft += std::max(0, other.hp) / static_cast<double>(kStatsRuns);
                            difficulty.bombs += other.bombsPlanted / static_cast<double>(kStatsRuns);
                            difficulty.dodges += other.dodges / static_cast<double>(kStatsRuns);
                            // Losses in the extra runs are printed but do not change the exit
                            // status.
                            lost += other.Passed() ? 0 : 1;
                        }
                        // The first dodge count belongs to the run already printed; the figures
                        // after "over" are the means of all runs.
                        std::snprintf(line, sizeof line,
                                      ", %d dodge%s; over %u runs: %.1f s, hp %.1f, %.1f bombs, %.1f dodges, "
                                      "%d enem%s, %dx%d, score %.1f%s",
                                      outcome.dodges, outcome.dodges == 1 ? "" : "s", kStatsRuns,
                                      difficulty.seconds, difficulty.hpLeft, difficulty.bombs,
                                      difficulty.dodges, difficulty.enemies,
                                      difficulty.enemies == 1 ? "y" : "ies", config.gridConfig.gridSize.x,
                                      config.gridConfig.gridSize.y, difficulty.Score(),
                                      config.breather ? " (breather)" : "");
                        std::cout << line;
                        if (lost > 0) {
                            std::cout << ", " << lost << " not passed";
                        }
                        (challenge ? challenges : normal).push_back(std::move(difficulty));
                    }
                    std::cout << (outcome.deathSource.empty() ? ""
                                                              : " (killed by " + outcome.deathSource + ")")
                              << '\n';
                    if (outcome.Passed()) {
                        ++passed;
                    } else {
                        failed = true;
                    }
                }
            };
            // Both rows must be played before the curve check, which takes the normal and the
            // challenge levels together.
            solveRow(world.config.levelConfigs, false);
            solveRow(world.config.challangeLevelConfigs, true);
            // One level alone has no curve.
            if (stats && only.empty()) {
                for (const std::string& fault : DifficultyCurve::Check(normal, challenges)) {
                    std::cout << world.name << ": difficulty: " << fault << '\n';
                    ++curveFaults;
                }
            }
        }
        // The time covers all plays, the extra runs of --stats included, but not the checking of
        // the files.
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        char summary[120];
        std::snprintf(summary, sizeof summary, "%d of %d levels passed by autoplay in %.1f s\n", passed,
                      played, seconds);
        std::cout << summary;
        // The verdict has the same condition as the check itself, so it does not claim a rising
        // curve when none was examined.
        if (stats && only.empty()) {
            std::cout << (curveFaults == 0
                              ? std::string("the difficulty rises in every row\n")
                              : std::to_string(curveFaults) + " places where the difficulty does not rise\n");
            failed = failed || curveFaults > 0;
        }
    }
    return failed ? 1 : 0;
}
