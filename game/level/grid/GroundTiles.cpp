#include "game/level/grid/GroundTiles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderError.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/grid/GridManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

using engine::math::Vector2;

namespace {

std::string Hex(engine::math::Color color) {
    auto channel = [](float value) {
        return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(color.r), channel(color.g), channel(color.b));
    return text;
}

struct Frame {
    Vector2 origin;   // lower-left corner of the grid
    Vector2 column;   // one tile to the right
    Vector2 row;      // one tile up
    Vector2 min, max; // the bounds of the whole grid
};

Frame FrameOf(const GridManager& grid) {
    const Vector2 lb = grid.LeftBottomCorner().XY();
    const Vector2 lu = grid.LeftUpperCorner().XY();
    const Vector2 ru = grid.RightUpperCorner().XY();
    const auto size = grid.GridSize();
    Frame frame;
    frame.origin = lb;
    frame.column = (ru - lu) / static_cast<float>(std::max(size.x, 1));
    frame.row = (lu - lb) / static_cast<float>(std::max(size.y, 1));
    const Vector2 rb = grid.RightBottomCorner().XY();
    frame.min = {std::min({lb.x, lu.x, ru.x, rb.x}), std::min({lb.y, lu.y, ru.y, rb.y})};
    frame.max = {std::max({lb.x, lu.x, ru.x, rb.x}), std::max({lb.y, lu.y, ru.y, rb.y})};
    return frame;
}

} // namespace

std::string GroundTiles::Svg(const GridManager& grid) const {
    const Frame frame = FrameOf(grid);
    const float width = (frame.max.x - frame.min.x) * pixelsPerUnit;
    const float height = (frame.max.y - frame.min.y) * pixelsPerUnit;
    // Pictures count rows from the top.
    auto point = [&](Vector2 world) {
        return std::to_string((world.x - frame.min.x) * pixelsPerUnit) + "," +
               std::to_string((frame.max.y - world.y) * pixelsPerUnit);
    };
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      std::to_string(std::lround(width)) + "\" height=\"" +
                      std::to_string(std::lround(height)) + "\">";
    const auto size = grid.GridSize();
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            const Vector2 corner =
                frame.origin + frame.column * static_cast<float>(x) + frame.row * static_cast<float>(y);
            svg += "<path d=\"M" + point(corner) + " L" + point(corner + frame.column) + " L" +
                   point(corner + frame.column + frame.row) + " L" + point(corner + frame.row) +
                   " Z\" fill=\"" + Hex((x + y) % 2 == 0 ? lightColor : darkColor) + "\" stroke=\"" +
                   Hex(lineColor) + "\" stroke-width=\"2\"/>";
        }
    }
    svg += "</svg>";
    return svg;
}

void GroundTiles::Init(const GridManager& grid) {
    if (grid.GridSize().x <= 0 || grid.GridSize().y <= 0) {
        return;
    }
    const Frame frame = FrameOf(grid);
    std::shared_ptr<engine::render::Texture> texture;
    try {
        texture = engine::render::ImageFile::FromSvgText(Svg(grid), "ground of " + GetGameObject().Name());
    } catch (const engine::render::RenderError& error) {
        engine::core::Log::Warning(error.what());
        return;
    }
    engine::core::GameObject* holder = GetGameObject().FindChild("Ground");
    if (holder == nullptr) {
        holder = &engine::core::GameObject::Create("Ground", &GetGameObject());
    }
    auto* renderer = holder->GetComponent<engine::render::SpriteRenderer>();
    if (renderer == nullptr) {
        renderer = &holder->AddComponent<engine::render::SpriteRenderer>();
    }
    renderer->sprite = engine::render::Sprite::Create(texture, pixelsPerUnit);
    renderer->sortingOrder = sortingOrder;
    const Vector2 centre = (frame.min + frame.max) * 0.5f;
    holder->GetTransform().SetPosition({centre.x, centre.y, GetTransform().Position().z});
}
