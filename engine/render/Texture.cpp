#include "engine/render/Texture.h"

#include "engine/render/RenderError.h"

#include <algorithm>

namespace engine::render {
namespace {
uint64_t g_nextId = 1;
}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name)
    : _width(width), _height(height), _rgba(std::move(rgba)), _name(std::move(name)), _id(g_nextId++) {}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<uint8_t> rgba, std::string name) {
    if (width <= 0 || height <= 0) {
        throw RenderError("Texture '" + name + "' has no pixels (" + std::to_string(width) + "x" +
                          std::to_string(height) + ").");
    }
    if (rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        throw RenderError("Texture '" + name + "' has " + std::to_string(rgba.size()) + " bytes, expected " +
                          std::to_string(static_cast<size_t>(width) * static_cast<size_t>(height) * 4) + ".");
    }
    return std::shared_ptr<Texture>(new Texture(width, height, std::move(rgba), std::move(name)));
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint8_t> rgba(static_cast<size_t>(std::max(width, 0)) *
                              static_cast<size_t>(std::max(height, 0)) * 4);
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = a;
    }
    return Create(width, height, std::move(rgba), "solid");
}

} // namespace engine::render
