/*
 * Turns a resource path into a shared sprite through several layers of cache. Load turns away
 * paths that failed before, and TryLoad answers a repeated request from _asked. On a miss
 * ReadTexture finds the file and its texture, and _sprites joins requests that reach the same file
 * with the same settings. Failures travel as exceptions up to TryLoad, which makes them null and a
 * message; Load logs that and hands out the placeholder.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/assets/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderError.h"

#include <array>
#include <filesystem>
#include <stdexcept>

namespace engine::render {
namespace {

constexpr std::string_view kFolder = "sprites/";

// Other dots don't count: "Pig.v2" has no image extension here, so .svg and .png are still tried
// for it.
bool HasImageExtension(const std::string& resourcePath) {
    const std::string extension = std::filesystem::path(resourcePath).extension().string();
    return extension == ".svg" || extension == ".png" || extension == ".SVG" || extension == ".PNG";
}

// A scale of 100 and a centred pivot append "|100.000000|0.500000|0.500000" to the file path.
std::string SettingsKey(const std::string& file, float pixelsPerUnit, math::Vector2 pivot) {
    return file + '|' + std::to_string(pixelsPerUnit) + '|' + std::to_string(pivot.x) + '|' +
           std::to_string(pivot.y);
}

std::shared_ptr<const Sprite> MakePlaceholder() {
    constexpr int kSize = 16;
    constexpr int kCell = 4;
    std::vector<uint8_t> rgba(static_cast<size_t>(kSize * kSize * 4));
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Squares of four pixels: (5, 2) gives 1 + 0, odd, so black; (5, 6) gives 1 + 1, even,
            // so magenta.
            const bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
            const size_t i = static_cast<size_t>(y * kSize + x) * 4;
            rgba[i] = magenta ? 255 : 0;
            rgba[i + 1] = 0;
            rgba[i + 2] = magenta ? 255 : 0;
            rgba[i + 3] = 255;
        }
    }
    // 16 pixels at 16 pixels per unit make it one unit wide.
    auto sprite = std::make_shared<Sprite>(Texture::Create(kSize, kSize, std::move(rgba), "missing sprite"),
                                           math::Rect(0, 0, kSize, kSize), static_cast<float>(kSize),
                                           math::Vector2{0.5f, 0.5f});
    // Must happen before the sprite is returned as const, because marking changes it.
    sprite->MarkPlaceholder();
    return sprite;
}

} // namespace

SpriteLibrary& SpriteLibrary::Shared() {
    static SpriteLibrary library;
    return library;
}

std::shared_ptr<const Sprite> SpriteLibrary::Placeholder() {
    static const std::shared_ptr<const Sprite> placeholder = MakePlaceholder();
    return placeholder;
}

// Sprites already handed out live on through their owners' pointers. Failed paths are forgotten
// too, so they are tried, and logged, again.
void SpriteLibrary::Clear() {
    _textures.clear();
    _sprites.clear();
    _failed.clear();
    _asked.clear();
}

// On return `file` names the candidate that supplied the texture; TryLoad builds its sprite key
// from it.
std::shared_ptr<const Texture> SpriteLibrary::ReadTexture(const std::string& resourcePath,
                                                          std::string& file) {
    if (resourcePath.empty()) {
        throw RenderError("Sprite resource path is empty.");
    }
    std::vector<std::filesystem::path> candidates;
    const std::string inFolder = std::string(kFolder) + resourcePath;
    if (HasImageExtension(resourcePath)) {
        candidates.push_back(assets::ContentPaths::Resolve(inFolder, ""));
    } else {
        candidates.push_back(assets::ContentPaths::Resolve(inFolder, ".svg"));
        candidates.push_back(assets::ContentPaths::Resolve(inFolder, ".png"));
    }
    // Order decides: for a bare name an .svg wins over a .png. If loading an existing .svg throws,
    // the search ends there and the .png is not tried.
    for (const auto& candidate : candidates) {
        file = candidate.string();
        if (auto cached = _textures.find(file); cached != _textures.end()) {
            return cached->second;
        }
        std::error_code error;
        // With an error code, a failed check doesn't throw and counts as not found.
        if (std::filesystem::exists(candidate, error)) {
            auto texture = ImageFile::Load(candidate);
            _textures.emplace(file, texture);
            return texture;
        }
    }
    throw RenderError("Sprite \"" + resourcePath + "\" not found (looked for " +
                      (candidates.size() == 1 ? candidates[0].string()
                                              : candidates[0].string() + " and " + candidates[1].string()) +
                      ")");
}

std::shared_ptr<const Sprite> SpriteLibrary::TryLoad(const std::string& resourcePath, std::string& error,
                                                     float pixelsPerUnit, math::Vector2 pivot) {
    try {
        // The content root is part of the key, so answers found under one root are not given for
        // another.
        auto asked = std::make_tuple(assets::ContentPaths::Root().native(), resourcePath, pixelsPerUnit,
                                     pivot.x, pivot.y);
        if (auto cached = _asked.find(asked); cached != _asked.end()) {
            return cached->second;
        }
        std::string file;
        auto texture = ReadTexture(resourcePath, file);
        const std::string key = SettingsKey(file, pixelsPerUnit, pivot);
        auto found = _sprites.find(key);
        if (found == _sprites.end()) {
            found = _sprites.emplace(key, Sprite::Create(texture, pixelsPerUnit, pivot)).first;
        }
        // Reached on success alone: a failed request is not remembered here, and TryLoad searches
        // for its file again next time.
        _asked.emplace(std::move(asked), found->second);
        return found->second;
    } catch (const std::exception& failure) {
        // AssetError for a path that would leave the content folder, RenderError for the file itself.
        error = failure.what();
        return nullptr;
    }
}

std::shared_ptr<const Sprite> SpriteLibrary::Load(const std::string& resourcePath, float pixelsPerUnit,
                                                  math::Vector2 pivot) {
    // Keyed by path without the settings, so one failure answers for every scale and pivot until
    // Clear, even if the file appears meanwhile.
    if (auto failed = _failed.find(resourcePath); failed != _failed.end()) {
        return failed->second;
    }
    std::string error;
    if (auto sprite = TryLoad(resourcePath, error, pixelsPerUnit, pivot)) {
        return sprite;
    }
    core::Log::Error(error);
    _failed.emplace(resourcePath, Placeholder());
    return Placeholder();
}

} // namespace engine::render
