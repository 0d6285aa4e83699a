#pragma once
// A restroom: it shakes while the farmer hides inside, and its door clip can tell when the farmer steps
// out.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::anim {
class Animator;
}

class RestroomAnimator final : public engine::core::Component {
public:
    engine::core::Event<> StartedShacking;
    engine::core::Event<> StoppedShacking;

    void StartShacking();
    void StopShacking();
    // The door clip calls it as the farmer comes out.
    void FarmerSpawn();

    bool Shacking() const { return _shacking; }

protected:
    void Awake() override;

private:
    engine::anim::Animator* Anim();

    engine::anim::Animator* _animator = nullptr;
    bool _shacking = false;
};
