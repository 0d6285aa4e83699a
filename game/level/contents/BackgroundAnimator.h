#pragma once
// The level's picture around the grid; opens and closes the exit gate drawn on it.

#include "engine/core/Component.h"

namespace engine::anim {
class Animator;
}

class BackgroundAnimator final : public engine::core::Component {
public:
    engine::anim::Animator* gateAnimator = nullptr;

    void OpenGate();
    void CloseGate();
};
