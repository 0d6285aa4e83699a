/*
 * Builds a complete MIDI file as a byte string from one JSON score. The chords are parsed first,
 * because their beats times the repeat count fix the length in ticks that every track is padded
 * to. Each track then gathers its events at absolute ticks, in any order, and TrackChunk sorts
 * them and turns the ticks into the deltas that MIDI stores. A tempo track goes first, and the
 * file header is written last, once the number of tracks is known. Bad input ends the whole
 * conversion with an exception, so no partial file is returned.
 */
#include "MusicScore.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace soundgen {
namespace {

using nlohmann::json;

// Also written into the file header, so the player reads ticks at the same scale. Beats are cut to
// whole ticks: 0.5 beats is 240.
constexpr int kDivision = 480; // ticks per beat

[[noreturn]] void Bad(const std::string& where, const std::string& why) {
    throw std::runtime_error(where + ": " + why);
}

// One whole MIDI message, status byte included. The tick counts from the start of the track, not
// from the previous event.
struct MidiEvent {
    int64_t tick;
    int order; // note-offs before note-ons at the same tick
    std::vector<uint8_t> bytes;
};

struct Chord {
    int root = 0; // pitch class
    // Semitones above the root. ToMidi indexes entries 0 to 3 directly, so every quality must
    // supply four.
    std::vector<int> intervals;
    double beats = 4.0;
};

int PitchClass(char letter) {
    switch (letter) {
    case 'C':
        return 0;
    case 'D':
        return 2;
    case 'E':
        return 4;
    case 'F':
        return 5;
    case 'G':
        return 7;
    case 'A':
        return 9;
    case 'B':
        return 11;
    default:
        return -1;
    }
}

// Reads root, accidental, quality and an optional length after the slash: "F#m7/2" gives root 6,
// the m7 intervals and 2 beats. The slash sets a length here, not a bass note.
Chord ParseChord(const std::string& text, const std::string& where) {
    Chord chord;
    std::string body = text;
    if (const size_t slash = body.find('/'); slash != std::string::npos) {
        chord.beats = std::stod(body.substr(slash + 1));
        body = body.substr(0, slash);
    }
    if (body.empty() || PitchClass(body[0]) < 0) {
        Bad(where, "'" + text + "' is not a chord");
    }
    chord.root = PitchClass(body[0]);
    size_t at = 1;
    if (at < body.size() && (body[at] == '#' || body[at] == 'b')) {
        chord.root += body[at] == '#' ? 1 : -1;
        ++at;
    }
    // Brings accidentals back into one octave: Cb is -1 and becomes 11, B# is 12 and becomes 0.
    chord.root = (chord.root + 12) % 12;
    const std::string quality = body.substr(at);
    static const std::map<std::string, std::vector<int>> kQualities = {
        {"", {0, 4, 7, 12}},     {"m", {0, 3, 7, 12}},   {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6, 12}}, {"sus4", {0, 5, 7, 12}}, {"6", {0, 4, 7, 9}},
    };
    const auto it = kQualities.find(quality);
    if (it == kQualities.end()) {
        Bad(where, "'" + text + "': unknown chord quality '" + quality + "'");
    }
    chord.intervals = it->second;
    return chord;
}

std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> tokens;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        // Bar lines are for the reader only and do not affect timing. They are dropped only when
        // spaces surround them; "C|F" stays one token and fails as a chord.
        if (token != "|") {
            tokens.push_back(token);
        }
    }
    return tokens;
}

// Octaves are numbered so that C4 is (4 + 1) * 12 + 0 = 60. The accidental is not wrapped, so Cb4
// is 59, just below C4. Results outside MIDI's 0 to 127 are clamped.
int NoteNumber(const std::string& text, const std::string& where) {
    if (text.size() < 2 || PitchClass(text[0]) < 0) {
        Bad(where, "'" + text + "' is not a note");
    }
    int pitch = PitchClass(text[0]);
    size_t at = 1;
    if (text[at] == '#' || text[at] == 'b') {
        pitch += text[at] == '#' ? 1 : -1;
        ++at;
    }
    const int octave = std::stoi(text.substr(at));
    return std::clamp((octave + 1) * 12 + pitch, 0, 127);
}

