#pragma once
// The pig's component types as templates name them: "PigController", "PigMovement", "PigAnimator"
// and the HUD's "JoystickManager".

namespace engine::scene {
class ComponentRegistry;
}

class PigComponentTypes final {
public:
    PigComponentTypes() = delete;

    static void Register(engine::scene::ComponentRegistry& registry);
};
