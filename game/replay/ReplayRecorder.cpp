/*
 * Builds a tape while the game runs: applied events are stored with the current frame count, frame
 * lengths when they change, and a short hash after each physics step. Checkpoints hold only what
 * changed since the previous one, so their order matters.
 */
#include "game/replay/ReplayRecorder.h"

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

ReplayRecorder::ReplayRecorder(engine::input::InputSystem& input, ReplayTape header)
    : _tape(std::move(header)),
      _applied(input.EventApplied.Subscribe([this](const engine::input::InputEvent& event) {
          _tape.inputs.push_back({engine::core::Time::FrameCount(), event});
      })) {
    // The header may arrive with recorded data; only its settings are kept.
    _tape.lengths.clear();
    _tape.inputs.clear();
    _tape.stepHashes.clear();
    _tape.checkpoints.clear();
    _tape.frames = 0;
}

void ReplayRecorder::BeginFrame() {
    const engine::core::TimeState& time = engine::core::Time::State();
    _tape.frames = time.frameCount;
    // Compared exactly: a hundred frames of one length make one entry.
    if (_tape.lengths.empty() || _tape.lengths.back().seconds != time.unscaledDeltaTime) {
        _tape.lengths.push_back({time.frameCount, time.unscaledDeltaTime});
    }
}

void ReplayRecorder::FixedStep(double /*fixedDelta*/) {
    const uint64_t hash = _reader.Hash();
    _tape.stepHashes.push_back(static_cast<uint16_t>(hash & 0xffffu));
    if (_tape.stepHashes.size() % ReplayTape::kStepsPerCheckpoint == 0) {
        Check(engine::core::Time::FrameCount(), _tape.stepHashes.size(), hash);
    }
}

void ReplayRecorder::Check(uint64_t frame, uint64_t step, uint64_t hash) {
    GameStateReader::State state = _reader.ReadState();
    // The first check compares with an empty state and so lists everything.
    _tape.checkpoints.push_back({frame, step, hash, GameStateReader::Changes(_checked, state)});
    _checked = std::move(state);
}

ReplayTape ReplayRecorder::Finish() {
    Check(_tape.frames, _tape.stepHashes.size(), _reader.Hash());
    return _tape;
}
