#pragma once
// Sets up the run the command line asks for around the game's normal start-up: a level opened
// directly, fed a script or played by the autoplay planner, and a report written at the end. Built
// before the engine, so that the report holds every error line of the run.

#include "game/harness/RunOptions.h"

#include <memory>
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
    // After the loop, while the run's objects still stand. Throws std::runtime_error.
    void Finish() const;

private:
    RunOptions _options;
    std::vector<std::string> _errors;
    int _listener = 0;
    std::unique_ptr<engine::input::ScriptedInput> _script;
    std::unique_ptr<engine::audio::AudioLog> _audioLog;
};
