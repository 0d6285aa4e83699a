#pragma once
// Draws the frame: the world through the main camera (every renderer, in sorting order; see
// Renderer.h), then the overlays that other modules register (the interface, the debug panel), lowest
// order first. Without a main camera only the overlays are drawn, on black.

#include "engine/core/Connection.h"
#include "engine/core/EngineSystem.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace engine::render {

class Renderer;
class SpriteIndex;

class RenderSystem final : public core::EngineSystem {
public:
    using Overlay = std::function<void(RenderContext&)>;

    explicit RenderSystem(std::unique_ptr<RenderDevice> device);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The current engine's render system, or null.
    static RenderSystem* Current();

    RenderDevice& Device() { return *_device; }
    RenderContext& Context() { return *_context; }
    int Width() const { return _device->Width(); }
    int Height() const { return _device->Height(); }

    // Overlays with equal order draw in the order they were added. Disconnect to remove one; an
    // overlay may remove itself, or add others (drawn from the next frame), while being drawn.
    core::Connection AddOverlay(Overlay draw, int order = 0);
    size_t OverlayCount() const;

    // Writes the last drawn frame as a PNG. False, with the reason logged, when it can't.
    bool SaveScreenshot(const std::filesystem::path& file);
    PixelBuffer ReadPixels() { return _device->ReadPixels(); }
    void Present() { _device->Present(); }

    // Whether the frame draws itself (on by default). A run that nobody watches turns it off and draws
    // only the frames it is asked for, with DrawFrame; what the game does must not depend on drawing.
    void SetDrawing(bool drawing) { _drawing = drawing; }
    bool Drawing() const { return _drawing; }
    // Draws the world and the overlays now, whether or not the frame draws itself.
    void DrawFrame();
    // Frames drawn so far.
    uint64_t FramesDrawn() const { return _framesDrawn; }

    // Renderers handed the camera in the last frame drawn: enabled, on active objects, reaching the frame.
    size_t LastDrawCount() const { return _lastDrawCount; }
    // Those renderers, in the order they were drawn.
    const std::vector<Renderer*>& LastDrawn() const { return _lastDrawn; }
    // Whether the frame asks the index of still sprites which renderers may reach it (on by default)
    // or asks every renderer; both draw the same. The full walk is the reference the index is held to.
    void SetCullIndex(bool indexed) { _indexed = indexed; }

    void Render() override;
    void EndFrame() override;

private:
    struct OverlayList;
    void DrawOverlays();

    std::unique_ptr<RenderDevice> _device;
    std::unique_ptr<RenderContext> _context;
    std::shared_ptr<OverlayList> _overlays;
    std::unique_ptr<SpriteIndex> _index;
    std::vector<Renderer*> _lastDrawn;
    size_t _lastDrawCount = 0;
    uint64_t _framesDrawn = 0;
    bool _drawing = true;
    bool _indexed = true;
};

} // namespace engine::render
