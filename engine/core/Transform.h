#pragma once
// Position, rotation about z (degrees, counter-clockwise) and scale, relative to the parent object.
// The world values are kept once asked for, until this transform or one above it changes or the
// object moves to another parent: most objects of a level never move, and their chains are read
// every frame.

#include "engine/core/ChangeNotice.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine::core {

class GameObject;

class Transform final {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return _owner; }
    Transform* Parent() const;

    math::Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(math::Vector3 position);
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    math::Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(math::Vector3 scale);

    math::Vector3 Position() const;
    void SetPosition(math::Vector3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    math::Vector3 LossyScale() const;

    // Local point of this transform to world, and back.
    math::Vector3 TransformPoint(math::Vector3 local) const;
    math::Vector3 InverseTransformPoint(math::Vector3 world) const;
    void Translate(math::Vector3 delta) { SetPosition(Position() + delta); }

    // Grows on every change of this transform, so systems (physics) can tell a teleport from their own
    // writes. Changes of a parent are not counted here.
    uint64_t Version() const { return _version; }

    // Marks a transform whose writes someone must hear of without asking it every frame (the physics
    // marks each transform above a static collider); writes to marked transforms are counted in
    // WatchedWrites(), across all transforms. A mark stays for the transform's life.
    void Watch() { _watched = true; }
    static uint64_t WatchedWrites() { return s_watchedWrites; }

    // Asks to hear once when the world values next change (the render system's index of still
    // sprites). Only a transform that keeps its world values can be heard of, so ask after reading
    // Position() or LossyScale(); the change lists it in TakeWorldChanges().
    void HearNextWorldChange() const;
    // The transforms heard of since the last call, each once; a transform destroyed meanwhile is not
    // among them.
    static std::vector<const Transform*> TakeWorldChanges();

private:
    friend class GameObject;

    enum Known : uint8_t { kPosition = 1, kRotation = 2, kScale = 4 };

    void Changed() {
        ++_version;
        if (_watched) {
            ++s_watchedWrites;
        }
        Forget();
    }
    // Drops the kept world values here and below (the object got a new parent, or changed).
    void Forget() {
        if (_known != 0 || _knownBelow) {
            ForgetSubtree();
        }
    }
    void ForgetSubtree();
    void Keep(Known value) const;

    GameObject& _owner;
    math::Vector3 _localPosition{};
    float _localRotation = 0.0f;
    math::Vector3 _localScale = math::Vector3::One();
    uint64_t _version = 0;
    bool _watched = false;
    // World values computed by the same chain walk as before, so they are the same to the bit.
    mutable math::Vector3 _worldPosition{};
    mutable math::Vector3 _worldScale{};
    mutable float _worldRotation = 0.0f;
    mutable uint8_t _known = 0;
    // Some transform below keeps a value (set on the way up when one is kept; a walk that forgets
    // stops where it is clear, so a moving object costs nothing for the unasked ones under it).
    mutable bool _knownBelow = false;
    ChangeNotice<Transform> _worldNotice;
    inline static uint64_t s_watchedWrites = 0;
};

} // namespace engine::core
