#pragma once
// Content read as text: CSV tables, JSON before it is parsed, sprites drawn as SVG.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::assets {

class TextAsset final {
public:
    // The file's bytes, unchanged. Throws AssetError naming the file when it is missing or unreadable.
    static std::string LoadText(std::string_view resourcePath, std::string_view extension);
    // The same for a file outside content; `displayName` is what the error calls it.
    static std::string ReadFile(const std::filesystem::path& file, std::string_view displayName);
};

} // namespace engine::assets
