#include "game/characters/enemies/EnemyComponentTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/characters/behaviours/MovementBehaviourExecutor.h"
#include "game/characters/dogs/DogAnimator.h"
#include "game/characters/dogs/DogController.h"
#include "game/characters/enemies/PigKiller.h"
#include "game/characters/enemies/RunningController.h"
#include "game/characters/movement/PathFollowingMovement.h"

namespace {

// Every setting of an enemy comes from its level config at Init.
struct NoSettings {
    template <class V> void Describe(V&) {}
};

template <class C> void RegisterPlain(engine::scene::ComponentRegistry& registry, const char* type) {
    registry.RegisterWithSettings<C, NoSettings>(type, [](C&, const NoSettings&) {});
}

} // namespace

void EnemyComponentTypes::Register(engine::scene::ComponentRegistry& registry) {
    RegisterPlain<PathFollowingMovement>(registry, "PathFollowingMovement");
    RegisterPlain<MovementBehaviourExecutor>(registry, "MovementBehaviourExecutor");
    RegisterPlain<RunningController>(registry, "RunningController");
    RegisterPlain<PigKiller>(registry, "PigKiller");
    RegisterPlain<DogController>(registry, "DogController");
    RegisterPlain<DogAnimator>(registry, "DogAnimator");
}
