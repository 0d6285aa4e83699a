#pragma once
// The pictures behind the menu, one per world, cross-faded by the background animator's states: each
// state's clip calls "ShowWorld" with its world's number when it starts.

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <vector>

namespace engine::ui {
class Image;
}

class MenuBackgroundLayers final : public engine::core::Component {
public:
    std::vector<engine::core::WeakRef<engine::ui::Image>> layers; // world number 1 first

    // The 1-based number of the world shown; 0 before the first state.
    int Shown() const { return _shown; }
    void Show(int number, bool instantly = false);

protected:
    void Awake() override;

private:
    int _shown = 0;
};
