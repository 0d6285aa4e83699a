#pragma once
// The engine's own component types as templates name them: SpriteRenderer, Animator, Rigidbody2D,
// CircleCollider2D and EdgeCollider2D.

namespace engine::scene {

class ComponentRegistry;

class ComponentRegistryDefaults final {
public:
    ComponentRegistryDefaults() = delete;
    static void RegisterEngineTypes(ComponentRegistry& registry);
};

} // namespace engine::scene
