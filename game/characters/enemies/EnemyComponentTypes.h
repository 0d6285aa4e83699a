#pragma once
// The enemies' component types as templates name them: the path-following movement and idle walk every
// enemy has, its bite and run, and the dog's controller and animator.

namespace engine::scene {
class ComponentRegistry;
}

class EnemyComponentTypes final {
public:
    EnemyComponentTypes() = delete;

    static void Register(engine::scene::ComponentRegistry& registry);
};
