#pragma once
// A soundfont cut down to the presets one piece of music plays. The synthesizer keeps every sample of
// the font it is given in memory, and a piece plays three or four of its instruments and a drum kit:
// a tenth of the font. The presets kept are the font's own records, byte for byte, and so are their
// samples, so the synthesizer plays them exactly as it plays them from the whole font.

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine::audio {

class SoundFontSubset final {
public:
    struct Preset {
        int bank = 0;
        int program = 0;
        auto operator<=>(const Preset&) const = default;
    };

    // What a kept preset sounds like: its zones' generators and modulators in order (instrument and
    // sample numbers replaced by what they point at), and each sample's header and points.
    struct Sounding {
        std::vector<std::string> zones;
        std::vector<std::string> samples;
        bool operator==(const Sounding&) const = default;
    };

    // The presets a standard MIDI file can sound: every program it changes to, and what a synthesizer
    // gives its channels on a reset (program 0, the drum kit on channel 10). Empty when the file picks
    // sounds in ways this does not follow (bank selects, system exclusive messages) or is not MIDI.
    static std::optional<std::set<Preset>> PresetsOf(const std::filesystem::path& midi);

    // Writes the part of `font` that `presets` reach to `out`; false, with nothing written, when the
    // font cannot be read or cut (it lacks one of the presets, or keeps samples in a form not copied).
    static bool Write(const std::filesystem::path& font, const std::set<Preset>& presets,
                      const std::filesystem::path& out);

    // The preset as `font` plays it; empty when the font has no such preset or cannot be read.
    static std::optional<Sounding> SoundingOf(const std::filesystem::path& font, Preset preset);
};

} // namespace engine::audio
