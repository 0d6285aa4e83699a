/*
 * Registers the farmer's components under the names templates use. Three need no settings; the
 * bush takes a radius and an optional child name, which are checked and then copied onto the
 * component's public fields for its Init to use.
 */
#include "game/characters/farmer/FarmerComponentTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/characters/farmer/BushAnimatorController.h"
#include "game/characters/farmer/FarmerAnimator.h"
#include "game/characters/farmer/FarmerController.h"
#include "game/characters/farmer/RestroomAnimator.h"

#include <string>

namespace {

struct BushShakingSettings {
    int shackingRadius = 1;
    std::string animator; // name of the child whose animator draws the shaking; empty: the bush's own

    template <class V> void Describe(V& v) {
        v("shackingRadius", shackingRadius);
        v("animator", animator);
    }
};

} // namespace

void FarmerComponentTypes::Register(engine::scene::ComponentRegistry& registry) {
    registry.RegisterPlain<FarmerController>("FarmerController");
    registry.RegisterPlain<FarmerAnimator>("FarmerAnimator");
    registry.RegisterPlain<RestroomAnimator>("RestroomAnimator");
    registry.RegisterWithSettings<BushAnimatorController, BushShakingSettings>(
        "BushAnimatorController",
        [](BushAnimatorController& bush, const BushShakingSettings& settings) {
            // The radius counts tiles on each axis separately, so 1 covers the 3 by 3 block around
            // the bush, corners included.
            bush.shackingRadius = settings.shackingRadius;
            if (settings.animator.empty()) {
                return;
            }
            engine::core::GameObject* child = bush.GetGameObject().FindChild(settings.animator);
            bush.shakeAnimator = child != nullptr ? child->GetComponent<engine::anim::Animator>() : nullptr;
            // A missing child or animator isn't fatal: the pointer stays null, and the bush's Init
            // then falls back to the animator on the bush itself.
            if (bush.shakeAnimator == nullptr) {
                engine::core::Log::Warning("Bush \"" + bush.GetGameObject().Name() +
                                           "\" has no shaking animator on a child named \"" +
                                           settings.animator + "\".");
            }
        },
        [](const BushShakingSettings& settings) -> std::string {
            // A distance is at least 0, so a negative radius would match no tile and the bush
            // would never shake; 0 still matches the bush's own tile.
            return settings.shackingRadius < 0 ? "shackingRadius: expected 0 or more tiles" : std::string{};
        });
}
