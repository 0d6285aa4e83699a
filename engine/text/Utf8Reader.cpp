/*
 * Decodes a string it owns into code points. Peek and Read share Decode, which moves the position
 * it is given past what it consumed: Peek passes a copy, Read the member itself. While text is
 * left, Decode advances by at least one byte, so a reading loop ends even on broken input.
 */
#include "engine/text/Utf8Reader.h"

#include "engine/text/Utf8.h"

#include <utility>

namespace engine::text {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

Utf8Reader::Utf8Reader(std::string text) : _text(std::move(text)) {
    if (_text.starts_with("\xEF\xBB\xBF")) {
        _position = 3;
    }
}

int Utf8Reader::Peek() {
    size_t position = _position;
    return Decode(position);
}

int Utf8Reader::Read() {
    return Decode(_position);
}

int Utf8Reader::Decode(size_t& position) const {
    if (position >= _text.size()) {
        return EndOfText;
    }
    const auto lead = static_cast<unsigned char>(_text[position]);
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    size_t length = 0;
    char32_t codePoint = 0;
    // The accepted range of the second byte rules out overlong forms, surrogates and values past U+10FFFF.
    unsigned char low = 0x80;
    // Only the lead bytes E0, ED, F0 and F4 narrow this range: E0 needs A0 or more, since E0 80 80
    // would spell a value that fits in fewer bytes.
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        // 80 to BF, C0, C1 and F5 to FF cannot start a character, so one byte is skipped.
        ++position;
        return static_cast<int>(ReplacementCharacter);
    }
    size_t next = position + 1;
    for (size_t i = 1; i < length; ++i, ++next) {
        if (next >= _text.size()) {
            position = next;
            return static_cast<int>(ReplacementCharacter);
        }
        const auto byte = static_cast<unsigned char>(_text[next]);
        const bool valid = i == 1 ? (byte >= low && byte <= high) : IsContinuation(byte);
        if (!valid) {
            // The offending byte starts the next read: it may be a valid character of its own.
            position = next;
            return static_cast<int>(ReplacementCharacter);
        }
        // Six bits per byte: E2 82 AC goes 2, 130, 8364, which is U+20AC.
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    position = next;
    return static_cast<int>(codePoint);
}

} // namespace engine::text
