#pragma once
// Where the mixed sound goes: a sound device, or nothing. The engine hands it one block of effects per
// frame and tells it which music to play; the output adds the music itself, as the synthesizer runs at
// the device's pace.

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine::audio {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // `frames` stereo frames, interleaved, at kSampleRate, about -1..1.
    virtual void Submit(const float* stereo, size_t frames) = 0;
    // Fades the music playing out over `fadeOut` seconds, then plays `file` from its start.
    virtual void PlayMusic(const std::filesystem::path& file, bool loop, float fadeOut, float fadeIn) = 0;
    virtual void StopMusic(float fadeOut) = 0;
    // 0..1, applied at once.
    virtual void SetMusicGain(float gain) = 0;
    // The driver's name, for the log.
    virtual std::string Name() const = 0;
};

} // namespace engine::audio
