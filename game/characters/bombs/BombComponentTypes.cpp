#include "game/characters/bombs/BombComponentTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/characters/bombs/BombAnimator.h"
#include "game/characters/bombs/BombController.h"
#include "game/level/contents/LevelTemplates.h"

#include <string>

namespace {

struct BombControllerSettings {
    std::string bigRayPrefab; // template names, as level configs use them
    std::string smallRayPrefab;

    template <class V> void Describe(V& v) {
        v("bigRayPrefab", bigRayPrefab);
        v("smallRayPrefab", smallRayPrefab);
    }
};

} // namespace

void BombComponentTypes::Register(engine::scene::ComponentRegistry& registry) {
    registry.RegisterWithSettings<BombController, BombControllerSettings>(
        "BombController", [](BombController& bomb, const BombControllerSettings& settings) {
            // Found when the bomb is made rather than when its template loads: a ray template may
            // itself be loading through the same registry.
            bomb.bigRayPrefab = LevelTemplates::Find(settings.bigRayPrefab);
            bomb.smallRayPrefab = LevelTemplates::Find(settings.smallRayPrefab);
        });
    registry.RegisterPlain<BombAnimator>("BombAnimator");
}
