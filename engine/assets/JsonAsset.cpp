#include "engine/assets/JsonAsset.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ContentPaths.h"
#include "engine/assets/TextAsset.h"

#include <algorithm>
#include <string>

namespace engine::assets {
namespace {

// nlohmann's text is "[json.exception.parse_error.101] parse error at line L, column C: <what>"; keep
// only <what>, since the position is given in our own words.
std::string Reason(const nlohmann::json::exception& error) {
    std::string text = error.what();
    if (const size_t column = text.find(", column "); column != std::string::npos) {
        if (const size_t colon = text.find(": ", column); colon != std::string::npos) {
            return text.substr(colon + 2);
        }
    }
    if (const size_t bracket = text.find("] "); bracket != std::string::npos) {
        return text.substr(bracket + 2);
    }
    return text;
}

} // namespace

nlohmann::json JsonAsset::Load(std::string_view resourcePath) {
    const std::string name = ContentPaths::DisplayName(resourcePath, ".json");
    return Parse(TextAsset::ReadFile(ContentPaths::Resolve(resourcePath, ".json"), name), name);
}

nlohmann::json JsonAsset::Parse(std::string_view text, std::string_view displayName) {
    const std::string name(displayName);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // `byte` is the 1-based offset of the character the parser stopped at.
        const size_t offset = std::min<size_t>(error.byte == 0 ? 0 : error.byte - 1, text.size());
        const std::string_view before = text.substr(0, offset);
        const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
        const size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
        const size_t column = offset - lineStart + 1;
        throw AssetError(name + ": line " + std::to_string(line) + ", column " + std::to_string(column) +
                         ": not valid JSON: " + Reason(error));
    } catch (const nlohmann::json::exception& error) {
        // A number too large for a double, for one: nlohmann gives no position for these.
        throw AssetError(name + ": not valid JSON: " + Reason(error));
    }
}

} // namespace engine::assets
