#pragma once
// An image in memory: straight (not premultiplied) RGBA, 8 bits a channel, rows from the top. Textures
// are plain data, so sprites load and tests run without any renderer; the render device uploads each
// texture to the graphics card on first use and frees that copy once the last owner lets go.
//
// A texture read from a picture that can draw itself at any size (an SVG) makes its pixels only when
// they are first asked for, and can be made afresh at the size it is drawn at: a level loads every
// sprite its objects name, and a run that draws nothing, or draws them smaller, never holds them whole.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {

class Texture final : public std::enable_shared_from_this<Texture> {
public:
    // A rectangle of a picture, in the pixels of the size it is made at.
    struct Region {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    // Gives `region` of the picture made at `width` x `height`, region.width * region.height * 4 bytes;
    // throws RenderError.
    using Rasteriser = std::function<std::vector<uint8_t>(int width, int height, Region region)>;

    // `rgba` holds width * height * 4 bytes; shorter or longer data is an error.
    static std::shared_ptr<Texture> Create(int width, int height, std::vector<uint8_t> rgba,
                                           std::string name = {});
    static std::shared_ptr<Texture> Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b,
                                          uint8_t a = 255);
    // A `width` x `height` texture whose pixels `rasterise` makes when they are first needed; at other
    // sizes too when `anySize`.
    static std::shared_ptr<Texture> Deferred(int width, int height, Rasteriser rasterise, std::string name,
                                             bool anySize = true);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Made on first use for a deferred texture; one that fails to rasterise logs why and is clear.
    const std::vector<uint8_t>& Pixels() const;
    const std::string& Name() const { return _name; }
    // Never reused, so the device's upload of a texture that is gone can't be mistaken for a new one.
    uint64_t Id() const { return _id; }

    // Whether the pixels are in memory now.
    bool HasPixels() const { return !_rgba.empty(); }
    // Whether the pixels can be let go and made again.
    bool Remakes() const { return static_cast<bool>(_rasterise); }
    // Whether the picture can be made at other sizes than its own.
    bool Rasterises() const { return _anySize; }
    // The picture made at `width` x `height` (both above 0) when it can be made at that size; else
    // empty (a failure is logged).
    std::vector<uint8_t> RasteriseAt(int width, int height) const;
    // Only `region` (inside `width` x `height`) of the picture made at that size, so that a picture
    // drawn much larger than the frame is never made whole; empty when it can't be.
    std::vector<uint8_t> RasteriseRegion(int width, int height, Region region) const;
    // Lets the pixels of a texture that remakes them go until they are asked for again; the others keep
    // theirs. Nothing may still point into them.
    void ReleasePixels() const;

private:
    Texture(int width, int height, std::vector<uint8_t> rgba, std::string name, Rasteriser rasterise,
            bool anySize);

    int _width;
    int _height;
    mutable std::vector<uint8_t> _rgba;
    std::string _name;
    Rasteriser _rasterise;
    bool _anySize;
    uint64_t _id;
};

} // namespace engine::render
