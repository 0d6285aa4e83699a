#pragma once
// The record a layout controller keeps of the rectangle properties it sets, so that other code (and the
// debug panel) can tell a size the layout drives from one the authors set. Dropping the record gives
// the properties back; it does not undo the values.

#include "engine/core/WeakRef.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <vector>

namespace engine::ui {

enum class DrivenTransformProperties : uint32_t {
    None = 0,
    AnchoredPositionX = 1u << 0,
    AnchoredPositionY = 1u << 1,
    SizeDeltaX = 1u << 2,
    SizeDeltaY = 1u << 3,
    AnchorMinX = 1u << 4,
    AnchorMinY = 1u << 5,
    AnchorMaxX = 1u << 6,
    AnchorMaxY = 1u << 7,
    PivotX = 1u << 8,
    PivotY = 1u << 9,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

class DrivenRectTransformTracker final {
public:
    void Add(const void* driver, RectTransform& rect, DrivenTransformProperties properties);
    void Clear();

    // What this tracker drives on `rect`.
    DrivenTransformProperties DrivenOn(const RectTransform& rect) const;
    bool Drives(const RectTransform& rect, DrivenTransformProperties property) const;

private:
    struct Entry {
        const void* driver = nullptr;
        core::WeakRef<RectTransform> rect;
        DrivenTransformProperties properties = DrivenTransformProperties::None;
    };

    std::vector<Entry> _entries;
};

} // namespace engine::ui
