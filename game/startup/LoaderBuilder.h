#pragma once
// The loading screen's object template: a canvas in front of everything with the full-screen scene
// loader, the lighter in-game overlay and the line for a start-up error.

namespace engine::core {
class GameObject;
}

class LoaderBuilder final {
public:
    LoaderBuilder() = delete;
    // Builds the loader under `parent`; its LoaderUIController is on the returned object.
    static engine::core::GameObject& Build(engine::core::GameObject& parent);
};
