#pragma once
// JSON content: parse errors name the file, the line and the column.

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine::assets {

class JsonAsset final {
public:
    // Reads <content>/<resourcePath>.json.
    static nlohmann::json Load(std::string_view resourcePath);
    // `displayName` is the file the text came from, for the error.
    static nlohmann::json Parse(std::string_view text, std::string_view displayName);
};

} // namespace engine::assets
