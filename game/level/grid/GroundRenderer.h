#pragma once
// Draws a level's ground tile by tile: only the tiles the camera sees, each a copy of one of two small
// pictures (the light and the dark tile of the checker), drawn at the size they are seen at. All tiles
// of a grid are the same parallelogram, so two pictures serve a level of any size, and a large level
// costs neither memory nor drawing for what is off screen.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <array>
#include <memory>
#include <string>

class GridManager;

class GroundRenderer final : public engine::render::Renderer {
public:
    struct Look {
        engine::math::Color light;
        engine::math::Color dark;
        engine::math::Color line;
        // Width of the lines between tiles, in world units.
        float lineWidth = 0.02f;
    };

    void Init(const GridManager& grid, const Look& look);

    void Draw(engine::render::RenderContext& context, const engine::render::Camera& camera) override;

    // One tile's picture at `pixelsPerUnit` (what tests read): the tile's parallelogram, filled and
    // outlined, in a picture the size of its bounds.
    std::string TileSvg(bool dark, float pixelsPerUnit) const;
    // Tiles drawn in the last frame, and the pixels per unit their pictures were made for.
    int LastTileCount() const { return _lastTileCount; }
    float PicturesPixelsPerUnit() const { return _picturesPixelsPerUnit; }

private:
    void MakePictures(float pixelsPerUnit);
    // Tile (x, y)'s lower-left corner.
    engine::math::Vector2 Corner(int x, int y) const;

    engine::math::Vector2 _origin{};
    engine::math::Vector2 _column{};
    engine::math::Vector2 _row{};
    engine::math::Vector2Int _size{};
    // A tile's bounds about its lower-left corner, lines included.
    engine::math::Vector2 _boundsMin{};
    engine::math::Vector2 _boundsMax{};
    Look _look{};
    std::array<std::shared_ptr<const engine::render::Texture>, 2> _pictures{};
    float _picturesPixelsPerUnit = 0.0f;
    int _lastTileCount = 0;
};
