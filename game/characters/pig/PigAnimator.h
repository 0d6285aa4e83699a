#pragma once
// The pig's animation: the movement feed of every character plus hits, god mode, the key, death,
// revival and the slide between levels. It plays one of two animation sets with the same parameters,
// the normal pig or the banana skin, as the player's preference says.

#include "game/characters/movement/MovementAnimator.h"

#include <memory>

namespace engine::anim {
class AnimatorController;
}

class PigAnimator final : public MovementAnimator {
public:
    std::shared_ptr<const engine::anim::AnimatorController> normalAnimator;
    std::shared_ptr<const engine::anim::AnimatorController> bananaSkinOverride;
    // The pig's particle effect: a child object switched on while it plays. Null without one.
    engine::core::GameObject* particles = nullptr;

    using MovementAnimator::Init;
    // Also called again by the settings screen when the skin is switched, with the current look.
    void Init(engine::math::Vector2 lookDirection) override;

    void SetGodMode(bool value);
    void HPLost();
    void PickUpKey();
    void Die();
    void Revive();
    void SetLevelTransition(bool value);

    // For the pig's own clips.
    void PlayParticles() { SetParticlesPlaying(true); }
    void StopParticles() { SetParticlesPlaying(false); }
    void SetParticlesPlaying(bool playing);

    engine::anim::Animator* GetAnimator() const { return animator; }

    // The player's choice of skin lives with the save manager, which hands in where to read it.
    static void SetBananaSkinSource(bool (*source)());

protected:
    void Awake() override;

private:
    static bool BananaSkinEnabled();
    void SetBool(const char* name, bool value);
    void SetTrigger(const char* name);
};
