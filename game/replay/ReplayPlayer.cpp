/*
 * Plays a tape against the running game and stops at the first proven difference. The polling
 * signal swaps the platform's input for the taped events of the frame. Each physics step hashes
 * the state once and compares it with the tape's short step hash, and at a checkpoint with the
 * full hash as well. The recorded state is rebuilt from checkpoint changes, so these must be
 * applied in order, with none left out. Diverge stores the message that makes later steps and
 * Finish return at once.
 */
#include "game/replay/ReplayPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

#include <cstdio>

namespace {

// Derives seconds from the step number alone at 0.02 s a step, so step 150 reads as 3.00 s.
std::string StepText(uint64_t step, uint64_t frame) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<double>(step) * 0.02);
    return "step " + std::to_string(step) + " (" + seconds + " s of physics, frame " + std::to_string(frame) +
           ")";
}

// "L1.dog2 x: recorded 3.25, now 3.1875" for each field that differs, at most `limit` of them.
std::string Differences(const GameStateReader::State& recorded, const GameStateReader::State& now,
                        size_t limit) {
    // Collects every difference before the limit applies, so the closing count is exact: 11 lines
    // with a limit of 8 end in "(and 3 more)".
    std::vector<std::string> lines;
    const auto add = [&lines](const std::string& object, const std::string& field, const std::string& then,
                              const std::string& value) {
        lines.push_back(object + (field.empty() ? "" : " " + field) + ": recorded " + then + ", now " +
                        value);
    };
    for (const auto& [object, fields] : recorded) {
        auto found = now.find(object);
        if (found == now.end()) {
            add(object, "", "present", "gone");
            continue;
        }
        for (const auto& [field, value] : fields) {
            auto other = found->second.find(field);
            // Added first and taken back below when both sides hold the same text.
            add(object, field, value, other == found->second.end() ? "missing" : other->second);
            if (other != found->second.end() && other->second == value) {
                lines.pop_back();
            }
        }
    }
    for (const auto& [object, fields] : now) {
        if (!recorded.contains(object)) {
            add(object, "", "absent", "present");
        }
    }
    std::string text;
    for (size_t i = 0; i < lines.size() && i < limit; ++i) {
        text += "\n  " + lines[i];
    }
    if (lines.size() > limit) {
        text += "\n  (and " + std::to_string(lines.size() - limit) + " more)";
    }
    return text;
}

} // namespace

// The callback captures this, so the player must stay at one address. The connection is the last
// member and so is set up after the tape and the counters the callback uses.
ReplayPlayer::ReplayPlayer(engine::input::InputSystem& input, ReplayTape tape)
    : _tape(std::move(tape)), _input(input),
      _polling(input.Polling.Subscribe([this] { QueueFrameInput(); })) {}

void ReplayPlayer::QueueFrameInput() {
    // The tape is the only player: what the platform sent since the last frame is dropped.
    _input.DiscardQueued();
    const uint64_t frame = engine::core::Time::FrameCount();
    // Relies on inputs being sorted by frame. With events at frames 3, 3 and 5, frame 3 queues
    // two, frame 4 none and frame 5 the last.
    while (_nextInput < _tape.inputs.size() && _tape.inputs[_nextInput].frame <= frame) {
        _input.Queue(_tape.inputs[_nextInput].event);
        ++_nextInput;
    }
}

void ReplayPlayer::FixedStep(double /*fixedDelta*/) {
    if (Diverged()) {
        return;
    }
    ++_step;
    const uint64_t frame = engine::core::Time::FrameCount();
    // Also keeps the index into stepHashes below in range; step 1 uses entry 0.
    if (_step > _tape.Steps()) {
        Diverge("The replay diverged at " + StepText(_step, frame) + ": the tape has only " +
                std::to_string(_tape.Steps()) + " steps.");
        return;
    }
    const uint64_t hash = _reader.Hash();
    // Only the low 16 bits are on the tape for each step, so a mismatch proves a difference but a
    // match does not. Play goes on because a step hash cannot name the field that differs.
    if (!_firstBadStep && static_cast<uint16_t>(hash & 0xffffu) != _tape.stepHashes[_step - 1]) {
        _firstBadStep = _step;
        _firstBadWhere = StepText(_step, frame);
    }
    // The last check belongs to the end of the run (Finish).
    while (_nextCheck + 1 < _tape.checkpoints.size() && _tape.checkpoints[_nextCheck].step <= _step) {
        const ReplayTape::Checkpoint& check = _tape.checkpoints[_nextCheck++];
        Compare(check, hash, StepText(_step, frame));
        // An equal state in another frame still counts, since input is handed out by frame and
        // would meet different steps from here on.
        if (!Diverged() && check.frame != frame) {
            Diverge("The replay diverged at " + StepText(_step, frame) +
                    ": the tape ran this step in frame " + std::to_string(check.frame) + ".");
        }
        if (Diverged()) {
            return;
        }
    }
}

void ReplayPlayer::Finish() {
    if (Diverged()) {
        return;
    }
    const uint64_t frame = engine::core::Time::FrameCount();
    if (frame < _tape.frames) {
        // Stopped before the tape's end (--frames, a closed window): what was played matched.
        return;
    }
    if (_step != _tape.Steps() || _tape.checkpoints.empty() || frame != _tape.frames) {
        Diverge("The replay diverged at the end, " + StepText(_step, frame) + ": the tape ends at step " +
                std::to_string(_tape.Steps()) + ", frame " + std::to_string(_tape.frames) + ".");
        return;
    }
    // Compare adds only the last check's changes, so those of checks not yet reached must go in
    // first.
    while (_nextCheck + 1 < _tape.checkpoints.size()) {
        GameStateReader::Apply(_recorded, _tape.checkpoints[_nextCheck++].changes);
    }
    Compare(_tape.checkpoints.back(), _reader.Hash(), "the end, " + StepText(_step, frame));
}

void ReplayPlayer::Compare(const ReplayTape::Checkpoint& check, uint64_t hash, const std::string& where) {
    // Applied even when the hashes match, because the next check lists changes relative to this
    // one.
    GameStateReader::Apply(_recorded, check.changes);
    _lastHash = hash;
    if (hash == check.hash && !_firstBadStep) {
        return;
    }
    // The state came back in line after an earlier bad step. No field differs any more, so only
    // the step can be named.
    if (hash == check.hash) {
        Diverge("The replay diverged at " + _firstBadWhere + ", where the state's hash first differs; by " +
                where + ", the next full check, it matched the tape again.");
        return;
    }
    const std::string differences = Differences(_recorded, _reader.ReadState(), kListedDifferences);
    std::string message = "The replay diverged at ";
    // A first bad step of 61 with a check at step 100 names both; a bad step at the check itself
    // needs only one place.
    if (_firstBadStep && *_firstBadStep < check.step) {
        message +=
            _firstBadWhere + ", where the state's hash first differs; at " + where + ", the next full check,";
    } else {
        message += where + ":";
    }
    message +=
        differences.empty() ? " the state differs in a way no field shows (the hash alone)." : differences;
    Diverge(message);
}

void ReplayPlayer::Diverge(const std::string& message) {
    // The text doubles as the flag Diverged tests, so it must not be empty.
    _divergence = message;
    engine::core::Log::Error(message);
    if (engine::core::Engine* engine = engine::core::Engine::CurrentOrNull()) {
        engine->RequestQuit();
    }
}
