#pragma once
// SHA-256 digests (sign-in nonces).

#include <string>
#include <string_view>

namespace engine::platform {

class Sha256 final {
public:
    // The digest of the text's bytes as 64 lowercase hex digits.
    static std::string Hex(std::string_view text);
};

} // namespace engine::platform
