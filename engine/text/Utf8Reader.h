#pragma once
// Reads UTF-8 text one code point at a time with one code point of look-ahead. Bytes that are not
// valid UTF-8 read as U+FFFD, one per maximal invalid sequence, so a file saved in another encoding
// still reads to the end instead of failing half-way.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

class Utf8Reader final {
public:
    static constexpr int EndOfText = -1;

    // A byte-order mark at the very start is skipped. The text is copied: the reader owns what it reads.
    explicit Utf8Reader(std::string text);

    // The next code point without consuming it, or EndOfText.
    int Peek();
    // The next code point, or EndOfText once the text is used up.
    int Read();

private:
    int Decode(size_t& position) const;

    std::string _text;
    size_t _position = 0;
};

} // namespace engine::text
