#pragma once
// The farmer's component types as templates name them: its controller and animator, the restroom's
// shaking and the bush's shaking near the pig.

namespace engine::scene {
class ComponentRegistry;
}

class FarmerComponentTypes final {
public:
    FarmerComponentTypes() = delete;

    static void Register(engine::scene::ComponentRegistry& registry);
};
