/*
 * Draws the ground as a checkerboard of skewed tiles from two pictures, one light and one dark,
 * rasterised from SVG text at the current view scale. Init reduces the grid to an origin, a step
 * per column, a step per row and the box around one tile, and drops the old pictures. Draw makes
 * the pictures when they are missing or the scale has moved, finds the rows and columns that may
 * be in view, and copies one picture per visible tile.
 */
#include "game/level/grid/GroundRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderError.h"
#include "game/level/grid/GridManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using engine::math::Vector2;

namespace {

// Alpha is dropped. Clamping keeps a channel within two digits, so the text fits its 8 bytes with
// the terminator; 0.5 becomes 128, written as 80.
std::string Hex(engine::math::Color color) {
    auto channel = [](float value) {
        return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(color.r), channel(color.g), channel(color.b));
    return text;
}

// A picture is remade only when the view's scale has moved this much, so that a camera easing its
// zoom does not rasterise every frame.
constexpr float kRemakeRatio = 0.02f;

} // namespace

void GroundRenderer::Init(const GridManager& grid, const Look& look) {
    const Vector2 lb = grid.LeftBottomCorner().XY();
    const Vector2 lu = grid.LeftUpperCorner().XY();
    const Vector2 ru = grid.RightUpperCorner().XY();
    _size = grid.GridSize();
    _origin = lb;
    // The lower limit of 1 avoids a division by zero for an empty grid, which Draw skips anyway.
    _column = (ru - lu) / static_cast<float>(std::max(_size.x, 1));
    _row = (lu - lb) / static_cast<float>(std::max(_size.y, 1));
    _look = look;
    // A stroke is centred on its outline, so half its width lies outside the tile.
    const float pad = look.lineWidth / 2.0f;
    // The lean makes the box wider than a column, so all four corners count. Column step (1, 0),
    // row step (0.25, 1) and line width 0.1 give a box from (-0.05, -0.05) to (1.3, 1.05).
    const Vector2 corners[] = {{0.0f, 0.0f}, _column, _row, _column + _row};
    _boundsMin = _boundsMax = corners[0];
    for (const Vector2 corner : corners) {
        _boundsMin = {std::min(_boundsMin.x, corner.x), std::min(_boundsMin.y, corner.y)};
        _boundsMax = {std::max(_boundsMax.x, corner.x), std::max(_boundsMax.y, corner.y)};
    }
    _boundsMin = _boundsMin - Vector2{pad, pad};
    _boundsMax = _boundsMax + Vector2{pad, pad};
    _pictures = {};
    _picturesPixelsPerUnit = 0.0f;
}

Vector2 GroundRenderer::Corner(int x, int y) const {
    return _origin + _column * static_cast<float>(x) + _row * static_cast<float>(y);
}

// That same box at 100 pixels per unit makes a picture of 135 x 110, with the tile's lower left
// corner at pixel (5, 105). The size never drops below one pixel, however far the view zooms out.
std::string GroundRenderer::TileSvg(bool dark, float pixelsPerUnit) const {
    const Vector2 extent = (_boundsMax - _boundsMin) * pixelsPerUnit;
    // Pictures count rows from the top.
    auto point = [&](Vector2 offset) {
        return std::to_string((offset.x - _boundsMin.x) * pixelsPerUnit) + "," +
               std::to_string((_boundsMax.y - offset.y) * pixelsPerUnit);
    };
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           std::to_string(std::max(1L, std::lround(extent.x))) + "\" height=\"" +
           std::to_string(std::max(1L, std::lround(extent.y))) + "\"><path d=\"M" + point({0.0f, 0.0f}) +
           " L" + point(_column) + " L" + point(_column + _row) + " L" + point(_row) + " Z\" fill=\"" +
           Hex(dark ? _look.dark : _look.light) + "\" stroke=\"" + Hex(_look.line) + "\" stroke-width=\"" +
           std::to_string(_look.lineWidth * pixelsPerUnit) + "\"/></svg>";
}

void GroundRenderer::MakePictures(float pixelsPerUnit) {
    _picturesPixelsPerUnit = pixelsPerUnit;
    for (int dark = 0; dark < 2; ++dark) {
        // Each picture has its own try, so if one fails the other can still be drawn; Draw passes
        // over tiles whose picture is null.
        try {
            _pictures[static_cast<size_t>(dark)] = engine::render::ImageFile::FromSvgText(
                TileSvg(dark != 0, pixelsPerUnit), "ground tile of " + GetGameObject().Name());
        } catch (const engine::render::RenderError& error) {
            engine::core::Log::Warning(error.what());
            _pictures[static_cast<size_t>(dark)] = nullptr;
        }
    }
}

