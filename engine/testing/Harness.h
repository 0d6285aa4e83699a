#pragma once
// Runs the engine in a test: no window, frames of a fixed length (1/60 s unless set), a manual
// device clock that moves with the frames, scripted input, the scene loader, and a fresh profile
// folder with its own device store that is removed again at the end. The harness is the current
// engine for its lifetime. The device clock is put back when it goes; the device store and profile
// folder go back to their defaults, so a second harness alive at the same time takes them over.
//
// Everything is deterministic: the same script gives the same frames, steps and state on every run.

#include "engine/core/Connection.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/SdlInputTranslator.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/ScopedClock.h"
#include "engine/scene/SceneLoader.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace engine::render {
class RenderSystem;
}

namespace engine::testing {

class Harness final {
public:
    struct Options {
        double frameSeconds = 1.0 / 60.0;
        // An offscreen frame of this size drawn every frame (screenshots, pixel checks); off by default
        // since most tests need no pixels.
        bool headlessRender = false;
        int renderWidth = 320;
        int renderHeight = 180;
    };

    Harness();
    explicit Harness(Options options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    core::Engine& GetEngine() { return _engine; }
    input::InputSystem& GetInput() { return _input; }
    input::ScriptedInput& Script() { return *_script; }
    scene::SceneLoader& Scenes() { return _scenes; }
    // Null unless the options asked for it.
    render::RenderSystem* Render() { return _render; }
    platform::ManualClock& DeviceClock() { return _clock; }
    platform::KeyValueStore& Store() { return *_profile.store; }
    const std::filesystem::path& ProfileFolder() const { return _profile.folder; }

    double FrameSeconds() const { return _frameSeconds; }
    // Throws std::invalid_argument unless positive and finite.
    void SetFrameSeconds(double seconds);

    // From now on the pads a test attaches (VirtualGamepad) reach the input at the start of each frame.
    void ConnectVirtualPads();

    void RunFrames(int count);
    // The whole frames that cover `seconds` (60 for one second at 1/60 s); gives back how many ran.
    int RunFor(double seconds);
    // Runs frames until the predicate holds, checked before the first frame and after each one; false
    // when `maxSeconds` of frames ran out first.
    bool RunUntil(const std::function<bool()>& predicate, double maxSeconds);

    uint64_t FramesRun() const { return _framesRun; }
    uint64_t FixedStepsRun() const;
    // Real seconds the frames covered.
    double ElapsedSeconds() const { return _elapsed; }

private:
    struct TempProfile {
        TempProfile();
        ~TempProfile();
        TempProfile(const TempProfile&) = delete;
        TempProfile& operator=(const TempProfile&) = delete;
        std::filesystem::path folder;
        std::unique_ptr<platform::KeyValueStore> store;
    };

    void Frame();
    int FramesFor(double seconds) const;

    // Declared in teardown order: the engine goes first, so objects may still write to the store and
    // read the clock while they are destroyed.
    TempProfile _profile;
    platform::ManualClock _clock;
    platform::ScopedClock _clockScope{_clock};
    platform::ManualClock::TimePoint _clockStart = _clock.Now();
    core::Engine _engine;
    input::InputSystem& _input;
    scene::SceneLoader& _scenes;
    render::RenderSystem* _render = nullptr;
    std::unique_ptr<input::ScriptedInput> _script;
    std::unique_ptr<input::SdlInputTranslator> _pads;
    core::ScopedConnection _padPolling;
    double _frameSeconds;
    double _elapsed = 0.0;
    uint64_t _framesRun = 0;
    uint64_t* _fixedSteps = nullptr;
};

} // namespace engine::testing
