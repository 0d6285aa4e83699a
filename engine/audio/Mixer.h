#pragma once
// Adds playing voices into a stereo float block, one frame of the game at a time. Gains move in a
// straight line across the block they change in, so a fade or a step of the pig makes no click.
//
// Advance() moves the voices exactly as Render() would without producing samples, so a game without a
// sound device keeps the same voices alive for the same frames as one with speakers.

#include "engine/audio/SoundClip.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::audio {

struct MixerVoice {
    uint32_t id = 0;
    std::shared_ptr<const SoundClip> clip;
    size_t position = 0; // in frames
    bool loop = false;
    bool paused = false;
    float left = 0.0f; // gains reached at the end of the last block
    float right = 0.0f;
    float targetLeft = 0.0f; // gains to reach by the end of the next block
    float targetRight = 0.0f;
    float envelope = 1.0f;     // fade in / out
    float envelopeStep = 0.0f; // per frame, signed
    bool stopWhenSilent = false;
    bool started = false; // a new voice starts at its target gains, not from silence
    bool finished = false;
};

class Mixer final {
public:
    // The voice starts at the beginning of the next block.
    MixerVoice& Add(std::shared_ptr<const SoundClip> clip, bool loop);
    MixerVoice* Find(uint32_t id);
    // Fades the voice out over `seconds` and drops it; 0 stops it at once.
    void Stop(uint32_t id, float seconds);
    void FadeIn(uint32_t id, float seconds);

    // Adds `frames` stereo frames into `out` (interleaved left, right); `out` is not cleared.
    void Render(float* out, size_t frames);
    void Advance(size_t frames);

    const std::vector<MixerVoice>& Voices() const { return _voices; }
    size_t PlayingCount() const { return _voices.size(); }
    void Clear() { _voices.clear(); }

private:
    void EndBlock(MixerVoice& voice, size_t frames);
    void DropFinished();

    std::vector<MixerVoice> _voices;
    uint32_t _nextId = 1;
};

} // namespace engine::audio
