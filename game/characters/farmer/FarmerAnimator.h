#pragma once
// The farmer's animation: "moving", the way it faces (its walk while walking, else where it stands
// looking), "angry" while hunting, "dirty" from a bomb to the restroom door, and "releaseDog" when a dog
// comes out. Its walk clips call the footstep cue.

#include "engine/core/Connection.h"
#include "engine/math/Vector2Int.h"
#include "game/characters/movement/MovementAnimator.h"

class FarmerAnimator final : public MovementAnimator {
public:
    using MovementAnimator::Init;
    void Init(engine::math::Vector2 lookDirection) override;

    // Cue the walk clips call; the farmer's steps are heard through it.
    void PlayFootstep() {}

protected:
    void Awake() override;
    void Update() override;

private:
    void Face();

    engine::math::Vector2Int _idleLookDirection{};
    engine::core::ConnectionList _controllerLinks;
};
