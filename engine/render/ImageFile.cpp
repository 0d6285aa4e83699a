#include "engine/render/ImageFile.h"

#include "engine/render/RenderError.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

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

struct Raster {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Takes the surface; throws RenderError with `what` naming its source.
Raster ToRaster(SDL_Surface* loaded, const std::string& what) {
    if (loaded == nullptr) {
        throw RenderError("Could not read image " + what + ": " + SDL_GetError());
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        throw RenderError("Could not convert image " + what + ": " + SDL_GetError());
    }
    Raster raster{rgba->w, rgba->h, {}};
    raster.rgba.resize(static_cast<size_t>(raster.width) * static_cast<size_t>(raster.height) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < raster.height; ++y) {
        std::memcpy(raster.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(raster.width) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(raster.width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (raster.width <= 0 || raster.height <= 0) {
        throw RenderError("Image " + what + " has no pixels.");
    }
    return raster;
}

std::shared_ptr<Texture> ToTexture(SDL_Surface* loaded, const std::string& what, const std::string& name) {
    Raster raster = ToRaster(loaded, what);
    return Texture::Create(raster.width, raster.height, std::move(raster.rgba), name);
}

// An SVG's outer <svg> element, where its width and height are plain pixel counts: the size the picture
// rasterises at, known without rasterising it. Anything else (units, percentages, no size) is left to
// the rasteriser, which reads the picture whole.
struct SvgRoot {
    size_t attributesBegin = 0; // just after "<svg"
    size_t attributesEnd = 0;   // at the tag's ">" (or "/>")
    float widthValue = 0.0f;
    float heightValue = 0.0f;
    int width = 0; // as the rasteriser rounds them: up
    int height = 0;
    bool hasViewBox = false;
    float view[4] = {}; // the view's x, y, width, height; the picture's own size when it has none
    std::pair<size_t, size_t> viewBoxSpan{0, 0};
    // Where the width and height attributes stand, left out of a copy asking for another size.
    std::vector<std::pair<size_t, size_t>> sizeSpans;
    // Whether a copy drawn at another size can be rasterised at that size: the view fills the
    // picture as it is, so stretching it to another size draws the same picture.
    bool scales = false;

    static std::optional<float> Pixels(std::string_view value) {
        const std::string text(value);
        char* end = nullptr;
        const float number = std::strtof(text.c_str(), &end);
        const std::string_view rest = std::string_view(text).substr(static_cast<size_t>(end - text.c_str()));
        if (end == text.c_str() || !(rest.empty() || rest == "px") || !std::isfinite(number) ||
            number <= 0.0f) {
            return std::nullopt;
        }
        return number;
    }

    static std::optional<SvgRoot> Find(std::string_view svg) {
        SvgRoot root;
        size_t at = 0;
        while (true) {
            at = svg.find("<svg", at);
            if (at == std::string_view::npos || at + 4 >= svg.size()) {
                return std::nullopt;
            }
            if (std::isspace(static_cast<unsigned char>(svg[at + 4])) != 0) {
                break;
            }
            at += 4;
        }
        root.attributesBegin = at + 4;
        std::optional<float> width;
        std::optional<float> height;
        std::optional<std::string_view> viewBox;
        bool aligned = false;
        size_t i = root.attributesBegin;
        while (true) {
            while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i])) != 0) {
                ++i;
            }
            if (i >= svg.size()) {
                return std::nullopt;
            }
            if (svg[i] == '>' || svg[i] == '/') {
                root.attributesEnd = i;
                break;
            }
            const size_t nameBegin = i;
            while (i < svg.size() && svg[i] != '=' && std::isspace(static_cast<unsigned char>(svg[i])) == 0 &&
                   svg[i] != '>') {
                ++i;
            }
            const std::string_view name = svg.substr(nameBegin, i - nameBegin);
            while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i])) != 0) {
                ++i;
            }
            if (i >= svg.size() || svg[i] != '=') {
                return std::nullopt;
            }
            ++i;
            while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i])) != 0) {
                ++i;
            }
            if (i >= svg.size() || (svg[i] != '"' && svg[i] != '\'')) {
                return std::nullopt;
            }
            const size_t close = svg.find(svg[i], i + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            const std::string_view value = svg.substr(i + 1, close - i - 1);
            i = close + 1;
            if (name == "width") {
                width = Pixels(value);
                root.sizeSpans.emplace_back(nameBegin, i);
            } else if (name == "height") {
                height = Pixels(value);
                root.sizeSpans.emplace_back(nameBegin, i);
            } else if (name == "viewBox") {
                viewBox = value;
                root.viewBoxSpan = {nameBegin, i};
            } else if (name == "preserveAspectRatio") {
                aligned = true;
            }
        }
        if (!width || !height) {
            return std::nullopt;
        }
        root.widthValue = *width;
        root.heightValue = *height;
        root.width = static_cast<int>(std::ceil(*width));
        root.height = static_cast<int>(std::ceil(*height));
        root.hasViewBox = viewBox.has_value();
        root.scales = !aligned;
        root.view[2] = *width;
        root.view[3] = *height;
        if (viewBox) {
            // A view of another shape than the picture is fitted inside it with margins, which
            // stretching would not keep.
            std::string numbers(*viewBox);
            std::replace(numbers.begin(), numbers.end(), ',', ' ');
            float box[4] = {};
            char* cursor = numbers.data();
            for (float& number : box) {
                char* end = nullptr;
                number = std::strtof(cursor, &end);
                if (end == cursor) {
                    return std::nullopt;
                }
                cursor = end;
            }
            std::copy(std::begin(box), std::end(box), std::begin(root.view));
            root.scales = root.scales && box[2] > 0.0f && box[3] > 0.0f &&
                          std::fabs(box[2] / box[3] - *width / *height) <= 1e-4f * (*width / *height);
        }
        return root;
    }

    // The picture with its outer element asking for `width` x `height`, the view stretched to fill it;
    // or only `region` of that, the view cut down to what lands there.
    std::string SizedTo(const std::string& svg, int toWidth, int toHeight, Texture::Region region) const {
        const bool whole =
            region.x == 0 && region.y == 0 && region.width == toWidth && region.height == toHeight;
        std::string attributes = " width=\"" + std::to_string(region.width) + "\" height=\"" +
                                 std::to_string(region.height) + "\" preserveAspectRatio=\"none\"";
        std::vector<std::pair<size_t, size_t>> leftOut = sizeSpans;
        if (whole && !hasViewBox) {
            attributes +=
                " viewBox=\"0 0 " + std::to_string(widthValue) + " " + std::to_string(heightValue) + "\"";
        } else if (!whole) {
            const double perX = static_cast<double>(view[2]) / toWidth;
            const double perY = static_cast<double>(view[3]) / toHeight;
            attributes += " viewBox=\"" + Number(view[0] + region.x * perX) + " " +
                          Number(view[1] + region.y * perY) + " " + Number(region.width * perX) + " " +
                          Number(region.height * perY) + "\"";
            if (hasViewBox) {
                leftOut.push_back(viewBoxSpan);
                std::sort(leftOut.begin(), leftOut.end());
            }
        }
        // The reader takes the last of two attributes of one name: the old ones are left out.
        std::string tag;
        size_t from = attributesBegin;
        for (const auto& [begin, end] : leftOut) {
            tag += svg.substr(from, begin - from);
            from = end;
        }
        tag += svg.substr(from, attributesEnd - from);
        return svg.substr(0, attributesBegin) + attributes + tag + svg.substr(attributesEnd);
    }

    // As many digits as a float holds, so that a view cut into parts scales as the whole does.
    static std::string Number(double value) {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "%.9g", value);
        return text.data();
    }
};

