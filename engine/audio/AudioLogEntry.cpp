/*
 * Turns one entry into its log line, with the fields in a fixed order.
 */
#include "engine/audio/AudioLogEntry.h"

#include <cstdio>

namespace engine::audio {

std::string AudioLogEntry::Text() const {
    std::string text = "frame=" + std::to_string(frame);
    if (kind == Kind::Post) {
        text += " post " + name;
    } else {
        char number[32];
        // Gives two decimals, so 0.5 becomes "0.50"; snprintf cuts a longer number to 31
        // characters.
        std::snprintf(number, sizeof number, "%.2f", static_cast<double>(value));
        text += " parameter " + name + "=" + number;
    }
    text += " object=" + (object.empty() ? std::string("global") : object);
    if (kind == Kind::Post && !sound.empty()) {
        text += " sound=" + sound;
    }
    return text;
}

} // namespace engine::audio
