/*
 * Registers six sound observers so that templates can name them.
 */
#include "game/audio/AudioComponentTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/audio/BombAudioObserver.h"
#include "game/audio/BushAudioObserver.h"
#include "game/audio/DogAudioObserver.h"
#include "game/audio/FarmerAudioObserver.h"
#include "game/audio/KeyAudioObserver.h"
#include "game/audio/PigAudioObserver.h"

void AudioComponentTypes::Register(engine::scene::ComponentRegistry& registry) {
    // The text is the key and is separate from the class name: renaming a class must leave it
    // alone, or templates that use it stop matching.
    registry.RegisterDescribed<PigAudioObserver>("PigAudioObserver");
    registry.RegisterDescribed<DogAudioObserver>("DogAudioObserver");
    registry.RegisterDescribed<FarmerAudioObserver>("FarmerAudioObserver");
    registry.RegisterDescribed<BombAudioObserver>("BombAudioObserver");
    registry.RegisterDescribed<BushAudioObserver>("BushAudioObserver");
    registry.RegisterDescribed<KeyAudioObserver>("KeyAudioObserver");
}
