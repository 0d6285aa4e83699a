// The bristle-dash executable: reads the command line, points the engine at its folders and runs the
// loop in the scene asked for.

#include "app/demo/DemoScene.h"
#include "engine/runtime/LaunchOptions.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/OptionError.h"

#include <exception>
#include <iostream>
#include <string>

namespace {

constexpr const char* kProgram = "bristle-dash";
constexpr int kBadCommandLine = 2;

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
    const std::string scene = options.scene.empty() ? demo::DemoScene::kName : options.scene;
    if (scene != demo::DemoScene::kName) {
        std::cerr << kProgram << ": --scene: no scene named '" << scene
                  << "'; scenes: " << demo::DemoScene::kName << ".\n";
        return kBadCommandLine;
    }

    try {
        engine::runtime::MainLoop loop(options);
        loop.Open("Bristle Dash");
        if (loop.FellBackToHeadless()) {
            std::cout << "No display found; running the headless demo." << std::endl;
        }
        demo::DemoScene::Build(demo::DemoScene::LoadConfig(), loop.IsHeadless());
        return loop.Run() ? 0 : 1;
    } catch (const OptionError& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
        return kBadCommandLine;
    } catch (const std::exception& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
        return 1;
    }
}
