/*
 * Sets up the child object that draws a level's checkered ground. Init finds or creates the child
 * and its renderer, so a second call updates the same pair, then hands over the grid, colours and
 * sorting order.
 */
#include "game/level/grid/GroundTiles.h"

#include "engine/core/GameObject.h"
#include "game/level/grid/GridManager.h"
#include "game/level/grid/GroundRenderer.h"

#include <algorithm>

using engine::math::Vector2;

void GroundTiles::Init(const GridManager& grid) {
    // A grid without tiles gets no ground, and a child made by an earlier call stays as it was.
    if (grid.GridSize().x <= 0 || grid.GridSize().y <= 0) {
        return;
    }
    engine::core::GameObject* holder = GetGameObject().FindChild("Ground");
    if (holder == nullptr) {
        holder = &engine::core::GameObject::Create("Ground", &GetGameObject());
    }
    auto* renderer = holder->GetComponent<GroundRenderer>();
    if (renderer == nullptr) {
        renderer = &holder->AddComponent<GroundRenderer>();
    }
    renderer->Init(grid, {lightColor, darkColor, lineColor});
    renderer->sortingOrder = sortingOrder;
    // Over the grid's centre, where renderers of the same order are sorted by.
    const Vector2 lb = grid.LeftBottomCorner().XY();
    const Vector2 lu = grid.LeftUpperCorner().XY();
    const Vector2 ru = grid.RightUpperCorner().XY();
    const Vector2 rb = grid.RightBottomCorner().XY();
    // The grid is skewed, so any corner may be the extreme one. Corner x values of 0, 2, 12 and 10
    // give a centre x of 6.
    const Vector2 low{std::min({lb.x, lu.x, ru.x, rb.x}), std::min({lb.y, lu.y, ru.y, rb.y})};
    const Vector2 high{std::max({lb.x, lu.x, ru.x, rb.x}), std::max({lb.y, lu.y, ru.y, rb.y})};
    const Vector2 centre = (low + high) * 0.5f;
    holder->GetTransform().SetPosition({centre.x, centre.y, GetTransform().Position().z});
}
