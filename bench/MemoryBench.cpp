// Peak memory of a headless run: the process's high-water mark (VmHWM) after the busiest shipped level
// (1-10c) and the generated 129 x 81 one were loaded and played for ten seconds, undrawn as a headless
// run without a screenshot plays them, and drawn into a 1280 x 720 frame. The mark is reset before
// each (Linux), so each figure is that run's own peak, the process's libraries included.
//
// And the peak of the game in a 1280 x 720 window playing 1-10c, beside that of an empty SDL program
// (a window and a renderer, cleared and shown): each its own process, started from here, on the display
// DISPLAY names, or without one on an X server of its own (Xvfb, started here; Mesa draws in software).
// BRISTLE_DASH=PATH measures another build of the game.

#include "bench/BenchLevels.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

void Peak(benchmark::State& state, const CommonConfigs& configs) {
    const bool drawing = state.range(0) != 0;
    double peak = 0.0;
    for (auto _ : state) {
        bench_levels::ResetPeakResident();
        const bench_levels::Run run = bench_levels::Play(configs, drawing, 10.0);
        benchmark::DoNotOptimize(run);
        peak = std::max(peak, bench_levels::PeakResidentBytes());
    }
    state.counters["peak_MB"] = peak / (1024.0 * 1024.0);
    state.SetLabel("goal peak_MB <= 60 headless");
}

constexpr std::string_view kEmptyWindow = "--empty-window";

// What an SDL program costs before it draws anything: its window, its renderer and their buffers.
int EmptyWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, bench_levels::kFrameWidth,
                         bench_levels::kFrameHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window != nullptr
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
            : nullptr;
    if (renderer == nullptr) {
        return 1;
    }
    for (int frame = 0; frame < 180; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
        }
        SDL_SetRenderDrawColor(renderer, 10, 20, 30, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_Delay(16);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// The display the windows open on: DISPLAY's, or an X server in memory run for as long as this program.
class Display {
public:
    static const std::string& Name() {
        static Display display;
        return display._name;
    }
    ~Display() {
        if (_server > 0) {
            kill(_server, SIGTERM);
            waitpid(_server, nullptr, 0);
        }
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

private:
    Display() {
        if (const char* given = std::getenv("DISPLAY"); given != nullptr && *given != '\0') {
            _name = given;
            return;
        }
        const std::string number = std::to_string(100 + getpid() % 800);
        std::vector<std::string> arguments{"Xvfb",         ":" + number, "-screen", "0",
                                           "1920x1080x24", "-nolisten",  "tcp"};
        std::vector<char*> argv = Pointers(arguments);
        if (posix_spawnp(&_server, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) {
            _server = 0;
            return;
        }
        const std::filesystem::path socket = "/tmp/.X11-unix/X" + number;
        for (int tries = 0; tries < 100 && !std::filesystem::exists(socket); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (std::filesystem::exists(socket)) {
            _name = ":" + number;
        }
    }

    pid_t _server = 0;
    std::string _name;
};

// Runs `arguments` on the display and gives its peak resident bytes; 0 if it failed.
double ChildPeak(std::vector<std::string> arguments) {
    const std::string& display = Display::Name();
    if (display.empty()) {
        return 0.0;
    }
    std::vector<std::string> environment{"DISPLAY=" + display};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry(*variable);
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("SDL_VIDEODRIVER=", 0) != 0) {
            environment.emplace_back(entry);
        }
    }
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    // What the game says is not the figure.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        return 0.0;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return 0.0;
    }
    return static_cast<double>(usage.ru_maxrss) * 1024.0; // kilobytes on Linux
}

void Window(benchmark::State& state, const std::vector<std::string>& arguments) {
    double peak = 0.0;
    for (auto _ : state) {
        peak = ChildPeak(arguments);
    }
    if (peak <= 0.0) {
        state.SkipWithError("no display (set DISPLAY or install Xvfb), or the run failed");
        return;
    }
    state.counters["peak_MB"] = peak / (1024.0 * 1024.0);
}

void BM_PeakWindowEmptyProgram(benchmark::State& state) {
    Window(state, {std::filesystem::canonical("/proc/self/exe").string(), std::string(kEmptyWindow)});
    state.SetLabel("an SDL window and renderer, nothing drawn");
}
BENCHMARK(BM_PeakWindowEmptyProgram)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PeakWindowBusiest(benchmark::State& state) {
    const char* game = std::getenv("BRISTLE_DASH");
    const std::filesystem::path profile =
        std::filesystem::temp_directory_path() / "bristle-bench-window-profile";
    std::filesystem::remove_all(profile);
    std::filesystem::create_directories(profile);
    Window(state, {game != nullptr ? game : BRISTLE_DASH_EXE, "--level", "1-10c", "--autoplay", "--run-for",
                   "13", "--size", "1280x720", "--profile", profile.string()});
    std::filesystem::remove_all(profile);
    state.SetLabel("goal peak_MB <= empty program + 60");
}
BENCHMARK(BM_PeakWindowBusiest)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PeakBusiest(benchmark::State& state) {
    Peak(state, bench_levels::Busiest());
}
BENCHMARK(BM_PeakBusiest)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PeakGenerated(benchmark::State& state) {
    Peak(state, bench_levels::Generated());
}
BENCHMARK(BM_PeakGenerated)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && argv[1] == kEmptyWindow) {
        return EmptyWindow();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
