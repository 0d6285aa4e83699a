#pragma once
// A recorded run: what it was recorded with, the length of every frame and the input applied in it,
// and the state of the game as it went (a short hash after every physics step, the full state every
// second as the fields that changed since the previous second), so that playing it back can name the
// first step, object and field where the game no longer does what it did. Frames and steps count from
// the start of the process, frame 1 and step 1 being the first. The text form is in
// docs/replay-format.md.

#include "engine/input/InputEvent.h"
#include "game/replay/StateChange.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct ReplayTape {
    static constexpr int kFormatVersion = 1;
    // A full check every second of physics (50 steps of 0.02 s).
    static constexpr uint64_t kStepsPerCheckpoint = 50;

    struct FrameInput {
        uint64_t frame = 0;
        engine::input::InputEvent event;
    };
    // Frames last `seconds` of real time from `frame` on, until the next entry.
    struct FrameLength {
        uint64_t frame = 1;
        double seconds = 0.0;
    };
    struct Checkpoint {
        uint64_t frame = 0;
        uint64_t step = 0;
        uint64_t hash = 0;
        std::vector<StateChange> changes;
    };

    int formatVersion = kFormatVersion;
    std::string gameVersion;
    std::string contentHash;
    // "W-L" or "W-Lc" for a run that opened a level directly; empty when it began at the first scene.
    std::string level;
    uint32_t seed = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    std::vector<FrameLength> lengths;
    std::vector<FrameInput> inputs;
    // The low 16 bits of the state hash after each step; step 1 at index 0.
    std::vector<uint16_t> stepHashes;
    std::vector<Checkpoint> checkpoints;
    uint64_t frames = 0;

    uint64_t Steps() const { return stepHashes.size(); }
    // The real seconds of frame `frame` (1-based). Throws std::out_of_range before the first length.
    double FrameSeconds(uint64_t frame) const;

    std::string ToText() const;
    // Throws ReplayError naming the line for anything but a whole tape of a format this game reads.
    static ReplayTape Parse(std::string_view text);
    // Throws ReplayError.
    static ReplayTape Load(const std::filesystem::path& file);
    // Written whole or not at all. Throws ReplayError.
    void Save(const std::filesystem::path& file) const;
};
