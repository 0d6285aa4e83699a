#pragma once
// A shape on an object that takes part in the physics world. It hangs on the nearest Rigidbody2D of its
// object or an ancestor; without one it is static, on a body of its own that follows the transform when
// game code moves it. The transform's scale scales the shape (circles by the larger axis).
//
// A trigger (sensor) is passed through and reports enter / stay / exit to the components of both
// objects; a solid collider stops dynamic bodies. Both can be switched at run time. Disabling the
// component or its object takes the shape out of the world, and touching triggers get their exit.

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <vector>

namespace engine::physics {

class PhysicsSystem;
class Rigidbody2D;

class Collider2D : public core::Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);

    // Shift of the shape in the object's local space.
    math::Vector2 Offset() const { return _offset; }
    void SetOffset(math::Vector2 offset);

    // Collision layer 0..31; PhysicsSystem::SetLayerCollision says which layers meet.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    // The body this collider moves with, or nullptr for a static collider.
    Rigidbody2D* AttachedRigidbody() const;

    // Grows with every collider that wakes up; orders contacts deterministically. 0 until then.
    uint64_t InstanceId() const { return _instanceId; }

protected:
    // The shape in the object's local space with the offset applied: a circle, or an open polyline.
    struct Outline {
        bool isCircle = false;
        math::Vector2 center{};
        float radius = 0.0f;
        std::vector<math::Vector2> points;
    };
    virtual Outline LocalOutline() const = 0;
    // Subclasses call this when their shape's data changed; the world picks it up before the next step.
    void OutlineChanged();

    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class PhysicsSystem;

    PhysicsSystem* _system = nullptr;
    int _slot = -1;
    uint64_t _instanceId = 0;
    math::Vector2 _offset{};
    int _layer = 0;
    bool _isTrigger = false;
};

} // namespace engine::physics
