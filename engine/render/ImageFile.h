#pragma once
// Reading PNG and SVG files into textures and writing frames out as PNG.

#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine::render {

class ImageFile final {
public:
    // SVG is rasterised at the size the file gives. Throws RenderError naming the file and the cause.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
    // SVG drawn by code (a level's ground, which depends on its grid). `name` is for errors and the
    // texture's label. Throws RenderError.
    static std::shared_ptr<Texture> FromSvgText(std::string_view svg, const std::string& name);

    // Written next to `file` first and then renamed over it, so a reader never sees half a PNG.
    // Throws RenderError.
    static void SavePng(const std::filesystem::path& file, const PixelBuffer& pixels);
};

} // namespace engine::render
