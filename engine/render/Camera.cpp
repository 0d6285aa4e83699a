/*
 * Maps between world units and frame pixels for an orthographic view. The conversions start from
 * the eye position and one scale, pixels per world unit, taken from the frame height and the
 * orthographic size; y is subtracted because world y grows upward and screen y downward. The frame
 * size is asked of the render system on each call, so none is stored here.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

#include <cmath>

namespace engine::render {

Camera* Camera::Main() {
    core::Engine* engine = core::Engine::CurrentOrNull();
    if (engine == nullptr) {
        return nullptr;
    }
    for (Camera* camera : engine->FindObjectsOfType<Camera>()) {
        if (camera->IsActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

void Camera::SetOrthographicSize(float size) {
    // Negated so that NaN, which fails every comparison, is refused too; PixelsPerUnit divides by
    // this value.
    if (!(size > 0.0f) || !std::isfinite(size)) {
        core::Log::Warning("Camera orthographic size must be above 0; " + std::to_string(size) + " ignored.");
        return;
    }
    _orthographicSize = size;
}

int Camera::PixelWidth() const {
    const RenderSystem* system = RenderSystem::Current();
    return system != nullptr ? system->Width() : kDefaultPixelWidth;
}

int Camera::PixelHeight() const {
    const RenderSystem* system = RenderSystem::Current();
    return system != nullptr ? system->Height() : kDefaultPixelHeight;
}

math::Vector2 Camera::WorldToScreen(math::Vector3 world) const {
    const math::Vector3 eye = GetTransform().Position();
    const float scale = PixelsPerUnit();
    // At 1920x1080 and size 5 the scale is 108: a point one unit right of and above the eye lands
    // on (1068, 432).
    return {static_cast<float>(PixelWidth()) / 2.0f + (world.x - eye.x) * scale,
            static_cast<float>(PixelHeight()) / 2.0f - (world.y - eye.y) * scale};
}

math::Vector2Int Camera::DrawnOrigin() const {
    const math::Vector3 eye = GetTransform().Position();
    const float scale = PixelsPerUnit();
    return {static_cast<int32_t>(std::lround(static_cast<float>(PixelWidth()) / 2.0f - eye.x * scale)),
            static_cast<int32_t>(std::lround(static_cast<float>(PixelHeight()) / 2.0f + eye.y * scale))};
}

math::Vector2 Camera::WorldToDrawn(math::Vector3 world) const {
    const math::Vector2Int origin = DrawnOrigin();
    const float scale = PixelsPerUnit();
    // Only the origin is rounded, so the distance between two drawn points does not change as the
    // camera slides.
    return {static_cast<float>(origin.x) + world.x * scale, static_cast<float>(origin.y) - world.y * scale};
}

math::Vector2 Camera::ScreenToWorld(math::Vector2 screen) const {
    const math::Vector3 eye = GetTransform().Position();
    const float scale = PixelsPerUnit();
    return {eye.x + (screen.x - static_cast<float>(PixelWidth()) / 2.0f) / scale,
            eye.y - (screen.y - static_cast<float>(PixelHeight()) / 2.0f) / scale};
}

math::Rect Camera::WorldRect() const {
    const math::Vector3 eye = GetTransform().Position();
    const float halfHeight = _orthographicSize;
    // Size 5 at 1920x1080 shows about 17.8 by 10 units.
    const float halfWidth = halfHeight * Aspect();
    return {eye.x - halfWidth, eye.y - halfHeight, 2.0f * halfWidth, 2.0f * halfHeight};
}

} // namespace engine::render
