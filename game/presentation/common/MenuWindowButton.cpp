/*
 * Looks up the button on its own object when first asked and keeps a weak reference, searching
 * again whenever that reference is empty.
 */
#include "game/presentation/common/MenuWindowButton.h"

#include "engine/core/GameObject.h"

#include <stdexcept>

engine::ui::Button* MenuWindowButton::Button() {
    if (!_btn) {
        _btn = GetComponent<engine::ui::Button>();
    }
    return _btn.Get();
}

engine::core::Event<>& MenuWindowButton::onClick() {
    engine::ui::Button* button = Button();
    if (button == nullptr) {
        throw std::logic_error("Window button \"" + GetGameObject().Name() + "\" has no button.");
    }
    return button->onClick;
}
