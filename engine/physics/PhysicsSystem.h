#pragma once
// The 2-D physics of the current engine: Box2D underneath, with no gravity (the game is seen from
// above). Created on first use by any body or collider, so game code never sets it up.
//
// Every fixed step: transforms that game code moved are pushed into their bodies (a teleport), the world
// steps, bodies write their positions back to their transforms (z kept; rotation only when the body may
// rotate), and then trigger enter / stay / exit are delivered. Nothing of the game runs inside the step.
//
// Two colliders touch through a trigger when at least one is a trigger, both take part (enabled, active,
// body simulated), their layers collide, they are on different bodies and not both static. The overlap
// is tested here after each step for every kind of body, so kinematic and static triggers work as well as
// dynamic ones.
//
// For a pair that starts touching: Enter in that step, Stay in every later step while they touch, Exit in
// the step they part (or are switched off). Each call goes to the lower-created collider's side first,
// then the other's. Within a step the exits come first, then the enters, then the stays, each in the
// order the colliders were created.
//
// Enter and Exit reach every component of the objects, switched on or off, and Exit also reaches the
// components of an object that has just been switched off: each Enter a component hears is matched by
// one Exit unless the component is destroyed. Stay reaches only components that are switched on, on
// active objects. A component that must not act while switched off checks Enabled() itself.

#include "engine/core/EngineSystem.h"
#include "engine/math/Vector2.h"
#include "engine/physics/TriggerTracker.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::physics {

class Collider2D;
class Rigidbody2D;

class PhysicsSystem final : public core::EngineSystem {
public:
    static constexpr int kLayerCount = 32;
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    // The current engine's physics, added to it when missing.
    static PhysicsSystem& Get();
    // The current engine's physics, or nullptr while it has none.
    static PhysicsSystem* Find();

    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    void FixedStep(double fixedDelta) override;

    // Symmetric; every pair of layers collides until told otherwise. Layers outside 0..31 are refused.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;

    // Colliders (triggers too) whose shape contains the point / overlaps the circle, in creation order.
    // Only colliders that take part in the world are found; `layerMask` has bit n for layer n. A polyline
    // has no inside, so only OverlapCircle finds it.
    std::vector<Collider2D*> OverlapPoint(math::Vector2 point, uint32_t layerMask = kAllLayers);
    std::vector<Collider2D*> OverlapCircle(math::Vector2 center, float radius,
                                           uint32_t layerMask = kAllLayers);

    // Whether two colliders are touching through a trigger (their Enter was delivered, no Exit yet).
    bool IsTouching(const Collider2D& a, const Collider2D& b) const { return _triggers.IsTouching(a, b); }

    // Pushes moved transforms and changed colliders into the world now; steps and queries do it anyway.
    void SyncTransforms();

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    struct World; // the Box2D side, defined with the code that uses it

    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void BodyChanged(Rigidbody2D& body);
    void SetBodyVelocity(Rigidbody2D& body, math::Vector2 velocity);
    math::Vector2 BodyVelocity(const Rigidbody2D& body) const;
    math::Vector2 BodyPosition(const Rigidbody2D& body) const;

    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider, bool deliverExits);
    void ColliderEnabled(Collider2D& collider);
    void ColliderDisabled(Collider2D& collider);
    void ColliderChanged(Collider2D& collider);

    bool CanTouch(const Collider2D& a, const Collider2D& b) const;
    void BreakContactsOf(const Rigidbody2D& body);

    std::unique_ptr<World> _world;
    TriggerTracker _triggers;
    std::array<uint32_t, kLayerCount> _layerMasks{};
};

} // namespace engine::physics
