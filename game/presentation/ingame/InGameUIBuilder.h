#pragma once
// Lays out a level's interface by code, as the authors would in the engine's editor: the HUD, the
// level screens, the shop and the top bar on one canvas, every reference of InGameUIManager set.

#include <functional>

namespace engine::core {
class GameObject;
}
class InGameUIManager;

class InGameUIBuilder final {
public:
    InGameUIBuilder() = delete;

    // More screens of a scene's own, laid on the canvas after the level screens, so that they draw over
    // the HUD and under the shop, the top bar and the settings.
    using Screens = std::function<void(engine::core::GameObject& canvas, InGameUIManager& ui)>;

    // Creates the "InGameUI" canvas in the active scene.
    static InGameUIManager& Build(const Screens& extraScreens = {});
};
