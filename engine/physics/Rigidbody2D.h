#pragma once
// The physics body of an object: colliders on the object and its children (down to the next body) move
// with it. The step writes the body's position back to the transform; moving the transform from game
// code teleports the body there before the next step. There is no gravity, so mass plays no part.
//
// Disabling the component, deactivating its object or switching `Simulated` off all take the body out of
// the world: it stops, its colliders touch nothing, and triggers it touches get their exit.

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BodyType2D.h"

namespace engine::physics {

class PhysicsSystem;

class Rigidbody2D final : public core::Component {
public:
    ~Rigidbody2D() override;

    BodyType2D BodyType() const { return _bodyType; }
    void SetBodyType(BodyType2D type);

    // World units per second. A static body keeps none.
    math::Vector2 Velocity() const;
    void SetVelocity(math::Vector2 velocity);

    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated);
    // Simulated, enabled and active: the body is in the world now.
    bool IsSimulating() const;

    // On by default: contacts do not turn the body, and the transform keeps its own rotation.
    bool FixedRotation() const { return _fixedRotation; }
    void SetFixedRotation(bool fixedRotation);

    // Moves the body to `position` during the next fixed step by giving it the velocity that gets it
    // there (a dynamic body is still stopped by walls); its own velocity is back after that step. Box2D
    // moves a body at most 2 units a step, so a farther target is a teleport through the transform.
    // A static body is placed there at once.
    void MovePosition(math::Vector2 position);

    // Where the body is in the world, which the transform follows after each step.
    math::Vector2 Position() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;

    PhysicsSystem* _system = nullptr;
    int _slot = -1;
    BodyType2D _bodyType = BodyType2D::Dynamic;
    math::Vector2 _velocity{}; // held until the body exists
    bool _simulated = true;
    bool _fixedRotation = true;
    bool _hasMoveTarget = false;
    math::Vector2 _moveTarget{};
};

} // namespace engine::physics
