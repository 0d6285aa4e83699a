#pragma once
// One pointer (a mouse button or a finger) as the handlers see it, in screen pixels (origin top-left,
// y down, as input counts them).

#include "engine/core/WeakRef.h"
#include "engine/math/Vector2.h"

namespace engine::core {
class GameObject;
}

namespace engine::ui {

struct PointerEventData {
    int pointerId = 0;
    math::Vector2 position;
    math::Vector2 pressPosition;
    math::Vector2 delta; // since the previous event of this pointer
    bool dragging = false;
    // Where the pointer went down: the object under it, and the ones that took the press and the drag.
    core::WeakRef<core::GameObject> pressRaycast;
    core::WeakRef<core::GameObject> pointerPress;
    core::WeakRef<core::GameObject> pointerDrag;
    bool eligibleForClick = false;
};

} // namespace engine::ui
