#pragma once
// The sound bank (content "audio/SoundBank.json"): what every event plays and what every real-time
// parameter drives. The game only names events and parameters; everything audible is decided here.
//
//     "events": { "bombExplode": { "bus": "effects", "sounds": ["Explosion1", "Explosion2"],
//                                  "volume": 0.9, "stop": ["bombCharge"], "stopScope": "object" } }
//     "parameters": { "distance": { "min": 0, "max": 100, "default": 100, "drive": "objectGain",
//                                   "curve": [[0, 0], [100, 1]] } }
//
// Sounds are WAV files "audio/sounds/<name>.wav", looked up in the content folder and then among the
// generated content; music is a MIDI file by resource path, played by the synthesizer.

#include "engine/math/Vector2.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::audio {

enum class Bus { Music, Effects, Interface };
inline constexpr int kBusCount = 3;

inline constexpr std::array<std::pair<Bus, std::string_view>, 3> EnumNames(Bus) {
    return {{{Bus::Music, "music"}, {Bus::Effects, "effects"}, {Bus::Interface, "interface"}}};
}

// A piecewise-linear curve over points sorted by x, flat outside them; no points is the identity.
float CurveAt(const std::vector<math::Vector2>& points, float x);

struct BankEvent {
    Bus bus = Bus::Effects;
    // One is picked at random per post.
    std::vector<std::string> sounds;
    // A resource path (with its extension) of a MIDI file; a music event has no sounds.
    std::string music;
    float volume = 1.0f;
    bool loop = false;
    float fadeIn = 0.0f; // seconds
    // At most this many voices of the event at once; the oldest gives way. 0: no limit.
    int maxVoices = 0;
    // Voices of these events fade out over stopFade seconds when this one is posted: on the same
    // object only when stopOnObject, else everywhere.
    std::vector<std::string> stop;
    bool stopOnObject = false;
    float stopFade = 0.05f;
    // Music only: seconds the old music takes to fade out before this one fades in.
    float crossFade = 1.0f;
    // Buses whose voices hold still (the game is paused) or go on.
    std::vector<Bus> pauseBuses;
    std::vector<Bus> resumeBuses;

    template <class V> void Describe(V& v) {
        v("bus", bus);
        v("sounds", sounds);
        v("music", music);
        v("volume", volume);
        v("loop", loop);
        v("fadeIn", fadeIn);
        v("maxVoices", maxVoices);
        v("stop", stop);
        v("stopOnObject", stopOnObject);
        v("stopFade", stopFade);
        v("crossFade", crossFade);
        v("pauseBuses", pauseBuses);
        v("resumeBuses", resumeBuses);
    }
};

enum class Drive { None, BusVolume, ObjectGain, ObjectPan, Layer };
inline constexpr std::array<std::pair<Drive, std::string_view>, 5> EnumNames(Drive) {
    return {{{Drive::None, "none"},
             {Drive::BusVolume, "busVolume"},
             {Drive::ObjectGain, "objectGain"},
             {Drive::ObjectPan, "objectPan"},
             {Drive::Layer, "layer"}}};
}

struct BankParameter {
    float min = 0.0f;
    float max = 100.0f;
    float defaultValue = 0.0f;
    Drive drive = Drive::None;
    // BusVolume: the buses whose gain is curve(value).
    std::vector<Bus> buses;
    // BusVolume, ObjectGain, Layer: value to gain. ObjectPan maps min..max to left..right itself.
    std::vector<math::Vector2> curve;
    // Layer: a looping sound on this bus that the parameter's global value fades in and out.
    std::string layerSound;
    Bus layerBus = Bus::Effects;

    float Clamp(float value) const;
    float Gain(float value) const { return CurveAt(curve, Clamp(value)); }

    template <class V> void Describe(V& v) {
        v("min", min);
        v("max", max);
        v("default", defaultValue);
        v("drive", drive);
        v("buses", buses);
        v("curve", curve);
        v("layerSound", layerSound);
        v("layerBus", layerBus);
    }
};

class SoundBank final {
public:
    std::map<std::string, BankEvent, std::less<>> events;
    std::map<std::string, BankParameter, std::less<>> parameters;

    template <class V> void Describe(V& v) {
        v("events", events);
        v("parameters", parameters);
    }

    const BankEvent* FindEvent(std::string_view name) const;
    const BankParameter* FindParameter(std::string_view name) const;

    // Throws engine::assets::AssetError naming the file and the field.
    static SoundBank Load(std::string_view resourcePath);
    static SoundBank Parse(std::string_view jsonText, std::string_view displayName);

    // Every sound name the events and layers use, once each, sorted.
    std::vector<std::string> SoundNames() const;
};

std::string_view BusName(Bus bus);
int BusIndex(Bus bus);

} // namespace engine::audio
