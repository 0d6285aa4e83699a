#pragma once
// The parts of a frame that must be drawn again, kept as boxes that never overlap: drawing each box
// once touches every damaged pixel exactly once, so see-through pixels are blended once, as in a whole
// frame. Past a number of boxes, or most of the frame, it is simply the whole frame: drawing a little
// more costs less than keeping count.

#include <cstdint>
#include <vector>

namespace engine::render {

class DamageRegion final {
public:
    // Pixels of a frame, from the top-left corner.
    struct Box {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        bool Empty() const { return w <= 0 || h <= 0; }
        bool operator==(const Box&) const = default;
    };

    // An empty region of a width x height frame.
    DamageRegion(int width, int height);

    void Clear();
    void AddWhole();
    // Adds what of `box`, cut to the frame, is not in yet; true when the region grew.
    bool Add(Box box);
    bool Intersects(const Box& box) const;
    bool Whole() const { return _whole; }
    bool Empty() const { return _boxes.empty(); }
    const std::vector<Box>& Boxes() const { return _boxes; }

    static Box Intersection(const Box& a, const Box& b);
    // `box` less `hole`, as up to four boxes appended to `out`.
    static void Subtract(const Box& box, const Box& hole, std::vector<Box>& out);

private:
    int _width;
    int _height;
    bool _whole = false;
    int64_t _area = 0;
    std::vector<Box> _boxes;
    // Kept between calls so that adding allocates nothing.
    std::vector<Box> _pieces;
    std::vector<Box> _cut;
};

} // namespace engine::render
