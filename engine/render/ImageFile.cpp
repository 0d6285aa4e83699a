#include "engine/render/ImageFile.h"

#include "engine/render/RenderError.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <system_error>

namespace engine::render {
namespace {

std::string LowerExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

SDL_Surface* ReadSurface(const std::filesystem::path& file) {
    if (LowerExtension(file) != ".svg") {
        return IMG_Load(file.string().c_str());
    }
    SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
    if (stream == nullptr) {
        return nullptr;
    }
    // IMG_Load only recognises SVG by a "<svg" near the start; a long comment or prolog hides it.
    SDL_Surface* surface = IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    return surface;
}

} // namespace

namespace {

// Takes the surface; throws RenderError with `what` naming its source.
std::shared_ptr<Texture> ToTexture(SDL_Surface* loaded, const std::string& what, const std::string& name) {
    if (loaded == nullptr) {
        throw RenderError("Could not read image " + what + ": " + SDL_GetError());
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        throw RenderError("Could not convert image " + what + ": " + SDL_GetError());
    }
    const int width = rgba->w;
    const int height = rgba->h;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < height; ++y) {
        std::memcpy(pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (width <= 0 || height <= 0) {
        throw RenderError("Image " + what + " has no pixels.");
    }
    return Texture::Create(width, height, std::move(pixels), name);
}

} // namespace

std::shared_ptr<Texture> ImageFile::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw RenderError("Image file not found: " + file.string());
    }
    return ToTexture(ReadSurface(file), file.string(), file.filename().string());
}

std::shared_ptr<Texture> ImageFile::FromSvgText(std::string_view svg, const std::string& name) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (stream == nullptr) {
        throw RenderError("Could not read image " + name + ": " + SDL_GetError());
    }
    SDL_Surface* surface = IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    return ToTexture(surface, name, name);
}

void ImageFile::SavePng(const std::filesystem::path& file, const PixelBuffer& pixels) {
    if (pixels.Empty() ||
        pixels.rgba.size() != static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4) {
        throw RenderError("No frame to save as " + file.string() + ".");
    }
    // SDL only reads the pixels, whatever the constness of its parameter says.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()), pixels.width,
                                           pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw RenderError("Could not prepare " + file.string() + ": " + SDL_GetError());
    }
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    const int written = IMG_SavePNG(surface, temporary.string().c_str());
    SDL_FreeSurface(surface);
    std::error_code error;
    if (written != 0) {
        std::filesystem::remove(temporary, error);
        throw RenderError("Could not write " + file.string() + ": " + SDL_GetError());
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        const std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        throw RenderError("Could not write " + file.string() + ": " + reason);
    }
}

} // namespace engine::render