// MIDI's variable-length number: seven bits per byte, highest group first, with the top bit set on
// all but the last byte. The groups come out lowest first, so they are buffered and written
// backwards: 480 becomes 83 60 in hex. Five bytes hold any 32-bit value, and zero still writes one
// byte.
void WriteVarLen(std::string& out, uint32_t value) {
    uint8_t bytes[5];
    int count = 0;
    bytes[count++] = static_cast<uint8_t>(value & 0x7F);
    while ((value >>= 7) != 0) {
        bytes[count++] = static_cast<uint8_t>((value & 0x7F) | 0x80);
    }
    while (count > 0) {
        out.push_back(static_cast<char>(bytes[--count]));
    }
}

// Highest byte first, as MIDI chunk lengths require, whatever the byte order of the machine.
void Put32(std::string& out, uint32_t v) {
    for (int i = 3; i >= 0; --i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

std::string TrackChunk(std::vector<MidiEvent> events, int64_t endTick) {
    // The deltas below are unsigned, so ticks must never go backwards. Stability keeps events of
    // equal tick and order as they were added, which leaves a track's setup messages ahead of its
    // notes.
    std::stable_sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string body;
    int64_t last = 0;
    for (const MidiEvent& event : events) {
        WriteVarLen(body, static_cast<uint32_t>(event.tick - last));
        body.append(event.bytes.begin(), event.bytes.end());
        last = event.tick;
    }
    // Pads the track with silence up to the common end. When the last note-off already lies past
    // it, the delta is 0.
    WriteVarLen(body, static_cast<uint32_t>(std::max<int64_t>(0, endTick - last)));
    // The length is given because the end-of-track message holds a zero byte, which would
    // otherwise end the string early.
    body += std::string("\xFF\x2F\x00", 3);
    std::string chunk = "MTrk";
    Put32(chunk, static_cast<uint32_t>(body.size()));
    return chunk + body;
}

void AddNote(std::vector<MidiEvent>& events, int channel, int note, int velocity, int64_t start,
             int64_t length) {
    const auto status = static_cast<uint8_t>(channel);
    // A note-on with velocity 0 means note-off in MIDI, hence the lower bound of 1.
    events.push_back({start,
                      1,
                      {static_cast<uint8_t>(0x90 | status), static_cast<uint8_t>(note),
                       static_cast<uint8_t>(std::clamp(velocity, 1, 127))}});
    // Releases ten ticks early so that a repeated pitch is let go before it is struck again: a
    // 480-tick note is off at 470. Very short notes still last one tick.
    events.push_back({start + std::max<int64_t>(1, length - 10),
                      0,
                      {static_cast<uint8_t>(0x80 | status), static_cast<uint8_t>(note), 0}});
}

} // namespace

std::string MusicScore::ToMidi(const std::string& name, const json& score) {
    if (!score.is_object()) {
        Bad(name, "expected an object");
    }
    const double tempo = score.value("tempo", 110.0);
    if (!(tempo >= 30.0 && tempo <= 300.0)) {
        Bad(name + ".tempo", "expected beats per minute from 30 to 300");
    }
    const int repeat = score.value("repeat", 1);
    std::vector<Chord> chords;
    for (const std::string& token : Tokens(score.value("chords", std::string()))) {
        chords.push_back(ParseChord(token, name + ".chords"));
    }
    if (chords.empty()) {
        Bad(name + ".chords", "a score needs its chords");
    }
    double beatsOnce = 0.0;
    for (const Chord& chord : chords) {
        beatsOnce += chord.beats;
    }
    const auto endTick = static_cast<int64_t>(beatsOnce * repeat * kDivision);

    std::vector<std::string> tracks;
    {
        std::vector<MidiEvent> tempoTrack;
        // Microseconds per beat, stored in three bytes: 120 beats per minute gives 500000, or 07
        // A1 20 in hex. The slowest tempo accepted gives 2000000, which still fits.
        const auto micros = static_cast<uint32_t>(60000000.0 / tempo);
        tempoTrack.push_back({0,
                              0,
                              {0xFF, 0x51, 0x03, static_cast<uint8_t>(micros >> 16),
                               static_cast<uint8_t>(micros >> 8), static_cast<uint8_t>(micros)}});
        tracks.push_back(TrackChunk(std::move(tempoTrack), endTick));
    }

    const auto& trackList = score.at("tracks");
    int nextChannel = 0;
    for (size_t index = 0; index < trackList.size(); ++index) {
        const json& track = trackList[index];
        const std::string where = name + ".tracks[" + std::to_string(index) + "]";
        const std::string style = track.value("style", std::string("melody"));
        const bool drums = style == "drums";
        // Channel 9, counted from 0, is the percussion channel of General MIDI. Drum tracks all
        // share it, and the tenth pitched track steps over it to channel 10.
        int channel = drums ? 9 : nextChannel++;
        if (channel == 9 && !drums) {
            channel = nextChannel++;
        }
        const int velocity = track.value("velocity", 90);
        const int octave = track.value("octave", 3);
        const double step = track.value("step", drums ? 0.5 : 1.0); // beats per pattern step
        std::vector<MidiEvent> events;
        if (!drums) {
            events.push_back(
                {0,
                 0,
                 {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(track.value("program", 0))}});
        }
        // Controller 7 is channel volume and 10 below is pan, where 64 is the centre.
        events.push_back(
            {0,
             0,
             {static_cast<uint8_t>(0xB0 | channel), 7, static_cast<uint8_t>(track.value("volume", 100))}});
        events.push_back(
            {0, 0, {static_cast<uint8_t>(0xB0 | channel), 10, static_cast<uint8_t>(track.value("pan", 64))}});

        if (style == "melody") {
            const auto tokens = Tokens(track.value("notes", std::string()));
            int64_t tick = 0;
            int64_t once = 0;
            std::vector<std::pair<std::vector<int>, std::pair<int64_t, int64_t>>> phrase;
            for (const std::string& token : tokens) {
                const size_t colon = token.find(':');
                const double beats = colon == std::string::npos ? 1.0 : std::stod(token.substr(colon + 1));
                const auto length = static_cast<int64_t>(beats * kDivision);
                const std::string pitches = token.substr(0, colon);
                std::vector<int> notes;
                if (pitches != "r") {
                    std::istringstream parts(pitches);
                    std::string part;
                    while (std::getline(parts, part, '+')) {
                        notes.push_back(NoteNumber(part, where + ".notes"));
                    }
                }
                // A rest is stored with no notes, so it sounds nothing but still moves the tick
                // on.
                phrase.push_back({notes, {tick, length}});
                tick += length;
            }
            once = tick;
            // The loop below advances by this length and would never end if it were zero.
            if (once <= 0) {
                Bad(where + ".notes", "a melody needs notes");
            }
            // A melody loops by its own length until the chords run out, ignoring the repeat
            // count. With a phrase of 1920 ticks and an end at 4800, the third pass starts at 3840
            // and is cut after 960 ticks.
            for (int64_t offset = 0; offset < endTick; offset += once) {
                for (const auto& [notes, span] : phrase) {
                    if (offset + span.first >= endTick) {
                        break;
                    }
                    for (const int note : notes) {
                        AddNote(events, channel, note, velocity, offset + span.first, span.second);
                    }
                }
            }
        } else {
            const std::string pattern = track.value("pattern", std::string());
            std::vector<std::string> steps;
            // Each character that is not a space is one step, so "k.h." and "k . h ." are the
            // same. A bar line would count as a step too.
            for (const char c : pattern) {
                if (!std::isspace(static_cast<unsigned char>(c))) {
                    steps.emplace_back(1, c);
                }
            }
            if (steps.empty()) {
                Bad(where + ".pattern", "a " + style + " track needs its pattern");
            }
            const auto stepTicks = static_cast<int64_t>(step * kDivision);
            int64_t chordStart = 0;
            for (int r = 0; r < repeat; ++r) {
                for (const Chord& chord : chords) {
                    const auto chordTicks = static_cast<int64_t>(chord.beats * kDivision);
                    // The pattern restarts with each chord and wraps when the chord is longer.
                    // With one-beat steps, "1 . 5 ." fills a four-beat chord, while a two-beat
                    // chord plays only "1 .".
                    size_t s = 0;
                    for (int64_t t = 0; t < chordTicks; t += stepTicks, ++s) {
                        const std::string& mark = steps[s % steps.size()];
                        const int64_t at = chordStart + t;
                        if (mark == ".") {
                            continue;
                        }
                        if (drums) {
                            static const std::map<std::string, int> kKit = {
                                {"k", 36}, {"s", 38}, {"h", 42}, {"o", 46}, {"c", 49}, {"t", 45}, {"r", 51}};
                            const auto it = kKit.find(mark);
                            if (it == kKit.end()) {
                                Bad(where + ".pattern", "unknown drum '" + mark + "'");
                            }
                            AddNote(events, channel, it->second, mark == "h" ? velocity - 25 : velocity, at,
                                    stepTicks);
                            continue;
                        }
                        // Same octave numbering as NoteNumber: octave 2 with root F is 41.
                        const int base = (octave + 1) * 12 + chord.root;
                        if (style == "block") {
                            if (mark != "x") {
                                Bad(where + ".pattern", "block steps are x or .");
                            }
                            // Leaves out the last interval, so a C block sounds 0, 4 and 7 without
                            // the octave.
                            for (size_t i = 0; i + 1 < chord.intervals.size() || i == 0; ++i) {
                                AddNote(events, channel, base + chord.intervals[i], velocity, at, stepTicks);
                            }
                            continue;
                        }
                        if (!std::isdigit(static_cast<unsigned char>(mark[0]))) {
                            Bad(where + ".pattern", "steps are chord degrees 1..7 or .");
                        }
                        // Degrees 1, 3, 5 are the chord's own tones; 2, 4, 6, 7 the ones above them.
                        static const int kDegreeIndex[8] = {0, 0, 1, 1, 2, 2, 3, 3};
                        const int degree = std::clamp(mark[0] - '0', 1, 7);
                        // Over C the degrees 1 to 7 give 0, 2, 4, 6, 7, 9 and 12 semitones; over
                        // C7 the last is 10.
                        int note = base + chord.intervals[static_cast<size_t>(kDegreeIndex[degree])];
                        if (degree == 2 || degree == 4 || degree == 6) {
                            note += 2;
                        }
                        // Styles other than bass hold each note for two steps, so neighbouring
                        // notes overlap.
                        AddNote(events, channel, note, velocity, at,
                                style == "bass" ? stepTicks : stepTicks * 2);
                    }
                    chordStart += chordTicks;
                }
            }
        }
        tracks.push_back(TrackChunk(std::move(events), endTick));
    }

    std::string file = "MThd";
    // The header body is six bytes: format 1 for parallel tracks, the track count including the
    // tempo track, and the ticks per beat, each two bytes with the high one first.
    Put32(file, 6);
    file += std::string("\x00\x01", 2);
    file.push_back(static_cast<char>((tracks.size() >> 8) & 0xFF));
    file.push_back(static_cast<char>(tracks.size() & 0xFF));
    file.push_back(static_cast<char>((kDivision >> 8) & 0xFF));
    file.push_back(static_cast<char>(kDivision & 0xFF));
    for (const std::string& track : tracks) {
        file += track;
    }
    return file;
}

} // namespace soundgen
