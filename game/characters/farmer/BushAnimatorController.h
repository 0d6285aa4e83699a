#pragma once
// Shakes a bush while the pig is close to it: within `shackingRadius` tiles both across and along the
// grid, in the bush's own level.

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2Int.h"

namespace engine::anim {
class Animator;
}

class Level;
class PositionInGridController;

class BushAnimatorController final : public engine::core::Component {
public:
    int shackingRadius = 1; // tiles; the bush's template sets it
    // The template may hand the shaking to a child's animator drawn over the bush, so that the bush's
    // own picture (chosen at random) stays; without one, the bush's own animator shakes.
    engine::anim::Animator* shakeAnimator = nullptr;

    // The bush's own Init calls it once it stands on its tile.
    void Init(Level* level);

    bool Initialised() const { return initialised; }

protected:
    void Update() override;

private:
    engine::anim::Animator* animator = nullptr;
    engine::math::Vector2Int bushTile{-1, -1};
    engine::core::WeakRef<Level> level;
    engine::core::WeakRef<PositionInGridController> pigPosition;
    engine::core::ScopedConnection pigMoved;
    bool initialised = false;
};
