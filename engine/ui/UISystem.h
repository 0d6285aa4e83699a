#pragma once
// The interface of the current engine: its screen size, its pointer routing and its frame work. Once a
// frame, after Update, the routines and the tweens (AfterUpdate), every canvas runs its layout pass;
// the canvases then draw as an overlay of the render system, lowest sort order first, each in
// hierarchy order (a parent before its children, children in order). Created on first use; when there
// is a render system the screen is its frame, otherwise whatever SetScreenSize gave. Pointer events of
// the input system reach the event system as the input system applies them, at the start of a frame.

#include "engine/core/Connection.h"
#include "engine/core/EngineSystem.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIEventSystem.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace engine::render {
class RenderContext;
}

namespace engine::ui {

class Canvas;

class UISystem final : public core::EngineSystem {
public:
    // Above the world, below the debug panel.
    static constexpr int kOverlayOrder = 100;

    UISystem();
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // The system of Engine::Current(), added to it on first use.
    static UISystem& Current();
    static UISystem* CurrentOrNull();

    // The render system's frame, else what SetScreenSize gave; HasScreenSize is false with neither
    // (canvases then take their reference resolution as the screen).
    bool HasScreenSize() const;
    math::Vector2 ScreenSize() const;
    // For engines without a render system (tests, servers); a render system's frame wins.
    void SetScreenSize(math::Vector2 pixels) { _screenSize = pixels; }

    UIEventSystem& Events() { return _events; }

    // Active canvases, in drawing order: sort order, then creation.
    static std::vector<Canvas*> CanvasesInDrawOrder();

    // Lays out every canvas now; the frame does it on its own.
    void UpdateLayout();
    // Draws every canvas; the overlay does it on its own.
    void Draw(render::RenderContext& context);

    void BeginFrame() override;
    void AfterUpdate() override;
    void Render() override;

private:
    void ConnectOverlay();
    void ConnectInput();

    // Each top canvas's layout pass, found again only when something in its tree came, went or moved:
    // the level's spawns elsewhere in the scene leave it be.
    struct KeptPlan {
        core::GameObject* root;
        uint64_t stamp;
        uint64_t pass;
        LayoutRebuilder::Plan plan;
    };
    std::vector<KeptPlan> _plans;
    uint64_t _pass = 0;

    UIEventSystem _events;
    std::optional<math::Vector2> _screenSize;
    core::ScopedConnection _overlay;
    bool _overlayConnected = false;
    core::ScopedConnection _input;
    bool _inputConnected = false;
};

} // namespace engine::ui
