#pragma once
// The game's loop: opens a window (or the offscreen frame), pumps the system's events, runs the engine
// one frame at a time and paces it. In a window each frame is given the real time it took and the loop
// sleeps off what is left of the target frame time; headless, every frame is exactly one target frame
// long and nothing sleeps, so a headless run is the same every time and as fast as the machine allows.
//
// The run ends when the window is closed, on Ctrl+C, when the engine is asked to quit, or after
// `--frames` or `--run-for`; then the screenshot that was asked for is written from the last frame.
// Headless, only that frame is drawn: nothing the game does depends on drawing.

#include "engine/core/Engine.h"
#include "engine/runtime/LaunchOptions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::render {
class RenderSystem;
}

namespace engine::runtime {

class EventPump;

class MainLoop final {
public:
    static constexpr int kWindowWidth = 1280;
    static constexpr int kWindowHeight = 720;
    // A headless run the options do not bound ends by itself after this many frames (10 s of game).
    static constexpr uint64_t kDefaultHeadlessFrames = 600;

    // Creates the engine and points content and device data where the options say. Throws OptionError
    // for a content folder that does not exist.
    explicit MainLoop(LaunchOptions options);
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // A window when asked for and a display exists, else the offscreen frame. Throws RenderError when
    // neither can be made.
    void Open(const std::string& title);
    bool IsHeadless() const { return _headless; }
    // A window was wanted but there is no display.
    bool FellBackToHeadless() const { return _fellBack; }

    // Headless, the virtual pads an input script attaches reach the game from now on (a window takes
    // every pad already). After Open.
    void ConnectVirtualPads();

    core::Engine& GetEngine() { return *_engine; }
    render::RenderSystem& Render() { return *_render; }
    const LaunchOptions& Options() const { return _options; }
    // The frame count the run stops at, or none.
    std::optional<uint64_t> FrameLimit() const;

    // Frame `frame` (1 = the first) lasts what this gives, in a window too, instead of the time it
    // took: a replay runs its frames as they were recorded. Set before Run.
    void SetFrameLengths(std::function<double(uint64_t frame)> lengths) {
        _frameLengths = std::move(lengths);
    }

    // Runs until the run ends (see above). False when the screenshot asked for could not be written.
    bool Run();
    uint64_t FramesRun() const { return _framesRun; }
    // Destroys the engine and its objects now (they may still save); the loop cannot run again.
    void Shutdown();
    // Seconds of the run's own clock so far (not of game time, which stops while paused).
    double RunSeconds() const { return _runSeconds; }

private:
    void OpenSound();
    double TargetFrameSeconds() const;

    LaunchOptions _options;
    std::unique_ptr<core::Engine> _engine;
    std::unique_ptr<EventPump> _events;
    render::RenderSystem* _render = nullptr;
    bool _headless = false;
    bool _fellBack = false;
    bool _contentChanged = false;
    bool _profileChanged = false;
    uint64_t _framesRun = 0;
    bool _lastFrameDrawn = false;
    double _runSeconds = 0.0;
    std::function<double(uint64_t)> _frameLengths;
};

} // namespace engine::runtime
