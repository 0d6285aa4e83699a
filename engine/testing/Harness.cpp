#include "engine/testing/Harness.h"

#include "engine/core/EngineSystem.h"
#include "engine/platform/ProfileDirectory.h"
#include "engine/platform/StorageHealth.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace engine::testing {
namespace {

// Counts the engine's fixed steps, which the frame loop does not report.
class FixedStepCounter final : public core::EngineSystem {
public:
    void FixedStep(double /*fixedDelta*/) override { ++steps; }
    uint64_t steps = 0;
};

std::filesystem::path FreshFolder() {
    static std::atomic<unsigned> counter{0};
    // Several test processes run at once; the pid and a random tag keep their folders apart.
    std::random_device device;
    const std::string name = "bristle-harness-" + std::to_string(getpid()) + "-" + std::to_string(counter++) +
                             "-" + std::to_string(device());
    std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

Harness::TempProfile::TempProfile() : folder(FreshFolder()) {
    try {
        store = std::make_unique<platform::KeyValueStore>(folder / "device.db");
    } catch (...) {
        // The destructor will not run: leave no folder behind.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        throw;
    }
    platform::ProfileDirectory::Override(folder);
    platform::KeyValueStore::SetDevice(store.get());
}

Harness::TempProfile::~TempProfile() {
    platform::KeyValueStore::SetDevice(nullptr);
    store.reset();
    platform::ProfileDirectory::ClearOverride();
    std::error_code ignored; // a folder left in /tmp is no reason to fail a test
    std::filesystem::remove_all(folder, ignored);
}

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options)
    : _input(input::InputSystem::Install(_engine)), _scenes(scene::SceneLoader::Install(_engine)),
      _frameSeconds(options.frameSeconds) {
    SetFrameSeconds(options.frameSeconds);
    platform::StorageHealth::Reset(); // a new run: the store has not failed yet
    _fixedSteps = &_engine.AddSystem<FixedStepCounter>().steps;
    if (options.headlessRender) {
        _render = &_engine.AddSystem<render::RenderSystem>(
            render::RenderDevice::CreateHeadless(options.renderWidth, options.renderHeight));
    }
    _script = std::make_unique<input::ScriptedInput>(_input);
}

Harness::~Harness() {
    _input.SetRumbler({});
}

void Harness::ConnectVirtualPads() {
    if (_pads != nullptr) {
        return;
    }
    _pads = std::make_unique<input::SdlInputTranslator>(input::SdlInputTranslator::Pads::VirtualOnly);
    input::SdlInputTranslator* pads = _pads.get();
    _padPolling = _input.Polling.Subscribe([this, pads] { pads->PumpPads(_input); });
    _input.SetRumbler([pads](float strength, double seconds) { pads->Rumble(strength, seconds); });
}

void Harness::SetFrameSeconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        throw std::invalid_argument("A frame must last a positive time, not " + std::to_string(seconds) +
                                    " s");
    }
    _frameSeconds = seconds;
}

uint64_t Harness::FixedStepsRun() const {
    return *_fixedSteps;
}

void Harness::Frame() {
    ++_framesRun;
    _elapsed += _frameSeconds;
    // Set from the total rather than stepped, so many short frames do not drift by rounding.
    _clock.Set(_clockStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                 std::chrono::duration<double>(_elapsed)));
    _engine.Tick(_frameSeconds);
}

void Harness::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame();
    }
}

int Harness::FramesFor(double seconds) const {
    if (!(seconds > 0.0)) {
        return 0;
    }
    // The epsilon keeps 1 s at 1/60 s from needing a 61st frame to rounding.
    return static_cast<int>(std::ceil(seconds / _frameSeconds - 1e-9));
}

int Harness::RunFor(double seconds) {
    const int frames = FramesFor(seconds);
    RunFrames(frames);
    return frames;
}

bool Harness::RunUntil(const std::function<bool()>& predicate, double maxSeconds) {
    const int budget = FramesFor(maxSeconds);
    for (int i = 0; i < budget; ++i) {
        if (predicate()) {
            return true;
        }
        Frame();
    }
    return predicate();
}

} // namespace engine::testing
