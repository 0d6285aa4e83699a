/*
 * Finds the renderers that may reach a view by filing sprites into a grid of world cells and
 * reading the cells the view covers. Candidates first brings the grid up to date: a new structure
 * generation rebuilds it whole, otherwise the transforms and sprites that reported a change are
 * placed again. It then gathers indices from the cells and the loose list, drops repeats by query
 * number and sorts them. Cells and lists hold positions in _entries, so they are valid until the
 * next rebuild.
 */
#include "engine/render/SpriteIndex.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

constexpr float kCell = 4.0f; // world units; a shipped level's view spans about six by four cells
// A bound wider than this would be listed in too many cells; such sprites (backgrounds, grounds)
// are few and asked every frame.
constexpr float kLargestListed = 8.0f;

// Floor, not truncation: -0.5 belongs to cell -1, while a plain cast would merge it into cell 0.
int32_t CellOf(float world) {
    return static_cast<int32_t>(std::floor(world / kCell));
}

// x fills the high half and y the low. Going through uint32_t keeps a negative y from
// sign-extending over x: (1, -1) gives 0x00000001FFFFFFFF.
uint64_t Key(int32_t x, int32_t y) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32U) | static_cast<uint32_t>(y);
}

} // namespace

// Creates the cell when it is absent, so this is for placing; queries use find and leave the map
// as it is.
std::vector<uint32_t>& SpriteIndex::Cell(int32_t x, int32_t y) {
    return _cells[Key(x, y)];
}

void SpriteIndex::Rebuild() {
    // What was heard before is answered by placing everything again.
    (void)core::Transform::TakeWorldChanges();
    (void)SpriteRenderer::TakeSpriteChanges();
    _entries.clear();
    _cells.clear();
    _loose.clear();
    const core::Engine& engine = core::Engine::Current();
    _structure = engine.StructureGeneration();
    for (Renderer* renderer : engine.FindObjectsOfType<Renderer>(true)) {
        auto* sprite = dynamic_cast<SpriteRenderer*>(renderer);
        // Starts in no cell, since x1 is below x0, and not loose; Place fills in both.
        _entries.push_back({renderer, sprite, 0, 0, -1, -1, false, _query});
        if (sprite != nullptr) {
            sprite->_indexSlot = static_cast<uint32_t>(_entries.size() - 1);
        }
    }
    for (uint32_t index = 0; index < _entries.size(); ++index) {
        Place(index);
    }
    _built = true;
}

void SpriteIndex::Unplace(Entry& entry, uint32_t index) {
    for (int32_t x = entry.x0; x <= entry.x1; ++x) {
        for (int32_t y = entry.y0; y <= entry.y1; ++y) {
            std::vector<uint32_t>& cell = Cell(x, y);
            const auto at = std::find(cell.begin(), cell.end(), index);
            // The last index takes the freed place. That loses the cell's order, which the sort in
            // Candidates makes up for.
            if (at != cell.end()) {
                *at = cell.back();
                cell.pop_back();
            }
        }
    }
    entry.x1 = entry.x0 - 1;
}

