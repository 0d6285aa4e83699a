#include "engine/runtime/MainLoop.h"

#include "engine/assets/ContentPaths.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/core/Connection.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/ApplicationLifecycle.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/ProfileDirectory.h"
#include "engine/platform/ScopedClock.h"
#include "engine/platform/SystemClock.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderError.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/EventPump.h"
#include "engine/runtime/InterruptSignal.h"
#include "engine/runtime/OptionError.h"

#include <SDL.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace engine::runtime {
namespace {

constexpr int kFallbackFrameRate = 60;

// Real seconds since an arbitrary start, from the system's high-resolution counter.
double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Whether a window could be seen by anyone. SDL falls back to drivers that draw nowhere ("offscreen",
// "dummy") when there is no display, and probing for one on Linux makes the Wayland library print to
// stderr, so with neither display variable set there is no display to look for.
bool MayHaveDisplay() {
#if defined(__linux__) && !defined(__ANDROID__)
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
#else
    return true;
#endif
}

bool DrawsOnAScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) {
        return false;
    }
    const std::string_view name(driver);
    return name != "offscreen" && name != "dummy";
}

} // namespace

MainLoop::MainLoop(LaunchOptions options) : _options(std::move(options)) {
    if (!_options.content.empty()) {
        std::error_code error;
        if (!std::filesystem::is_directory(_options.content, error)) {
            throw OptionError("--content: '" + _options.content.string() + "' is not a folder.");
        }
        assets::ContentPaths::SetRoot(_options.content);
        _contentChanged = true;
    }
    if (!_options.profile.empty()) {
        platform::ProfileDirectory::Override(_options.profile);
        _profileChanged = true;
    }
    _headless = _options.headless;
    platform::ApplicationLifecycle::Current().Reset();
    _engine = std::make_unique<core::Engine>();
    // Input reads before anything else in the frame, so it goes in first.
    input::InputSystem::Install(*_engine);
    _events = std::make_unique<EventPump>(platform::ApplicationLifecycle::Current());
}

void MainLoop::Shutdown() {
    _render = nullptr;
    _engine.reset();
}

MainLoop::~MainLoop() {
    // Objects go before the device their renderers drew with, and the event queue last.
    _engine.reset();
    _events.reset();
    // Subsystems are started and stopped one by one, but only this shuts down what SDL shares between
    // them (its session-bus connection among others).
    SDL_Quit();
    if (_contentChanged) {
        assets::ContentPaths::ResetRoot();
    }
    if (_profileChanged) {
        platform::ProfileDirectory::ClearOverride();
    }
}

void MainLoop::Open(const std::string& title) {
    if (_render != nullptr) {
        return;
    }
    std::unique_ptr<render::RenderDevice> device;
    const int width = _options.size ? _options.size->width : kWindowWidth;
    const int height = _options.size ? _options.size->height : kWindowHeight;
    if (!_headless) {
        try {
            if (MayHaveDisplay()) {
                device = render::RenderDevice::CreateWindowed(title, width, height);
            }
        } catch (const render::RenderError&) {
            // The caller tells the player, in one line; the reason is nothing they can act on.
            device.reset();
        }
        if (device != nullptr && !DrawsOnAScreen()) {
            device.reset();
        }
        if (device == nullptr) {
            _headless = true;
            _fellBack = true;
        }
    }
    if (device == nullptr) {
        device = render::RenderDevice::CreateHeadless(width, height);
    }
    _render = &_engine->AddSystem<render::RenderSystem>(std::move(device));
    OpenSound();
    _events->SetFrameSize(_render->Width(), _render->Height());
    if (!_headless) {
        _events->ConnectInput(*_engine->GetSystem<input::InputSystem>());
    }
}

void MainLoop::ConnectVirtualPads() {
    if (_headless) {
        _events->ConnectInput(*_engine->GetSystem<input::InputSystem>(), EventPump::Source::VirtualPadsOnly);
    }
}

// A window plays on the machine's speakers; a headless run on SDL's dummy device, which takes the
// sound at the pace of real time and throws it away, so that it runs the same code as a window
// (SDL_AUDIODRIVER chooses another, such as "disk" to write the sound to a file).
void MainLoop::OpenSound() {
    audio::AudioEngine& sound = audio::AudioEngine::Current();
    const std::string wanted = _headless ? "dummy" : "";
    try {
        sound.SetOutput(audio::SdlAudioOutput::Open(wanted));
        return;
    } catch (const audio::AudioDeviceError& failure) {
        core::Log::Info(std::string(failure.what()) + "; the game plays without sound.");
    }
    if (!_headless) {
        try {
            sound.SetOutput(audio::SdlAudioOutput::Open("dummy"));
        } catch (const audio::AudioDeviceError&) {
            // Silent and deviceless: the engine runs its voices unheard.
        }
    }
}

