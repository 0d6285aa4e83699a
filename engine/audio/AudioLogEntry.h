#pragma once
// One line of the sound log: an event posted or a real-time parameter that took a new value.

#include <cstdint>
#include <string>

namespace engine::audio {

struct AudioLogEntry {
    enum class Kind { Post, Parameter };
    uint64_t frame = 0;
    Kind kind = Kind::Post;
    std::string name;
    // "Bomb#4": the object's name and the number the sound engine gave it; empty for a global post.
    std::string object;
    float value = 0.0f; // Parameter: the value set
    std::string sound;  // Post: the sound or music chosen; "unknown" for an event not in the bank

    // frame=120 post bombExplode object=Bomb#4 sound=Explosion2
    // frame=121 parameter distance=57.25 object=Dog#3
    std::string Text() const;
};

} // namespace engine::audio
