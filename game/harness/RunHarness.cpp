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
#include "game/core/CommonConfigs.h"
#include "game/harness/LevelRun.h"
#include "game/harness/RunReport.h"

#include <cstdio>
#include <filesystem>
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

void RunHarness::Prepare(const CommonConfigs& configs) {
    if (_options.level.empty()) {
        return;
    }
    LevelRun::ParseLevel(_options.level, _world, _level, _challenge);
    const std::vector<WorldConfig>& worlds = configs.worldConfigs;
    const WorldConfig* world = _world >= 1 && static_cast<size_t>(_world) <= worlds.size()
                                   ? &worlds[static_cast<size_t>(_world - 1)]
                                   : nullptr;
    const size_t levels = world == nullptr ? 0
                          : _challenge     ? world->challangeLevelConfigs.size()
                                           : world->levelConfigs.size();
    if (world == nullptr || static_cast<size_t>(_level) > levels) {
        const std::string kind = _challenge ? " challenge" : "";
        throw OptionError("--level: there is no level " + _options.level + " (" +
                          std::to_string(worlds.size()) + " worlds" +
                          (world == nullptr ? std::string()
                                            : "; world " + std::to_string(_world) + " has " +
                                                  std::to_string(levels) + kind + " levels") +
                          ").");
    }
    if (_options.input.empty()) {
        return;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(_options.input, error)) {
        throw OptionError("--input: '" + _options.input.string() + "' is not a file.");
    }
    std::ifstream file(_options.input);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) {
        throw OptionError("--input: cannot read '" + _options.input.string() + "'.");
    }
    try {
        _steps = LevelRun::ParseScript(text.str());
    } catch (const std::invalid_argument& failure) {
        throw OptionError(std::string("--input: ") + failure.what());
    }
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
    if (!_options.input.empty() || _options.autoplay) {
        _script =
            std::make_unique<engine::input::ScriptedInput>(*engine.GetSystem<engine::input::InputSystem>());
    }
    if (_options.autoplay) {
        engine::core::GameObject::Create("Autoplay").AddComponent<AutoplayDriver>().Init(_script.get());
    }
    engine::core::GameObject::Create("LevelRun")
        .AddComponent<LevelRun>()
        .Init(_world, _level, _challenge, _options.until, std::move(_steps), _script.get());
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