void GroundRenderer::Draw(engine::render::RenderContext& context, const engine::render::Camera& camera) {
    _lastTileCount = 0;
    const float pixelsPerUnit = camera.PixelsPerUnit();
    // Written as "not greater than zero" so that NaN is turned away too. The divisions below need
    // a positive scale and positive steps.
    if (_size.x <= 0 || _size.y <= 0 || !(pixelsPerUnit > 0.0f) || !(_column.x > 0.0f) || !(_row.y > 0.0f)) {
        return;
    }
    // Pictures made at scale 100 are kept at 101 and remade at 103.
    if (_pictures[0] == nullptr ||
        std::fabs(pixelsPerUnit - _picturesPixelsPerUnit) > kRemakeRatio * _picturesPixelsPerUnit) {
        MakePictures(pixelsPerUnit);
    }
    // What the frame shows, in world units, and the rows and columns whose bounds reach into it.
    // A pixel wider each way: tiles are drawn through the view's offset rounded to whole pixels.
    const float pixel = 1.0f / pixelsPerUnit;
    const engine::math::Rect seen = camera.WorldRect();
    const engine::math::Rect view(seen.x - pixel, seen.y - pixel, seen.width + 2.0f * pixel,
                                  seen.height + 2.0f * pixel);
    // This is how far a row climbs over the grid's full width. If 10 columns rise 0.1 each, a row
    // starting up to one unit lower can still reach the view, so the search begins that much
    // lower; a falling row widens the upper end instead.
    const float rowLift = _column.y * static_cast<float>(_size.x); // rows are level unless a grid tilts
    const float lowest = view.y - _boundsMax.y - std::max(rowLift, 0.0f);
    const float highest = view.YMax() - _boundsMin.y - std::min(rowLift, 0.0f);
    // Rounding outwards may take in a row too many, which the test in the inner loop drops. When
    // the grid is wholly out of view, the first row lies past the last and nothing is drawn.
    const int firstRow = std::max(0, static_cast<int>(std::floor((lowest - _origin.y) / _row.y)));
    const int lastRow = std::min(_size.y - 1, static_cast<int>(std::ceil((highest - _origin.y) / _row.y)));
    for (int y = firstRow; y <= lastRow; ++y) {
        const Vector2 rowStart = Corner(0, y);
        // Found anew for each row, because the lean moves its start. With the view's left edge at
        // 3, the box above and row 2 starting at 0.5, (3 - 1.3 - 0.5) / 1 = 1.2 gives column 1.
        // Its box ends at 2.8, so the test below skips it and drawing begins with column 2.
        const int firstColumn =
            std::max(0, static_cast<int>(std::floor((view.x - _boundsMax.x - rowStart.x) / _column.x)));
        const int lastColumn = std::min(
            _size.x - 1, static_cast<int>(std::ceil((view.XMax() - _boundsMin.x - rowStart.x) / _column.x)));
        for (int x = firstColumn; x <= lastColumn; ++x) {
            const Vector2 corner = Corner(x, y);
            const Vector2 low = corner + _boundsMin;
            const Vector2 high = corner + _boundsMax;
            if (high.x <= view.x || low.x >= view.XMax() || high.y <= view.y || low.y >= view.YMax()) {
                continue;
            }
            // Neighbours in a row or a column differ by one in x + y, so they alternate; tile (0,
            // 0) takes picture 0, the light one.
            const auto& picture = _pictures[static_cast<size_t>((x + y) % 2)];
            if (picture == nullptr) {
                continue;
            }
            // Pictures start at their top left, hence the low x with the high y.
            const Vector2 topLeft = camera.WorldToDrawn({low.x, high.y, 0.0f});
            // The picture is made at this scale, so it is copied pixel for pixel.
            const auto width = static_cast<float>(picture->Width());
            const auto height = static_cast<float>(picture->Height());
            context.Device().DrawTexture(*picture, {0.0f, 0.0f, width, height},
                                         {topLeft.x, topLeft.y, width, height}, engine::math::Color::White());
            ++_lastTileCount;
        }
    }
}
