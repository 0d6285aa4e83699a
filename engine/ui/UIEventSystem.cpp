/*
 * Turns pointer downs, moves and ups into handler calls on scene objects, keeping one
 * PointerEventData per pressed pointer in _pointers. A down raycasts once and fixes which objects
 * take the press and the drag; later moves go to those objects wherever the pointer is. An entry
 * ends in Release, which sends the up, then the click, then the end of the drag. Entries leave the
 * map before Release runs, so handlers called there find the pointer no longer down.
 */
#include "engine/ui/UIEventSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITreeWalker.h"

#include <algorithm>

namespace engine::ui {
namespace {

bool Live(const void* handler, const core::Component* component) {
    return handler != nullptr && component != nullptr && component->IsActiveAndEnabled();
}

// The first live handler of kind T on this object.
template <class T> T* HandlerOn(core::GameObject* object) {
    if (object == nullptr || object->IsDestroyed()) {
        return nullptr;
    }
    for (T* handler : object->GetComponents<T>()) {
        // T is a handler interface, so the component behind it is reached by a cross cast; a
        // handler that is no component counts as not live.
        if (Live(handler, dynamic_cast<const core::Component*>(handler))) {
            return handler;
        }
    }
    return nullptr;
}

// The object, from `object` up through its parents, that handles T.
template <class T> core::GameObject* HandlerObject(core::GameObject* object) {
    for (; object != nullptr; object = object->Parent()) {
        if (HandlerOn<T>(object) != nullptr) {
            return object;
        }
    }
    return nullptr;
}

core::GameObject* ObjectOf(Graphic* graphic) {
    return graphic != nullptr ? &graphic->GetGameObject() : nullptr;
}

} // namespace

Graphic* UIEventSystem::Raycast(math::Vector2 screenPosition) {
    // Changes since the last pass would leave rectangles out of date, so the pending layout runs
    // before anything is hit-tested.
    if (LayoutRebuilder::AnyMarked()) {
        if (UISystem* system = UISystem::CurrentOrNull()) {
            system->UpdateLayout();
        }
    }
    std::vector<Canvas*> canvases = UISystem::CanvasesInDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Graphic* hit = nullptr;
        // The last graphic drawn under the pointer is the top-most.
        UITreeWalker::Walk(**it, [&](core::GameObject& object, const UITreeWalker::Node& node) {
            // Passes over this object only; the walk goes on to its children, which carry their
            // own group effect.
            if (!node.groups.blocksRaycasts) {
                return;
            }
            for (Graphic* graphic : object.GetComponents<Graphic>()) {
                if (!graphic->raycastTarget || !graphic->IsActiveAndEnabled()) {
                    continue;
                }
                if (node.draw.clip && !node.draw.clip->Contains(screenPosition)) {
                    continue;
                }
                if (node.draw.ScreenRect().Contains(screenPosition)) {
                    hit = graphic;
                }
            }
        });
        if (hit != nullptr) {
            return hit;
        }
    }
    return nullptr;
}

void UIEventSystem::PointerDown(int pointerId, math::Vector2 screenPosition) {
    if (!enabled) {
        return;
    }
    if (auto previous = _pointers.find(pointerId); previous != _pointers.end()) {
        // A down we never saw the up of: end it quietly before the new press.
        PointerEventData stale = previous->second;
        _pointers.erase(previous);
        Release(stale, false);
    }
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = screenPosition;
    data.pressPosition = screenPosition;
    core::GameObject* hit = ObjectOf(Raycast(screenPosition));
    data.pressRaycast = hit;
    data.eligibleForClick = true;

    // The nearest down handler wins even over a click handler closer to the hit; a click handler
    // is sought only when no down handler is found.
    core::GameObject* press = HandlerObject<IPointerDownHandler>(hit);
    if (press == nullptr) {
        press = HandlerObject<IPointerClickHandler>(hit);
    }
    data.pointerPress = press;
    data.pointerDrag = HandlerObject<IDragHandler>(hit);
    _pointers[pointerId] = data;
    if (auto* handler = HandlerOn<IPointerDownHandler>(press)) {
        handler->OnPointerDown(_pointers[pointerId]);
    }
}

void UIEventSystem::PointerMove(int pointerId, math::Vector2 screenPosition) {
    auto found = _pointers.find(pointerId);
    if (found == _pointers.end()) {
        return;
    }
    // Clearing enabled cancels nothing by itself; the next move of a pressed pointer does, for
    // every press at once.
    if (!enabled) {
        CancelAll();
        return;
    }
    PointerEventData& data = found->second;
    data.delta = screenPosition - data.position;
    data.position = screenPosition;
    // Measured from the press point, so slow moves add up: pressed at (100, 100), a pointer at
    // (106, 108) is 10 away and starts a drag at the default threshold.
    if (!data.dragging && data.pointerDrag &&
        math::Vector2::Distance(screenPosition, data.pressPosition) >= dragThreshold) {
        data.dragging = true;
        if (auto* drag = HandlerOn<IDragHandler>(data.pointerDrag.Get())) {
            drag->OnBeginDrag(data);
        }
        // An object that takes both the press and the drag keeps its press, and can still be
        // clicked after the drag.
        if (data.pointerPress.Get() != data.pointerDrag.Get()) {
            // The drag belongs to someone else (a scroll view under a button): the press ends unclicked.
            if (auto* up = HandlerOn<IPointerUpHandler>(data.pointerPress.Get())) {
                up->OnPointerUp(data);
            }
            data.pointerPress = nullptr;
            data.eligibleForClick = false;
        }
    }
    if (data.dragging) {
        if (auto* drag = HandlerOn<IDragHandler>(data.pointerDrag.Get())) {
            drag->OnDrag(data);
        }
    }
}

void UIEventSystem::PointerUp(int pointerId, math::Vector2 screenPosition) {
    auto found = _pointers.find(pointerId);
    if (found == _pointers.end()) {
        return;
    }
    // An up that arrives somewhere new counts as a move first, so a drag gets its last step. That
    // move may empty the map, hence the second lookup.
    if (found->second.position != screenPosition) {
        PointerMove(pointerId, screenPosition);
        found = _pointers.find(pointerId);
        if (found == _pointers.end()) {
            return;
        }
    }
    // Out of the map first: a handler may press again or switch the interface off.
    PointerEventData data = found->second;
    _pointers.erase(found);
    Release(data, enabled);
}

void UIEventSystem::CancelAll() {
    std::map<int, PointerEventData> pointers;
    // Swapped out first, so handlers that press or cancel again work on a fresh map and leave this
    // loop alone.
    pointers.swap(_pointers);
    for (auto& [id, data] : pointers) {
        Release(data, false);
    }
}

void UIEventSystem::Release(PointerEventData& data, bool allowClick) {
    core::GameObject* press = data.pointerPress.Get();
    if (auto* up = HandlerOn<IPointerUpHandler>(press)) {
        up->OnPointerUp(data);
    }
    if (allowClick && data.eligibleForClick && press != nullptr) {
        core::GameObject* under = HandlerObject<IPointerClickHandler>(ObjectOf(Raycast(data.position)));
        // A click needs the click handler under the release point to be the very object that took
        // the press; it is read again because OnPointerUp has run since.
        if (under == data.pointerPress.Get()) {
            if (auto* click = HandlerOn<IPointerClickHandler>(under)) {
                click->OnPointerClick(data);
            }
        }
    }
    if (data.dragging) {
        data.dragging = false;
        if (auto* drag = HandlerOn<IDragHandler>(data.pointerDrag.Get())) {
            drag->OnEndDrag(data);
        }
    }
}

} // namespace engine::ui