void SpriteIndex::Place(uint32_t index) {
    Entry& entry = _entries[index];
    // Uses the old cell range, so it must run before the new range is written below.
    Unplace(entry, index);
    bool listed = false;
    if (entry.sprite != nullptr) {
        const core::Transform& transform = entry.sprite->GetTransform();
        const math::Vector3 position = transform.Position();
        const math::Vector3 scale = transform.LossyScale();
        // Both are kept by the transform now, so their next change is heard.
        transform.HearNextWorldChange();
        // Each notice is heard once, so every placing renews it, even with no sprite set: a sprite
        // assigned later then brings the renderer back here.
        entry.sprite->HearNextSpriteChange();
        if (const Sprite* sprite = entry.sprite->sprite.get()) {
            const math::Vector2 size = sprite->Size();
            const math::Vector2 pivot = sprite->Pivot();
            // The longer side from the pivot, so mirroring can't exceed it: pivot 0.25, width 2
            // and scale -1 give 0.75 * 2 * 1 = 1.5.
            const float reachX =
                std::max(std::fabs(pivot.x), std::fabs(1.0f - pivot.x)) * size.x * std::fabs(scale.x);
            const float reachY =
                std::max(std::fabs(pivot.y), std::fabs(1.0f - pivot.y)) * size.y * std::fabs(scale.y);
            // The radius that holds the sprite at any angle, with a little room for rounding: a
            // centred 1 by 1 sprite gives 0.707, then about 0.718.
            const float reach = std::hypot(reachX, reachY) * 1.001f + 0.01f;
            // The limit applies to the radius: a reach of 8 spans 16 units, five cells each way.
            // Values that aren't finite have no cell and go to the loose list.
            if (std::isfinite(reach) && std::isfinite(position.x) && std::isfinite(position.y) &&
                reach <= kLargestListed) {
                entry.x0 = CellOf(position.x - reach);
                entry.x1 = CellOf(position.x + reach);
                entry.y0 = CellOf(position.y - reach);
                entry.y1 = CellOf(position.y + reach);
                for (int32_t x = entry.x0; x <= entry.x1; ++x) {
                    for (int32_t y = entry.y0; y <= entry.y1; ++y) {
                        Cell(x, y).push_back(index);
                    }
                }
                listed = true;
            }
        }
    }
    if (!listed && !entry.loose) {
        _loose.push_back(index);
    }
    // An entry that has just been listed may still be in _loose; Candidates prunes it by this
    // flag.
    entry.loose = !listed;
}

// The result is a member that the next call refills, so callers must not keep the reference past
// it.
const std::vector<Renderer*>& SpriteIndex::Candidates(const math::Rect& view) {
    const core::Engine& engine = core::Engine::Current();
    _rebuilt = !_built || engine.StructureGeneration() != _structure;
    if (_rebuilt) {
        Rebuild();
    } else {
        // No component came or went since the rebuild, so every renderer heard of has its entry.
        for (const core::Transform* transform : core::Transform::TakeWorldChanges()) {
            for (SpriteRenderer* sprite : transform->GetGameObject().GetComponents<SpriteRenderer>()) {
                if (sprite->_indexSlot < _entries.size() && _entries[sprite->_indexSlot].sprite == sprite) {
                    Place(sprite->_indexSlot);
                }
            }
        }
        for (const SpriteRenderer* sprite : SpriteRenderer::TakeSpriteChanges()) {
            if (sprite->_indexSlot < _entries.size() && _entries[sprite->_indexSlot].sprite == sprite) {
                Place(sprite->_indexSlot);
            }
        }
    }
    // A new number makes every entry's seen value stale at once, so nothing has to be reset.
    ++_query;
    _found.clear();
    const auto take = [this](uint32_t index) {
        Entry& entry = _entries[index];
        if (entry.seen != _query) {
            entry.seen = _query;
            _found.push_back(index);
        }
    };
    const int32_t x0 = CellOf(view.x);
    const int32_t x1 = CellOf(view.XMax());
    const int32_t y0 = CellOf(view.y);
    const int32_t y1 = CellOf(view.YMax());
    // Counted in double because the product of two int32 ranges can overflow. With 200 cells kept,
    // a 7 by 5 view is looked up cell by cell; with 12, walking the whole map is shorter.
    const double span = (static_cast<double>(x1) - x0 + 1.0) * (static_cast<double>(y1) - y0 + 1.0);
    if (span <= static_cast<double>(_cells.size())) {
        for (int32_t x = x0; x <= x1; ++x) {
            for (int32_t y = y0; y <= y1; ++y) {
                const auto cell = _cells.find(Key(x, y));
                if (cell != _cells.end()) {
                    std::for_each(cell->second.begin(), cell->second.end(), take);
                }
            }
        }
    } else {
        // A view wider than the level: every listed sprite may show.
        for (const auto& [key, cell] : _cells) {
            std::for_each(cell.begin(), cell.end(), take);
        }
    }
    std::erase_if(_loose, [this](uint32_t index) { return !_entries[index].loose; });
    std::for_each(_loose.begin(), _loose.end(), take);
    std::sort(_found.begin(), _found.end());
    _candidates.clear();
    for (const uint32_t index : _found) {
        _candidates.push_back(_entries[index].renderer);
    }
    return _candidates;
}

} // namespace engine::render
