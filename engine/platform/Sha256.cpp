/*
 * Computes a SHA-256 digest with OpenSSL's one-shot call and renders it as lowercase hex; a failed
 * call or a length other than 32 bytes throws instead of returning text.
 */
#include "engine/platform/Sha256.h"

#include "engine/platform/HexText.h"
#include "engine/platform/PlatformError.h"

#include <array>
#include <cstdint>
#include <openssl/evp.h>

namespace engine::platform {

std::string Sha256::Hex(std::string_view text) {
    std::array<uint8_t, 32> digest{};
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1 ||
        size != digest.size()) {
        throw PlatformError("SHA-256 is not available");
    }
    return HexText::Lower(digest);
}

} // namespace engine::platform
