#pragma once
// Unpredictable bytes from the operating system (through OpenSSL), for unique keys and nonces.
// Throws PlatformError rather than ever hand out weak bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::platform {

class SecureRandom final {
public:
    static std::vector<uint8_t> Bytes(size_t count);
    // `byteCount` random bytes as lowercase hex (twice as many characters).
    static std::string HexString(size_t byteCount);
};

} // namespace engine::platform