std::optional<uint64_t> MainLoop::FrameLimit() const {
    if (_options.frames) {
        return _options.frames;
    }
    if (_headless && !_options.runFor) {
        return kDefaultHeadlessFrames;
    }
    return std::nullopt;
}

double MainLoop::TargetFrameSeconds() const {
    const int rate = _engine->TargetFrameRate();
    return 1.0 / static_cast<double>(rate > 0 ? rate : kFallbackFrameRate);
}

bool MainLoop::Run() {
    if (!_engine) {
        throw std::logic_error("The loop was shut down.");
    }
    Open("Bristle Dash");
    InterruptSignal interrupt;
    platform::ApplicationLifecycle& lifecycle = platform::ApplicationLifecycle::Current();
    const std::optional<uint64_t> limit = FrameLimit();

    // Headless runs, and runs that send the application away, read a device clock the run moves: it
    // starts at the real now and goes on with the frames, so a run is repeatable and time away costs
    // no waiting.
    const bool simulated = _headless || _options.backgroundFor.has_value();
    platform::SystemClock systemClock;
    platform::ManualClock runClock;
    runClock.Set(systemClock.Now());
    runClock.SetUtcOffset(systemClock.UtcOffsetAt(systemClock.Now()));
    std::optional<platform::ScopedClock> clockScope;
    if (simulated) {
        clockScope.emplace(runClock);
    }
    const double runLength = _options.runFor ? *_options.runFor
                             : limit         ? static_cast<double>(*limit) * TargetFrameSeconds()
                                             : 0.0;
    bool wentAway = false;
    // Away from the player (minimised, another window in front) the game is not heard either.
    core::ScopedConnection muteAway =
        lifecycle.WentToBackground.Subscribe([] { audio::AudioEngine::Current().SetMuted(true); });
    core::ScopedConnection unmuteBack =
        lifecycle.CameBack.Subscribe([] { audio::AudioEngine::Current().SetMuted(false); });
    // Nobody sees a headless frame: only the one a screenshot is taken of is drawn. Where the run will
    // end is known ahead for --frames and --run-for; a run that ends on an outcome or a quit draws its
    // last state once the loop is over.
    const bool screenshot = !_options.screenshot.empty();
    _render->SetDrawing(!_headless);

    double frameStart = Now();
    double delta = TargetFrameSeconds();
    while (!limit || _framesRun < *limit) {
        if (_options.runFor && _runSeconds >= *_options.runFor - 1e-9) {
            break;
        }
        if (_options.backgroundFor && !wentAway && _runSeconds >= runLength / 2.0) {
            wentAway = true;
            lifecycle.NotifyBackground();
            runClock.Advance(std::chrono::duration<double>(*_options.backgroundFor));
            lifecycle.NotifyForeground();
        }
        if (!_events->Poll()) {
            break;
        }
        if (interrupt.Raised()) {
            core::Log::Info("Interrupted; quitting.");
            interrupt.Clear();
            break;
        }
        const double frameSeconds = _frameLengths ? _frameLengths(_framesRun + 1)
                                    : _headless   ? TargetFrameSeconds()
                                                  : delta;
        if (_headless && screenshot) {
            const bool lastByCount = limit && _framesRun + 1 >= *limit;
            const bool lastByTime = _options.runFor && _runSeconds + frameSeconds >= *_options.runFor - 1e-9;
            _render->SetDrawing(lastByCount || lastByTime);
        }
        const uint64_t drawnBefore = _render->FramesDrawn();
        _engine->Tick(frameSeconds);
        _lastFrameDrawn = _render->FramesDrawn() != drawnBefore;
        _runSeconds += frameSeconds;
        if (simulated) {
            runClock.Advance(std::chrono::duration<double>(frameSeconds));
        }
        _events->SetFrameSize(_render->Width(), _render->Height());
        _render->Present();
        ++_framesRun;
        if (_engine->QuitRequested()) {
            break;
        }
        if (!_headless) {
            const double target = TargetFrameSeconds();
            const double spent = Now() - frameStart;
            if (spent < target) {
                SDL_Delay(static_cast<Uint32>(std::floor((target - spent) * 1000.0)));
            }
            const double now = Now();
            delta = now - frameStart;
            frameStart = now;
        }
    }
    // The run's own clock runs ahead of the real one (frames faster than real time, time sent away):
    // what the quit stores must not lie in the real future, or the next real start on this profile
    // would count the clock as set back.
    if (simulated && runClock.Now() > systemClock.Now()) {
        runClock.Set(systemClock.Now());
    }
    lifecycle.NotifyQuit();

    if (!screenshot) {
        return true;
    }
    // A window's last frame was presented, which leaves its back buffer undefined: drawn again.
    if (!_lastFrameDrawn || !_headless) {
        _render->DrawFrame();
    }
    return _render->SaveScreenshot(_options.screenshot);
}

} // namespace engine::runtime
