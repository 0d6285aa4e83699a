#pragma once
// Lays out the shop window by code (the menu scene and every level use the same one): a card with one
// tab, the day's free tries, over the gray background.

namespace engine::core {
class GameObject;
}
class ShopMenuUIController;

class ShopUIBuilder final {
public:
    ShopUIBuilder() = delete;

    // A "Shop" object under `canvas`; Init is left to the scene.
    static ShopMenuUIController& Build(engine::core::GameObject& canvas);
};
