#pragma once
// A picture cut, row by row, into runs of solid and of partly see-through pixels (fully see-through
// ones belong to no run), so that a copy drawn in software skips what shows nothing, copies what hides
// everything below and blends only what is left: the edges of a sprite, not its box. The blend is the
// one SDL's software renderer does, bit for bit, so frames look the same whichever draws them.
//
// Pixels are RGBA bytes, 4 a pixel, rows packed, as textures and frames hold them.

#include <cstdint>
#include <vector>

namespace engine::render {

class PixelRuns final {
public:
    PixelRuns(const uint8_t* rgba, int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Whether every pixel is solid: such a picture hides whatever it is drawn over.
    bool Solid() const { return _solid; }

    // Draws the `width` x `height` rectangle of `rgba` (this picture's pixels) at (`sourceX`, `sourceY`)
    // onto `target` at (`targetX`, `targetY`); `targetPitch` is in bytes. Both rectangles must lie
    // inside their pictures.
    void Draw(const uint8_t* rgba, int sourceX, int sourceY, int width, int height, uint8_t* target,
              int targetPitch, int targetX, int targetY) const;
    // The same tinted: each channel, alpha too, scaled by `tint`'s (r, g, b, a bytes) over 255 first.
    void DrawTinted(const uint8_t* rgba, int sourceX, int sourceY, int width, int height, uint8_t* target,
                    int targetPitch, int targetX, int targetY, const uint8_t tint[4]) const;

private:
    struct Run {
        int32_t begin;
        int32_t end;
        bool solid;
    };

    // Calls `span(from, to, begin, end, solid)` for each run's part inside the rectangle, `from` and
    // `to` being the row's start in either picture, indexed by the source's x.
    template <typename Span>
    void Walk(const uint8_t* rgba, int sourceX, int sourceY, int width, int height, uint8_t* target,
              int targetPitch, int targetX, int targetY, Span span) const;

    int _width;
    int _height;
    bool _solid = true;
    std::vector<Run> _runs;
    std::vector<uint32_t> _rowStart; // index of each row's first run; one more for the end
};

} // namespace engine::render
