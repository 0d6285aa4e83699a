#pragma once
// The dog's animation: the movement's direction and moving flag, plus "angry" while it smells the pig,
// "spawn" when it appears and "died" when it dies. Its clips call the footstep and bark cues.

#include "game/characters/movement/MovementAnimator.h"

class DogAnimator final : public MovementAnimator {
public:
    void SetAngry(bool angry);
    void Spawn();
    void Die();

    // Cues the dog's clips call; the dog's sounds hang on these.
    void PlayFootstep() {}
    void PlayDogBark() {}

protected:
    void Awake() override;

private:
    engine::anim::Animator* Anim();
};
