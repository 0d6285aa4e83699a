/*
 * Turns points, angles and scales from an object's own space into the world's and back by walking
 * up the parent chain. Position, Rotation and LossyScale compute a world value on first request
 * and store it through Keep, which also marks the transforms above. The setters for world values
 * convert to local ones and pass them to the local setters, whose Changed call drops stored values
 * here and in marked branches below. TransformPoint and InverseTransformPoint store nothing and
 * walk the chain on each call.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine::core {
namespace {

math::Vector2 Rotate(math::Vector2 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

Transform* Transform::Parent() const {
    GameObject* parent = _owner.Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(math::Vector3 position) {
    _localPosition = position;
    Changed();
}

void Transform::SetLocalRotation(float degrees) {
    _localRotation = degrees;
    Changed();
}

void Transform::SetLocalScale(math::Vector3 scale) {
    _localScale = scale;
    Changed();
}

// Scales, then rotates, then moves, and hands the result to the parent. With scale 2, rotation 90
// and position (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
math::Vector3 Transform::TransformPoint(math::Vector3 local) const {
    const math::Vector3 scaled = math::Vector3::Scale(local, _localScale);
    const math::Vector2 rotated = Rotate(scaled.XY(), _localRotation);
    const math::Vector3 inParent{rotated.x + _localPosition.x, rotated.y + _localPosition.y,
                                 scaled.z + _localPosition.z};
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(inParent) : inParent;
}

math::Vector3 Transform::InverseTransformPoint(math::Vector3 world) const {
    const Transform* parent = Parent();
    // The parent's part is undone first, then the steps of TransformPoint in reverse order: move,
    // rotation, scale.
    const math::Vector3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    const math::Vector3 offset = inParent - _localPosition;
    const math::Vector2 unrotated = Rotate(offset.XY(), -_localRotation);
    // An axis scaled to 0 has lost its coordinate, so it comes back as 0 instead of an infinity or
    // NaN.
    auto divide = [](float value, float scale) { return scale != 0.0f ? value / scale : 0.0f; };
    return {divide(unrotated.x, _localScale.x), divide(unrotated.y, _localScale.y),
            divide(offset.z, _localScale.z)};
}

Transform::~Transform() {
    _worldNotice.Forget(this);
}

void Transform::HearNextWorldChange() const {
    _worldNotice.Ask();
}

std::vector<const Transform*> Transform::TakeWorldChanges() {
    return ChangeNotice<Transform>::Take(&Transform::_worldNotice);
}

void Transform::ForgetSubtree() {
    _known = 0;
    _worldNotice.Tell(this);
    if (_knownBelow) {
        // Children that keep nothing and have nothing kept below them return at once from Forget,
        // which ends the walk there.
        _knownBelow = false;
        for (size_t i = 0; i < _owner.ChildCount(); ++i) {
            _owner.Child(i).GetTransform().Forget();
        }
    }
}

void Transform::Keep(Known value) const {
    _known |= value;
    // Stops at the first marked ancestor, because the walk that marked it went on to those above.
    // The mark is needed even where a parent keeps no value itself: a child's Position reads the
    // parent through TransformPoint, which stores nothing.
    for (const Transform* above = Parent(); above != nullptr && !above->_knownBelow;
         above = above->Parent()) {
        above->_knownBelow = true;
    }
}

math::Vector3 Transform::Position() const {
    if ((_known & kPosition) == 0) {
        const Transform* parent = Parent();
        _worldPosition = parent != nullptr ? parent->TransformPoint(_localPosition) : _localPosition;
        Keep(kPosition);
    }
    return _worldPosition;
}

void Transform::SetPosition(math::Vector3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

float Transform::Rotation() const {
    if ((_known & kRotation) == 0) {
        const Transform* parent = Parent();
        // Angles are summed without wrapping, so 350 under a parent at 20 gives 370. The recursion
        // leaves the ancestors' rotations stored too.
        _worldRotation = parent != nullptr ? parent->Rotation() + _localRotation : _localRotation;
        Keep(kRotation);
    }
    return _worldRotation;
}

void Transform::SetRotation(float degrees) {
    const Transform* parent = Parent();
    SetLocalRotation(parent != nullptr ? degrees - parent->Rotation() : degrees);
}

math::Vector3 Transform::LossyScale() const {
    if ((_known & kScale) == 0) {
        const Transform* parent = Parent();
        _worldScale =
            parent != nullptr ? math::Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
        Keep(kScale);
    }
    return _worldScale;
}

} // namespace engine::core
