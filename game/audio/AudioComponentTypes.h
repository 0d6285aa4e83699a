#pragma once
// The sound observers as templates name them: "PigAudioObserver", "DogAudioObserver",
// "FarmerAudioObserver", "BombAudioObserver", "BushAudioObserver" and "KeyAudioObserver", each placed
// beside the component it listens to.

namespace engine::scene {
class ComponentRegistry;
}

class AudioComponentTypes final {
public:
    AudioComponentTypes() = delete;

    static void Register(engine::scene::ComponentRegistry& registry);
};