constexpr int kPartMargin = 2;

// The SVG rasterised at `width` x `height` as RGBA bytes; throws RenderError.
std::vector<uint8_t> Rasterise(const std::string& svg, const std::string& what, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (stream == nullptr) {
        throw RenderError("Could not read image " + what + ": " + SDL_GetError());
    }
    SDL_Surface* surface = IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    Raster raster = ToRaster(surface, what);
    if (raster.width != width || raster.height != height) {
        throw RenderError("Image " + what + " came out " + std::to_string(raster.width) + "x" +
                          std::to_string(raster.height) + ", not " + std::to_string(width) + "x" +
                          std::to_string(height) + ".");
    }
    return std::move(raster.rgba);
}

} // namespace

std::shared_ptr<Texture> ImageFile::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw RenderError("Image file not found: " + file.string());
    }
    if (LowerExtension(file) == ".svg") {
        std::ifstream stream(file, std::ios::binary);
        auto text = std::make_shared<const std::string>(std::istreambuf_iterator<char>(stream),
                                                        std::istreambuf_iterator<char>());
        if (stream.bad()) {
            throw RenderError("Could not read image " + file.string());
        }
        if (auto root = SvgRoot::Find(*text)) {
            const std::string what = file.string();
            return Texture::Deferred(
                root->width, root->height,
                [text, root = *root, what](int width, int height, Texture::Region region) {
                    if (width == root.width && height == root.height && region.x == 0 && region.y == 0 &&
                        region.width == width && region.height == height) {
                        return Rasterise(*text, what, width, height);
                    }
                    // The rasteriser leaves out what reaches past a picture's right and bottom edges, so a
                    // part is made with a margin that it then drops.
                    const Texture::Region made{std::max(region.x - kPartMargin, 0),
                                               std::max(region.y - kPartMargin, 0),
                                               std::min(region.x + region.width + kPartMargin, width) -
                                                   std::max(region.x - kPartMargin, 0),
                                               std::min(region.y + region.height + kPartMargin, height) -
                                                   std::max(region.y - kPartMargin, 0)};
                    std::vector<uint8_t> rgba =
                        Rasterise(root.SizedTo(*text, width, height, made), what, made.width, made.height);
                    if (made.x == region.x && made.y == region.y && made.width == region.width &&
                        made.height == region.height) {
                        return rgba;
                    }
                    std::vector<uint8_t> part(static_cast<size_t>(region.width) *
                                              static_cast<size_t>(region.height) * 4);
                    for (int y = 0; y < region.height; ++y) {
                        std::memcpy(part.data() +
                                        static_cast<size_t>(y) * static_cast<size_t>(region.width) * 4,
                                    rgba.data() + (static_cast<size_t>(y + region.y - made.y) *
                                                       static_cast<size_t>(made.width) +
                                                   static_cast<size_t>(region.x - made.x)) *
                                                      4,
                                    static_cast<size_t>(region.width) * 4);
                    }
                    return part;
                },
                file.filename().string(), root->scales);
        }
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
