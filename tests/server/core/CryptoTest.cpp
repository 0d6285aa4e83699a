// The primitives under the server's checks: hashing for Apple's nonce, base64url for tokens, and
// UTF-8 validation for keys and bodies.
#include "server/core/Crypto.h"

#include "server/core/Utf8.h"

#include <gtest/gtest.h>

using namespace server;

// Both expected strings are published SHA-256 results, so a digest in the wrong byte order or with
// upper-case hex fails here too.
TEST(CryptoTest, Sha256HexIsTheStandardDigest) {
    EXPECT_EQ(Crypto::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Crypto::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(CryptoTest, Base64UrlRoundTripsEveryLength) {
    std::string bytes;
    for (int length = 0; length < 40; ++length) {
        std::string decoded;
        ASSERT_TRUE(Crypto::Base64UrlDecode(Crypto::Base64UrlEncode(bytes), decoded));
        EXPECT_EQ(decoded, bytes);
        // Grows the input after the check, so the first pass covers the empty string and the last
        // one 39 bytes. The cast wraps the values: 200, 237, then 274 becomes 18, which mixes high
        // and low bytes.
        bytes.push_back(static_cast<char>(length * 37 + 200));
    }
    std::string ignored;
    // One base64 character carries six bits, too few for a byte, and '*' is outside the alphabet.
    EXPECT_FALSE(Crypto::Base64UrlDecode("a", ignored));
    EXPECT_FALSE(Crypto::Base64UrlDecode("ab*c", ignored));
}

TEST(Utf8Test, RefusesMalformedSequences) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"plain", true},         {"\xe7\x8c\xaa", true}, {"\xf0\x9f\x90\x96", true},
        {"\xff", false},         {"\xc3\x28", false},    {"\xc0\xaf", false},
        {"\xed\xa0\x80", false}, {"\xe7\x8c", false},    {"\xf4\x90\x80\x80", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
}
