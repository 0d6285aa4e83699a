#pragma once
// Fades its object's canvas group when the object's animator clips call "SetAlpha" (the float
// parameter is the alpha to reach): flickering hints and pulses drawn as animator states.

#include "engine/core/Component.h"

class AnimatedGroupAlpha final : public engine::core::Component {
public:
    float fadeTime = 0.4f; // seconds of real time

protected:
    void Awake() override;
};
