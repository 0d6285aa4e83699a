/*
 * Checks that `Utf8Reader` turns bytes into code points one at a time and that damaged input
 * yields replacement characters instead of stopping the read. `ReadAll` drains a reader into a
 * vector, so each case compares a complete decoding, while the peek test drives the reader by
 * hand. The last test covers the opposite direction, `AppendUtf8`, and the `IsWhiteSpace`
 * classification.
 */
#include "engine/text/Utf8Reader.h"

#include "engine/text/Utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::text::Utf8Reader;

namespace {

// The loop ends only on `EndOfText`, so that value must differ from every code point `Read` can
// return, U+0000 included.
std::vector<int> ReadAll(std::string bytes) {
    Utf8Reader reader(std::move(bytes));
    std::vector<int> result;
    for (int c = reader.Read(); c != Utf8Reader::EndOfText; c = reader.Read()) {
        result.push_back(c);
    }
    return result;
}

constexpr int Bad = 0xFFFD;

} // namespace

TEST(Utf8Reader, DecodesAndReplacesInvalidBytes) {
    struct Case {
        std::string bytes;
        std::vector<int> codePoints;
    };
    // A cut-off but valid beginning such as E4 B8 collapses into one replacement. ED A0 80 can't
    // begin any valid sequence, so its three bytes give three.
    const std::vector<Case> cases = {
        {"", {}},
        {"a\r\n", {'a', '\r', '\n'}},
        {"\xEF\xBB\xBFkey", {'k', 'e', 'y'}}, // byte-order mark skipped
        {"x\xEF\xBB\xBF", {'x', 0xFEFF}},     // only at the start
        {"\xD0\x96\xE4\xB8\xAD\xF0\x9F\x90\xB7", {0x416, 0x4E2D, 0x1F437}},
        {"caf\xE9!", {'c', 'a', 'f', Bad, '!'}},    // Latin-1 text
        {"\x80\xBF", {Bad, Bad}},                   // stray continuation bytes
        {"\xC0\xAF", {Bad, Bad}},                   // overlong
        {"\xED\xA0\x80", {Bad, Bad, Bad}},          // surrogate
        {"\xF4\x90\x80\x80", {Bad, Bad, Bad, Bad}}, // past U+10FFFF
        {"\xE4\xB8", {Bad}},                        // cut off at the end
        {"\xE4\xB8\"", {Bad, '"'}},                 // cut off before an ASCII quote, which survives
        {"\xFF,", {Bad, ','}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadAll(c.bytes), c.codePoints) << testing::PrintToString(c.bytes);
    }
}

TEST(Utf8Reader, PeekDoesNotConsume) {
    Utf8Reader reader("\xD0\x96z");
    EXPECT_EQ(reader.Peek(), 0x416);
    EXPECT_EQ(reader.Peek(), 0x416);
    EXPECT_EQ(reader.Read(), 0x416);
    EXPECT_EQ(reader.Peek(), 'z');
    EXPECT_EQ(reader.Read(), 'z');
    // Reaching the end is repeatable: peeking there changes nothing, and the next read reports the
    // end again.
    EXPECT_EQ(reader.Peek(), Utf8Reader::EndOfText);
    EXPECT_EQ(reader.Read(), Utf8Reader::EndOfText);
}

TEST(Utf8, EncodesAndClassifiesWhiteSpace) {
    std::string out;
    // The surrogate is built from a number because the language has no character literal for it.
    // It is encoded as EF BF BD, which is U+FFFD.
    for (const char32_t c : {U'a', U'\u0416', U'\u4E2D', U'\U0001F437', char32_t{0xD800}}) {
        engine::text::AppendUtf8(out, c);
    }
    EXPECT_EQ(out, "a\xD0\x96\xE4\xB8\xAD\xF0\x9F\x90\xB7\xEF\xBF\xBD");
    for (const char32_t c :
         {U' ', U'\t', U'\r', U'\n', U'\v', U'\f', U'\u00A0', U'\u2003', U'\u3000', U'\u0085'}) {
        EXPECT_TRUE(engine::text::IsWhiteSpace(c)) << static_cast<int>(c);
    }
    for (const char32_t c : {U'a', U'"', U',', U'\u200B', U'\uFEFF', char32_t{0}}) {
        EXPECT_FALSE(engine::text::IsWhiteSpace(c)) << static_cast<int>(c);
    }
}
