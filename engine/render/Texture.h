#pragma once
// An image in memory: straight (not premultiplied) RGBA, 8 bits a channel, rows from the top. Textures
// are plain data, so sprites load and tests run without any renderer; the render device uploads each
// texture to the graphics card on first use and frees that copy once the last owner lets go.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {

class Texture final : public std::enable_shared_from_this<Texture> {
public:
    // `rgba` holds width * height * 4 bytes; shorter or longer data is an error.
    static std::shared_ptr<Texture> Create(int width, int height, std::vector<uint8_t> rgba,
                                           std::string name = {});
    static std::shared_ptr<Texture> Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b,
                                          uint8_t a = 255);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<uint8_t>& Pixels() const { return _rgba; }
    const std::string& Name() const { return _name; }
    // Never reused, so the device's upload of a texture that is gone can't be mistaken for a new one.
    uint64_t Id() const { return _id; }

private:
    Texture(int width, int height, std::vector<uint8_t> rgba, std::string name);

    int _width;
    int _height;
    std::vector<uint8_t> _rgba;
    std::string _name;
    uint64_t _id;
};

} // namespace engine::render
