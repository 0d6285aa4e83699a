#pragma once
// The menu's background: an animator whose integer "world" (the world's number) picks one state per
// world; each state shows its world's picture (see MenuBackground in content/animators).

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine::anim {
class Animator;
}

class BackgroundUIAnimator final : public engine::core::Component {
public:
    // For scene events; the menu sets the animator itself.
    void SetWorld(int number);

protected:
    void Start() override;

private:
    engine::core::WeakRef<engine::anim::Animator> _animator;
};
