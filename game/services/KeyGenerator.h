#pragma once
// Random keys and the SHA-256 nonce that Apple sign-in binds its token to.

#include <string>

class KeyGenerator final {
public:
    // `size` characters of the 62 ASCII letters and digits, from a cryptographically strong source.
    static std::string GetUniqueKey(int size);
    // Lower-case hex SHA-256 of the text's UTF-8 bytes.
    static std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);
};
