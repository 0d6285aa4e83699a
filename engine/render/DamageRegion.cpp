/*
 * Collects damaged boxes of a frame without overlap. Add cuts a new box to the frame, subtracts
 * the boxes already held and stores only what is left, so the running area is a plain sum. When
 * the list or the area grows too large, AddWhole replaces it all with one frame-sized box, and
 * later adds change nothing until Clear.
 */
#include "engine/render/DamageRegion.h"

#include <algorithm>

namespace engine::render {
namespace {

// Past these the boxes cost more to walk than drawing the whole frame.
constexpr size_t kMaxBoxes = 96;
constexpr int64_t kWholeTenths = 7;

int64_t Area(const DamageRegion::Box& box) {
    return static_cast<int64_t>(box.w) * static_cast<int64_t>(box.h);
}

} // namespace

DamageRegion::DamageRegion(int width, int height)
    : _width(std::max(width, 0)), _height(std::max(height, 0)) {}

void DamageRegion::Clear() {
    _whole = false;
    _area = 0;
    _boxes.clear();
}

// A frame with no area gets no box, so Empty() stays true while Whole() is true.
void DamageRegion::AddWhole() {
    _whole = true;
    _boxes.clear();
    _area = Area({0, 0, _width, _height});
    if (_area > 0) {
        _boxes.push_back({0, 0, _width, _height});
    }
}

bool DamageRegion::Add(Box box) {
    box = Intersection(box, {0, 0, _width, _height});
    if (_whole || box.Empty()) {
        return false;
    }
    // The pieces of the new box still uncovered; each stored box cuts them further, and none left
    // means nothing new.
    _pieces.assign(1, box);
    for (const Box& in : _boxes) {
        _cut.clear();
        for (const Box& piece : _pieces) {
            Subtract(piece, in, _cut);
        }
        _pieces.swap(_cut);
        if (_pieces.empty()) {
            return false;
        }
    }
    for (const Box& piece : _pieces) {
        _area += Area(piece);
    }
    _boxes.insert(_boxes.end(), _pieces.begin(), _pieces.end());
    // Tenths keep this in integers: a 1920x1080 frame becomes whole above 1451520 pixels.
    if (_boxes.size() > kMaxBoxes || _area * 10 > Area({0, 0, _width, _height}) * kWholeTenths) {
        AddWhole();
    }
    return true;
}

bool DamageRegion::Intersects(const Box& box) const {
    return std::any_of(_boxes.begin(), _boxes.end(),
                       [&box](const Box& in) { return !Intersection(box, in).Empty(); });
}

DamageRegion::Box DamageRegion::Intersection(const Box& a, const Box& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w);
    const int y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) {
        return {};
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void DamageRegion::Subtract(const Box& box, const Box& hole, std::vector<Box>& out) {
    const Box common = Intersection(box, hole);
    if (common.Empty()) {
        out.push_back(box);
        return;
    }
    // Strips above and below take the full width, those beside only the common height, so they
    // never overlap: a 10x10 box less a 4x4 hole inside leaves 84 pixels.
    if (common.y > box.y) {
        out.push_back({box.x, box.y, box.w, common.y - box.y});
    }
    if (common.y + common.h < box.y + box.h) {
        out.push_back({box.x, common.y + common.h, box.w, box.y + box.h - common.y - common.h});
    }
    if (common.x > box.x) {
        out.push_back({box.x, common.y, common.x - box.x, common.h});
    }
    if (common.x + common.w < box.x + box.w) {
        out.push_back({common.x + common.w, common.y, box.x + box.w - common.x - common.w, common.h});
    }
}

} // namespace engine::render
