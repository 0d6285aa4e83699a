#pragma once
// Drives the bomb's animation: the two ticking phases, the explosion, and the dirt it leaves. The
// bomb's sounds come from its clips, so this is all the bomb tells its animation.

#include "engine/core/Component.h"

namespace engine::anim {
class Animator;
}

class BombAnimator final : public engine::core::Component {
public:
    void FirstPhase();
    void SecondPhase();
    void Explosion();
    // Called by the bomb's own clips when the dirt of the blast should fade.
    void RemoveDirtAndDestroyBomb();

    engine::anim::Animator* GetAnimator() const { return _animator; }

protected:
    void Awake() override;

private:
    void Trigger(const char* name);

    engine::anim::Animator* _animator = nullptr;
};
