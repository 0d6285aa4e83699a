/*
 * Makes random text keys from secure random bytes, and hashes a raw nonce.
 */
#include "game/services/KeyGenerator.h"

#include "engine/platform/SecureRandom.h"
#include "engine/platform/Sha256.h"

#include <cstdint>

std::string KeyGenerator::GetUniqueKey(int size) {
    static constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    if (size <= 0) {
        return {};
    }
    // Four bytes per character; the cast comes before the multiplication, so a large size cannot
    // overflow int.
    const std::vector<uint8_t> bytes = engine::platform::SecureRandom::Bytes(4 * static_cast<size_t>(size));
    std::string key;
    key.reserve(static_cast<size_t>(size));
    for (size_t i = 0; i < static_cast<size_t>(size); ++i) {
        const uint32_t number =
            static_cast<uint32_t>(bytes[4 * i]) | (static_cast<uint32_t>(bytes[4 * i + 1]) << 8) |
            (static_cast<uint32_t>(bytes[4 * i + 2]) << 16) | (static_cast<uint32_t>(bytes[4 * i + 3]) << 24);
        // 2^32 leaves only 4 over when divided by 62, so the lean towards a to d is negligible.
        // Bytes 1, 1, 0, 0 give 257, and 257 % 62 = 9 is j.
        key += Alphabet[number % 62];
    }
    return key;
}

std::string KeyGenerator::GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
    return engine::platform::Sha256::Hex(rawNonce);
}
