#pragma once
// The developers' immediate-mode interface (Dear ImGui) over the game, in its own layer above the
// interface. Panels are functions called once a frame after Update, so their buttons act in the same
// frame as the game's own; what they draw is painted as the topmost overlay of the render system.
// With a window, the keyboard, text and mouse reach it through the system's events (and are kept from
// the game while it is typed or clicked in); offscreen, the pointer of the engine's input drives it.

#include "engine/core/Connection.h"
#include "engine/core/EngineSystem.h"

#include <functional>
#include <memory>

namespace engine::debug {

class DebugOverlay final : public core::EngineSystem {
public:
    using Panel = std::function<void()>;

    // On the current engine, after its render system (when it has one). Order above every screen.
    static DebugOverlay& Start(int overlayOrder = 100000);
    static DebugOverlay* Current();

    DebugOverlay(int overlayOrder);
    ~DebugOverlay() override;
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    // Panels draw in the order they were added; disconnect to remove one.
    core::Connection AddPanel(Panel panel);

    // The interface had the pointer over one of its windows in the last frame.
    bool WantsPointer() const;
    // Vertices drawn in the last frame, for tests that check something was drawn.
    int LastVertexCount() const;

    void AfterUpdate() override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine::debug
