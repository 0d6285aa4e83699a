#pragma once
// A recorded or played-back run in a fresh headless engine in this process (tests, benchmarks), started
// as AutoplaySession starts one: the game from its first scene, then the tape's level. Fixed frames of
// 1/60 s when recording, the tape's frame lengths when playing, a memory device store.

#include "game/replay/ReplayTape.h"

#include <cstdint>
#include <string>
#include <vector>

struct CommonConfigs;

class ReplaySession final {
public:
    struct Run {
        ReplayTape tape;
        // The level run's outcome ("passed", "died", "expired", "running") and stars.
        std::string result;
        int stars = 0;
        // Empty when play matched the tape (or when recording).
        std::string divergence;
        uint64_t finalHash = 0;
        uint64_t steps = 0;
    };

    ReplaySession() = delete;

    // The header a tape of this build gets: version, content hash, level, seed, frame size.
    static ReplayTape Header(const std::string& level, int frameWidth, int frameHeight);

    // Plays `level` ("W-L" or "W-Lc") with the autoplay planner, or with an input script when one is
    // given, recording it, until the level ends in `until` (or any outcome when empty) or `limitSeconds`
    // of frames ran out.
    static Run Record(const CommonConfigs& configs, const std::string& level, const std::string& inputScript,
                      const std::string& until, double limitSeconds);
    // Plays `tape` back until its last frame or its first divergence.
    static Run Play(const CommonConfigs& configs, const ReplayTape& tape);
};
