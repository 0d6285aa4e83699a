// Cost of the frame loop itself: what every frame pays before any game code runs.

#include "engine/async/NextFrame.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

#include <benchmark/benchmark.h>

namespace {

// Gives each object an Update that does next to nothing, so the time measured is the engine's own.
class Idle : public engine::core::Component {
protected:
    void Update() override { benchmark::DoNotOptimize(this); }
};

// Never finishes, so the same 1000 routines stay waiting from frame to frame.
engine::async::Routine Waiting() {
    for (;;) {
        co_await engine::async::NextFrame();
    }
}

void EmptyFrameOf1000Objects(benchmark::State& state) {
    engine::core::Engine engine;
    for (int i = 0; i < 1000; ++i) {
        engine::core::GameObject::Create("object").AddComponent<Idle>();
    }
    // Ticked once before timing, so first-frame work on the new objects stays out of the figure.
    engine.Tick(1.0 / 60.0);
    for (auto _ : state) {
        engine.Tick(1.0 / 60.0);
    }
    // Counts objects, not frames: 600 iterations report 600,000 items.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(EmptyFrameOf1000Objects);

void FrameWith1000Routines(benchmark::State& state) {
    engine::core::Engine engine;
    for (int i = 0; i < 1000; ++i) {
        auto& idle = engine::core::GameObject::Create("object").AddComponent<Idle>();
        // These objects also carry Idle's Update, so compare with EmptyFrameOf1000Objects to see
        // what the routines add.
        idle.StartRoutine(Waiting());
    }
    for (auto _ : state) {
        engine.Tick(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(FrameWith1000Routines);

void CreateAndDestroyObjects(benchmark::State& state) {
    engine::core::Engine engine;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            auto& object = engine::core::GameObject::Create("bomb");
            object.AddComponent<Idle>();
            engine::core::GameObject::Destroy(&object);
        }
        // Inside the timed loop, so cleanup left to the tick is counted; no game time passes.
        engine.Tick(0.0);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(CreateAndDestroyObjects);

void RaiseEventWith10Handlers(benchmark::State& state) {
    engine::core::Event<int> changed;
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        changed.Subscribe([&sum](int v) { sum += v; });
    }
    for (auto _ : state) {
        changed(1);
    }
    // Using the total keeps the handlers' additions from being optimized away.
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(RaiseEventWith10Handlers);

} // namespace
