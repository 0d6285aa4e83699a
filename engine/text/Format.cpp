/*
 * Expands a pattern in one pass from left to right: literal characters and doubled braces go
 * straight to the output, and each item is parsed in place, looked up among the arguments, turned
 * into text by FormatValue and padded. The parsing helpers share the cursor `i` by reference and
 * leave it on the first character they did not consume. An error throws out of Format, so the
 * partly built string is dropped.
 */
#include "engine/text/Format.h"

#include "engine/text/NumberFormat.h"

#include <cstdint>
#include <variant>

namespace engine::text {
namespace {

// .NET's own limits: indices and widths of a million or more are refused.
constexpr int MaxItemNumber = 1'000'000;

[[noreturn]] void Malformed(std::string_view pattern, size_t position, const std::string& why) {
    throw FormatError("Malformed format pattern \"" + std::string(pattern) + "\" at " +
                      std::to_string(position) + ": " + why + ".");
}

size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    for (const char c : text) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a two-byte
        // letter takes up one column of the alignment width.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Expects a digit at `i`; callers check that first, since without one it would return 0 and
// consume nothing.
int ReadNumber(std::string_view pattern, size_t& i) {
    int value = 0;
    while (i < pattern.size() && IsDigit(pattern[i])) {
        value = value * 10 + (pattern[i] - '0');
        // Checked after each digit, so `value` is at most 999,999 before the next multiplication
        // and the int cannot overflow.
        if (value >= MaxItemNumber) {
            Malformed(pattern, i, "number too large");
        }
        ++i;
    }
    return value;
}

void SkipSpaces(std::string_view pattern, size_t& i) {
    while (i < pattern.size() && pattern[i] == ' ') {
        ++i;
    }
}

} // namespace

std::string FormatValue(const FormatArg& value, std::string_view format) {
    return std::visit(
        [format](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::int64_t>) {
                return FormatInteger(held, format);
            } else if constexpr (std::is_same_v<T, double>) {
                return FormatReal(held, format);
            } else {
                return held;
            }
        },
        value.Get());
}

std::string Format(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size());
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i++];
        if (c == '}') {
            if (i < pattern.size() && pattern[i] == '}') {
                out.push_back('}');
                ++i;
                continue;
            }
            Malformed(pattern, i - 1, "'}' without a matching '{' (write \"}}\" for a brace)");
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        if (i < pattern.size() && pattern[i] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        const size_t itemStart = i - 1;
        if (i >= pattern.size() || !IsDigit(pattern[i])) {
            Malformed(pattern, itemStart,
                      "'{' must be followed by an argument index (write \"{{\" for a brace)");
        }
        const int index = ReadNumber(pattern, i);
        SkipSpaces(pattern, i);
        int width = 0;
        bool leftAligned = false;
        if (i < pattern.size() && pattern[i] == ',') {
            ++i;
            SkipSpaces(pattern, i);
            if (i < pattern.size() && pattern[i] == '-') {
                leftAligned = true;
                ++i;
            }
            if (i >= pattern.size() || !IsDigit(pattern[i])) {
                Malformed(pattern, i, "expected an alignment width after ','");
            }
            width = ReadNumber(pattern, i);
            SkipSpaces(pattern, i);
        }
        std::string_view format;
        if (i < pattern.size() && pattern[i] == ':') {
            const size_t formatStart = ++i;
            // The first '}' ends the item, so a brace cannot be escaped in here: "{0:0}}}" is the
            // item "{0:0}" followed by "}}", which prints one brace.
            while (i < pattern.size() && pattern[i] != '}') {
                if (pattern[i] == '{') {
                    Malformed(pattern, i, "'{' inside a format specifier");
                }
                ++i;
            }
            format = pattern.substr(formatStart, i - formatStart);
        }
        // Also catches stray characters after the index or the width, as in "{0 x}".
        if (i >= pattern.size() || pattern[i] != '}') {
            Malformed(pattern, itemStart, "format item is not closed with '}'");
        }
        ++i;
        // Checked once the whole item is parsed, so a malformed item is reported as such even if
        // its index is out of range too.
        if (static_cast<size_t>(index) >= args.size()) {
            throw FormatError("Format pattern \"" + std::string(pattern) + "\" uses argument {" +
                              std::to_string(index) + "} but " + std::to_string(args.size()) +
                              (args.size() == 1 ? " argument was" : " arguments were") + " given.");
        }
        const std::string text = FormatValue(args[static_cast<size_t>(index)], format);
        const size_t length = CodePointCount(text);
        // Comparing before subtracting keeps the unsigned difference from wrapping; a text longer
        // than the width is printed whole. With 42, "{0,5}" puts three spaces before it and
        // "{0,-5}" three after it.
        const size_t padding = static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
        if (!leftAligned) {
            out.append(padding, ' ');
        }
        out.append(text);
        if (leftAligned) {
            out.append(padding, ' ');
        }
    }
    return out;
}

std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
    // The span points into the list's own array, which lives until the call ends; the result is a
    // separate string.
    return Format(pattern, std::span<const FormatArg>(args.begin(), args.size()));
}

} // namespace engine::text
