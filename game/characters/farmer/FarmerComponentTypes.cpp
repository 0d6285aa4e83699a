#include "game/characters/farmer/FarmerComponentTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/characters/farmer/BushAnimatorController.h"
#include "game/characters/farmer/FarmerAnimator.h"
#include "game/characters/farmer/FarmerController.h"
#include "game/characters/farmer/RestroomAnimator.h"

#include <string>

namespace {

struct NoSettings {
    template <class V> void Describe(V&) {}
};

template <class C> void RegisterPlain(engine::scene::ComponentRegistry& registry, const char* type) {
    registry.RegisterWithSettings<C, NoSettings>(type, [](C&, const NoSettings&) {});
}

struct BushShakingSettings {
    int shackingRadius = 1;

    template <class V> void Describe(V& v) { v("shackingRadius", shackingRadius); }
};

} // namespace

void FarmerComponentTypes::Register(engine::scene::ComponentRegistry& registry) {
    RegisterPlain<FarmerController>(registry, "FarmerController");
    RegisterPlain<FarmerAnimator>(registry, "FarmerAnimator");
    RegisterPlain<RestroomAnimator>(registry, "RestroomAnimator");
    registry.RegisterWithSettings<BushAnimatorController, BushShakingSettings>(
        "BushAnimatorController",
        [](BushAnimatorController& bush, const BushShakingSettings& settings) {
            bush.shackingRadius = settings.shackingRadius;
        },
        [](const BushShakingSettings& settings) -> std::string {
            return settings.shackingRadius < 0 ? "shackingRadius: expected 0 or more tiles" : std::string{};
        });
}
