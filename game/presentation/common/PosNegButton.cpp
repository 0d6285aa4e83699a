/*
 * Turns a click on the object's button into Clicked, carrying the value positive has at that
 * moment.
 */
#include "game/presentation/common/PosNegButton.h"

void PosNegButton::Start() {
    if (engine::ui::Button* button = FindButton()) {
        _click = button->onClick.Subscribe([this] { Invoke(); });
    }
}

bool PosNegButton::Clickable() const {
    const engine::ui::Button* button = FindButton();
    return button != nullptr && button->interactable;
}

void PosNegButton::SetClickable(bool value) {
    if (engine::ui::Button* button = FindButton()) {
        button->interactable = value;
    }
}

void PosNegButton::Invoke() {
    Clicked.Raise(positive);
}

engine::ui::Button* PosNegButton::FindButton() const {
    // Searches again while nothing is cached; the cache is mutable so that the const Clickable can
    // fill it.
    if (!_button) {
        _button = GetComponent<engine::ui::Button>();
    }
    return _button.Get();
}
