#pragma once
// Keeps the pig in view on levels larger than the screen, never showing beyond the level's borders.
// The smoothing is a fraction of the remaining gap per frame, as the authors tuned it.

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"

class CameraFollow final : public engine::core::Component {
public:
    static constexpr float CameraZ = -10.0f;

    float speed = 0.05f;
    engine::core::WeakRef<engine::core::GameObject> player;
    // Only y of the high and low walls and x of the right and left walls are read.
    engine::math::Vector3 highWall{};
    engine::math::Vector3 lowWall{};
    engine::math::Vector3 rightWall{};
    engine::math::Vector3 leftWall{};

    // Reads the camera on this object (or the default landscape frame without one).
    void Init();
    // The camera's left edge on `wall`, at height y.
    engine::math::Vector3 GetInitialPosition(engine::math::Vector3 wall, float y) const;
    // The centre the camera heads for with the player at `position`.
    engine::math::Vector3 Target(engine::math::Vector3 position) const;

    float XMin() const { return _xMin; }
    float XMax() const { return _xMax; }
    float YMin() const { return _yMin; }
    float YMax() const { return _yMax; }
    float vertExtent = 0.0f;
    float horzExtent = 0.0f;

protected:
    void LateUpdate() override;

private:
    float _yMax = 0.0f;
    float _yMin = 0.0f;
    float _xMax = 0.0f;
    float _xMin = 0.0f;
};
