#pragma once
// Routes pointers to the interface. A pointer hits the top-most graphic under it that is a raycast
// target: canvases of higher sort order first, and within a canvas what draws last. A graphic under a
// group that does not block raycasts is passed over, so the pointer reaches what lies beneath; one under
// a group that is not interactable still catches the pointer, and its controls ignore it.
//
// Pointer input arrives through PointerDown / PointerMove / PointerUp (the input module calls them once
// a frame for each pointer that changed; tests call them directly) and is handled at once.
// A click is a down and an up over the same click handler; once a drag is taken by another handler
// (a scroll view under a button), the press no longer clicks.

#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

#include <map>

namespace engine::core {
class GameObject;
}

namespace engine::ui {

class Graphic;

class UIEventSystem final {
public:
    // Pixels a pointer moves from where it went down before a drag starts.
    float dragThreshold = 10.0f;
    // Off: pointers are ignored (a frozen interface); presses under way are cancelled.
    bool enabled = true;

    void PointerDown(int pointerId, math::Vector2 screenPosition);
    void PointerMove(int pointerId, math::Vector2 screenPosition);
    void PointerUp(int pointerId, math::Vector2 screenPosition);
    // Ends every press without clicks (focus lost, the interface switched off).
    void CancelAll();

    // The graphic a pointer at this point would hit, or null.
    static Graphic* Raycast(math::Vector2 screenPosition);
    // Whether a pointer here lands on the interface (so the game leaves it alone).
    static bool IsOverInterface(math::Vector2 screenPosition) { return Raycast(screenPosition) != nullptr; }
    bool IsPointerDown(int pointerId) const { return _pointers.contains(pointerId); }

private:
    void Release(PointerEventData& data, bool allowClick);

    std::map<int, PointerEventData> _pointers;
};

} // namespace engine::ui
