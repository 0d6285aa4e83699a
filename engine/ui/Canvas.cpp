/*
 * Converts between screen pixels and canvas units. The conversions derive from ScreenSize and
 * ScaleFactor, computed anew on each call, so a changed screen or scale setting takes effect
 * without a refresh.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {
namespace {
uint64_t g_nextCanvas = 0;
} // namespace

// A canvas is what needs the interface system: the first one brings it in, so no set-up code has to.
Canvas::Canvas() : _creationIndex(g_nextCanvas++) {
    if (core::Engine::CurrentOrNull() != nullptr) {
        UISystem::Current();
    }
}

math::Vector2 Canvas::ScreenSize() const {
    if (auto* engine = core::Engine::CurrentOrNull()) {
        // Asks with GetSystem and not Current, so measuring a canvas does not bring the system in.
        if (const auto* system = engine->GetSystem<UISystem>();
            system != nullptr && system->HasScreenSize()) {
            return system->ScreenSize();
        }
    }
    return referenceResolution;
}

float Canvas::ScaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) {
        // Zero, negative and NaN factors become 1, as the conversions divide by this.
        return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
    }
    return CanvasScaler::ScaleFactor(ScreenSize(), referenceResolution, matchWidthOrHeight);
}

math::Vector2 Canvas::Size() const {
    return ScreenSize() / ScaleFactor();
}

math::Vector2 Canvas::ScreenToCanvas(math::Vector2 screenPoint) const {
    const float scale = ScaleFactor();
    // On a screen 1080 high with scale 2, (200, 80) becomes (100, 500): y is flipped in pixels
    // before dividing.
    return {screenPoint.x / scale, (ScreenSize().y - screenPoint.y) / scale};
}

math::Vector2 Canvas::CanvasToScreen(math::Vector2 canvasPoint) const {
    const float scale = ScaleFactor();
    return {canvasPoint.x * scale, ScreenSize().y - canvasPoint.y * scale};
}

RectTransform::Placement Canvas::RootPlacement() const {
    const math::Vector2 size = Size();
    RectTransform::Placement placement;
    placement.rect = {0.0f, 0.0f, size.x, size.y};
    return placement;
}

} // namespace engine::ui
