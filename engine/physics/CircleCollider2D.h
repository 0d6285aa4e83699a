#pragma once
// A circle collider: characters' bodies and triggers, bombs, keys, the exit.

#include "engine/physics/Collider2D.h"

namespace engine::physics {

class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return _radius; }
    // World units before the transform's scale; negative or non-finite values are refused.
    void SetRadius(float radius);

protected:
    Outline LocalOutline() const override;

private:
    float _radius = 0.5f;
};

} // namespace engine::physics
