#pragma once
// Sets up the run the command line asks for around the game's normal start-up: a level opened
// directly, fed a script or played by the autoplay planner, and a report written at the end. Built
// before the engine, so that the report holds every error line of the run.

#include "game/harness/RunOptions.h"

#include <memory>
#include <nlohmann/json.hpp>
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

class RunHarness final {
public:
    explicit RunHarness(RunOptions options);
    ~RunHarness();
    RunHarness(const RunHarness&) = delete;
    RunHarness& operator=(const RunHarness&) = delete;

    // Creates the run's objects once the first scene is on its way. Throws OptionError for an input
    // script that can't be read or a sound log that can't be written.
    void Start(engine::core::Engine& engine);
    // After the loop, while the run's objects still stand: prints the level run's summary line and
    // writes the report. Throws std::runtime_error.
    void Finish() const;

    // "Level 1-1: passed, 3 stars, 3.7 s" from a level run's report fields.
    static std::string Summary(const nlohmann::ordered_json& run);

private:
    RunOptions _options;
    std::vector<std::string> _errors;
    int _listener = 0;
    std::unique_ptr<engine::input::ScriptedInput> _script;
    std::unique_ptr<engine::audio::AudioLog> _audioLog;
};
