#pragma once
// The JSON-tree rules of one account's subtree. The stored form holds objects only: a list is kept
// as children keyed "0", "1", ...; nodes without value or children do not exist.
#include "server/tree/TreeLimits.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class SaveTree {
public:
    using Segments = std::vector<std::string>;

    // The deepest nesting of objects and arrays in a JSON text, counted without parsing it, so an
    // absurdly deep body is refused before any parser sees it.
    static size_t NestingDepth(std::string_view jsonText);

    // A written value in stored form: lists become objects, nulls and empty nodes go, keys are
    // checked (ApiError `invalid-key`). Null when nothing remains.
    static nlohmann::json ToStored(const nlohmann::json& value, const TreeLimits& limits);
    // Stored form back to what clients read: children keyed exactly "0" to "n-1" become a list.
    static nlohmann::json ToClient(const nlohmann::json& stored);

    // The node at `path` under `root`, or null when it does not exist.
    static const nlohmann::json* Find(const nlohmann::json& root, const Segments& path);
    // `value` in stored form; null deletes.
    static void Set(nlohmann::json& root, const Segments& path, nlohmann::json value);
    static void Delete(nlohmann::json& root, const Segments& path);
};

} // namespace server
