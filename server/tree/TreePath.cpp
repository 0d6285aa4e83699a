/*
 * Turns the raw path text of a request into decoded, checked key segments. Parse splits on the
 * slashes first, then undoes the percent escapes of each piece and passes the result to CheckKey,
 * which also serves keys from JSON bodies. Every refusal is an ApiError with status 400, so a path
 * that Parse returns holds only accepted keys.
 */
#include "server/tree/TreePath.h"

#include "server/core/ApiError.h"
#include "server/core/Utf8.h"

namespace server {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

[[noreturn]] void BadPath(const std::string& why) {
    throw ApiError(400, "invalid-path", "Invalid path: " + why);
}
} // namespace

void TreePath::CheckKey(std::string_view key, const TreeLimits& limits, bool inPath) {
    auto fail = [&](const std::string& why) {
        if (inPath)
            BadPath(why);
        throw ApiError(400, "invalid-key", "Invalid key: " + why);
    };
    if (key.empty())
        fail("a key cannot be empty");
    // Counted in bytes after decoding, so %C3%A9 (é) counts as 2.
    if (key.size() > limits.MaxKeyBytes)
        fail("a key is longer than " + std::to_string(limits.MaxKeyBytes) + " bytes");
    if (!IsValidUtf8(key))
        fail("a key is not valid UTF-8");
    for (char c : key) {
        // char may be signed; without the cast, bytes from 0x80 up could be negative and be
        // refused as control characters.
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
            fail("a key holds a control character");
        switch (c) {
        case '.':
        case '$':
        case '#':
        case '[':
        case ']':
        case '/':
            fail(std::string("a key cannot hold '") + c + "'");
        default:
            break;
        }
    }
}

TreePath TreePath::Parse(std::string_view raw, const TreeLimits& limits) {
    TreePath path;
    // This gives a path with no segments, while "a/" or "a//b" fails below on its empty piece.
    if (raw.empty())
        return path;
    size_t start = 0;
    for (;;) {
        size_t end = raw.find('/', start);
        std::string_view piece = raw.substr(start, end == std::string_view::npos ? raw.npos : end - start);
        if (piece.empty())
            BadPath("empty segment");
        std::string decoded;
        for (size_t i = 0; i < piece.size(); ++i) {
            if (piece[i] == '%') {
                int high = i + 2 < piece.size() ? HexDigit(piece[i + 1]) : -1;
                int low = i + 2 < piece.size() ? HexDigit(piece[i + 2]) : -1;
                if (high < 0 || low < 0)
                    BadPath("bad percent escape");
                // %2F gives 2 * 16 + 15 = 47, a slash, and is refused. Decoding is done once:
                // %2541 becomes the text %41, not A.
                char c = static_cast<char>(high * 16 + low);
                if (c == '/' || c == '\\')
                    BadPath("encoded slash");
                decoded.push_back(c);
                i += 2;
            } else {
                if (piece[i] == '\\')
                    BadPath("backslash");
                decoded.push_back(piece[i]);
            }
        }
        CheckKey(decoded, limits, true);
        path._segments.push_back(std::move(decoded));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return path;
}

std::string TreePath::Text() const {
    std::string text;
    for (const auto& s : _segments) {
        // Segments are never empty, so the text is empty only before the first one. They are
        // joined decoded, without escaping again.
        if (!text.empty())
            text.push_back('/');
        text += s;
    }
    return text;
}

} // namespace server
