/*
 * Converts between WAV bytes and sound clips at the mixer's rate. Reading goes from ReadWav, which
 * loads the whole file, to ParseWav, which walks the chunks, checks the format and fills either
 * `pcm` (the rate already matches) or `samples` (resampled). Writing goes from WriteWav to
 * ToWavBytes, which takes its values from `samples` unless that is empty, then from `pcm`. Format
 * errors and failed opens or writes go through Bad, which throws with the file's name in front.
 */
#include "engine/audio/SoundClip.h"

#include "engine/audio/LittleEndian.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine::audio {
namespace {

using namespace little_endian;

[[noreturn]] void Bad(const std::string& name, const std::string& why) {
    throw std::runtime_error(name + ": " + why);
}

} // namespace

SoundClip SoundClip::ParseWav(const std::string& bytes, const std::string& displayName) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        Bad(displayName, "not a WAV file");
    }
    int channels = 0;
    uint32_t rate = 0;
    int bits = 0;
    size_t dataAt = 0;
    size_t dataSize = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const size_t size = U32(bytes, at + 4);
        const size_t body = at + 8;
        // The loop condition keeps `body` within the file, so this subtraction cannot wrap below
        // zero.
        if (size > bytes.size() - body) {
            Bad(displayName, "chunk '" + id + "' runs past the end of the file");
        }
        if (id == "fmt " && size >= 16) {
            if (U16(bytes, body) != 1) {
                Bad(displayName, "only uncompressed PCM is read");
            }
            channels = U16(bytes, body + 2);
            rate = U32(bytes, body + 4);
            bits = U16(bytes, body + 14);
        } else if (id == "data") {
            dataAt = body;
            dataSize = size;
        }
        // Chunks start at even offsets: a 5-byte body is followed by one padding byte that its
        // size does not count.
        at = body + size + (size & 1);
    }
    if (channels < 1 || channels > 2 || bits != 16 || rate == 0) {
        Bad(displayName, "expected 16-bit mono or stereo PCM");
    }
    // Zero can stand for "not found" because the first chunk's body starts at offset 20.
    if (dataAt == 0) {
        Bad(displayName, "no data chunk");
    }
    SoundClip clip;
    clip.channels = channels;
    const size_t count = dataSize / 2;
    if (rate == static_cast<uint32_t>(kSampleRate)) {
        clip.pcm.resize(count);
        for (size_t i = 0; i < count; ++i) {
            clip.pcm[i] = static_cast<int16_t>(U16(bytes, dataAt + 2 * i));
        }
        return clip;
    }
    std::vector<float> raw(count);
    for (size_t i = 0; i < count; ++i) {
        raw[i] = FromPcm(static_cast<int16_t>(U16(bytes, dataAt + 2 * i)));
    }
    // Linear resampling is enough for the short effects a bank holds.
    const size_t frames = count / static_cast<size_t>(channels);
    // Source frames per output frame: 22050 Hz gives 0.5, so 100 frames become 200. Output frame 3
    // then reads position 1.5, halfway between source frames 1 and 2.
    const double step = static_cast<double>(rate) / kSampleRate;
    const auto outFrames = static_cast<size_t>(std::floor(static_cast<double>(frames) / step));
    clip.samples.resize(outFrames * static_cast<size_t>(channels));
    for (size_t f = 0; f < outFrames; ++f) {
        const double source = static_cast<double>(f) * step;
        const auto i0 = static_cast<size_t>(source);
        // The last source frame has no successor, so it is blended with itself. With no frames at
        // all the loop does not run, and `frames - 1` is not evaluated.
        const size_t i1 = std::min(i0 + 1, frames - 1);
        const auto t = static_cast<float>(source - static_cast<double>(i0));
        for (int c = 0; c < channels; ++c) {
            const float a = raw[i0 * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            const float b = raw[i1 * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            clip.samples[f * static_cast<size_t>(channels) + static_cast<size_t>(c)] = a + (b - a) * t;
        }
    }
    return clip;
}

SoundClip SoundClip::ReadWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Bad(file.string(), "cannot be read");
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return ParseWav(bytes.str(), file.string());
}

std::string SoundClip::ToWavBytes() const {
    const size_t count = samples.empty() ? pcm.size() : samples.size();
    const auto dataSize = static_cast<uint32_t>(count * 2);
    std::string b;
    b.reserve(44 + dataSize);
    b += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 36 more header bytes, then the samples.
    Put32(b, 36 + dataSize);
    b += "WAVEfmt ";
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<uint16_t>(channels));
    Put32(b, kSampleRate);
    Put32(b, static_cast<uint32_t>(kSampleRate * channels * 2));
    Put16(b, static_cast<uint16_t>(channels * 2));
    Put16(b, 16);
    b += "data";
    Put32(b, dataSize);
    for (size_t i = 0; i < count; ++i) {
        const float sample = samples.empty() ? FromPcm(pcm[i]) : samples[i];
        const float clamped = std::clamp(sample, -1.0f, 1.0f);
        // Scaling by 32767 keeps full scale inside int16_t: 1.0 becomes 32767, -1.0 becomes
        // -32767, and 0.5 rounds to 16384.
        Put16(b, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0f))));
    }
    return b;
}

void SoundClip::WriteWav(const std::filesystem::path& file) const {
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        const std::string bytes = ToWavBytes();
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            Bad(file.string(), "cannot be written");
        }
    }
    // The scope above has closed the stream by now, so the rename moves a file that is no longer
    // open here.
    std::filesystem::rename(temporary, file);
}

} // namespace engine::audio
