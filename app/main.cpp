// The bristle-dash executable: reads the command line, points the engine at its folders and runs the
// loop in the scene asked for: the game from its first scene, or the engine demo.

#include "app/demo/DemoScene.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/CrashMarker.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/ProfileDirectory.h"
#include "engine/runtime/LaunchOptions.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/OptionError.h"
#include "engine/scene/SceneLoader.h"
#include "game/autoplay/AutoplayDriver.h"
#include "game/core/CommonConfigs.h"
#include "game/core/GameScenes.h"
#include "game/core/RunReport.h"
#include "game/level/flow/LevelRun.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kProgram = "bristle-dash";
constexpr int kBadCommandLine = 2;
constexpr const char* kStoreFile = "device.db";

std::string SceneList(const engine::scene::SceneRegistry& registry) {
    std::string list = demo::DemoScene::kName;
    for (const std::string& name : registry.Names()) {
        list += ", " + name;
    }
    return list;
}

} // namespace

int main(int argc, char** argv) {
    using engine::runtime::LaunchOptions;
    using engine::runtime::OptionError;

    LaunchOptions options;
    try {
        options = LaunchOptions::Parse(argc, argv);
    } catch (const OptionError& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
        return kBadCommandLine;
    }
    if (options.help) {
        std::cout << LaunchOptions::Usage(kProgram);
        return 0;
    }

    static std::vector<std::string> errors; // the listener may outlive main's frame on an early return
    const int listener =
        engine::core::Log::AddListener([](engine::core::LogLevel level, const std::string& text) {
            if (level == engine::core::LogLevel::Error) {
                errors.push_back(text);
            }
        });
    // Before the loop, so that it outlives the engine's objects, which may still write as they go.
    std::unique_ptr<engine::platform::KeyValueStore> store;
    try {
        engine::runtime::MainLoop loop(options);
        loop.Open("Bristle Dash");
        // Without a display, and without being asked for a scene or a headless run, show the engine demo.
        const bool demoRun =
            options.scene == demo::DemoScene::kName || (loop.FellBackToHeadless() && options.scene.empty());
        if (loop.FellBackToHeadless()) {
            std::cout << "No display found; running the headless demo." << std::endl;
        }
        if (demoRun) {
            demo::DemoScene::Build(demo::DemoScene::LoadConfig(), loop.IsHeadless());
            return loop.Run() ? 0 : 1;
        }

        const CommonConfigs configs = CommonConfigs::Load();
        engine::scene::SceneLoader& scenes = engine::scene::SceneLoader::Install(loop.GetEngine());
        GameScenes::Register(scenes.Registry(), configs);
        const std::string first = options.scene.empty() ? GameScenes::FirstScene() : options.scene;
        if (!scenes.SceneExists(first)) {
            std::cerr << kProgram << ": --scene: no scene named '" << first
                      << "'; scenes: " << SceneList(scenes.Registry()) << ".\n";
            return kBadCommandLine;
        }
        engine::platform::CrashMarker::Begin(engine::platform::ProfileDirectory::Path());
        store = std::make_unique<engine::platform::KeyValueStore>(
            engine::platform::ProfileDirectory::File(kStoreFile));
        engine::platform::KeyValueStore::SetDevice(store.get());
        scenes.LoadSceneAsync(first);
        std::unique_ptr<engine::input::ScriptedInput> script;
        if (options.level.empty() && (!options.input.empty() || !options.until.empty() || options.autoplay)) {
            std::cerr << kProgram << ": --input, --until and --autoplay need --level.\n";
            return kBadCommandLine;
        }
        if (options.autoplay && !options.input.empty()) {
            std::cerr << kProgram << ": --autoplay plays the level itself; it takes no --input.\n";
            return kBadCommandLine;
        }
        if (!options.level.empty()) {
            int world = 1;
            int level = 1;
            bool challenge = false;
            LevelRun::ParseLevel(options.level, world, level, challenge);
            std::vector<LevelRun::Step> steps;
            if (!options.input.empty()) {
                std::ifstream file(options.input);
                if (!file) {
                    std::cerr << kProgram << ": --input: cannot read '" << options.input.string() << "'.\n";
                    return kBadCommandLine;
                }
                std::ostringstream text;
                text << file.rdbuf();
                try {
                    steps = LevelRun::ParseScript(text.str());
                } catch (const std::invalid_argument& error) {
                    std::cerr << kProgram << ": --input: " << error.what() << '\n';
                    return kBadCommandLine;
                }
                script = std::make_unique<engine::input::ScriptedInput>(
                    *loop.GetEngine().GetSystem<engine::input::InputSystem>());
            }
            if (options.autoplay) {
                script = std::make_unique<engine::input::ScriptedInput>(
                    *loop.GetEngine().GetSystem<engine::input::InputSystem>());
                engine::core::GameObject::Create("Autoplay")
                    .AddComponent<AutoplayDriver>()
                    .Init(script.get());
            }
            engine::core::GameObject::Create("LevelRun")
                .AddComponent<LevelRun>()
                .Init(world, level, challenge, options.until, std::move(steps), script.get());
        }
        const bool ran = loop.Run();
        if (!options.report.empty()) {
            RunReport::Write(options.report, RunReport::Build(errors));
        }
        loop.Shutdown();
        engine::platform::KeyValueStore::SetDevice(nullptr);
        engine::platform::CrashMarker::End();
        engine::core::Log::RemoveListener(listener);
        return ran ? 0 : 1;
    } catch (const OptionError& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
        return kBadCommandLine;
    } catch (const std::exception& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
        return 1;
    }
}
