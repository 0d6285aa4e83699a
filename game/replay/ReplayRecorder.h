#pragma once
// Records a run onto a tape from its first frame: each frame's length, the input as the input system
// applied it (keys, pad buttons and sticks, pointers on the on-screen controls, whoever sent them: the
// platform, a script or the autoplay planner), a hash of the game state after every physics step and
// the full state every second. Added to the engine before the first frame; the tape is taken at the end.

#include "engine/core/Connection.h"
#include "engine/core/EngineSystem.h"
#include "game/replay/GameStateReader.h"
#include "game/replay/ReplayTape.h"

namespace engine::input {
class InputSystem;
}

class ReplayRecorder final : public engine::core::EngineSystem {
public:
    // `header` gives the version, content hash, level, seed and frame size; the rest is recorded.
    ReplayRecorder(engine::input::InputSystem& input, ReplayTape header);

    void BeginFrame() override;
    void FixedStep(double fixedDelta) override;

    // The tape so far, closed with a last full check of the state as it is now.
    ReplayTape Finish();

private:
    void Check(uint64_t frame, uint64_t step, uint64_t hash);

    ReplayTape _tape;
    GameStateReader _reader;
    GameStateReader::State _checked;
    engine::core::ScopedConnection _applied;
};
