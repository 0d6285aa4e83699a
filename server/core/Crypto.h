#pragma once
// The few cryptographic primitives the server needs, over OpenSSL.
#include <cstdint>
#include <string>
#include <string_view>

namespace server::Crypto {

// Bytes from the operating system's strong random source; throws when it fails.
std::string RandomBytes(size_t count);
// A random text of `bytes` bytes of entropy, base64url without padding: ids and tokens.
std::string RandomToken(size_t bytes);

std::string Sha256(std::string_view data);
std::string Sha256Hex(std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view data);
std::string ToHex(std::string_view bytes);
// Empty optional-like result: returns false when `hex` is not an even run of hex digits.
bool FromHex(std::string_view hex, std::string& bytes);

std::string Base64UrlEncode(std::string_view bytes);
bool Base64UrlDecode(std::string_view text, std::string& bytes);

// Compares in time that does not depend on where the texts differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

} // namespace server::Crypto
