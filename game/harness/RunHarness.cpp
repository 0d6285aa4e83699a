/*
 * Takes a run from its parsed options to a verdict. Prepare loads the tape and settles the seed,
 * frame count and profile; CheckAgainst resolves the level name into _world, _level and _challenge
 * and parses the script into _steps; Start hands these to the objects it creates, and Finish
 * collects their results. The order matters, because the later steps read members that the earlier
 * ones filled in. Error lines logged meanwhile gather in _errors for the report.
 */
#include "game/harness/RunHarness.h"

#include "engine/assets/ContentPaths.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/LaunchOptions.h"
#include "engine/runtime/OptionError.h"
#include "game/GameVersion.h"
#include "game/autoplay/AutoplayDriver.h"
#include "game/core/CommonConfigs.h"
#include "game/harness/LevelRun.h"
#include "game/harness/RunReport.h"
#include "game/replay/ContentHash.h"
#include "game/replay/ReplayError.h"
#include "game/replay/ReplayPlayer.h"
#include "game/replay/ReplayRecorder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

using engine::runtime::OptionError;

RunHarness::RunHarness(RunOptions options) : _options(std::move(options)) {
    // The listener captures this, so it has to be removed before the harness dies; _listener keeps
    // the handle the destructor needs for that.
    _listener = engine::core::Log::AddListener([this](engine::core::LogLevel level, const std::string& text) {
        if (level == engine::core::LogLevel::Error) {
            _errors.push_back(text);
        }
    });
}

RunHarness::~RunHarness() {
    engine::core::Log::RemoveListener(_listener);
    // Set only when Prepare made the folder itself, so a profile named on the command line is
    // never deleted.
    if (!_freshProfile.empty()) {
        std::error_code ignored; // a folder left in the temporary folder is no reason to fail the run
        std::filesystem::remove_all(_freshProfile, ignored);
    }
}

