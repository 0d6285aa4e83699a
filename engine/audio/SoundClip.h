#pragma once
// A sound in memory: float samples at the mixer's rate, mono or stereo (interleaved).
// WAV files hold 16-bit PCM; a file at another rate is resampled when it is read.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::audio {

inline constexpr int kSampleRate = 44100;

struct SoundClip {
    int channels = 1;
    std::vector<float> samples;

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }

    // Throws std::runtime_error naming the file for anything that is not 16-bit PCM WAV.
    static SoundClip ReadWav(const std::filesystem::path& file);
    static SoundClip ParseWav(const std::string& bytes, const std::string& displayName);
    // 16-bit PCM at the mixer's rate; samples beyond -1..1 are clamped. Written atomically.
    void WriteWav(const std::filesystem::path& file) const;
    std::string ToWavBytes() const;
};

} // namespace engine::audio
