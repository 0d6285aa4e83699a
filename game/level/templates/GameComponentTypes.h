#pragma once
// The game's component types as templates name them, added to the shared registry beside the engine's.

namespace engine::scene {
class ComponentRegistry;
}

class GameComponentTypes final {
public:
    GameComponentTypes() = delete;

    static void Register(engine::scene::ComponentRegistry& registry);
    // Registers into the shared registry on the first call only.
    static void EnsureRegistered();
};
