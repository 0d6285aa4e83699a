/*
 * Builds textures from ready pixels or around a function that makes them later, refusing sizes
 * without pixels before anything is constructed. Pixels fills a mutable cache through RasteriseAt,
 * which passes the whole picture as a region to RasteriseRegion, where the request and the
 * function's output are checked. ReleasePixels empties that cache for a deferred texture, so the
 * next Pixels call makes it again.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/RenderError.h"

#include <algorithm>

namespace engine::render {
namespace {
uint64_t g_nextId = 1;

// Negative sides count as 0, and the sides are widened before multiplying: 30000 x 30000 x 4 is
// 3,600,000,000, too much for a 32-bit int.
size_t ByteCount(int width, int height) {
    return static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * 4;
}
} // namespace

// `_anySize` tests the member `_rasterise`, not the parameter, which has been moved from by then;
// this relies on `_rasterise` being declared before `_anySize`.
Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name, Rasteriser rasterise,
                 bool anySize)
    : _width(width), _height(height), _rgba(std::move(rgba)), _name(std::move(name)),
      _rasterise(std::move(rasterise)), _anySize(anySize && _rasterise), _id(g_nextId++) {}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<uint8_t> rgba, std::string name) {
    if (width <= 0 || height <= 0) {
        throw RenderError("Texture '" + name + "' has no pixels (" + std::to_string(width) + "x" +
                          std::to_string(height) + ").");
    }
    if (rgba.size() != ByteCount(width, height)) {
        throw RenderError("Texture '" + name + "' has " + std::to_string(rgba.size()) + " bytes, expected " +
                          std::to_string(ByteCount(width, height)) + ".");
    }
    // The constructor is private, so make_shared can't reach it.
    return std::shared_ptr<Texture>(new Texture(width, height, std::move(rgba), std::move(name), {}, false));
}

// Leaves the size check to Create: a width of -1 gives an empty buffer here and then Create's
// error.
std::shared_ptr<Texture> Texture::Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint8_t> rgba(ByteCount(width, height));
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = a;
    }
    return Create(width, height, std::move(rgba), "solid");
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, Rasteriser rasterise, std::string name,
                                           bool anySize) {
    if (width <= 0 || height <= 0) {
        throw RenderError("Texture '" + name + "' has no pixels (" + std::to_string(width) + "x" +
                          std::to_string(height) + ").");
    }
    if (!rasterise) {
        throw RenderError("Texture '" + name + "' has nothing to make its pixels.");
    }
    return std::shared_ptr<Texture>(
        new Texture(width, height, {}, std::move(name), std::move(rasterise), anySize));
}

const std::vector<uint8_t>& Texture::Pixels() const {
    if (_rgba.empty() && _rasterise) {
        _rgba = RasteriseAt(_width, _height);
        if (_rgba.size() != ByteCount(_width, _height)) {
            // The zeros also fill the cache, so a failed picture isn't tried again until
            // ReleasePixels empties it.
            _rgba.assign(ByteCount(_width, _height), 0); // logged; drawn as nothing
        }
    }
    return _rgba;
}

std::vector<uint8_t> Texture::RasteriseAt(int width, int height) const {
    return RasteriseRegion(width, height, {0, 0, width, height});
}

std::vector<uint8_t> Texture::RasteriseRegion(int width, int height, Region region) const {
    // Without `_anySize`, a 64x64 texture gives its full 64x64 and nothing else; asking for the
    // left 32 columns returns empty.
    if (!_rasterise || width <= 0 || height <= 0 ||
        (!_anySize &&
         (width != _width || height != _height || region.width != width || region.height != height)) ||
        region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0 ||
        region.x + region.width > width || region.y + region.height > height) {
        return {};
    }
    try {
        std::vector<uint8_t> rgba = _rasterise(width, height, region);
        // The size is checked against the region: a 16x8 part of a 1024x1024 picture must be 512
        // bytes.
        if (rgba.size() == ByteCount(region.width, region.height)) {
            return rgba;
        }
        core::Log::Error("Texture '" + _name + "' came out " + std::to_string(rgba.size()) + " bytes at " +
                         std::to_string(width) + "x" + std::to_string(height) + " (a part " +
                         std::to_string(region.width) + "x" + std::to_string(region.height) + ").");
    } catch (const RenderError& error) {
        core::Log::Error(error.what());
    }
    return {};
}

void Texture::ReleasePixels() const {
    if (_rasterise) {
        // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
        std::vector<uint8_t>().swap(_rgba);
    }
}

} // namespace engine::render
