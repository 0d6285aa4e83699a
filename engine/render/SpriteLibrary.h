#pragma once
// Sprites by resource path under content/sprites/: "Pig" is sprites/Pig.svg, else sprites/Pig.png; a path
// with its extension ("Pig.png") names the file exactly. Each file is read once and kept.
//
// A sprite that cannot be loaded logs one error naming the file and the cause, and draws as a magenta
// and black checkerboard one unit wide, so a missing picture shows in the game instead of stopping it.

#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace engine::render {

class SpriteLibrary final {
public:
    static SpriteLibrary& Shared();

    std::shared_ptr<const Sprite> Load(const std::string& resourcePath,
                                       float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit,
                                       math::Vector2 pivot = {0.5f, 0.5f});
    // Null when the sprite can't be loaded; `error` then says why. Nothing is logged.
    std::shared_ptr<const Sprite> TryLoad(const std::string& resourcePath, std::string& error,
                                          float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit,
                                          math::Vector2 pivot = {0.5f, 0.5f});

    static std::shared_ptr<const Sprite> Placeholder();

    // Forgets every file read, so an edited file or a new content root is read again.
    void Clear();
    size_t CachedFileCount() const { return _textures.size(); }

private:
    std::shared_ptr<const Texture> ReadTexture(const std::string& resourcePath, std::string& file);

    std::map<std::string, std::shared_ptr<const Texture>> _textures; // by file path
    std::map<std::string, std::shared_ptr<const Sprite>> _sprites;   // by file path and import settings
    std::map<std::string, std::shared_ptr<const Sprite>> _failed;    // by resource path; logged once
    // By what was asked (content root, resource path, import settings): a level asks for the same few
    // sprites once for every object it builds, and finding the file costs more than the object.
    std::map<std::tuple<std::string, std::string, float, float, float>, std::shared_ptr<const Sprite>> _asked;
};

} // namespace engine::render
