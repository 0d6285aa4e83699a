#pragma once
// UTF-8 helpers for code that reads authors' text files character by character.

#include <string>
#include <string_view>

namespace engine::text {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// Appends the UTF-8 bytes of one code point; surrogates and values past U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

// The white-space set that .NET-authored data assumes: the Unicode space separators, line and
// paragraph separators, U+0085 and the controls U+0009 to U+000D.
bool IsWhiteSpace(char32_t codePoint);

} // namespace engine::text
