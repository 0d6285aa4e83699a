/*
 * Records a run onto a tape and plays a tape back, each in its own headless engine with the
 * managers reset before and after. Both go through Start, so the game and the level open the same
 * way, and both seed the shared random from the tape's header before the engine is built. Record
 * takes its input from a script or the autoplay driver, while Play leaves input to ReplayPlayer
 * and sets each frame's length from the tape. Results are copied out while the engine is still
 * alive.
 */
#include "game/harness/ReplaySession.h"

#include "engine/assets/ContentPaths.h"
#include "engine/core/GameObject.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/Random.h"
#include "engine/testing/Harness.h"
#include "game/GameVersion.h"
#include "game/autoplay/AutoplayDriver.h"
#include "game/core/CommonConfigs.h"
#include "game/core/GlobalManager.h"
#include "game/harness/LevelRun.h"
#include "game/replay/ContentHash.h"
#include "game/replay/ReplayPlayer.h"
#include "game/replay/ReplayRecorder.h"
#include "game/startup/GameScenes.h"

namespace {

constexpr int kHarnessWidth = 320;
constexpr int kHarnessHeight = 180;

// The game from its first scene, then the level (when there is one), as the command line's --level
// opens it.
LevelRun* Start(engine::testing::Harness& harness, engine::platform::MemoryKeyValueStore& device,
                const CommonConfigs& configs, const std::string& level, const std::string& until,
                std::vector<LevelRun::Step> script, engine::input::ScriptedInput* input) {
    GameScenes::Register(harness.Scenes().Registry(), configs, &device);
    harness.Scenes().LoadSceneAsync(GameScenes::FirstScene());
    // Without a level the game just starts, and callers have to cope with a null run.
    if (level.empty()) {
        return nullptr;
    }
    int world = 1;
    int number = 1;
    bool challenge = false;
    LevelRun::ParseLevel(level, world, number, challenge);
    LevelRun& run = engine::core::GameObject::Create("LevelRun").AddComponent<LevelRun>();
    run.Init(world, number, challenge, until, std::move(script), input);
    return &run;
}

// With no run, the result stays an empty string and the stars 0.
void Outcome(ReplaySession::Run& outcome, const LevelRun* run) {
    if (run == nullptr) {
        return;
    }
    const nlohmann::ordered_json report = run->Report();
    outcome.result = report["result"].get<std::string>();
    outcome.stars = report["stars"].get<int>();
}

} // namespace

ReplayTape ReplaySession::Header(const std::string& level, int frameWidth, int frameHeight) {
    ReplayTape tape;
    tape.gameVersion = game::GameVersion();
    tape.contentHash = ContentHash::Of(engine::assets::ContentPaths::Root());
    tape.level = level;
    tape.seed = engine::platform::Random::DefaultSeed;
    tape.frameWidth = frameWidth;
    tape.frameHeight = frameHeight;
    return tape;
}

ReplaySession::Run ReplaySession::Record(const CommonConfigs& configs, const std::string& level,
                                         const std::string& inputScript, const std::string& until,
                                         double limitSeconds) {
    Run outcome;
    GlobalManager::ResetForTests();
    const ReplayTape header = Header(level, kHarnessWidth, kHarnessHeight);
    engine::platform::Random::Shared().SetSeed(header.seed);
    {
        engine::platform::MemoryKeyValueStore device;
        engine::testing::Harness harness;
        // Added before Start, so the recorder is in place for the start-up frames as well.
        auto& recorder = harness.GetEngine().AddSystem<ReplayRecorder>(harness.GetInput(), header);
        std::vector<LevelRun::Step> script;
        if (!inputScript.empty()) {
            script = LevelRun::ParseScript(inputScript);
        }
        const bool autoplay = inputScript.empty();
        // Autoplay passes no input to the run, since the driver writes to the harness's script
        // itself.
        LevelRun* run = Start(harness, device, configs, level, until, std::move(script),
                              autoplay ? nullptr : &harness.Script());
        if (autoplay) {
            engine::core::GameObject::Create("Autoplay")
                .AddComponent<AutoplayDriver>()
                .Init(&harness.Script());
        }
        harness.RunUntil(
            [&] {
                // When `until` is given, the level run requests the quit itself. When it is empty
                // no quit comes from there, so any result other than "running" ends the loop.
                return harness.GetEngine().QuitRequested() ||
                       (until.empty() && run != nullptr && run->Result() != "running");
            },
            limitSeconds);
        Outcome(outcome, run);
        // Finish comes first, because the final hash is that of the last checkpoint on the
        // finished tape, which must have at least one.
        outcome.tape = recorder.Finish();
        outcome.finalHash = outcome.tape.checkpoints.back().hash;
        outcome.steps = outcome.tape.Steps();
    }
    GlobalManager::ResetForTests();
    return outcome;
}

ReplaySession::Run ReplaySession::Play(const CommonConfigs& configs, const ReplayTape& tape) {
    Run outcome;
    outcome.tape = tape;
    GlobalManager::ResetForTests();
    engine::platform::Random::Shared().SetSeed(tape.seed);
    {
        engine::platform::MemoryKeyValueStore device;
        engine::testing::Harness harness;
        auto& player = harness.GetEngine().AddSystem<ReplayPlayer>(harness.GetInput(), tape);
        // The empty `until` keeps the level run from ending playback at an outcome; the tape's
        // length or a quit request does that.
        const LevelRun* run = Start(harness, device, configs, tape.level, "", {}, nullptr);
        // Frames count from 1 up to and including `tape.frames`, and each length is set before its
        // frame runs. A tape of 3 frames runs 1, 2 and 3, and one of 0 frames runs none.
        for (uint64_t frame = 1; frame <= tape.frames && !harness.GetEngine().QuitRequested(); ++frame) {
            harness.SetFrameSeconds(tape.FrameSeconds(frame));
            harness.RunFrames(1);
        }
        player.Finish();
        Outcome(outcome, run);
        outcome.divergence = player.Divergence();
        outcome.finalHash = player.LastCheckedHash();
        outcome.steps = player.StepsPlayed();
    }
    GlobalManager::ResetForTests();
    return outcome;
}
