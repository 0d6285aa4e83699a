#pragma once
// A button that is also a window, so a screen can fade it in and out with the rest of its elements.

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "game/presentation/common/MenuWindow.h"

class MenuWindowButton final : public MenuWindow {
public:
    // The button on the same object, found on first use; null when the object has none.
    engine::ui::Button* Button();
    // Its click event. The object must have a button.
    engine::core::Event<>& onClick();

private:
    engine::core::WeakRef<engine::ui::Button> _btn;
};
