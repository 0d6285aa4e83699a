/*
 * Works out the box the camera's centre may move in and eases the camera toward the player within
 * it. Init turns the wall points into limits once, so they must be set before it, and later
 * changes to the walls or the camera's size don't reach Target.
 */
#include "game/level/camera/CameraFollow.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

#include <algorithm>

void CameraFollow::Init() {
    if (!player) {
        // Only logged: the limits are still computed, and LateUpdate stands still while there is
        // no player.
        engine::core::Log::Error("Player not set in CameraFollow");
    }
    auto* camera = GetComponent<engine::render::Camera>();
    const float size = camera != nullptr ? camera->OrthographicSize() : 5.0f;
    const float width = camera != nullptr ? static_cast<float>(camera->PixelWidth())
                                          : static_cast<float>(engine::render::Camera::kDefaultPixelWidth);
    const float height = camera != nullptr ? static_cast<float>(camera->PixelHeight())
                                           : static_cast<float>(engine::render::Camera::kDefaultPixelHeight);
    vertExtent = size;
    // Half the view's width: a size of 5 at 1920 by 1080 gives about 8.89. The limits lie that far
    // inside the walls, so a right wall at 20 stops the centre at about 11.11.
    horzExtent = vertExtent * width / height;
    _yMax = highWall.y - vertExtent;
    _yMin = lowWall.y + vertExtent;
    _xMax = rightWall.x - horzExtent;
    _xMin = leftWall.x + horzExtent;
}

engine::math::Vector3 CameraFollow::GetInitialPosition(engine::math::Vector3 wall, float y) const {
    return {wall.x + horzExtent, y, CameraZ};
}

engine::math::Vector3 CameraFollow::Target(engine::math::Vector3 position) const {
    // The upper limit first: with borders narrower than the view the camera keeps to it.
    const float x = position.x > _xMax ? _xMax : position.x < _xMin ? _xMin : position.x;
    const float y = position.y > _yMax ? _yMax : position.y < _yMin ? _yMin : position.y;
    return {x, y, CameraZ};
}

void CameraFollow::LateUpdate() {
    engine::core::GameObject* followed = player.Get();
    if (followed == nullptr) {
        return;
    }
    const engine::math::Vector3 current = GetTransform().Position();
    const engine::math::Vector3 target = Target(followed->GetTransform().Position());
    // At speed 0.05 a gap of 10 shrinks by 0.5 this frame and by 0.475 the next. The clamp
    // prevents overshooting above 1 and backing away below 0.
    GetTransform().SetPosition(current + (target - current) * std::clamp(speed, 0.0f, 1.0f));
}
