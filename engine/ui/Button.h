#pragma once
// Raises onClick when clicked while interactable.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button final : public Selectable, public IPointerClickHandler {
public:
    core::Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // As a click would, interactable or not (code that simulates a tap decides for itself).
    void Press() { onClick.Raise(); }
};

} // namespace engine::ui
