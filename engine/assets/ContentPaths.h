#pragma once
// Where content lives and how a resource path ("Localization/Localization") becomes a file.
//
// Resource paths are written by authors, so one that could leave the content folder (absolute, with a
// ".." component, a drive letter or backslashes, which are separators on some targets) is refused.

#include <filesystem>
#include <string_view>

namespace engine::assets {

class ContentPaths final {
public:
    // BRISTLE_CONTENT_DIR unless overridden (the app's `--content DIR`, tests).
    static std::filesystem::path Root();
    static void SetRoot(const std::filesystem::path& root);
    static void ResetRoot();

    // `extension` with or without its dot: Resolve("UIConfig", ".json") -> <root>/UIConfig.json.
    // Throws AssetError for a path that is empty or could leave the root.
    static std::filesystem::path Resolve(std::string_view resourcePath, std::string_view extension);
    // Content the build makes from content (sounds rendered from their recipes, music from its
    // scores): BRISTLE_GENERATED_CONTENT_DIR, or beside the root when that is not set.
    static std::filesystem::path GeneratedRoot();
    // Resolve() when that file exists, else the same path under GeneratedRoot() when that one exists,
    // else Resolve(): authored content overrides what the build made.
    static std::filesystem::path ResolveAuthoredOrGenerated(std::string_view resourcePath,
                                                            std::string_view extension);
    // The name errors use for a file: the resource path with its extension.
    static std::string DisplayName(std::string_view resourcePath, std::string_view extension);
};

} // namespace engine::assets
