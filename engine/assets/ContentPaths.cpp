/*
 * Turns resource paths, written with '/' and relative to the content folder, into file system
 * paths. Resolve checks the text and joins it to the root; ResolveAuthoredOrGenerated builds on it
 * and falls back to a second folder. The root is a build-time default that SetRoot replaces for
 * later calls until ResetRoot.
 */
#include "engine/assets/ContentPaths.h"

#include "engine/assets/AssetError.h"

#include <optional>
#include <string>

namespace engine::assets {
namespace {

// Empty means the built-in folder is in use.
std::optional<std::filesystem::path> g_root;

void Refuse(std::string_view resourcePath, const char* why) {
    throw AssetError("resource path \"" + std::string(resourcePath) + "\" " + why);
}

void Check(std::string_view resourcePath) {
    if (resourcePath.empty()) {
        Refuse(resourcePath, "is empty");
    }
    if (resourcePath.find('\0') != std::string_view::npos) {
        Refuse(resourcePath, "contains a NUL character");
    }
    if (resourcePath.find('\\') != std::string_view::npos) {
        Refuse(resourcePath, "contains a backslash; separate folders with '/'");
    }
    // The second test catches drive prefixes such as "C:"; its size check keeps index 1 in range
    // for a one-character path.
    if (resourcePath.front() == '/' || (resourcePath.size() >= 2 && resourcePath[1] == ':')) {
        Refuse(resourcePath, "is absolute; it must be relative to the content folder");
    }
    // Compares whole segments, so "a/../b" is refused but "a..b" passes. At the last segment find
    // returns npos, min caps it to the size, and start moves past the end to stop the loop.
    size_t start = 0;
    while (start <= resourcePath.size()) {
        const size_t end = std::min(resourcePath.find('/', start), resourcePath.size());
        if (resourcePath.substr(start, end - start) == "..") {
            Refuse(resourcePath, "contains '..'; it must stay inside the content folder");
        }
        start = end + 1;
    }
}

// Accepts "json" and ".json" alike; an empty extension stays empty.
std::string Dotted(std::string_view extension) {
    if (extension.empty() || extension.front() == '.') {
        return std::string(extension);
    }
    return "." + std::string(extension);
}

} // namespace

std::filesystem::path ContentPaths::Root() {
    return g_root ? *g_root : std::filesystem::path(BRISTLE_CONTENT_DIR);
}

void ContentPaths::SetRoot(const std::filesystem::path& root) {
    g_root = root;
}

void ContentPaths::ResetRoot() {
    g_root.reset();
}

std::filesystem::path ContentPaths::GeneratedRoot() {
#ifdef BRISTLE_GENERATED_CONTENT_DIR
    return std::filesystem::path(BRISTLE_GENERATED_CONTENT_DIR);
#else
    // A sibling of the current root, so it follows SetRoot: game/content gives
    // game/generated-content.
    return Root().parent_path() / "generated-content";
#endif
}

// The authored file wins when both exist, and its path is also the answer when neither does, so a
// result does not prove the file is there.
std::filesystem::path ContentPaths::ResolveAuthoredOrGenerated(std::string_view resourcePath,
                                                               std::string_view extension) {
    std::filesystem::path authored = Resolve(resourcePath, extension);
    // With an error code, exists returns false on failure instead of throwing.
    std::error_code error;
    if (std::filesystem::exists(authored, error)) {
        return authored;
    }
    std::filesystem::path generated =
        GeneratedRoot() / std::filesystem::path(DisplayName(resourcePath, extension));
    if (std::filesystem::exists(generated, error)) {
        return generated;
    }
    return authored;
}

std::string ContentPaths::DisplayName(std::string_view resourcePath, std::string_view extension) {
    return std::string(resourcePath) + Dotted(extension);
}

// Works on the text alone and does not look for the file.
std::filesystem::path ContentPaths::Resolve(std::string_view resourcePath, std::string_view extension) {
    Check(resourcePath);
    const std::string dotted = Dotted(extension);
    if (dotted.find_first_of("/\\") != std::string::npos || dotted.find('\0') != std::string::npos) {
        throw AssetError("extension \"" + dotted + "\" must not contain separators");
    }
    return Root() / std::filesystem::path(DisplayName(resourcePath, extension));
}

} // namespace engine::assets
