#pragma once
// Turns a music score (content "audio/music/<Name>.json") into a standard MIDI file for the
// synthesizer. A score is chords, one or more per bar, and tracks that play them or their own notes:
//
//     { "tempo": 112, "chords": "C | F | G7 | C Am", "repeat": 2, "tracks": [
//         { "style": "bass", "program": 33, "octave": 2, "pattern": "1 . 5 ." },
//         { "style": "melody", "program": 73, "notes": "E5:1 G5:1 C6:2 | ..." },
//         { "style": "drums", "pattern": "k.h.s.h." } ] }
//
// Styles: "melody" (note:beats, r for a rest, + joins a chord), "bass" and "arp" (a pattern of chord
// degrees 1..7 per step, . holds nothing), "block" (the chord on the steps marked x), "drums" (k kick,
// s snare, h closed hat, o open hat, c crash, t tom, per step).

#include <nlohmann/json.hpp>
#include <string>

namespace soundgen {

class MusicScore final {
public:
    // Throws std::runtime_error naming the score and the field.
    static std::string ToMidi(const std::string& name, const nlohmann::json& score);
};

} // namespace soundgen