namespace {

// The process id and a random number together keep runs side by side from sharing a folder. The
// filesystem calls here are the throwing forms, so a failure leaves as filesystem_error, not as
// OptionError.
std::filesystem::path FreshProfileFolder() {
    std::random_device device;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("bristle-replay-" + std::to_string(getpid()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(folder);
    return folder;
}

// For messages only; Prepare compares the full hashes. A hash shorter than 12 characters comes
// back whole.
std::string ShortHash(const std::string& hash) {
    return hash.substr(0, 12);
}

} // namespace

void RunHarness::Prepare(engine::runtime::LaunchOptions& options) {
    // A run that neither replays nor records keeps its options as given, its usual profile
    // included, and is not seeded here.
    if (_options.replay.empty() && _options.record.empty()) {
        return;
    }
    if (!options.scene.empty()) {
        throw OptionError(std::string(_options.replay.empty() ? "--record" : "--replay") +
                          " runs start in the game's first scene; they take no --scene.");
    }
    // A recording keeps this default, and Start writes the same constant into the tape's header.
    // The two must stay equal, or the playback would draw other random numbers than the recording
    // did.
    uint32_t seed = engine::platform::Random::DefaultSeed;
    if (!_options.replay.empty()) {
        try {
            _tape = ReplayTape::Load(_options.replay);
        } catch (const ReplayError& error) {
            throw OptionError(std::string("--replay: ") + error.what());
        }
        seed = _tape->seed;
        // As many frames as the tape, or fewer when asked.
        if (!options.frames || *options.frames > _tape->frames) {
            // With a tape of 600 frames, asking for 1000 or for nothing gives 600, while asking
            // for 200 stays at 200.
            options.frames = _tape->frames;
        }
        const std::filesystem::path content =
            options.content.empty() ? engine::assets::ContentPaths::Root() : options.content;
        const std::string hash = ContentHash::Of(content);
        // A difference in either only warns. The playback still goes ahead, and the result of
        // Finish tells whether it diverged.
        if (_tape->gameVersion != game::GameVersion() || _tape->contentHash != hash) {
            std::cerr << "bristle-dash: " << _options.replay.string() << " was recorded with game "
                      << _tape->gameVersion << " and content " << ShortHash(_tape->contentHash)
                      << "; this is game " << game::GameVersion() << " with content " << ShortHash(hash)
                      << ", so play may differ." << std::endl;
        }
    }
    // Comes after the tape is loaded, so an unreadable tape leaves no folder behind.
    if (options.profile.empty()) {
        _freshProfile = FreshProfileFolder();
        options.profile = _freshProfile;
    }
    engine::platform::Random::Shared().SetSeed(seed);
}

std::function<double(uint64_t)> RunHarness::FrameLengths() const {
    if (!_tape) {
        return {};
    }
    // The function captures this and reads _tape at each call, so the harness must outlive it.
    return [this](uint64_t frame) { return _tape->FrameSeconds(frame); };
}

void RunHarness::CheckAgainst(const CommonConfigs& configs) {
    // When replaying, the tape's level is used, never the option's. An empty name means the run
    // opens no level directly, and nothing is left to check.
    const std::string& levelName = _tape ? _tape->level : _options.level;
    if (levelName.empty()) {
        return;
    }
    try {
        LevelRun::ParseLevel(levelName, _world, _level, _challenge);
    } catch (const std::invalid_argument& error) {
        throw OptionError(std::string(_tape ? "--replay: the tape's level: " : "--level: ") + error.what());
    }
    const std::vector<WorldConfig>& worlds = configs.worldConfigs;
    // Worlds count from 1 and the vector from 0. The range is tested before the subtraction: with
    // three worlds, 0 and 4 both give null and 3 gives index 2.
    const WorldConfig* world = _world >= 1 && static_cast<size_t>(_world) <= worlds.size()
                                   ? &worlds[static_cast<size_t>(_world - 1)]
                                   : nullptr;
    // Challenge levels are counted apart from the ordinary ones: in a world with 10 ordinary and 3
    // challenge levels, 1-5 exists but 1-5c does not.
    const size_t levels = world == nullptr ? 0
                          : _challenge     ? world->challangeLevelConfigs.size()
                                           : world->levelConfigs.size();
    if (world == nullptr || static_cast<size_t>(_level) > levels) {
        const std::string kind = _challenge ? " challenge" : "";
        // Asking for 1-12 there ends in "there is no level 1-12 (3 worlds; world 1 has 10
        // levels)."; for an unknown world the part after the semicolon is dropped.
        throw OptionError(std::string(_tape ? "--replay: the tape's level: " : "--level: ") +
                          "there is no level " + levelName + " (" + std::to_string(worlds.size()) +
                          " worlds" +
                          (world == nullptr ? std::string()
                                            : "; world " + std::to_string(_world) + " has " +
                                                  std::to_string(levels) + kind + " levels") +
                          ").");
    }
    if (_options.input.empty()) {
        return;
    }
    std::error_code error;
    // The error_code form returns false instead of throwing, so a missing file and a folder both
    // end in this OptionError.
    if (!std::filesystem::is_regular_file(_options.input, error)) {
        throw OptionError("--input: '" + _options.input.string() + "' is not a file.");
    }
    std::ifstream file(_options.input);
    std::ostringstream text;
    text << file.rdbuf();
    // Catches a file that could not be opened. An empty file sets the fail bit on text, not on
    // file, so it passes and reaches ParseScript as an empty string.
    if (!file) {
        throw OptionError("--input: cannot read '" + _options.input.string() + "'.");
    }
    try {
        _steps = LevelRun::ParseScript(text.str());
    } catch (const std::invalid_argument& failure) {
        throw OptionError(std::string("--input: ") + failure.what());
    }
}

// Ask between CheckAgainst and Start: before the first _steps is still empty, and the second moves
// the steps out.
bool RunHarness::UsesVirtualPads() const {
    return std::any_of(_steps.begin(), _steps.end(), [](const LevelRun::Step& step) { return step.pad; });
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
    auto& input = *engine.GetSystem<engine::input::InputSystem>();
    if (_tape) {
        // _player and _recorder only borrow systems added to the engine, which is why Finish has
        // to run while the engine still stands.
        _player = &engine.AddSystem<ReplayPlayer>(input, *_tape);
    }
    if (!_options.record.empty()) {
        // Prepare reads these fields back at playback: version and content for the warning, the
        // seed for the random numbers. Without a render system the frame size keeps the tape's own
        // defaults.
        ReplayTape header;
        header.gameVersion = game::GameVersion();
        header.contentHash = ContentHash::Of(engine::assets::ContentPaths::Root());
        header.level = _options.level;
        header.seed = engine::platform::Random::DefaultSeed;
        if (const auto* render = engine.GetSystem<engine::render::RenderSystem>()) {
            header.frameWidth = render->Width();
            header.frameHeight = render->Height();
        }
        _recorder = &engine.AddSystem<ReplayRecorder>(input, std::move(header));
    }
    const std::string& levelName = _tape ? _tape->level : _options.level;
    // A recording or playback without a level ends its set-up here; its system was already added
    // above.
    if (levelName.empty()) {
        return;
    }
    // The harness owns the scripted input, while the planner and the level run get raw pointers to
    // it. With neither a script nor autoplay it stays null, and LevelRun is given null.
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

bool RunHarness::Finish() {
    // The tape is saved before the report is written, so a report that fails does not cost the
    // recording.
    if (_recorder != nullptr) {
        _recorder->Finish().Save(_options.record);
    }
    // The end state has to be checked before Diverged is asked below.
    if (_player != nullptr) {
        _player->Finish();
    }
    if (const LevelRun* run = LevelRun::Current()) {
        std::cout << Summary(run->Report()) << std::endl;
    }
    if (!_options.report.empty()) {
        RunReport::Write(_options.report, RunReport::Build(_errors));
    }
    // Without a tape the answer is true whatever the level's outcome was; only a replay can return
    // false.
    return _player == nullptr || !_player->Diverged();
}
