#pragma once
// One button of the debug panel: its label and what it does. The panel draws it each frame; tests
// press it as the developer would.

#include <functional>
#include <string>

struct DebugButton {
    std::string label;
    std::function<void()> onClick;
    bool interactable = true;

    void Click() const {
        if (interactable && onClick) {
            onClick();
        }
    }
};
