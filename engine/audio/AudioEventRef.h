#pragma once
// What the game holds to name a sound event or a real-time parameter of the sound bank: its name. An
// empty name is a reference nobody set; a name the bank does not know is set but not valid.

#include <string>

namespace engine::audio {

struct AudioEventRef {
    std::string name;
    bool IsSet() const { return !name.empty(); }
    bool operator==(const AudioEventRef&) const = default;
};

struct RtpcRef {
    std::string name;
    bool IsSet() const { return !name.empty(); }
    bool operator==(const RtpcRef&) const = default;
};

} // namespace engine::audio
