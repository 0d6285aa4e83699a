/*
 * Reads and writes 16- and 32-bit numbers in a byte string, lowest byte first whatever the host's
 * order; callers must keep offsets within the string.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The RIFF files the audio reads and writes (WAV clips, soundfonts) store their numbers little-endian.
namespace engine::audio::little_endian {

inline uint32_t U32(const std::string& b, size_t at) {
    // Going through uint8_t stops sign extension where char is signed: 0xFF must widen to 255, not
    // set all the higher bits.
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
inline uint16_t U16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
inline void Set32(std::string& b, size_t at, uint32_t v) {
    for (size_t i = 0; i < 4; ++i) {
        // 0x11223344 is stored as 44 33 22 11.
        b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
}
inline void Set16(std::string& b, size_t at, uint16_t v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
inline void Put32(std::string& b, uint32_t v) {
    // Grows the string first, since Set32 only overwrites existing bytes.
    b.append(4, '\0');
    Set32(b, b.size() - 4, v);
}
inline void Put16(std::string& b, uint16_t v) {
    b.append(2, '\0');
    Set16(b, b.size() - 2, v);
}

} // namespace engine::audio::little_endian
