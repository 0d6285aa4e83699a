#pragma once
// The demo's pig: the "Horizontal" and "Vertical" axes set its body's velocity, so walls stop it.
// When scripted (headless runs, which have no player) it drives itself for a while with no input.

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine::physics {
class Rigidbody2D;
}

namespace demo {

class DemoPig final : public engine::core::Component {
public:
    float speed = 5.0f;
    bool scripted = false;
    engine::math::Vector2 scriptedDirection{1.0f, 0.0f};
    float scriptedSeconds = 2.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::physics::Rigidbody2D* _body = nullptr;
    float _scriptedTime = 0.0f;
};

} // namespace demo
