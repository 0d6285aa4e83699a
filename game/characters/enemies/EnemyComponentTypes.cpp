/*
 * Links the names used in templates to component classes, so that an enemy's parts can be created
 * from a template. Enemy and DogController later find these parts with GetComponent.
 */
#include "game/characters/enemies/EnemyComponentTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/characters/behaviours/MovementBehaviourExecutor.h"
#include "game/characters/dogs/DogAnimator.h"
#include "game/characters/dogs/DogController.h"
#include "game/characters/enemies/PigKiller.h"
#include "game/characters/enemies/RunningController.h"
#include "game/characters/movement/PathFollowingMovement.h"

void EnemyComponentTypes::Register(engine::scene::ComponentRegistry& registry) {
    // Every setting of an enemy comes from its level config at Init.
    registry.RegisterPlain<PathFollowingMovement>("PathFollowingMovement");
    // The text is the name templates use, so renaming the class alone must not change it.
    registry.RegisterPlain<MovementBehaviourExecutor>("MovementBehaviourExecutor");
    registry.RegisterPlain<RunningController>("RunningController");
    registry.RegisterPlain<PigKiller>("PigKiller");
    registry.RegisterPlain<DogController>("DogController");
    registry.RegisterPlain<DogAnimator>("DogAnimator");
}
