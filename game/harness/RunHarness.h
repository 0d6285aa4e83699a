#pragma once
// Sets up the run the command line asks for around the game's normal start-up: a level opened
// directly, fed a script or played by the autoplay planner, recorded onto a replay tape or played back
// from one, and a report written at the end. Built before the engine, so that the report holds every
// error line of the run.

#include "game/harness/LevelRun.h"
#include "game/harness/RunOptions.h"
#include "game/replay/ReplayTape.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine::core {
class Engine;
}
namespace engine::audio {
class AudioLog;
}
namespace engine::input {
class ScriptedInput;
}
namespace engine::runtime {
struct LaunchOptions;
}
class ReplayPlayer;
class ReplayRecorder;

struct CommonConfigs;

class RunHarness final {
public:
    explicit RunHarness(RunOptions options);
    ~RunHarness();
    RunHarness(const RunHarness&) = delete;
    RunHarness& operator=(const RunHarness&) = delete;

    // Before the engine is made. A replay reads its tape (OptionError for one that can't be read),
    // says on stderr when it comes from another game version or other content, and runs as many
    // frames as the tape; a replay or a recording runs in a fresh profile folder, removed at the end,
    // unless one is given, and seeds the game's random numbers as the tape says. OptionError for a
    // replay or recording asked to start in another scene.
    void Prepare(engine::runtime::LaunchOptions& options);
    // The tape's frame lengths when playing one back, else empty.
    std::function<double(uint64_t frame)> FrameLengths() const;

    // Once the content is loaded and before anything touches the profile: checks the level (the
    // tape's, when replaying) against the content and reads the input script. Throws OptionError
    // naming the level or the script.
    void CheckAgainst(const CommonConfigs& configs);
    // Creates the run's objects once the first scene is on its way; after CheckAgainst. Throws
    // OptionError for a sound log that can't be written.
    void Start(engine::core::Engine& engine);
    // After the loop, while the run's objects still stand: writes the tape and the report; a replay
    // checks the end state. False when a replay diverged (the message is on stderr). Throws
    // std::runtime_error.
    bool Finish();

    // "Level 1-1: passed, 3 stars, 3.7 s" from a level run's report fields.
    static std::string Summary(const nlohmann::ordered_json& run);

private:
    RunOptions _options;
    std::vector<std::string> _errors;
    int _listener = 0;
    std::unique_ptr<engine::input::ScriptedInput> _script;
    std::optional<ReplayTape> _tape;
    ReplayPlayer* _player = nullptr;
    ReplayRecorder* _recorder = nullptr;
    std::filesystem::path _freshProfile;
    std::unique_ptr<engine::audio::AudioLog> _audioLog;
    int _world = 0;
    int _level = 0;
    bool _challenge = false;
    std::vector<LevelRun::Step> _steps;
};
