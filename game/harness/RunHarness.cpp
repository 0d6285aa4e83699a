#include "game/harness/RunHarness.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/OptionError.h"
#include "game/autoplay/AutoplayDriver.h"
#include "game/harness/LevelRun.h"
#include "game/harness/RunReport.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

using engine::runtime::OptionError;

RunHarness::RunHarness(RunOptions options) : _options(std::move(options)) {
    _listener = engine::core::Log::AddListener([this](engine::core::LogLevel level, const std::string& text) {
        if (level == engine::core::LogLevel::Error) {
            _errors.push_back(text);
        }
    });
}

RunHarness::~RunHarness() {
    engine::core::Log::RemoveListener(_listener);
}

void RunHarness::Start(engine::core::Engine& engine) {
    if (!_options.audioLog.empty()) {
        try {
            _audioLog = std::make_unique<engine::audio::AudioLog>(engine::audio::AudioEngine::Current(),
                                                                  _options.audioLog);
        } catch (const std::runtime_error& error) {
            throw OptionError(std::string("--audio-log: ") + error.what() + ".");
        }
    }
    if (_options.level.empty()) {
        return;
    }
    int world = 1;
    int level = 1;
    bool challenge = false;
    LevelRun::ParseLevel(_options.level, world, level, challenge);
    std::vector<LevelRun::Step> steps;
    if (!_options.input.empty()) {
        std::ifstream file(_options.input);
        if (!file) {
            throw OptionError("--input: cannot read '" + _options.input.string() + "'.");
        }
        std::ostringstream text;
        text << file.rdbuf();
        try {
            steps = LevelRun::ParseScript(text.str());
        } catch (const std::invalid_argument& error) {
            throw OptionError(std::string("--input: ") + error.what());
        }
    }
    if (!_options.input.empty() || _options.autoplay) {
        _script =
            std::make_unique<engine::input::ScriptedInput>(*engine.GetSystem<engine::input::InputSystem>());
    }
    if (_options.autoplay) {
        engine::core::GameObject::Create("Autoplay").AddComponent<AutoplayDriver>().Init(_script.get());
    }
    engine::core::GameObject::Create("LevelRun")
        .AddComponent<LevelRun>()
        .Init(world, level, challenge, _options.until, std::move(steps), _script.get());
}

std::string RunHarness::Summary(const nlohmann::ordered_json& run) {
    std::string line = "Level " + std::to_string(run.value("world", 0)) + "-" +
                       std::to_string(run.value("level", 0)) + (run.value("challenge", false) ? "c" : "") +
                       ": " + run.value("result", std::string("running"));
    const int stars = run.value("stars", 0);
    line += ", " + std::to_string(stars) + (stars == 1 ? " star" : " stars");
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", run.value("gameSeconds", 0.0));
    return line + ", " + seconds + " s";
}

void RunHarness::Finish() const {
    if (const LevelRun* run = LevelRun::Current()) {
        std::cout << Summary(run->Report()) << std::endl;
    }
    if (!_options.report.empty()) {
        RunReport::Write(_options.report, RunReport::Build(_errors));
    }
}
