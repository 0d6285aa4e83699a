#pragma once
// Builds the debug canvas (the global manager's debug template): the canvas controller with the panel
// as its child.

namespace engine::core {
class GameObject;
}

class DebugBuilder final {
public:
    static engine::core::GameObject& Build(engine::core::GameObject& parent);
};
