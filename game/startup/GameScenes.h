#pragma once
// The game's scenes by name: the first scene with the persistent global manager, the menu, the tutorial
// world and one normal and one challenge scene per configured world.

#include <string>

namespace engine::platform {
class IKeyValueStore;
}
namespace engine::scene {
class SceneRegistry;
}
struct CommonConfigs;

class GameScenes final {
public:
    GameScenes() = delete;
    // `configs` must outlive the registry. No store means the device's.
    static void Register(engine::scene::SceneRegistry& registry, const CommonConfigs& configs,
                         engine::platform::IKeyValueStore* store = nullptr);
    // The scene a run starts in.
    static std::string FirstScene();
};
