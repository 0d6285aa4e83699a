#pragma once
// Plays a tape back: gives each frame its recorded input in place of the platform's (a window shows
// the run, the player's own keys and clicks are dropped) and checks the state after every step. At the
// first step whose state is not the recorded one it plays on only to the next full check, names there
// each object and field that differs, and asks the engine to quit; play never goes on past a divergence.
// The loop runs each frame for the tape's FrameSeconds and calls Finish after the tape's last frame.

#include "engine/core/Connection.h"
#include "engine/core/EngineSystem.h"
#include "game/replay/GameStateReader.h"
#include "game/replay/ReplayTape.h"

#include <optional>
#include <string>

namespace engine::input {
class InputSystem;
}

class ReplayPlayer final : public engine::core::EngineSystem {
public:
    // How many differing fields a divergence message lists.
    static constexpr size_t kListedDifferences = 8;

    ReplayPlayer(engine::input::InputSystem& input, ReplayTape tape);

    const ReplayTape& Tape() const { return _tape; }
    // Real seconds of frame `frame` (1 = the first) as recorded.
    double FrameSeconds(uint64_t frame) const { return _tape.FrameSeconds(frame); }

    void FixedStep(double fixedDelta) override;

    // After the tape's last frame: checks that the run took as many steps and ends in the recorded state.
    void Finish();

    bool Diverged() const { return !_divergence.empty(); }
    // Empty while play matches the tape.
    const std::string& Divergence() const { return _divergence; }
    uint64_t StepsPlayed() const { return _step; }
    // The hash of the state at the latest full check.
    uint64_t LastCheckedHash() const { return _lastHash; }

private:
    void QueueFrameInput();
    void Compare(const ReplayTape::Checkpoint& check, uint64_t hash, const std::string& where);
    void Diverge(const std::string& message);

    ReplayTape _tape;
    engine::input::InputSystem& _input;
    GameStateReader _reader;
    GameStateReader::State _recorded;
    size_t _nextInput = 0;
    size_t _nextCheck = 0;
    uint64_t _step = 0;
    uint64_t _lastHash = 0;
    // The first step whose hash differed, while play goes on to the next full check.
    std::optional<uint64_t> _firstBadStep;
    std::string _firstBadWhere;
    std::string _divergence;
    engine::core::ScopedConnection _polling;
};
