/*
 * Keeps a flat list with one entry for each pair of driver and rectangle, and answers queries by
 * joining the bits of the entries whose weak reference still yields the asked rectangle.
 */
#include "engine/ui/DrivenRectTransformTracker.h"

namespace engine::ui {

void DrivenRectTransformTracker::Add(const void* driver, RectTransform& rect,
                                     DrivenTransformProperties properties) {
    for (Entry& entry : _entries) {
        if (entry.driver == driver && entry.rect.Get() == &rect) {
            // Bits only add up for a known pair: SizeDeltaX (4) and then SizeDeltaY (8) leave 12.
            entry.properties = entry.properties | properties;
            return;
        }
    }
    _entries.push_back({driver, &rect, properties});
}

void DrivenRectTransformTracker::Clear() {
    _entries.clear();
}

DrivenTransformProperties DrivenRectTransformTracker::DrivenOn(const RectTransform& rect) const {
    DrivenTransformProperties result = DrivenTransformProperties::None;
    for (const Entry& entry : _entries) {
        if (entry.rect.Get() == &rect) {
            result = result | entry.properties;
        }
    }
    return result;
}

bool DrivenRectTransformTracker::Drives(const RectTransform& rect, DrivenTransformProperties property) const {
    // Given several bits at once, one match is enough.
    return (static_cast<uint32_t>(DrivenOn(rect)) & static_cast<uint32_t>(property)) != 0;
}

} // namespace engine::ui
