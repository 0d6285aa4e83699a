// The bristle-dash executable: reads the command line, points the engine at its folders and runs the
// loop in the scene asked for: the game from its first scene, or the engine demo.

#include "app/demo/DemoScene.h"
#include "engine/core/GameObject.h"
#include "engine/platform/CrashMarker.h"
#include "engine/platform/DesktopNotificationService.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/PlatformError.h"
#include "engine/platform/ProfileDirectory.h"
#include "engine/platform/StorageHealth.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/LaunchOptions.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/OptionError.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/CommonConfigs.h"
#include "game/core/WindowModeController.h"
#include "game/harness/RunHarness.h"
#include "game/harness/RunOptions.h"
#include "game/harness/SceneRun.h"
#include "game/startup/GameScenes.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr const char* kProgram = "bristle-dash";
constexpr int kBadCommandLine = 2;
constexpr const char* kStoreFile = "device.db";
constexpr const char* kNotificationsFile = "notifications.json";

// The application's own options beside the engine's and the run harness's.
struct AppOptions {
    bool debug = false;
    // Shows one scheduled notification and ends: what the session timer runs while the game is closed.
    std::optional<int> showNotification;

    static void Register(engine::runtime::CommandLine& line, AppOptions& options) {
        line.AddFlag("debug", "show the developers' debug panel", options.debug);
        line.AddValue(
            "show-notification", "ID", "show scheduled notification ID and end (the session timer's call)",
            [&options](const std::string& value) {
                options.showNotification =
                    static_cast<int>(engine::runtime::CommandLine::ReadCount("--show-notification", value));
            });
    }
};

std::filesystem::path ThisExecutable() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(kProgram) : self;
}

// The device store, or, when it cannot be opened (a locked or unwritable profile), one in memory: the
// game is still played, and the player is told that nothing is kept.
std::unique_ptr<engine::platform::IKeyValueStore> OpenDeviceStore() {
    try {
        return std::make_unique<engine::platform::KeyValueStore>(
            engine::platform::ProfileDirectory::File(kStoreFile));
    } catch (const engine::platform::PlatformError& failure) {
        engine::platform::StorageHealth::ReportFailure(failure.what());
        return std::make_unique<engine::platform::MemoryKeyValueStore>();
    }
}

std::string SceneList(const engine::scene::SceneRegistry& registry) {
    std::string list = demo::DemoScene::kName;
    for (const std::string& name : registry.Names()) {
        list += ", " + name;
    }
    return list;
}

} // namespace

int main(int argc, char** argv) {
    using engine::runtime::OptionError;

    engine::runtime::CommandLine line;
    engine::runtime::LaunchOptions options;
    RunOptions run;
    AppOptions app;
    engine::runtime::LaunchOptions::Register(line, options);
    RunOptions::Register(line, run);
    AppOptions::Register(line, app);
    try {
        line.Parse(argc, argv);
        run.Check();
    } catch (const OptionError& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
        return kBadCommandLine;
    }
    if (line.WantsHelp()) {
        std::cout << line.Usage(kProgram);
        return 0;
    }

    if (app.showNotification) {
        if (!options.profile.empty()) {
            engine::platform::ProfileDirectory::Override(options.profile);
        }
        return engine::platform::DesktopNotificationService::ShowScheduled(
                   engine::platform::ProfileDirectory::File(kNotificationsFile), *app.showNotification)
                   ? 0
                   : 1;
    }

    // Before the loop, so that it outlives the engine's objects, which may still write as they go.
    std::unique_ptr<engine::platform::IKeyValueStore> store;
    try {
        RunHarness harness(run);
        harness.Prepare(options);
        engine::runtime::MainLoop loop(options);
        if (auto lengths = harness.FrameLengths()) {
            loop.SetFrameLengths(std::move(lengths));
        }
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

        CommonConfigs configs = CommonConfigs::Load();
        configs.enableDebug = configs.enableDebug || app.debug;
        if (!run.cloud.empty()) {
            configs.enableTestDatabase = true;
            configs.debugDatabaseUrl = run.cloud;
            configs.debugSignIn.googleIssuer = run.cloud + "/dev/issuer/google";
            configs.debugSignIn.googleClientId = "bristle-dev-google";
        }
        WindowModeController::KeepLaunchSize(options.size.has_value());
        engine::scene::SceneLoader& scenes = engine::scene::SceneLoader::Install(loop.GetEngine());
        GameScenes::Register(scenes.Registry(), configs);
        const std::string first = options.scene.empty() ? GameScenes::FirstScene() : options.scene;
        if (!scenes.SceneExists(first)) {
            std::cerr << kProgram << ": --scene: no scene named '" << first
                      << "'; scenes: " << SceneList(scenes.Registry()) << ".\n";
            return kBadCommandLine;
        }
        // Every refusal comes before the profile is touched: a refused run leaves no crash marker.
        harness.CheckAgainst(configs);
        if (harness.UsesVirtualPads()) {
            loop.ConnectVirtualPads();
        }
        engine::platform::CrashMarker::Begin(engine::platform::ProfileDirectory::Path());
        store = OpenDeviceStore();
        engine::platform::KeyValueStore::SetDevice(store.get());
        // Headless runs keep their schedule in the profile but leave no timers on the machine.
        engine::platform::DesktopNotificationService notifications(
            {engine::platform::ProfileDirectory::File(kNotificationsFile), ThisExecutable(),
             engine::platform::ProfileDirectory::Path(), !loop.IsHeadless()});
        engine::platform::INotificationService::SetCurrent(&notifications);
        const bool afterStartUp = SceneRun::NeedsStartUp(options.scene);
        scenes.LoadSceneAsync(afterStartUp ? GameScenes::FirstScene() : first);
        harness.Start(loop.GetEngine());
        if (afterStartUp) {
            engine::core::GameObject::Create("SceneRun").AddComponent<SceneRun>().Init(options.scene);
        }
        const bool ran = loop.Run();
        const bool matched = harness.Finish();
        loop.Shutdown();
        engine::platform::INotificationService::SetCurrent(nullptr);
        engine::platform::KeyValueStore::SetDevice(nullptr);
        engine::platform::CrashMarker::End();
        return ran && matched ? 0 : 1;
    } catch (const OptionError& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
        return kBadCommandLine;
    } catch (const std::exception& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
        return 1;
    }
}
