#pragma once
// The bomb's component types as templates name them: "BombController" (with its two ray templates)
// and "BombAnimator".

namespace engine::scene {
class ComponentRegistry;
}

class BombComponentTypes final {
public:
    BombComponentTypes() = delete;

    static void Register(engine::scene::ComponentRegistry& registry);
};
