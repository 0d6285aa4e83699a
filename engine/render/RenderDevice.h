#pragma once
// The drawing surface: a window with an accelerated renderer, or an offscreen image that needs no
// display at all (tests, servers, `--headless`). Both draw through the same calls and both can read
// the last frame back.
//
// Screen space is in pixels with the origin at the top-left corner and y growing downwards; a Rect
// there has x, y at its top-left corner.

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine::render {

class RenderDevice final {
public:
    // Opens a resizable window. Vsync stays off: the main loop paces frames itself.
    // Throws RenderError when there is no display or no renderer.
    static std::unique_ptr<RenderDevice> CreateWindowed(const std::string& title, int width, int height);
    static std::unique_ptr<RenderDevice> CreateHeadless(int width, int height);

    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    bool IsHeadless() const;
    // Size of the frame in pixels (a window's drawable size, which HiDPI screens make larger).
    int Width() const;
    int Height() const;

    // Starts a frame: follows a resized window and clears to `background`.
    void BeginFrame(math::Color background);
    // The pixel the world's origin is drawn on in this frame. Drawing in software, a frame whose view
    // moved by whole pixels starts from the last one's pixels moved with it, and is drawn again only
    // where its calls did not move the same way.
    void SetViewOrigin(math::Vector2Int origin);
    void FillRect(const math::Rect& rect, math::Color color);
    // `source` in texture pixels, `dest` on screen. `angle` turns clockwise on screen, in degrees,
    // about `centre` (pixels from dest's top-left). Flips mirror the image inside `dest`.
    void DrawTexture(const Texture& texture, const math::Rect& source, const math::Rect& dest,
                     math::Color tint, float angle = 0.0f, math::Vector2 centre = {-1.0f, -1.0f},
                     bool flipX = false, bool flipY = false);
    // Triangles with texture coordinates (0..1) and a colour per corner, cut to `clip`; no texture draws
    // the colours alone. The debug panel's immediate-mode interface draws this way.
    struct Vertex {
        math::Vector2 position;
        math::Vector2 uv;
        uint32_t rgba = 0xffffffff; // bytes r, g, b, a from the lowest
    };
    void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, const math::Rect& clip);
    // Borderless full screen on the window's display, or back to the window it was; offscreen frames
    // only remember the wish. False when the system refused (logged).
    bool SetFullscreen(bool value);
    bool IsFullscreen() const;

    // Where the window lies on the desktop and how large it is, in the system's window units (which
    // HiDPI screens make smaller than pixels).
    struct Placement {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Placement&) const = default;
    };
    // None while the window is full screen, maximised or minimised: that is not a size the player
    // chose to keep. Offscreen, the last placement asked for.
    std::optional<Placement> WindowPlacement() const;
    // Moves and sizes the window. A place no display shows any more (a screen unplugged since) centres
    // the window on its display, and a size larger than that display shrinks to it. Offscreen frames
    // keep their size and only remember the wish. Sizes below one are ignored.
    void PlaceWindow(const Placement& placement);

    // The window's own handle for libraries that talk to it (null offscreen).
    void* NativeWindow() const;
    // Shows the frame in the window; nothing to do offscreen.
    void Present();
    // The frame drawn so far. A window draws into its back buffer, which a Present leaves undefined:
    // read it before presenting.
    PixelBuffer ReadPixels();

    // Frees the uploads of textures nobody holds any more, and scaled copies not drawn for a while.
    void ReleaseUnusedTextures();
    size_t UploadedTextureCount() const;
    // Drawing in software, a whole texture drawn at the same size in two frames running is scaled to
    // that size once and copied pixel for pixel from then on.
    size_t ScaledCopyCount() const;
    // A picture that rasterises drawn far larger than that is kept as tiles at its drawn size, made as
    // they come on screen and let go a while after they are last drawn: the tiles held now.
    size_t TileCount() const;

private:
    struct Impl;
    explicit RenderDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

} // namespace engine::render
