#pragma once
// The triangles of a thick line, as quads of four corners (each drawn as two triangles 0-1-2, 2-3-0),
// in the space of the rectangle that draws it.

#include "engine/math/Vector2.h"

#include <array>
#include <cstddef>
#include <vector>

struct LineVertex {
    engine::math::Vector2 position;
    engine::math::Vector2 uv;
};

struct LineMesh {
    using Quad = std::array<LineVertex, 4>;
    std::vector<Quad> quads;

    size_t VertexCount() const { return quads.size() * 4; }
    void Clear() { quads.clear(); }
};
