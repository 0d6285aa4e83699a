#pragma once
// Which renderers may reach a view, without asking every renderer of a large level each frame. Still
// sprites are kept in square cells of the world by a bound that holds at any turn and flip (the
// circle about the object's position that reaches the sprite's farthest corner); a sprite is placed
// again only when its transform's world values or its sprite change, which both report. Renderers
// that are not sprites, and sprites too large for a few cells, are asked every frame. The answer is a
// superset of what reaches the view, in creation order: the caller decides exactly, as before.

#include "engine/math/Rect.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::render {

class Renderer;
class SpriteRenderer;

class SpriteIndex final {
public:
    // The renderers that may reach the world rectangle `view`, in creation order; inactive and
    // disabled ones included.
    const std::vector<Renderer*>& Candidates(const math::Rect& view);

    // Whether the last Candidates call rebuilt the index from every renderer (a component came or
    // went, or the hierarchy changed).
    bool Rebuilt() const { return _rebuilt; }

private:
    struct Entry {
        Renderer* renderer;
        SpriteRenderer* sprite; // the same renderer when it is a sprite, else null
        int32_t x0, y0, x1, y1; // cells it is listed in; x1 < x0 when in none
        bool loose;             // asked every frame
        uint64_t seen;          // the last query that listed it
    };
    void Rebuild();
    void Place(uint32_t index);
    void Unplace(Entry& entry, uint32_t index);
    std::vector<uint32_t>& Cell(int32_t x, int32_t y);

    std::vector<Entry> _entries; // in creation order
    std::unordered_map<uint64_t, std::vector<uint32_t>> _cells;
    std::vector<uint32_t> _loose;
    std::vector<uint32_t> _found;
    std::vector<Renderer*> _candidates;
    uint64_t _structure = 0;
    uint64_t _query = 0;
    bool _built = false;
    bool _rebuilt = false;
};

} // namespace engine::render
