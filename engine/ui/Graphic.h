#pragma once
// Something the interface draws on its rectangle (an image, a text). `color` is what the authors set;
// selectables add a tint of their own (pressed, disabled) that multiplies it, so the authored colour
// survives. Graphics are what pointers hit: a raycast target catches the pointer over its rectangle.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

#include <optional>

namespace engine::render {
class RenderContext;
class Texture;
} // namespace engine::render

namespace engine::ui {

// Where and how a graphic is drawn this frame.
struct UIDrawState {
    RectTransform::Placement placement;
    float scaleFactor = 1.0f;       // screen pixels per canvas unit
    float screenHeight = 0.0f;      // pixels, to turn canvas y (up) into screen y (down)
    float alpha = 1.0f;             // of the groups above
    std::optional<math::Rect> clip; // screen pixels; nothing outside it is drawn

    // A canvas rectangle (lower-left corner) as a screen one (top-left corner).
    math::Rect ToScreen(const math::Rect& canvasRect) const;
    math::Rect ScreenRect() const { return ToScreen(placement.CanvasRect()); }
    // Pixels per unit of the graphic's own space (its scale included).
    float PixelsPerUnit() const;
    // The overlap of two screen rectangles, if they overlap.
    static std::optional<math::Rect> Intersect(const math::Rect& a, const math::Rect& b);
};

class Graphic : public core::Component {
public:
    math::Color color = math::Color::White();
    bool raycastTarget = true;

    RectTransform& GetRectTransform() { return RectTransform::Of(GetGameObject()); }

    math::Color Tint() const { return _tint; }
    void SetTint(math::Color tint) { _tint = tint; }
    // color × tint × the groups' alpha.
    math::Color DrawColor(float groupAlpha) const;

    virtual void Draw(render::RenderContext& context, const UIDrawState& state) = 0;

protected:
    // Draws `source` of `texture` onto `dest`, cut to the clip (the source shrinks with it).
    static void DrawClipped(render::RenderContext& context, const render::Texture& texture, math::Rect source,
                            math::Rect dest, math::Color color, const std::optional<math::Rect>& clip);
    static void FillClipped(render::RenderContext& context, math::Rect dest, math::Color color,
                            const std::optional<math::Rect>& clip);
    // A straight band `thickness` pixels wide from `from` to `to` (screen pixels): the pieces of drawn
    // lines and curves. Turned bands are not cut to a mask; one wholly outside the clip is skipped.
    static void DrawSegment(render::RenderContext& context, math::Vector2 from, math::Vector2 to,
                            float thickness, math::Color color, const std::optional<math::Rect>& clip);

private:
    math::Color _tint = math::Color::White();
};

} // namespace engine::ui
