#pragma once
// Bytes written as lowercase hexadecimal, two digits a byte.

#include <cstdint>
#include <span>
#include <string>

namespace engine::platform {

class HexText final {
public:
    static std::string Lower(std::span<const uint8_t> bytes) {
        static constexpr char digits[] = "0123456789abcdef";
        std::string text;
        text.reserve(bytes.size() * 2);
        for (const uint8_t byte : bytes) {
            text.push_back(digits[byte >> 4]);
            text.push_back(digits[byte & 0x0f]);
        }
        return text;
    }
};

} // namespace engine::platform
