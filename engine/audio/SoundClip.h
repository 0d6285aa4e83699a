#pragma once
// A sound in memory at the mixer's rate, mono or stereo (interleaved): float samples, or the 16-bit
// ones of a WAV file at that rate, kept as they are in the file (half the memory; the mixer reads
// each as x / 32768, the float it would have been). A file at another rate is resampled to floats.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::audio {

inline constexpr int kSampleRate = 44100;

struct SoundClip {
    int channels = 1;
    std::vector<float> samples;
    std::vector<int16_t> pcm; // used when `samples` is empty

    size_t Frames() const {
        const size_t count = samples.empty() ? pcm.size() : samples.size();
        return channels > 0 ? count / static_cast<size_t>(channels) : 0;
    }
    static float FromPcm(int16_t sample) { return static_cast<float>(sample) / 32768.0f; }
    double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }

    // Throws std::runtime_error naming the file for anything that is not 16-bit PCM WAV.
    static SoundClip ReadWav(const std::filesystem::path& file);
    static SoundClip ParseWav(const std::string& bytes, const std::string& displayName);
    // 16-bit PCM at the mixer's rate; samples beyond -1..1 are clamped. Written atomically.
    void WriteWav(const std::filesystem::path& file) const;
    std::string ToWavBytes() const;
};

} // namespace engine::audio
