#pragma once
// A path into the save tree, read from the raw request target so that an encoded slash can never
// turn into a separator behind the access check.
#include "server/tree/TreeLimits.h"

#include <string>
#include <string_view>
#include <vector>

namespace server {

class TreePath {
public:
    // `raw` is the part of the request target after "/v1/tree/", query string removed. Throws
    // ApiError `invalid-path` for empty segments, encoded slashes or backslashes, bad escapes,
    // invalid UTF-8 and forbidden key characters.
    static TreePath Parse(std::string_view raw, const TreeLimits& limits);

    // Throws ApiError `invalid-key` (or `invalid-path` when `inPath`) unless `key` may name a child.
    static void CheckKey(std::string_view key, const TreeLimits& limits, bool inPath);

    const std::vector<std::string>& Segments() const { return _segments; }
    std::string Text() const;

private:
    std::vector<std::string> _segments;
};

} // namespace server
